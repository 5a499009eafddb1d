#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_folder.h"
#include "common/settings_changes.h"
#include "common/status.h"

namespace kavrel {

// One row of a definition table as its screen sees it: the key and the
// values of the record boxes, in box order.
struct DefinitionRecord {
    std::string id;
    std::vector<std::string> values;
};

// The table a definition screen edits, reached through the settings layer.
// Values go in and come out in the order of the screen's record boxes.
struct DefinitionTable {
    std::function<Status(const ProgramFolder&, std::vector<DefinitionRecord>&)> read;
    std::function<Status(const ProgramFolder&, const std::vector<std::string>& values)> insert;
    std::function<Status(const ProgramFolder&, const std::string& id, const std::vector<std::string>& values)> update;
    std::function<Status(const ProgramFolder&, const std::string& id)> remove;
};

// A box of the record panel "Kayıt".
struct RecordBox {
    enum class Kind {
        Text,
        Check,  // a check box: "1" ticked, "0" not; its list column shows the label when ticked
    };
    const char* name;   // the stored column, which names the control too
    const char* label;  // the caption beside the box, or of the check box
    Kind kind = Kind::Text;
    const char* group = nullptr;  // a frame of its own around boxes that belong together
};

// A column of the list: its header and the record box whose value it shows.
struct ListColumn {
    const char* header;
    std::size_t box;
};

// Everything that tells one definition screen from another. The screens are
// alike: a list of the table's rows with "Yeni", "Değiştir", "Sil", "Kapat",
// and the record panel "Kayıt" with "Kaydet" and "İptal".
struct DefinitionScreen {
    const char* menuEntry;            // the main window's entry that opens it
    const char* name;                 // the screen's own name, which tests find the window by
    const char* caption;              // the window title
    const char* listTitle;            // the title of the list panel
    std::vector<RecordBox> boxes;     // in the order the table stores them
    std::vector<ListColumn> columns;  // left to right
    DefinitionTable table;
    std::size_t focusBox = 0;      // the box that takes the focus after "Yeni" and "Değiştir"
    bool changeNeedsRows = false;  // "Değiştir" does nothing while the list is empty
    bool generalVat = false;       // the box "Genel Kdv Oranı: %" below the list
    // Told once the screen closes after it stored a change; nobody when unset.
    std::optional<SettingsChange> changed = std::nullopt;
};

// The eight definition screens of the "İşlemler" menu, in menu order.
const std::vector<DefinitionScreen>& definitionScreens();
// The screen opened by that menu entry, or nullptr.
const DefinitionScreen* findDefinitionScreen(std::string_view menuEntry);

}  // namespace kavrel
