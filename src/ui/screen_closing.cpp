#include "ui/screen_closing.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace kavrel {

namespace {

// Watches the key presses that reach the screen itself. Qt hands a key to
// the widget with the focus first and passes it up to the parents only when
// that widget leaves it: an open drop-down, an item editor or a completer
// takes Esc for itself, and a dialog is a window of its own whose keys never
// reach the screen. So an Esc that arrives here was wanted by nothing else.
class EscapeCloser : public QObject {
public:
    explicit EscapeCloser(QWidget& screen) : QObject(&screen), screen_(screen) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &screen_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        closeScreen(screen_);
        return true;
    }

private:
    QWidget& screen_;
};

}  // namespace

void closeScreen(QWidget& screen) {
    for (QWidget* w = &screen; w != nullptr; w = w->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(w)) {
            child->close();
            return;
        }
        if (w->isWindow()) {
            w->close();
            return;
        }
    }
}

void closeOnEscape(QWidget& screen) { screen.installEventFilter(new EscapeCloser(screen)); }

}  // namespace kavrel
