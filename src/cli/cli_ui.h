#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "common/ui_port.h"

namespace kavrel {

// The Ui port of the batch tool: messages go to stderr, the file dialogs are
// answered with the paths given on the command line, progress is not shown.
class CliUi : public Ui {
public:
    explicit CliUi(std::ostream& err) : err_(err) {}

    void answerOpen(std::string path) { openPath_ = std::move(path); }
    void answerSave(std::string path) { savePath_ = std::move(path); }

    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    void progressMaximum(long long) override {}
    void progressValue(long long) override {}
    void progressTextVisible(bool) override {}

private:
    std::ostream& err_;
    std::optional<std::string> openPath_;
    std::optional<std::string> savePath_;
};

}  // namespace kavrel
