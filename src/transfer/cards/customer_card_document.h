#pragma once

#include <string>

#include "common/clock.h"
#include "common/list_model.h"
#include "common/status.h"
#include "common/ui_port.h"

namespace kavrel {

// Writes every row of the customer list (code in column 0, title in column 1)
// as one AR_APS document of Logo current-account cards.
Status writeCustomerCards(const std::string& path, const ListModel& customers, const Clock& clock,
                          ProgressRun& progress);

}  // namespace kavrel
