#pragma once

#include <string>

#include "common/file_locations.h"
#include "common/program_folder.h"
#include "common/settings_changes.h"
#include "common/state_files.h"
#include "common/status.h"

namespace kavrel {

// The VAT-exemption note of invoices: lines 1 to 3 of kdvmu.vyk.
struct KdvMuafiyeti {
    std::string genel;  // kdvmuafiyetgenel: for the whole invoice
    std::string satir;  // kdvmuafiyetsatir: for invoice lines
    std::string kodu;   // kdvmuafiyetkodu: the exemption code
};

// The settings every screen shares, read once when the program starts and
// kept for the whole run. A settings screen that stores a change puts the
// new value here and raises `changes`; open screens follow it.
struct ProgramSettings {
    DosyaKonumlari locations;   // row yol of data.dbs
    std::string kasaKodu;       // kasa.vyk
    std::string bankaKodu;      // bank.vyk
    std::string birimSeti;      // brmset.vyk
    KdvMuafiyeti kdvMuafiyeti;  // kdvmu.vyk
    SettingsChanges changes;
};

// Reads the shared settings of the program folder; nothing is created there.
// A missing data.dbs or state file gives empty values. When data.dbs cannot
// be read the folders stay empty and the failure is returned; the other
// values are read all the same.
Status loadProgramSettings(const ProgramFolder& folder, ProgramSettings& settings);

}  // namespace kavrel
