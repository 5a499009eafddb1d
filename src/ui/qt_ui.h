#pragma once

#include <QPointer>

#include "common/ui_port.h"

class QProgressBar;
class QWidget;

namespace kavrel {

// The Ui port on Qt: message boxes and file dialogs owned by the screen's
// widget, progress shown on the screen's bar.
class QtUi : public Ui {
public:
    QtUi(QWidget& owner, QProgressBar& progress);

    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    void progressMaximum(long long maximum) override;
    void progressValue(long long value) override;
    void progressTextVisible(bool visible) override;

private:
    std::optional<std::string> askForFile(const FileDialogRequest& request, bool save);

    QPointer<QWidget> owner_;
    QPointer<QProgressBar> progress_;
};

}  // namespace kavrel
