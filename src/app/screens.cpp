// The screens of the program, each under the menu entry that opens it.

#include "app/about_box.h"
#include "app/screen_registry.h"
#include "transfer/cards/cari_window.h"

namespace kavrel {

void registerScreens(ScreenRegistry& registry) {
    registry.add("crtrans", [](const ScreenContext& c, QWidget* parent) { return new CariWindow(c, parent); });
    registry.add("hkn", [](const ScreenContext&, QWidget* parent) { return new AboutBox(parent); });
}

}  // namespace kavrel
