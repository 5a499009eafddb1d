/*
 * Builds the Turkish messages the workbook readers report, each naming the file through
 * fileNameOf; readWorkbookStream, for one, hands them to Status::fail. Two shared helpers live
 * here as well. cellReference gives the spreadsheet name of a zero-based cell, and findSheet picks
 * a sheet by name, preferring an exact match.
 */
#include "spreadsheet/workbook_messages.h"

#include <algorithm>

#include "common/program_folder.h"

namespace kavrel {

// Only this message also carries the full path, beside the file name and the reason.
std::string workbookOpenFailed(const std::string& path, const std::string& reason) {
    return fileNameOf(path) + " dosyası açılamadı: " + path + " (" + reason + ")";
}

std::string workbookDamaged(const std::string& path, const std::string& where) {
    return fileNameOf(path) + " dosyası okunamadı: çalışma kitabı bozuk (" + where + ")";
}

std::string workbookNotExcel(const std::string& path) {
    return fileNameOf(path) + " dosyası bir Excel çalışma kitabı değil (.xlsx ya da .xls bekleniyor)";
}

std::string workbookEncrypted(const std::string& path) {
    return fileNameOf(path) + " dosyası parola korumalı; parolasız kaydedip yeniden deneyin";
}

std::string workbookTooOld(const std::string& path) {
    return fileNameOf(path) +
           " dosyası Excel 95 ya da daha eski biçimde; Excel 97-2003 (.xls) ya da .xlsx olarak kaydedip "
           "yeniden deneyin";
}

std::string sheetNotFound(const std::string& path, std::string_view sheet) {
    return fileNameOf(path) + " dosyasında " + std::string(sheet) + " adlı sayfa bulunamadı";
}

std::string sheetWithoutRows(const std::string& path, std::string_view sheet) {
    return fileNameOf(path) + " dosyasındaki " + std::string(sheet) + " adlı sayfada hiç satır yok";
}

// The cell is named as the user sees it, and the index is shown as the record gave it.
std::string sharedStringMissing(std::size_t row, std::size_t column, std::size_t index) {
    return cellReference(row, column) + " hücresinin metni paylaşılan metin tablosunda yok (" + std::to_string(index) +
           ". metin)";
}

std::string cellReference(std::size_t row, std::size_t column) {
    std::string letters;
    // Letters are counted from 1 with no zero digit. Column 27 gives n 28, so 27 % 26 is 'B'; then
    // n 1 gives 'A', making "AB". Column 25 gives "Z", and row 0 gives "1".
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters + std::to_string(row + 1);
}

std::optional<std::size_t> findSheet(const std::vector<std::string>& names, std::string_view wanted) {
    // An exact name wins even if an earlier name matches ignoring case.
    const auto exact = std::find(names.begin(), names.end(), wanted);
    if (exact != names.end()) return static_cast<std::size_t>(exact - names.begin());
    // Only ASCII letters fold, so names with Turkish letters such as "İ" must match byte for byte,
    // and names of different lengths never match.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::equal(names[i].begin(), names[i].end(), wanted.begin(), wanted.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }))
            return i;
    }
    return std::nullopt;
}

}  // namespace kavrel
