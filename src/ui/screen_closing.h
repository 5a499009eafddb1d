#pragma once

class QWidget;

namespace kavrel {

// Closes the window a screen sits in: its child window inside the main
// window, the dialog around it, or the screen itself.
void closeScreen(QWidget& screen);

// Lets Esc close the screen while the focus is anywhere inside it, unless
// the widget with the focus uses the key itself: Esc in an open drop-down,
// an editor or a dialog closes only that.
void closeOnEscape(QWidget& screen);

}  // namespace kavrel
