#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "common/ui_port.h"

class QWidget;

namespace kavrel {

// A screen's Ui that keeps its window painted while an operation runs to its
// end on the user-interface thread (the title update, a firm list): each step
// that moves the progress bar by a percent lets the waiting paint, expose and
// timer events through, so the window neither freezes nor turns blank however
// many rows there are. Only one database statement (bounded by its 3-second
// time-out) runs between two such points. The window keeps its buttons
// disabled meanwhile, so the input let through cannot start a second run.
class RepaintingUi : public Ui {
public:
    // beforeMessage runs before each message box, so the window can first
    // show the state the message speaks of.
    RepaintingUi(std::unique_ptr<Ui> inner, QWidget& window, std::function<void()> beforeMessage = {});

    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    void progressMaximum(long long maximum) override;
    void progressValue(long long value) override;
    void progressTextVisible(bool visible) override;

    // Lets the waiting events through once, before a step that may block
    // (connecting), so the window shows its busy state first.
    void letPaint();

private:
    std::unique_ptr<Ui> inner_;
    QPointer<QWidget> window_;
    std::function<void()> beforeMessage_;
    long long maximum_ = 0;
    long long lastPercent_ = -1;
};

}  // namespace kavrel
