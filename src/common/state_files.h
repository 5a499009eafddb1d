#pragma once

namespace kavrel {

// Every state file of the program folder, named once. Each holds one value
// (or one value a line) that one screen writes and others read, so a name
// spelled twice is a setting that silently stops reaching its readers.

// The cash-register transaction counter; the invoice and collection screens
// both read and advance it.
inline constexpr const char* kCashCounterFile = "kasacariislemno.vyk";
// The cash-register code (cash-register code screen; invoice and collection screens read it).
inline constexpr const char* kCashRegisterFile = "kasa.vyk";
// The bank account code (bank account code screen).
inline constexpr const char* kBankAccountFile = "bank.vyk";
// The unit-set code of the material cards (unit-set code screen; stock screen reads it).
inline constexpr const char* kUnitSetFile = "brmset.vyk";
// The three texts of the VAT-exemption note (exemption text screen; invoice screen reads them).
inline constexpr const char* kExemptionFile = "kdvmu.vyk";
// The SQL Server connection settings (SQL Server screen; invoice screen reads them).
inline constexpr const char* kSqlConnectionFile = "sqlbaglan.vyk";
// The customer codes of the last card document (card screen).
inline constexpr const char* kCustomerCodesFile = "carikontrol.vyk";
// The material codes of the last material-card document (stock screen).
inline constexpr const char* kMaterialCodesFile = "stokkontrol.vyk";
// The sheet name of the collection workbook (collection screen).
inline constexpr const char* kSheetNameFile = "exelsayfano.vyk";
// The last return-document number (invoice screen, return reports).
inline constexpr const char* kReturnCounterFile = "iadefisno.vyk";
// The return report copied into Windows-1254 while it is read (invoice screen).
inline constexpr const char* kReturnWorkFile = "iadefatura.vyk";

}  // namespace kavrel
