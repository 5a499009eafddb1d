/*
 * Holds the fixed layout of the main window's menu bar, its big buttons and the invoice screen's
 * selection pop-up as function-local static tables, each built on its first call and returned by
 * reference, so the MenuEntry pointers findMenuEntry hands out stay valid for the whole run. The
 * big buttons and the pop-up refer to screens by the name of a mainMenus entry ("ftrans",
 * "crtfisrans"), and MainWindow opens them through those entries.
 */
#include "app/menu_layout.h"

namespace kavrel {

const std::vector<Menu>& mainMenus() {
    using enum OpenMode;
    // Built once, on first use; the blanks inside the captions are kept as they are and show in
    // the menu bar.
    static const std::vector<Menu> menus = {
        {"   Aktarım   ",
         {
             {"crtrans", "Cari Hesap Aktarım   ", Child},
             {"crtfisrans", "Cari Hesap Fiş Aktarım     ", Child},
             {"ftrans", "Fatura Aktarım     ", Child},
             {"stkkart", "Stok Kart Aktarımı   ", Child},
         }},
        {"İşlemler",
         {
             {"urunformu", "Ürün Bayi Fiyat Eşleştirmesi", Modal},
             {"dosk", "Dosya Konumları   ", Modal},
             {"firtanım", "Firma Tanımlaması", Modal},
             {"muhkod11", "Muhasebe Hesap Kodları     ", Modal},
             {"odmpl", "Ödeme Plan Kodu   ", Modal},
             {"brset", "Birim Setleri", Modal},
             {"ststatu1", "Stok Statü Kayıtları", Modal},
             {"prs", "Personel Kayıtları     ", Modal},
             {"bankkod", "Banka Hesap Kodu    ", Modal},
             {"stbrmset", "Stok Birim Seti Kodu     ", Modal},
             {"kdvmua", "Kdv Muafiyet Yazısı", Separate},
             {"kasakod", "Kasa Kodu", Modal},
             {"fozkod", "Fatura Özel Kodları", Modal},
             {"stozkod", "Stok özel kodları", Modal},
             {"sqbag", "Sql Server Bağlantı", Modal},
         }},
        {"Yardım  ",
         {
             {"hkn", "Hakkında     ", Modal},
         }},
    };
    // A reference to the static table, so pointers into its entries outlive the call.
    return menus;
}

const std::vector<BigButton>& bigButtons() {
    // Each `opens` value is the name of an entry in mainMenus, so a button opens the same screen
    // as that menu entry.
    static const std::vector<BigButton> buttons = {
        {"chameleonButton5", "Fatura Aktarım", "ftrans", "FAT"},
        {"lvButtons_H1", "Cari Hesap Fiş Aktarımı", "crtfisrans", "FİŞ"},
    };
    return buttons;
}

const PopupMenu& selectionMenu() {
    // The fifth entry, captioned "-", is the separator between the selection entries above it and
    // the show entries below it.
    static const PopupMenu menu = {"seminmenu",
                                   "secim",
                                   "ftrans",
                                   {
                                       {"fattumsec", "Tümünü Seç"},
                                       {"eolan", "E-Fatura Olanlar"},
                                       {"eolmayan", "E-Fatura Olmayanlar"},
                                       {"tumsecimkaldir", "Tüm Seçimi Kaldır"},
                                       {"ytjhyytj", "-"},
                                       {"efatgoster", "E-Fatura Olanları Göster"},
                                       {"efatolmgoster", "E-Fatura Olmayanları Göster"},
                                       {"tumgoster", "Tümünü Göster"},
                                   }};
    return menu;
}

// A linear search over every menu in bar order, comparing text by value; the first match wins, and
// a name of a big button or pop-up entry, or an empty name, gives nullptr.
const MenuEntry* findMenuEntry(std::string_view name) {
    for (const auto& menu : mainMenus())
        for (const auto& entry : menu.entries)
            if (name == entry.name) return &entry;
    return nullptr;
}

}  // namespace kavrel
