#include "ui/screen_closing.h"

#include <QMdiSubWindow>
#include <QShortcut>

namespace kavrel {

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

void closeOnEscape(QWidget& screen) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &screen);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, &screen, [&screen] { closeScreen(screen); });
}

}  // namespace kavrel
