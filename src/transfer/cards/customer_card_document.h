#pragma once

#include <string>
#include <vector>

#include "common/clock.h"
#include "common/list_model.h"
#include "common/status.h"
#include "common/ui_port.h"

namespace kavrel {

// The columns of the customer list l1 of the card screen. The reader fills
// the code and the title; the other columns are shown empty.
namespace customer_column {
inline constexpr std::size_t kCode = 0;
inline constexpr std::size_t kTitle = 1;
inline constexpr std::size_t kCount = 17;
}  // namespace customer_column

std::vector<std::string> customerListHeaders();

// Writes every row of the customer list (code and title) as one AR_APS document of Logo current-account cards.
Status writeCustomerCards(const std::string& path, const ListModel& customers, const Clock& clock,
                          ProgressRun& progress);

}  // namespace kavrel
