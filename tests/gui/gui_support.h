#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "testsupport/fake_ui.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/temp_folder.h"
#include "ui/screen_context.h"

namespace kavrel::test {

// A factory whose Uis all pass every call on to one scripted FakeUi, so a
// test can script the dialogs of screens that the main window builds.
UiFactory forwardingTo(Ui& ui);

// The services of a screen under test: a temporary program folder, a fixed
// clock and one scripted Ui for every screen.
struct ScreenTestBed {
    TempFolder dir;
    FixedClock clock;
    ProgramSettings settings;
    FakeUi ui;

    // The context of a program started over the folder as it is now: the
    // program settings are read from it again.
    ScreenContext context() {
        (void)loadProgramSettings(dir.folder(), settings);
        return {clock, dir.folder(), settings, forwardingTo(ui)};
    }
};

// Runs `answer` on the modal dialog that the next call opens, once the
// dialog waits for the user.
void whenModalOpens(std::function<void(QWidget*)> answer);

// Drags the files over the widget and drops them, as the desktop does;
// true when the widget took the drop.
bool dropFiles(QWidget& target, const QList<QUrl>& files);

// The captions under root (labels, buttons, check boxes, group-box titles)
// that their widgets cut off: a mark of a Turkish capital outside the widget,
// or a button's text touching its edges. Empty when every one is whole.
QStringList cutCaptions(QWidget& root);

}  // namespace kavrel::test
