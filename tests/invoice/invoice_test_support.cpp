/*
 * Builds the fixed-column invoice file lines the tests feed to the reader, and fills a program
 * folder with the settings rows, files and fake e-invoice answers the tests check. BifHeader,
 * BifProduct and bifCollection place their fields at 1-based columns through placed, and bifFile
 * joins such lines with CR LF. The fixture runs fillInvoiceSettings before the screen loads, and
 * the company, VAT rate, units and dealer price it writes are the values the tests expect.
 */
#include "invoice/invoice_test_support.h"

#include <gtest/gtest.h>

#include "common/text_encoding.h"
#include "settings/settings_db.h"
#include <fstream>

namespace kavrel::test {
namespace {

// Each field goes in at a 1-based column: the line is padded with spaces up to the column before
// it, then the encoded value overwrites from there, growing the line past its end if needed. E.g.
// {1,"@6"} then {31,code} gives "@6", 28 spaces, then the code.
std::string placed(const std::vector<std::pair<std::size_t, std::string>>& fields) {
    std::string line;
    for (const auto& [position, value] : fields) {
        // Values are encoded first, so positions and widths count encoded bytes, not characters.
        const std::string bytes = encodeStateText(value);
        if (line.size() < position - 1) line.resize(position - 1, ' ');
        line.replace(position - 1, bytes.size(), bytes);
    }
    return line;
}

void writeFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps CR LF endings exactly as given.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

std::string right(const std::string& value, std::size_t width) {
    // Right-aligns a number in its field; a value as wide as the field or wider is returned
    // unchanged.
    return value.size() >= width ? value : std::string(width - value.size(), ' ') + value;
}

}  // namespace

std::string BifHeader::line() const {
    // The amounts are right-aligned in 12-wide fields starting at columns 96, 109 and 135.
    return placed({{1, "@5"},
                   {5, date},
                   {20, salesperson},
                   {28, customer},
                   {39, name},
                   {80, number},
                   {96, right(total, 12)},
                   {109, right(discount, 12)},
                   {135, right(grand, 12)},
                   {148, flag}});
}

std::string BifProduct::line() const {
    return placed({{1, "@6"},
                   {31, code},
                   {46, name},
                   {97, right(quantity, 8)},
                   {106, right(price, 12)},
                   {124, right(amount, 12)}});
}

std::string bifCollection(const std::string& cash, const std::string& rate8) {
    // A "@8" collection line with the cash field at column 22 and the rate at 24.
    return placed({{1, "@8"}, {22, cash}, {24, rate8}});
}

std::string bifFile(const std::vector<std::string>& lines) {
    std::string text;
    // Every line, the last one too, ends in CR LF.
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

void settingsExecute(const ProgramFolder& folder, SettingsFile file, const std::string& sql,
                     const std::vector<std::string>& params) {
    SettingsDb db;
    ASSERT_TRUE(openSettings(db, folder, file));
    const RowSet rows = db.execute(sql, params);
    ASSERT_TRUE(rows.ok()) << rows.error();
}

void fillInvoiceSettings(const ProgramFolder& folder) {
    SettingsDb db;
    ASSERT_TRUE(openSettings(db, folder, SettingsFile::Data));
    const auto data = [&](const std::string& sql, const std::vector<std::string>& params) {
        const RowSet rows = db.execute(sql, params);
        ASSERT_TRUE(rows.ok()) << rows.error();
    };
    // All inserts run in one transaction, committed at the end.
    data("begin", {});
    // The company MERKEZ with code 001 and cash code K01, VAT rate 18, payment plan P30, the units
    // KOLI and PK, one salesperson and product U100 with dealer price 5,5 are the values the tests
    // check.
    data("insert into firma (frno, frkod, firma, kaskod, dkod, crkod, alkod, satkod) values (?,?,?,?,?,?,?,?)",
         {"1", "001", "MERKEZ", "K01", "1", "", "120", "600"});
    data("insert into muh (ind, kdv, al, sat, ali, sati, alkdv, satkdv, alikdv, satikdv) values (?,?,?,?,?,?,?,?,?,?)",
         {"611", "18", "153", "600.01", "", "", "191", "391.01", "", ""});
    data("insert into odm (frno, frkod) values (?,?)", {"1", "P30"});
    data("insert into birim (kaskod, firma) values (?,?)", {"KARTON", "KOLI"});
    data("insert into birim (kaskod, firma) values (?,?)", {"PAKET", "PK"});
    data("insert into per (kod, per) values (?,?)", {"005", "S0012"});
    data("insert into urun (kod, ack, fiyat, bfiyat) values (?,?,?,?)", {"U100", "URUN A", "4,80", "5,5"});
    data("commit", {});
    // Special codes are kept in their own settings file, opened separately.
    settingsExecute(folder, SettingsFile::InvoiceSpecialCodes, "insert into ozkod (ozkod) values (?)", {"OZ1"});
    // The three exemption texts are written one per line, encoded as the program reads them.
    writeFile(folder.file("kdvmu.vyk"), encodeStateText("Genel muafiyet & açıklama\r\nSatır muafiyeti\r\n301\r\n"));
    writeFile(folder.file("kasa.vyk"), "K01\r\n");
}

Status FakeEInvoiceDirectory::acceptsEInvoice(const std::string& customerCode, bool& accepts) {
    // Every code asked about is recorded, even one that then fails.
    asked.push_back(customerCode);
    // On failure, accepts is left as it was.
    if (customerCode == failFor) return Status::fail("Bağlantı koptu.");
    accepts = accepting.count(customerCode) != 0;
    return Status::ok();
}

}  // namespace kavrel::test
