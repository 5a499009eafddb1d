#include "common/cash_counter.h"

#include "common/state_file.h"

namespace kavrel {

Status kasacariislemno(const ProgramFolder& folder, std::int64_t& counter) {
    const std::string text = durumdosyasioku(folder, kCashCounterFile, "0");
    const auto value = parseWholeNumber(text);
    if (!value)
        return Status::fail("Kasa işlem sayacı okunamadı: " + folder.file(kCashCounterFile) + " (\"" + text +
                            "\" bir sayı değil)");
    counter = *value;
    return Status::ok();
}

Status kasacariislemnokaydet(const ProgramFolder& folder, std::int64_t counter) {
    return durumdosyasiyaz(folder, kCashCounterFile, counter);
}

std::string transactionNumber(std::string_view prefix, std::int64_t counter) {
    std::string digits = std::to_string(counter);
    if (counter >= 0 && digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return std::string(prefix) + digits;
}

}  // namespace kavrel
