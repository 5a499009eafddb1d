#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_locations.h"
#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/status.h"
#include "common/ui_port.h"

namespace kavrel {

// The file dialogs of one transfer screen. Both start with the file name
// chosen last in either of them, as the office is used to, and each in the
// folder it was last used in on this screen where no folder is configured.
class ScreenFileDialogs {
public:
    ScreenFileDialogs(Ui& ui, const ProgramFolder& folder, const DosyaKonumlari& locations)
        : ui_(ui), folder_(folder), locations_(locations) {}

    // The folders of the file-locations screen, as they are now.
    const DosyaKonumlari& locations() const { return locations_; }

    // An input file, starting in the screen's configured source folder (ec,
    // es; a folder set on the file-locations screen that no dialog used would
    // be a setting without effect), else in the folder of the last input file
    // of this screen, before the first one in the program's "txt" folder;
    // nullopt when cancelled.
    std::optional<std::string> chooseInput(const std::string& title, const std::string& filter,
                                           const std::string& configured = {});

    // A file dropped on the screen, taken as if chosen in the open dialog
    // with this filter: it must be an existing file whose name fits one of
    // the filter's patterns. Anything else is refused with a message, and
    // nullopt comes back.
    std::optional<std::string> takeDroppedInput(const std::string& path, const std::string& filter);

    // The path of an XML document: starts in the "logo xml" folder (or the
    // folder of the last document saved on this screen) until xc is set, in
    // xf after that; ".xml" is added unless the name ends in exactly ".xml".
    // nullopt when cancelled or no name was given.
    std::optional<std::string> chooseXmlOutput(const std::string& title);

private:
    std::optional<std::string> remember(const std::optional<std::string>& path, std::string& folder);

    Ui& ui_;
    const ProgramFolder& folder_;
    const DosyaKonumlari& locations_;
    std::string lastName_;
    std::string lastInputFolder_;
    std::string lastOutputFolder_;
};

// Whether a file name fits a dialog filter ("Tablolar|*.xls;*.xlsx"): its
// patterns with * and ?, letters compared without regard to case, as the
// file dialogs of the office's system do.
bool fitsFileFilter(std::string_view fileName, std::string_view filter);

// Reads a text list (Windows-1254, or UTF-8 converted to it: readTextAs1254)
// line by line into a list, driving the progress bar; the row of each line
// (numbered from 1) comes from makeRow. The list is cleared first; a file
// that cannot be read leaves it empty.
Status readLinesIntoList(
    Ui& ui, const std::string& path, ListModel& list,
    const std::function<std::vector<std::string>(std::string_view line, std::size_t number)>& makeRow);

}  // namespace kavrel
