#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "common/list_model.h"
#include "common/status.h"
#include "common/ui_port.h"

namespace kavrel {

// The columns of the material list l1 of the stock screen.
namespace material_column {
inline constexpr std::size_t kNumber = 0;  // the line's number in the file
inline constexpr std::size_t kCode = 1;
inline constexpr std::size_t kDescription = 2;
inline constexpr std::size_t kUnit = 3;
inline constexpr std::size_t kFactor = 4;   // unit conversion factor, as the file writes it
inline constexpr std::size_t kVatRate = 5;  // as it stands, " 8" keeps its blank
inline constexpr std::size_t kCount = 6;
}  // namespace material_column

std::vector<std::string> materialListHeaders();

// What every card of one document shares.
struct MaterialCardCodes {
    std::string unitSet;
    std::array<std::string, 5> specialCodes;  // the special code, then auxiliary codes 2 to 5
};

// Writes every row of the material list (code, description, unit, factor and
// VAT rate) as one ITEMS document of Logo material cards.
Status writeMaterialCards(const std::string& path, const ListModel& materials, const MaterialCardCodes& codes,
                          const Clock& clock, ProgressRun& progress);

// The unit conversion factor as a card carries it: the supplier writes "0.000"
// for "one to one", every other text is taken as it stands.
std::string conversionFactor(std::string_view factor);

}  // namespace kavrel
