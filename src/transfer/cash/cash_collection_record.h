#pragma once

#include <optional>
#include <string>

#include "common/clock.h"

namespace kavrel {

// One cash collection as Logo imports it: an SD_TRANSACTION of type 11 that
// takes the amount into the cash register and credits the customer's
// current account with it. Invoices paid in cash and the collection
// workbook both produce these records, numbered from the one cash counter.
struct CashCollection {
    DateTime day;                             // the collection's date (day, month, year)
    std::string kasaKodu;                     // cash register code
    std::string kasaIslemNo;                  // "KN" number of the cash-register transaction
    std::string baslik;                       // title of the transaction
    std::string tutar;                        // amount in Logo's form (1234.50)
    std::string cariKod;                      // customer code
    std::string islemNo;                      // "NT" number of the current-account transaction
    std::string makbuzNo;                     // document number
    std::optional<std::string> satisElemani;  // salesperson; only invoice collections carry the element
};

// Appends the record (without a line end) to out; `now` gives the creation time.
void appendCashCollectionRecord(std::string& out, const CashCollection& collection, const DateTime& now);

}  // namespace kavrel
