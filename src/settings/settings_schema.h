#pragma once

#include <string>

#include "common/program_folder.h"
#include "common/status.h"
#include "settings/settings_db.h"

namespace kavrel {

// The three settings databases in the program folder.
enum class SettingsFile {
    Data,                 // data.dbs
    InvoiceSpecialCodes,  // fatozkod.dbs
    StockSpecialCodes,    // stokozkod.dbs
};

const char* settingsFileName(SettingsFile file);

// Opens one settings database and creates what is missing: the file, its
// tables with their columns in order (every column text but the id key) and
// the fixed rows (yol id 1 with empty folders, kdv id 1 with "18"). Read only,
// it opens an existing file as it is and creates nothing.
Status openSettings(SettingsDb& db, const ProgramFolder& folder, SettingsFile file,
                    SettingsAccess access = SettingsAccess::CreateMissing);

}  // namespace kavrel
