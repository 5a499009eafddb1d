#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/program_folder.h"
#include "settings/settings_schema.h"
#include "transfer/invoice/einvoice_directory.h"

namespace kavrel::test {

// Lines of a distributor file, written in code as UTF-8 and encoded to
// Windows-1254 with every field at its position.
struct BifHeader {
    std::string date = "20240315";
    std::string salesperson;
    std::string customer = "120.01.001";
    std::string name = "MÜŞTERİ";
    std::string number = "F1";
    std::string total = "100.00";
    std::string discount = "0.00";
    std::string grand = "100.00";
    std::string flag = "0";
    std::string line() const;
};

struct BifProduct {
    std::string code = "U100";
    std::string name = "URUN";
    std::string quantity = "1.00";
    std::string price = "1.00";
    std::string amount = "1.00";
    std::string line() const;
};

std::string bifCollection(const std::string& cash, const std::string& rate8);

// The lines joined, each ended by CR LF.
std::string bifFile(const std::vector<std::string>& lines);

// Runs one statement with bound parameters on a settings database of the folder.
void settingsExecute(const ProgramFolder& folder, SettingsFile file, const std::string& sql,
                     const std::vector<std::string>& params = {});

// The settings the expected documents were made with: company MERKEZ
// (warehouse 1, receivables 120), VAT rate 18 (sales 600.01, sales VAT
// 391.01, discount 611), payment plan 1<>P30, special code OZ1, units
// KARTON -> KOLI and PAKET -> PK, salesperson S0012 -> 005, dealer price of
// U100 5,5, the exemption texts and the cash-register code K01.
void fillInvoiceSettings(const ProgramFolder& folder);

// An e-invoice directory that answers from a set, or fails for one code.
class FakeEInvoiceDirectory : public EInvoiceDirectory {
public:
    std::set<std::string> accepting;
    std::string failFor;
    std::vector<std::string> asked;

    Status acceptsEInvoice(const std::string& customerCode, bool& accepts) override;
};

}  // namespace kavrel::test
