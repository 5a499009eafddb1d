#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

// The texts a user sees when a workbook cannot be read; each names the file.
std::string workbookOpenFailed(const std::string& path, const std::string& reason);
std::string workbookDamaged(const std::string& path, const std::string& where);
std::string workbookNotExcel(const std::string& path);
std::string workbookEncrypted(const std::string& path);
std::string workbookTooOld(const std::string& path);
std::string sheetNotFound(const std::string& path, std::string_view sheet);
std::string sheetWithoutRows(const std::string& path, std::string_view sheet);

// The detail for workbookDamaged when a cell points past the shared text
// table, naming the cell as the user sees it ("F12").
std::string sharedStringMissing(std::size_t row, std::size_t column, std::size_t index);

// A cell's name from its 0-based row and column: (11, 5) is "F12".
std::string cellReference(std::size_t row, std::size_t column);

// The position of the wanted sheet among a workbook's sheets: an exact match
// first, else a match ignoring the case of A-Z.
std::optional<std::size_t> findSheet(const std::vector<std::string>& names, std::string_view wanted);

}  // namespace kavrel
