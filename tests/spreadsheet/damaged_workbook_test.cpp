// Workbooks saved by a spreadsheet program and then cut short or partly
// overwritten, as an interrupted copy or a failing disk leaves them: the
// reader names the damage and never hands over a part of the sheet.

#include <gtest/gtest.h>

#include <cstdint>

#include "spreadsheet/biff_records.h"
#include "spreadsheet/compound_file.h"
#include "spreadsheet/workbook_reader.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

std::string saved(const std::string& name) { return test::fixture("vouchers/real/" + name); }

std::string withZeros(std::string bytes, std::size_t at, std::size_t count) {
    bytes.replace(at, count, count, '\0');
    return bytes;
}

void putU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The .xls file with the size of its workbook stream, as its directory entry
// gives it, set to another value: the stream then ends there.
std::string withWorkbookSize(std::string file, std::uint32_t size) {
    const auto entry = file.find(std::string("W\0o\0r\0k\0b\0o\0o\0k\0\0\0", 18));
    EXPECT_NE(entry, std::string::npos);
    if (entry != std::string::npos) putU32(file, entry + 120, size);
    return file;
}

// Offsets in the workbook stream of tahsilat.xls and where its bytes lie in
// the file.
struct XlsLayout {
    std::string file, stream;
    std::size_t globalsEnd = 0;   // the EOF record closing the workbook globals
    std::size_t sheetMiddle = 0;  // a record half way through the Tahsilat sheet
    std::size_t sharedStrings = 0;
    std::size_t sharedStringsEnd = 0;  // the record after the table and its CONTINUE records
    std::size_t textOfF2 = 0;          // the shared text record of cell F2 on Tahsilat

    XlsLayout() {
        file = test::readBytes(saved("tahsilat.xls"));
        EXPECT_TRUE(readWorkbookStream(saved("tahsilat.xls"), stream));
        BiffRecords walk(stream, 0);
        int bofs = 0, inSheet = 0;
        for (BiffRecord rec; walk.next(rec);) {
            if (rec.type == biff::kBof) ++bofs;
            if (rec.type == biff::kEof && bofs == 1) globalsEnd = rec.offset;
            if (rec.type == biff::kSst) sharedStrings = rec.offset;
            if (sharedStrings > 0 && sharedStringsEnd == 0 && rec.type != biff::kSst && rec.type != biff::kContinue)
                sharedStringsEnd = rec.offset;
            if (bofs == 3 && ++inSheet == 7000) sheetMiddle = rec.offset;
            if (bofs == 3 && rec.type == biff::kLabelSst && rec.data.substr(0, 4) == std::string("\1\0\5\0", 4))
                textOfF2 = rec.offset;
        }
        EXPECT_TRUE(globalsEnd > 4096 && sheetMiddle > globalsEnd && sharedStrings > 0 && textOfF2 > 0);
        EXPECT_GT(sharedStringsEnd, sharedStrings + 300);
    }

    // Where the stream's byte at this offset is in the file.
    std::size_t inFile(std::size_t offset) const {
        const auto at = file.find(stream.substr(offset, 64));
        EXPECT_NE(at, std::string::npos) << offset;
        return at;
    }
};

struct Damage {
    std::string name;
    std::string bytes;
    std::string message;  // the start of the message
    std::string sheet = "Tahsilat";
};

std::vector<Damage> xlsxDamages() {
    const std::string xlsx = test::readBytes(saved("tahsilat.xlsx"));
    const std::string cut = " dosyası okunamadı: çalışma kitabı bozuk (zip arşivi yarım ya da bozuk)";
    std::string flipped = xlsx;
    flipped[xlsx.size() / 2] ^= 0x20;
    return {
        {"kesik10.xlsx", xlsx.substr(0, 10), "kesik10.xlsx" + cut},
        {"kesik1000.xlsx", xlsx.substr(0, 1000), "kesik1000.xlsx" + cut},
        {"yarim.xlsx", xlsx.substr(0, xlsx.size() / 2), "yarim.xlsx" + cut},
        {"sonbayt.xlsx", xlsx.substr(0, xlsx.size() - 1), "sonbayt.xlsx" + cut},
        {"bitbozuk.xlsx", flipped, "bitbozuk.xlsx dosyası okunamadı: çalışma kitabı bozuk (xl/"},
        {"eksik-metin.xlsx", test::readBytes(saved("eksik-metin.xlsx")),
         "eksik-metin.xlsx dosyası okunamadı: çalışma kitabı bozuk (B1 hücresinin metni paylaşılan metin tablosunda "
         "yok "
         "(99. metin))",
         "Sayfa1"},
        {"ods.xlsx", test::readBytes(saved("tarih1904.ods")),
         "ods.xlsx dosyası bir Excel çalışma kitabı değil (.xlsx ya da .xls bekleniyor)"},
    };
}

std::vector<Damage> xlsDamages() {
    const XlsLayout x;
    const std::string& xls = x.file;
    const std::string damaged = " dosyası okunamadı: çalışma kitabı bozuk (";
    std::string badIndex = xls;
    putU32(badIndex, x.inFile(x.textOfF2) + 4 + 6, 99999);
    return {
        {"kesik512.xls", xls.substr(0, 512),
         "kesik512.xls" + damaged + "dosya yapısı okunamadı; dosya yarım kalmış olabilir)"},
        {"yarim.xls", xls.substr(0, xls.size() / 2), "yarim.xls" + damaged + "dosya yapısı okunamadı"},
        // Calc leaves the last 512 bytes unused, so only a cut into the
        // sector before them loses anything.
        {"son600.xls", xls.substr(0, xls.size() - 600), "son600.xls" + damaged + "dosya yapısı okunamadı"},
        // The stream ends between two records of the sheet or of the globals.
        {"sayfa.xls", withWorkbookSize(xls, static_cast<std::uint32_t>(x.sheetMiddle)),
         "sayfa.xls" + damaged + "sayfa yarıda kesilmiş)"},
        {"kitap.xls", withWorkbookSize(xls, static_cast<std::uint32_t>(x.globalsEnd)),
         "kitap.xls" + damaged + "kitap bilgileri yarıda kesilmiş)"},
        {"kucuk.xls", withWorkbookSize(xls, 3000), "kucuk.xls" + damaged + "Workbook akışı açılamadı)"},
        {"sifir-sayfa.xls", withZeros(xls, x.inFile(x.sheetMiddle) + 2, 4096), "sifir-sayfa.xls" + damaged},
        {"sifir-metin.xls", withZeros(xls, x.inFile(x.sharedStrings + 3000), 600),
         "sifir-metin.xls" + damaged + "paylaşılan metin tablosu)"},
        // The last texts read as empty ones, and the table ends before its bytes do.
        {"sifir-metin-sonu.xls", withZeros(xls, x.inFile(x.sharedStringsEnd - 300), 300),
         "sifir-metin-sonu.xls" + damaged + "paylaşılan metin tablosu)"},
        {"metin-no.xls", badIndex,
         "metin-no.xls" + damaged + "F2 hücresinin metni paylaşılan metin tablosunda yok (99999. metin))"},
    };
}

TEST(DamagedWorkbook, NamesTheDamageAndGivesNoRows) {
    test::TempFolder dir;
    auto cases = xlsxDamages();
    for (auto& c : xlsDamages()) cases.push_back(std::move(c));
    for (const auto& c : cases) {
        SheetRows sheet;
        const Status s = readWorksheet(dir.write(c.name, c.bytes), c.sheet, sheet);
        EXPECT_FALSE(s) << c.name;
        EXPECT_EQ(s.message().substr(0, c.message.size()), c.message) << s.message();
        EXPECT_EQ(sheet.rowCount(), 0u) << c.name;
    }
}

}  // namespace
}  // namespace kavrel
