#pragma once

#include <gtest/gtest.h>

#include <string>

#include "invoice/invoice_test_support.h"
#include "testsupport/fake_ui.h"
#include "testsupport/files.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/temp_folder.h"
#include "transfer/invoice/fatura_ekrani.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel::test {

// Edits of the screen's lists that no input file produces: odd cells, rows
// gone without the delete button, a unit map without one of its units.
struct FaturaEkraniPeer {
    static ListModel& l1(FaturaEkrani& screen) { return screen.l1; }
    static ListModel& lbrm(FaturaEkrani& screen) { return screen.lbrm; }
};

// An invoice screen over a program folder with the test settings, the
// counter at 41 and the clock at 07.03.2024 09:05:03.
class InvoiceScreenTest : public testing::Test {
protected:
    void SetUp() override {
        fillInvoiceSettings(dir.folder());
        dir.write("kasacariislemno.vyk", " 41 \r\n");
        ASSERT_TRUE(loadProgramSettings(dir.folder(), settings));
        screen.ekranYukle();
    }

    // "Fatura Oku" with a file of that content.
    bool readBif(const std::string& content, const std::string& name = "f.bif") {
        ui.fileAnswers.push_back(dir.write(name, content));
        return screen.faturaOku();
    }

    // "Fatura Oku" with the worked-example file.
    bool readExample() {
        ui.fileAnswers.push_back(fixture("invoice/ornek.bif"));
        return screen.faturaOku();
    }

    std::vector<std::string> row(std::size_t r) const {
        std::vector<std::string> cells;
        const ListModel& l1 = screen.invoiceList();
        for (std::size_t c = 0; c < l1.columnCount(); ++c) cells.push_back(l1.cell(r, c));
        return cells;
    }

    std::vector<std::string> column(std::size_t c) const {
        std::vector<std::string> cells;
        const ListModel& l1 = screen.invoiceList();
        for (std::size_t r = 0; r < l1.rowCount(); ++r) cells.push_back(l1.cell(r, c));
        return cells;
    }

    TempFolder dir;
    FakeUi ui;
    FixedClock clock;
    ProgramSettings settings;
    FakeEInvoiceDirectory einvoices;
    FaturaEkrani screen{ui, clock, dir.folder(), settings, einvoices};
};

}  // namespace kavrel::test
