#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_folder.h"
#include "common/status.h"

namespace kavrel {

// State files (*.vyk): small Windows-1254 text files in the program folder
// that keep one value between runs, lines ended by CR LF.

// First value with list-input rules: leading blanks and tabs skipped; a quoted
// value ends at its closing quote; an unquoted one at the first comma or the
// line end, trailing blanks dropped. A missing, unreadable or empty file gives
// the default.
std::string durumdosyasioku(const ProgramFolder& folder, std::string_view name, std::string_view defaultValue);

// The whole first line (line input), or the default when the file is missing or empty.
std::string durumdosyasiokusatir(const ProgramFolder& folder, std::string_view name, std::string_view defaultValue);

// Every line of the file; nullopt when it cannot be read.
std::optional<std::vector<std::string>> durumdosyasisatirlari(const ProgramFolder& folder, std::string_view name);

// Writes one text value. A value that list input would not give back as
// written (a comma, blanks or tabs at its ends) is written between double
// quotes, so it reads back as typed.
Status durumdosyasiyaz(const ProgramFolder& folder, std::string_view name, std::string_view value);

// Writes a number in print form: " 17 " (a blank or the minus sign before it,
// one blank after it).
Status durumdosyasiyaz(const ProgramFolder& folder, std::string_view name, std::int64_t value);

// Writes one value per line, each as it stands (a list file such as carikontrol.vyk).
Status listedosyasiyaz(const ProgramFolder& folder, std::string_view name, const std::vector<std::string>& lines);

// The list-input rule on one line of text (already decoded).
std::string listInputValue(std::string_view line);

// The print form of a whole number: " 17 ", "-5 ".
std::string printForm(std::int64_t value);

// A whole number written in plain digits with an optional minus sign, as
// counters are stored; nullopt for anything else.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

}  // namespace kavrel
