#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "common/list_model.h"
#include "common/status.h"
#include "common/ui_port.h"

namespace kavrel {

// The columns of the collection list l1 of the voucher screen.
namespace collection_column {
inline constexpr std::size_t kNumber = 0;  // SIRA: 1, 2, 3 ... in the read
inline constexpr std::size_t kDate = 1;    // day.month.year
inline constexpr std::size_t kCustomerCode = 2;
inline constexpr std::size_t kTitle = 3;
inline constexpr std::size_t kAmount = 4;           // "#0.0000" with a decimal comma
inline constexpr std::size_t kTransaction = 5;      // "NT" + six digits
inline constexpr std::size_t kCashTransaction = 6;  // "KN" + six digits
inline constexpr std::size_t kCashRegister = 7;
inline constexpr std::size_t kCount = 8;
}  // namespace collection_column

std::vector<std::string> collectionListHeaders();

// A list date read as a calendar date: day.month.year, one or two digits
// for day and month, a year of four digits or two (00-29 in the 2000s).
std::optional<DateTime> collectionDate(std::string_view dotted);

// Writes the ticked rows of the collection list, in list order, as one
// SD_TRANSACTIONS document of cash collections into the cash register
// kasaKodu, each with the credit on the customer's current account. The
// progress value is the row's position in the whole list. A ticked row
// without a valid date stops the write before anything is in place; the
// message names the row by its number (column 0).
Status writeCollectionVouchers(const std::string& path, const ListModel& rows, const std::string& kasaKodu,
                               const Clock& clock, ProgressRun& progress);

}  // namespace kavrel
