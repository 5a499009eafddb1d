#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/ui_port.h"

namespace kavrel::test {

// A Ui that records everything the model asks for and answers from a script.
class FakeUi : public Ui {
public:
    struct Message {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons;
    };
    struct Dialog {
        bool save;
        FileDialogRequest request;
    };

    // Answers, used in order; when a queue is empty a dialog is cancelled and
    // a question is answered "No".
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<MessageAnswer> questionAnswers;

    std::vector<Message> messages;
    std::vector<Dialog> dialogs;
    std::vector<long long> progressMaximums;
    std::vector<long long> progressValues;
    bool progressTextShown = false;

    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    void progressMaximum(long long maximum) override { progressMaximums.push_back(maximum); }
    void progressValue(long long value) override { progressValues.push_back(value); }
    void progressTextVisible(bool visible) override { progressTextShown = visible; }

    const Message& lastMessage() const { return messages.back(); }

private:
    std::optional<std::string> nextFileAnswer();
};

}  // namespace kavrel::test
