#pragma once

#include <string>

#include "common/clock.h"
#include "common/list_model.h"
#include "common/status.h"

namespace kavrel {

// Where the cash collections of an invoice document go: an ending ".xml" in
// any letter case becomes "-KASANAKIT.xml", any other name gets it added.
std::string kasaNakitYolu(const std::string& invoicePath);

// Whether a row of the invoice list produces a cash collection: ticked, with
// the collection rate exactly "100" (blanks around it ignored).
bool collectedInCash(const ListModel& l1, std::size_t row);

// Checks, before anything is written, that every row that produces a cash
// collection has an invoice date (dd.mm.yyyy) that is a real date.
Status checkCashCollections(const ListModel& l1);

// Writes one cash-register collection (SD_TRANSACTIONS) per row that
// produces one, in list order; with no such row the document is still written.
Status writeCashCollections(const std::string& path, const ListModel& l1, const Clock& clock);

}  // namespace kavrel
