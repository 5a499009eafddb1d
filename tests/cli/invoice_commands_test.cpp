/*
 * Tests the invoices and returns commands in-process through CliRunner, on a temporary folder
 * filled with the invoice settings and two counters: kasacariislemno.vyk at 41 and iadefisno.vyk
 * at 17. Writing runs are compared with fixture documents and must move their counter on. --list
 * and --lines print tab-separated rows. Exit status 2 marks wrong usage and 1 marks input that
 * cannot be converted; a failing run writes nothing and leaves the counter unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/cli_test_support.h"
#include "invoice/invoice_test_support.h"
#include "transfer/invoice/invoice_columns.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// The cells of one printed row.
std::vector<std::string> cells(const std::string& line) {
    // Starts with one empty cell, so n tabs give n + 1 cells, and an empty or trailing field stays
    // an empty cell.
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string withoutEInvoiceMarkers(std::string xml) {
    for (const std::string marker :
         {"<EINVOICE>1</EINVOICE>", "<EDURATION_TYPE>0</EDURATION_TYPE>", "<PROFILE_ID>1</PROFILE_ID>"})
        for (auto at = xml.find(marker); at != std::string::npos; at = xml.find(marker)) xml.erase(at, marker.size());
    return xml;
}

// Counts only newline-ended lines; a last line without '\n' is not counted.
std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class InvoiceCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        test::fillInvoiceSettings(dir.folder());
        dir.write("kasacariislemno.vyk", " 41 \r\n");
        dir.write("iadefisno.vyk", " 17 \r\n");
    }

    int cli(const std::vector<std::string>& args) {
        const int status = runner(args);
        out = runner.out;
        err = runner.err;
        return status;
    }

    static std::string example() { return test::fixture("invoice/ornek.bif"); }
    static std::string report() { return test::fixture("invoice/iade.xml"); }
    std::string output(const std::string& name) const { return dir.file(name); }

    test::TempFolder dir;
    test::CliRunner runner{dir.path()};
    std::string out, err;
};

TEST_F(InvoiceCommandsTest, WritesTheInvoiceAndCashDocuments) {
    ASSERT_EQ(cli({"invoices", example(), "-o", output("f.xml"), "--company", "MERKEZ", "--vat-rate", "18",
                   "--payment-plan", "P30", "--special-code", "OZ1", "--vat-into-additional-tax"}),
              0)
        << err;
    // The expected document is stripped of the e-invoice elements; the run has no Logo connection,
    // so no customer is marked as an e-invoice customer.
    const std::string expected = withoutEInvoiceMarkers(test::readBytes(test::fixture("invoice/fatura-expected.xml")));
    const std::string actual = test::readBytes(dir.file("f.xml"));
    EXPECT_EQ(actual, expected) << test::firstDifference(expected, actual);
    // A written invoice document also gets a cash document beside it, named by putting
    // "-KASANAKIT" before ".xml".
    const std::string cashExpected = test::readBytes(test::fixture("invoice/fatura-expected-KASANAKIT.xml"));
    const std::string cash = test::readBytes(dir.file("f-KASANAKIT.xml"));
    EXPECT_EQ(cash, cashExpected) << test::firstDifference(cashExpected, cash);
    // The cash counter moves from 41 to 44.
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 44 \r\n");
    // Warnings of the screen go to stderr without changing the status.
    EXPECT_NE(err.find("  U200"), std::string::npos);
    EXPECT_NE(err.find("E-Fatura Okunurken Hata Oluştu"), std::string::npos);
    EXPECT_TRUE(out.empty());
}

TEST_F(InvoiceCommandsTest, ListPrintsTheInvoiceList) {
    // --list ignores -o: nothing is written and the counter stays at 41.
    ASSERT_EQ(cli({"invoices", example(), "--list", "-o", "ignored.xml"}), 0) << err;
    EXPECT_EQ(lineCount(out), 2u);
    // The thirteenth cell, the e-invoice mark, is empty because there is no connection.
    EXPECT_EQ(out.substr(0, out.find('\n')),
              "120.01.005\tÖRNEK BÜFE\tA000123\t\t15.03.2024\t005\tS0012\t\t1234,5000\t34,5000\t216,0000\t1200,0000\t\t"
              "50,0000\t617,25\tNT000043\tKN000043\tK01");
    EXPECT_FALSE(std::filesystem::exists(dir.file("ignored.xml")));
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");

    // The date range leaves only the invoice whose first cell is 120.01.007.
    ASSERT_EQ(cli({"invoices", example(), "--list", "--from", "16.03.2024", "--to", "31.03.2024"}), 0) << err;
    EXPECT_EQ(lineCount(out), 1u);
    EXPECT_EQ(out.substr(0, 11), "120.01.007\t");
}

TEST_F(InvoiceCommandsTest, LinesPrintsTheWorkingLinesWithTheGivenBoxes) {
    ASSERT_EQ(cli({"invoices", example(), "--lines", "A000123", "--vat-into-additional-tax"}), 0) << err;
    ASSERT_EQ(lineCount(out), 2u);
    const auto first = cells(out.substr(0, out.find('\n')));
    // Each working line has 33 cells; cells() keeps the empty ones, so the count is exact.
    ASSERT_EQ(first.size(), 33u);
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 10),
              (std::vector<std::string>{"U100", "URUN A", "2,5", "39,6101694915254", "0", "48", "0", "0", "120,0000",
                                        "KOLI"}));
    // working_line_column names the cell indexes shared with the program's column layout.
    EXPECT_EQ(first[working_line_column::kDealerMargin], "116,5254");

    ASSERT_EQ(cli({"invoices", example(), "--lines", "A000123"}), 0) << err;
    // Without --vat-into-additional-tax the unit price cell reads 48 instead of 39,6101694915254.
    EXPECT_EQ(cells(out.substr(0, out.find('\n')))[working_line_column::kUnitPrice], "48");
}

TEST_F(InvoiceCommandsTest, SelectingInvoices) {
    // The trailing comma in "A000124," is accepted, and only that invoice is written.
    ASSERT_EQ(cli({"invoices", example(), "-o", output("a.xml"), "--company", "MERKEZ", "--select", "non-einvoice",
                   "--invoices", "A000124,"}),
              0)
        << err;
    const std::string doc = test::readBytes(dir.file("a.xml"));
    EXPECT_EQ(doc.find("A000123"), std::string::npos);
    EXPECT_NE(doc.find("<NUMBER>A000124</NUMBER>"), std::string::npos);

    // Without a Logo connection no customer is an e-invoice customer.
    EXPECT_EQ(cli({"invoices", example(), "-o", output("b.xml"), "--company", "MERKEZ", "--select", "einvoice"}), 1);
    EXPECT_NE(err.find("Fatura Listesinden Seçim Yapılması Gerekiyor...!"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("b.xml")));

    // One unknown number fails the whole run, even though A000123 exists; the message names X9.
    EXPECT_EQ(cli({"invoices", example(), "-o", output("c.xml"), "--company", "MERKEZ", "--invoices", "A000123,X9"}),
              1);
    EXPECT_NE(err.find("X9"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("c.xml")));
}

TEST_F(InvoiceCommandsTest, TypeChoosesPurchaseInvoices) {
    ASSERT_EQ(
        cli({"invoices", example(), "-o", output("p.xml"), "--company", "MERKEZ", "--type", "20 (Alış Faturaları)"}), 0)
        << err;
    EXPECT_NE(test::readBytes(dir.file("p.xml")).find("<PURCHASE_INVOICES>\r\n"), std::string::npos);
}

TEST_F(InvoiceCommandsTest, ReturnsWritesTheReturnDocumentAndItsCounter) {
    // The first return document gets number 18, one past the stored 17, and the counter ends at
    // 19.
    ASSERT_EQ(cli({"returns", report(), "-o", output("r.xml"), "--company", "MERKEZ", "--vat"}), 0) << err;
    const std::string doc = test::readBytes(dir.file("r.xml"));
    EXPECT_NE(doc.find("<NUMBER>0000000018</NUMBER>"), std::string::npos);
    EXPECT_NE(doc.find("<PRICE>4.0678</PRICE>"), std::string::npos);
    EXPECT_NE(doc.find("<TYPE>3</TYPE>"), std::string::npos);
    EXPECT_EQ(test::readBytes(dir.file("iadefisno.vyk")), " 19 \r\n");
    // Returns get no cash document.
    EXPECT_FALSE(std::filesystem::exists(dir.file("r-KASANAKIT.xml")));

    ASSERT_EQ(cli({"returns", report(), "--list"}), 0) << err;
    EXPECT_EQ(lineCount(out), 2u);
    // Searching from byte 30 passes the tabs at bytes 10 and 23 (Ö and Ü take two bytes each). It
    // finds the tab at 34, which ends the third cell.
    EXPECT_EQ(out.substr(0, out.find('\t', 30)), "120.01.005\tÖRNEK BÜFE\t0000000020");
    ASSERT_EQ(cli({"returns", report(), "--lines", "0000000021"}), 0) << err;
    EXPECT_EQ(lineCount(out), 2u);
    EXPECT_EQ(out.substr(0, 12), "U200\tURUN B\t");
}

TEST_F(InvoiceCommandsTest, ExitStatuses) {
    // A header whose total is "x" cannot be read, so listing this file fails with status 1.
    const std::string bad = dir.write("bad.bif", test::bifFile({test::BifHeader{.total = "x"}.line()}));
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::string e = example();
    // Status-2 cases include a missing -o, --company or input file; --from without --to; a date
    // not written as dd.mm.yyyy or not on the calendar; an unknown --select value; and a
    // value-less --lines. Status-1 cases fail on the company, rate, payment plan, files, invoice
    // numbers or output folder. The last case shows that a listing accepts that payment-plan text.
    const Case cases[] = {
        {{"invoices", e, "--company", "MERKEZ"}, 2},
        {{"invoices", e, "-o", "x.xml"}, 2},
        {{"invoices", "-o", "x.xml", "--company", "MERKEZ"}, 2},
        {{"invoices", e, "--list", "--from", "01.03.2024"}, 2},
        {{"invoices", e, "--list", "--from", "1.3.2024", "--to", "31.03.2024"}, 2},
        {{"invoices", e, "--list", "--from", "31.02.2024", "--to", "31.03.2024"}, 2},
        {{"invoices", e, "--list", "--select", "some"}, 2},
        {{"invoices", e, "--list", "--bogus"}, 2},
        {{"returns", report(), "--lines"}, 2},
        {{"invoices", e, "-o", output("x.xml"), "--company", "YOK"}, 1},
        {{"invoices", e, "-o", output("x.xml"), "--company", "MERKEZ", "--vat-rate", "8"}, 1},
        {{"invoices", e, "-o", output("x.xml"), "--company", "MERKEZ", "--payment-plan", "P99"}, 1},
        {{"invoices", dir.file("yok.bif"), "--list"}, 1},
        {{"invoices", bad, "--list"}, 1},
        {{"returns", dir.file("yok.xml"), "--list"}, 1},
        {{"invoices", e, "--lines", "YOK123"}, 1},
        {{"returns", report(), "--lines", "9999999999"}, 1},
        {{"invoices", e, "-o", output("yok/x.xml"), "--company", "MERKEZ"}, 1},
        {{"invoices", e, "--list", "--payment-plan", "1<>P30"}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cli(c.args), c.status) << testing::PrintToString(c.args) << "\n" << err;
        if (c.status != 0) {
            EXPECT_FALSE(err.empty()) << testing::PrintToString(c.args);
        }
    }
    // Neither the relative x.xml of the usage cases nor the folder's x.xml was written.
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.xml")));
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
}

}  // namespace
}  // namespace kavrel
