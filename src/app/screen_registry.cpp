/*
 * Maps menu entry names to screen factories; adding a name again replaces its factory, and find
 * gives a pointer into the map or nullptr.
 */
#include "app/screen_registry.h"

namespace kavrel {

void ScreenRegistry::add(std::string entry, ScreenFactory factory) {
    factories_[std::move(entry)] = std::move(factory);
}

const ScreenFactory* ScreenRegistry::find(const std::string& entry) const {
    const auto it = factories_.find(entry);
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace kavrel
