#include "cli/cli_ui.h"

#include <ostream>

namespace kavrel {

MessageAnswer CliUi::message(const std::string& text, const std::string&, MessageIcon icon, MessageButtons buttons) {
    // The completion message is the exit status's job; everything else the
    // user of the desktop program would see goes to stderr.
    if (icon != MessageIcon::Information) err_ << text << '\n';
    // A question in a batch run is answered "No": nothing is done that was not asked for.
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

std::optional<std::string> CliUi::openFile(const FileDialogRequest&) { return openPath_; }

std::optional<std::string> CliUi::saveFile(const FileDialogRequest&) { return savePath_; }

}  // namespace kavrel
