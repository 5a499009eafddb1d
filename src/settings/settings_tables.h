#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/file_locations.h"
#include "common/program_folder.h"
#include "common/status.h"
#include "settings/settings_db.h"

namespace kavrel {

// Typed reads and writes of the settings tables. Every operation opens its
// database in the program folder, runs its statements with bound values and
// closes it again; a database that cannot be opened and a statement that
// fails both come back as a Status naming the file and the table. Values are
// stored and read as text, exactly as given.
//
// Rows of the tables with a key carry it as `id`, the text of the number the
// database gave the row; inserts ignore it, updates and deletes go by it.

// Table firma of data.dbs: the office's companies and branches.
struct CompanyRow {
    std::string id;
    std::string frno;    // company number
    std::string frkod;   // company code
    std::string firma;   // company name, which the invoice screen finds the row by
    std::string kaskod;  // cash-register code
    std::string dkod;    // warehouse code
    std::string crkod;   // current-account code; no screen offers it, so it is stored empty
    std::string alkod;   // buyer account code
    std::string satkod;  // seller account code
};

// Table muh of data.dbs: the general-ledger accounts of one VAT rate.
struct LedgerCodeRow {
    std::string id;
    std::string ind;      // discounts account
    std::string kdv;      // the VAT rate the row applies to, the lookup key
    std::string al;       // purchases
    std::string sat;      // sales
    std::string ali;      // purchase returns
    std::string sati;     // sales returns
    std::string alkdv;    // VAT of purchases
    std::string satkdv;   // VAT of sales
    std::string alikdv;   // VAT of purchase returns
    std::string satikdv;  // VAT of sales returns
};

// Table odm of data.dbs: payment plans. The table was made with the columns
// of firma; only frno (the plan code) and frkod (its description) are used,
// the other six are stored empty.
struct PaymentPlanRow {
    std::string id;
    std::string code;         // frno
    std::string description;  // frkod
};

// Table birim of data.dbs: unit sets and the unit map of the invoice screen.
// It too borrows the names of firma's columns; four spare columns after
// kaskod are stored empty and never read.
struct UnitSetRow {
    std::string id;
    std::string unitSetCode;   // frno: the Logo unit-set code
    std::string description;   // frkod
    std::string logoUnitCode;  // firma: the Logo unit code
    std::string unitName;      // kaskod: the unit's name in the supplier's files ("KARTON", "PAKET")
};

// Table statu of data.dbs: stock-card statuses.
struct StatusRow {
    std::string id;
    std::string statu;  // the status text
    std::string var;    // "1" for a default status, "0" otherwise
};

// Table per of data.dbs: one salesperson's codes in both systems.
struct SalespersonRow {
    std::string id;
    std::string kod;  // the code in Logo
    std::string per;  // the code in the supplier's system
};

// Table ozkod of fatozkod.dbs: one invoice special code a row.
struct InvoiceSpecialCodeRow {
    std::string id;
    std::string ozkod;
};

// Table ozkod of stokozkod.dbs: a stock special code. The table holds the
// description before the code.
struct StockSpecialCodeRow {
    std::string id;
    std::string ack;    // description
    std::string ozkod;  // the special code
};

// Table urun of data.dbs: dealer prices. It has no key; it is only ever read
// whole or by product code and replaced whole.
struct DealerPriceRow {
    std::string kod;     // product code, as the distributor's invoice file has it
    std::string ack;     // description
    std::string fiyat;   // unit price, kept for the office; nothing reads it
    std::string bfiyat;  // dealer sale price per pack, as typed ("12,50")
};

// Every row of a table, in the order the database gives them.
template <typename Row>
Status readRows(const ProgramFolder& folder, std::vector<Row>& rows,
                SettingsAccess access = SettingsAccess::CreateMissing);
// Adds a row; the database numbers it.
template <typename Row>
Status insertRow(const ProgramFolder& folder, const Row& row);
// Stores every column of the row with row.id; no row with that id is no error.
template <typename Row>
Status updateRow(const ProgramFolder& folder, const Row& row);
// Removes the row with that id; no such row is no error.
template <typename Row>
Status deleteRow(const ProgramFolder& folder, const std::string& id);

// The first company with that name, nullopt when there is none.
Status findCompany(const ProgramFolder& folder, const std::string& name, std::optional<CompanyRow>& company);
// The first ledger-code row of that VAT rate, nullopt when there is none.
Status findLedgerCodes(const ProgramFolder& folder, const std::string& rate, std::optional<LedgerCodeRow>& codes);

// The one row of table yol: the six folders of the file-locations screen.
Status readFileLocations(const ProgramFolder& folder, DosyaKonumlari& locations,
                         SettingsAccess access = SettingsAccess::CreateMissing);
Status updateFileLocations(const ProgramFolder& folder, const DosyaKonumlari& locations);

// The one row of table kdv: the general VAT rate in percent, as typed.
Status readGeneralVat(const ProgramFolder& folder, std::string& rate);
Status updateGeneralVat(const ProgramFolder& folder, const std::string& rate);

// Dealer prices: the whole table, and its replacement by rows in the given
// order, in one transaction: a failure leaves the table as it was.
Status readDealerPrices(const ProgramFolder& folder, std::vector<DealerPriceRow>& rows);
Status replaceDealerPrices(const ProgramFolder& folder, const std::vector<DealerPriceRow>& rows);

}  // namespace kavrel
