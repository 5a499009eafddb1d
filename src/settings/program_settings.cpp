#include "settings/program_settings.h"

#include <filesystem>

#include "common/state_file.h"
#include "settings/settings_schema.h"
#include "settings/settings_tables.h"

namespace kavrel {
namespace {

KdvMuafiyeti readExemptionTexts(const ProgramFolder& folder) {
    const auto lines = durumdosyasisatirlari(folder, kExemptionFile);
    const auto line = [&](std::size_t i) { return lines && i < lines->size() ? (*lines)[i] : std::string(); };
    return {line(0), line(1), line(2)};
}

}  // namespace

Status loadProgramSettings(const ProgramFolder& folder, ProgramSettings& settings) {
    settings.kasaKodu = durumdosyasioku(folder, kCashRegisterFile, "");
    settings.bankaKodu = durumdosyasioku(folder, kBankAccountFile, "");
    settings.birimSeti = durumdosyasioku(folder, kUnitSetFile, "");
    settings.kdvMuafiyeti = readExemptionTexts(folder);
    settings.locations = {};
    // A program folder without settings yet has no folders set; the start
    // leaves it as it is, and the first screen that stores settings makes it.
    std::error_code error;
    if (!std::filesystem::exists(folder.file(settingsFileName(SettingsFile::Data)), error)) return Status::ok();
    DosyaKonumlari read;
    if (Status s = readFileLocations(folder, read, SettingsAccess::ReadOnly); !s)
        return Status::fail("Program ayarları okunamadı; dosya konumları boş kalacak. " + s.message());
    settings.locations = std::move(read);
    return Status::ok();
}

}  // namespace kavrel
