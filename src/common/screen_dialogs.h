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
// chosen last in either of them, as the office is used to.
class ScreenFileDialogs {
public:
    ScreenFileDialogs(Ui& ui, const ProgramFolder& folder, const DosyaKonumlari& locations)
        : ui_(ui), folder_(folder), locations_(locations) {}

    // An input file, starting in the program's "txt" folder; nullopt when cancelled.
    std::optional<std::string> chooseInput(const std::string& title, const std::string& filter);

    // The path of an XML document: starts in the "logo xml" folder until xc is
    // set, in xf after that; ".xml" is added unless the name ends in exactly
    // ".xml". nullopt when cancelled or no name was given.
    std::optional<std::string> chooseXmlOutput(const std::string& title);

private:
    std::optional<std::string> remember(const std::optional<std::string>& path);

    Ui& ui_;
    const ProgramFolder& folder_;
    const DosyaKonumlari& locations_;
    std::string lastName_;
};

// Reads a text list (Windows-1254, or UTF-8 converted to it: readTextAs1254)
// line by line into a list, driving the progress bar; the row of each line
// (numbered from 1) comes from makeRow. The list is cleared first; a file
// that cannot be read leaves it empty.
Status readLinesIntoList(Ui& ui, const std::string& path, ListModel& list,
                         const std::function<std::vector<std::string>(std::string_view line, std::size_t number)>& makeRow);

}  // namespace kavrel
