/*
 * Builds the fixed list of definition screens once and finds one by its menu entry. tableOf turns
 * a row type's member pointers into the read, insert, update and remove functions, so a screen's
 * box order is the order of those pointers. Values are matched to fields by position. Each
 * screen's list columns refer to its boxes by index, which lets the list order differ from the
 * stored order.
 */
#include "settings/definition_screens.h"

#include "settings/settings_tables.h"

namespace kavrel {
namespace {

using Kind = RecordBox::Kind;

// The table of Row, its record boxes showing the given fields in box order.
// Fields without a box keep their empty text, so inserts and updates store
// them empty.
template <typename Row>
DefinitionTable tableOf(std::vector<std::string Row::*> fields) {
    // Values are copied into fields by position up to the shorter list: with 7 fields and 5
    // values, the last two fields keep the Row's initial values.
    const auto toRow = [fields](const std::string& id, const std::vector<std::string>& values) {
        Row row;
        // Insert passes an empty id here; update passes the record's own id with the row it hands
        // to updateRow.
        row.id = id;
        for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) row.*fields[i] = values[i];
        return row;
    };
    DefinitionTable table;
    // The lambdas capture fields and toRow by value, so the table keeps working after the vector
    // passed to tableOf is gone.
    table.read = [fields](const ProgramFolder& folder, std::vector<DefinitionRecord>& records) {
        std::vector<Row> rows;
        // records is cleared and refilled even when readRows fails, and the status comes back
        // afterwards, so the caller gets whatever rows readRows left along with the failure.
        Status s = readRows(folder, rows);
        records.clear();
        for (const Row& row : rows) {
            // The id comes from the row itself, not from a box, so it never appears among the
            // values.
            DefinitionRecord& record = records.emplace_back(DefinitionRecord{row.id, {}});
            for (const auto field : fields) record.values.push_back(row.*field);
        }
        return s;
    };
    table.insert = [toRow](const ProgramFolder& folder, const std::vector<std::string>& values) {
        return insertRow(folder, toRow("", values));
    };
    table.update = [toRow](const ProgramFolder& folder, const std::string& id, const std::vector<std::string>& values) {
        return updateRow(folder, toRow(id, values));
    };
    table.remove = [](const ProgramFolder& folder, const std::string& id) { return deleteRow<Row>(folder, id); };
    return table;
}

std::vector<DefinitionScreen> makeScreens() {
    std::vector<DefinitionScreen> screens;
    // The columns name box indices: the fifth column shows box 6 (satkod) and the sixth shows box
    // 5 (alkod).
    screens.push_back({
        .menuEntry = "firtanım",
        .name = "firma",
        .caption = "Firma Tanımlaması",
        .listTitle = "Firma Listesi",
        .boxes = {{"frno", "Firma No"},
                  {"frkod", "Firma Kodu"},
                  {"firma", "Firma adı"},
                  {"kaskod", "Kasa Kodu"},
                  {"dkod", "Depo Kodu"},
                  {"alkod", "Alıcı Hesap Kodu"},
                  {"satkod", "Satıcı Hesap Kodu"}},
        // The list has always shown the seller's account before the buyer's.
        .columns = {{"Firma No", 0},
                    {"Firma Kodu", 1},
                    {"Firma Adı", 2},
                    {"Kasa Kodu", 3},
                    {"Depo Kodu", 4},
                    {"Satıcı Hesap Kodu", 6},
                    {"Alıcı Hesap Kodu", 5}},
        // crkod has no box: it is stored empty by inserts and updates alike.
        .table = tableOf<CompanyRow>({&CompanyRow::frno, &CompanyRow::frkod, &CompanyRow::firma, &CompanyRow::kaskod,
                                      &CompanyRow::dkod, &CompanyRow::alkod, &CompanyRow::satkod}),
        .changed = SettingsChange::InvoiceDefinitions,
    });
    // The column indices run 1 to 9 and then 0, so the discount code, the first box, is the last
    // column.
    screens.push_back({
        .menuEntry = "muhkod11",
        .name = "muhkod",
        .caption = "Muhasebe Kodları Tanımı",
        .listTitle = "Muhasebe Kodları  Listesi",
        .boxes = {{"ind", "İndirimler Muhasebe Kodu"},
                  {"kdv", "Kdv Oranı"},
                  {"al", "Alış"},
                  {"sat", "Satış"},
                  {"ali", "Alış İade"},
                  {"sati", "Satış İade"},
                  {"alkdv", "Alış Kdv"},
                  {"satkdv", "Satış Kdv"},
                  {"alikdv", "Alış İade Kdv"},
                  {"satikdv", "Satış İade Kdv"}},
        .columns = {{"Kdv", 1},
                    {"Alış", 2},
                    {"Satış", 3},
                    {"Alış İade", 4},
                    {"Satış İade", 5},
                    {"Alış Kdv", 6},
                    {"Satış Kdv", 7},
                    {"Alış İade Kdv", 8},
                    {"Satış İade Kdv", 9},
                    {"İndirimler Muhasebe Kodu", 0}},
        .table =
            tableOf<LedgerCodeRow>({&LedgerCodeRow::ind, &LedgerCodeRow::kdv, &LedgerCodeRow::al, &LedgerCodeRow::sat,
                                    &LedgerCodeRow::ali, &LedgerCodeRow::sati, &LedgerCodeRow::alkdv,
                                    &LedgerCodeRow::satkdv, &LedgerCodeRow::alikdv, &LedgerCodeRow::satikdv}),
        .generalVat = true,
        // The invoice screen offers the VAT rates of this table and carries the general rate.
        .changed = SettingsChange::InvoiceDefinitions,
    });
    // The box names frno and frkod go with boxes 0 and 1, which tableOf maps to code and
    // description.
    screens.push_back({
        .menuEntry = "odmpl",
        .name = "odmplan",
        .caption = "Ödeme Plan Kodu Tanımı",
        .listTitle = "Ödeme Planı  Listesi",
        .boxes = {{"frno", "Ödeme Plan Kodu:"}, {"frkod", "Açıklama:"}},
        .columns = {{"Ödeme Plan Kodu", 0}, {"Açıklama", 1}},
        .table = tableOf<PaymentPlanRow>({&PaymentPlanRow::code, &PaymentPlanRow::description}),
        // The invoice screen offers the plans in its "Ödeme Plan Kodu:" drop-down.
        .changed = SettingsChange::InvoiceDefinitions,
    });
    // The group strings frame the first two boxes together and the last two together; box 3 holds
    // unitName.
    screens.push_back({
        .menuEntry = "brset",
        .name = "birimset",
        .caption = "Birim Setleri",
        .listTitle = "Birim Seti Listesi",
        .boxes = {{"frno", "Birim Seti Kodu:", Kind::Text, "Birim Seti"},
                  {"frkod", "Açıklama:", Kind::Text, "Birim Seti"},
                  {"firma", "Logo Birim Kodu:", Kind::Text, "Birim"},
                  {"kaskod", "Tex Birim Kodu:", Kind::Text, "Birim"}},
        .columns = {{"Birim Seti kodu", 0}, {"Açıklama", 1}, {"Logo Birim Kodu", 2}, {"Tex Birim Kodu", 3}},
        .table = tableOf<UnitSetRow>(
            {&UnitSetRow::unitSetCode, &UnitSetRow::description, &UnitSetRow::logoUnitCode, &UnitSetRow::unitName}),
        .changed = SettingsChange::InvoiceDefinitions,
    });
    // The only screen without a changed value, so closing it after a save notifies nobody.
    screens.push_back({
        .menuEntry = "ststatu1",
        .name = "statu",
        .caption = "Stok Kartı Statü Kayıtları",
        .listTitle = "Stok Statu  Listesi",
        .boxes = {{"statu", "Statu:"}, {"var", "Varsayılan", Kind::Check}},
        .columns = {{"Statu", 0}, {"Durum", 1}},
        .table = tableOf<StatusRow>({&StatusRow::statu, &StatusRow::var}),
    });
    screens.push_back({
        .menuEntry = "prs",
        .name = "personel",
        .caption = "Personel Kayıt",
        .listTitle = "Personel Listesi",
        .boxes = {{"kod", "Logo Personel Kodu:"}, {"per", "Sap Personel Kodu:"}},
        .columns = {{"Logo Personel Kodu", 0}, {"Sap Personel Kodu", 1}},
        .table = tableOf<SalespersonRow>({&SalespersonRow::kod, &SalespersonRow::per}),
        .changed = SettingsChange::InvoiceDefinitions,
    });
    screens.push_back({
        .menuEntry = "fozkod",
        .name = "fatozkod",
        .caption = "Fatura Özel Kodları",
        .listTitle = "Fatura Özel Kod Listesi",
        .boxes = {{"ozkod", "Fatura Özel Kodu:"}},
        .columns = {{"Fatura Özel kodu", 0}},
        .table = tableOf<InvoiceSpecialCodeRow>({&InvoiceSpecialCodeRow::ozkod}),
        .changeNeedsRows = true,
        .changed = SettingsChange::InvoiceDefinitions,
    });
    // focusBox 1 focuses the code box, which is stored second; the notice goes out as
    // StockSpecialCodes, not InvoiceDefinitions.
    screens.push_back({
        .menuEntry = "stozkod",
        .name = "stokozkod",
        .caption = "Stok Özel Kodları",
        .listTitle = "Stok Özel Kod Listesi",
        // The table holds the description before the code; the list shows the code first.
        .boxes = {{"ack", "Açıklama:"}, {"ozkod", "Özel Kod:"}},
        .columns = {{"Özel Kod", 1}, {"Açıklama", 0}},
        .table = tableOf<StockSpecialCodeRow>({&StockSpecialCodeRow::ack, &StockSpecialCodeRow::ozkod}),
        .focusBox = 1,
        .changeNeedsRows = true,
        .changed = SettingsChange::StockSpecialCodes,
    });
    return screens;
}

}  // namespace

// The function-local static is built on the first call only, and initialising it is thread-safe
// under C++11. Every later call returns the same vector, so pointers from findDefinitionScreen
// stay valid while the program runs.
const std::vector<DefinitionScreen>& definitionScreens() {
    static const std::vector<DefinitionScreen> screens = makeScreens();
    return screens;
}

// A linear search on exact text: an unknown entry gives nullptr, and the first match wins.
const DefinitionScreen* findDefinitionScreen(std::string_view menuEntry) {
    for (const DefinitionScreen& screen : definitionScreens())
        if (menuEntry == screen.menuEntry) return &screen;
    return nullptr;
}

}  // namespace kavrel
