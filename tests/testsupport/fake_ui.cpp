/*
 * Records each message and file dialog that the code under test raises, and answers them from
 * queues the test fills beforehand. An empty queue means a cancelled dialog or a "No".
 */
#include "testsupport/fake_ui.h"

namespace kavrel::test {

MessageAnswer FakeUi::message(const std::string& text, const std::string& title, MessageIcon icon,
                              MessageButtons buttons) {
    messages.push_back({text, title, icon, buttons});
    // An Ok-only message takes no queued answer, so plain notices can come between questions
    // without shifting the queue.
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (questionAnswers.empty()) return MessageAnswer::No;
    const MessageAnswer answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeUi::nextFileAnswer() {
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeUi::openFile(const FileDialogRequest& request) {
    // The false flag marks an open dialog and saveFile records true, so tests tell the two apart
    // by Dialog::save.
    dialogs.push_back({false, request});
    return nextFileAnswer();
}

std::optional<std::string> FakeUi::saveFile(const FileDialogRequest& request) {
    dialogs.push_back({true, request});
    return nextFileAnswer();
}

}  // namespace kavrel::test
