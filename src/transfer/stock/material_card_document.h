#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/clock.h"
#include "common/list_model.h"
#include "common/status.h"
#include "common/ui_port.h"

namespace kavrel {

// What every card of one document shares.
struct MaterialCardCodes {
    std::string unitSet;
    std::array<std::string, 5> specialCodes;  // the special code, then auxiliary codes 2 to 5
};

// Writes every row of the material list (code, description, unit, factor and
// VAT rate in columns 1 to 5) as one ITEMS document of Logo material cards.
Status writeMaterialCards(const std::string& path, const ListModel& materials, const MaterialCardCodes& codes,
                          const Clock& clock, ProgressRun& progress);

// The unit conversion factor as a card carries it: the supplier writes "0.000"
// for "one to one", every other text is taken as it stands.
std::string conversionFactor(std::string_view factor);

}  // namespace kavrel
