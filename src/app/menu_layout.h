#pragma once

#include <string_view>
#include <vector>

namespace kavrel {

// How a menu entry's screen is shown.
enum class OpenMode {
    Child,     // a child window inside the main window, brought to the front when opened again
    Modal,     // a dialog that blocks the main window until it is closed
    Separate,  // a window of its own beside the main window, not blocking it
};

// An entry of the main window's menu bar. The name is the control's name; a
// screen is registered under it (see ScreenRegistry) and tests find it by it.
struct MenuEntry {
    const char* name;
    const char* caption;
    OpenMode mode;
};

struct Menu {
    const char* caption;
    std::vector<MenuEntry> entries;
};

// A big button on the main window's tool strip; it opens the screen of the
// menu entry `opens`.
struct BigButton {
    const char* name;
    const char* caption;
    const char* opens;
    const char* iconLabel;  // the word on the button's page icon
};

// A pop-up menu of the main window that works on one screen: each entry
// calls the screen's operation of the entry's name, opening the screen first
// when it is not open. An entry captioned "-" is a separator.
struct PopupMenu {
    struct Entry {
        const char* name;
        const char* caption;
    };
    const char* name;
    const char* caption;
    const char* screen;  // the menu entry whose screen the operations belong to
    std::vector<Entry> entries;
};

// The menu bar, left to right, each menu's entries top to bottom. The blanks
// around captions are part of them.
const std::vector<Menu>& mainMenus();
const std::vector<BigButton>& bigButtons();
// The invoice screen's selection menu, top to bottom.
const PopupMenu& selectionMenu();

// The entry of that name, or nullptr.
const MenuEntry* findMenuEntry(std::string_view name);

}  // namespace kavrel
