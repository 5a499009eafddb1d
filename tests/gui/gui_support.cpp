#include "gui/gui_support.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

namespace kavrel::test {

namespace {

class ForwardingUi : public Ui {
public:
    explicit ForwardingUi(Ui& target) : target_(target) {}

    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override {
        return target_.message(text, title, icon, buttons);
    }
    std::optional<std::string> openFile(const FileDialogRequest& request) override { return target_.openFile(request); }
    std::optional<std::string> saveFile(const FileDialogRequest& request) override { return target_.saveFile(request); }
    void progressMaximum(long long maximum) override { target_.progressMaximum(maximum); }
    void progressValue(long long value) override { target_.progressValue(value); }
    void progressTextVisible(bool visible) override { target_.progressTextVisible(visible); }

private:
    Ui& target_;
};

}  // namespace

UiFactory forwardingTo(Ui& ui) {
    return [&ui](QWidget&, QProgressBar&) -> std::unique_ptr<Ui> { return std::make_unique<ForwardingUi>(ui); };
}

namespace {

void answerWhenOpen(std::function<void(QWidget*)> answer, int triesLeft) {
    QTimer::singleShot(triesLeft == 100 ? 0 : 10, [answer, triesLeft] {
        if (QWidget* dialog = QApplication::activeModalWidget()) return answer(dialog);
        if (triesLeft > 0) return answerWhenOpen(answer, triesLeft - 1);
        // Reject whatever waits, so the failure ends the test instead of hanging it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
        QFAIL("no modal dialog opened");
    });
}

}  // namespace

void whenModalOpens(std::function<void(QWidget*)> answer) { answerWhenOpen(std::move(answer), 100); }

}  // namespace kavrel::test
