// The screens of the program, each under the menu entry that opens it.

#include "app/about_box.h"
#include "app/screen_registry.h"
#include "logodb/sql_baglanti_window.h"
#include "settings/dosya_ayarlari_window.h"
#include "settings/tanim_window.h"
#include "settings/tek_deger_window.h"
#include "settings/urun_formu_window.h"
#include "transfer/cards/cari_window.h"
#include "transfer/invoice/fatura_window.h"
#include "transfer/stock/stok_window.h"
#include "transfer/vouchers/cari_fis_window.h"

namespace kavrel {

// Each factory creates a new widget with the given parent; the names must match mainMenus entries,
// and MainWindow shows the widget by that entry's OpenMode.
void registerScreens(ScreenRegistry& registry) {
    registry.add("crtrans", [](const ScreenContext& c, QWidget* parent) { return new CariWindow(c, parent); });
    registry.add("crtfisrans", [](const ScreenContext& c, QWidget* parent) { return new CariFisWindow(c, parent); });
    registry.add("ftrans", [](const ScreenContext& c, QWidget* parent) { return new FaturaWindow(c, parent); });
    registry.add("stkkart", [](const ScreenContext& c, QWidget* parent) { return new StokWindow(c, parent); });
    registry.add("urunformu", [](const ScreenContext& c, QWidget* parent) { return new UrunFormuWindow(c, parent); });
    // Four entries share TekDegerWindow and differ only in the TekDeger value passed; kdvmua is
    // the one opened as a separate window rather than a dialog.
    registry.add("bankkod", [](const ScreenContext& c, QWidget* parent) {
        return new TekDegerWindow(c, TekDeger::BankaKodu, parent);
    });
    registry.add("stbrmset", [](const ScreenContext& c, QWidget* parent) {
        return new TekDegerWindow(c, TekDeger::BirimSeti, parent);
    });
    registry.add("kdvmua", [](const ScreenContext& c, QWidget* parent) {
        return new TekDegerWindow(c, TekDeger::KdvMuafiyeti, parent);
    });
    registry.add("kasakod", [](const ScreenContext& c, QWidget* parent) {
        return new TekDegerWindow(c, TekDeger::KasaKodu, parent);
    });
    registry.add("sqbag",
                 [](const ScreenContext& c, QWidget* parent) { return new SqlBaglantiWindow(c, nullptr, parent); });
    registry.add("dosk", [](const ScreenContext& c, QWidget* parent) { return new DosyaAyarlariWindow(c, parent); });
    // The lambda keeps a reference to the DefinitionScreen, so the objects definitionScreens
    // yields have to outlive every call of the factory; because add replaces, a definition screen
    // sharing a name with an entry above takes its place.
    for (const DefinitionScreen& screen : definitionScreens())
        registry.add(screen.menuEntry,
                     [&screen](const ScreenContext& c, QWidget* parent) { return new TanimWindow(c, screen, parent); });
    // The About box ignores the context.
    registry.add("hkn", [](const ScreenContext&, QWidget* parent) { return new AboutBox(parent); });
}

}  // namespace kavrel
