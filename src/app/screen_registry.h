#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "ui/screen_context.h"

namespace kavrel {

// Builds the window of a screen. The main window shows it the way its menu
// entry says: a child window, a modal dialog (a QDialog is used as it is,
// any other widget is put into one) or a separate window.
using ScreenFactory = std::function<QWidget*(const ScreenContext& context, QWidget* parent)>;

// Which menu entries have a screen. An entry without one stays disabled.
class ScreenRegistry {
public:
    void add(std::string entry, ScreenFactory factory);
    const ScreenFactory* find(const std::string& entry) const;

private:
    std::map<std::string, ScreenFactory> factories_;
};

// Registers every screen the program has, one line each.
void registerScreens(ScreenRegistry& registry);

}  // namespace kavrel
