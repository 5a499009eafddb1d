#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace kavrel {

// A drop-down of a screen: its items in the order added and the text it
// shows (for an editable drop-down, a text that need not be an item).
struct DropDown {
    std::vector<std::string> items;
    std::string text;

    void clear() {
        items.clear();
        text.clear();
    }
    bool contains(const std::string& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
};

}  // namespace kavrel
