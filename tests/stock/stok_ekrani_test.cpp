/*
 * Drives the stock screen StokEkrani through a fake UI, a fixed clock and a temporary program
 * folder. The screen opens a fixed-width stock text file into list l1, loads the unit set and five
 * special-code drop-downs, and saves the list as an XML document plus stokkontrol.vyk. A dialog
 * answer is queued in ui.fileAnswers before each call that opens a dialog, and a call with no
 * queued answer acts as a cancelled dialog. Tests then inspect the recorded dialogs, messages and
 * progress values, and compare written files byte for byte with expected fixtures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "common/text_encoding.h"
#include "testsupport/special_code_rows.h"
#include "testsupport/fake_ui.h"
#include "testsupport/files.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/temp_folder.h"
#include "transfer/stock/material_card_document.h"
#include "transfer/stock/stok_ekrani.h"

namespace kavrel {
namespace {

// screen is declared last so that the folder, fake UI, clock and settings it is built from exist
// before it; tests change settings after construction and the screen sees the change.
class StokEkraniTest : public testing::Test {
protected:
    // The unit set and special codes the expected document was made with.
    void prepareFixtureSettings() {
        // The unit set file is written in Windows-1254 bytes, with blanks around the set and a
        // CRLF ending.
        dir.write("brmset.vyk",
                  "  \xDE\xDD\xDE"
                  "E05  \r\n");
        ASSERT_TRUE(test::addFixtureSpecialCodes(dir.folder()));
        ASSERT_TRUE(loadProgramSettings(dir.folder(), settings));
        // Loading must come before ozelKodYaz because the drop-downs are filled only on load.
        // Drop-down 1 is left on the empty entry, as in the expected document.
        screen.ekranYukle();
        ASSERT_TRUE(screen.ozelKodYaz(0, "A-1"));
        ASSERT_TRUE(screen.ozelKodYaz(2, "B01"));
        ASSERT_TRUE(screen.ozelKodYaz(3, "Ç01"));
        ASSERT_TRUE(screen.ozelKodYaz(4, "D&1"));
    }

    // Queues the fixture path as the open dialog's answer, then opens it.
    bool readFixture() {
        ui.fileAnswers.push_back(test::fixture("stock/stok.txt"));
        return screen.stokDosyasiAc();
    }

    test::TempFolder dir;
    test::FakeUi ui;
    test::FixedClock clock;
    ProgramSettings settings;
    StokEkrani screen{ui, clock, dir.folder(), settings};
};

TEST_F(StokEkraniTest, ReadsEveryLineIntoTheList) {
    ASSERT_TRUE(readFixture());
    // With no stock folder configured, the first dialog, the open dialog, starts in the program
    // folder's txt subfolder.
    const auto& open = ui.dialogs.at(0);
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.request.title, "Stok Dosyası Seçimi");
    EXPECT_EQ(open.request.filter, "Text Dosyaları (txt)|*.txt");
    EXPECT_EQ(open.request.initialFolder, dir.file("txt"));

    EXPECT_EQ(screen.l1().headers(),
              (std::vector<std::string>{"Sıra", "Malzeme Kodu", "Açıklama", "Birim", "Birim Çarpanı", "Kdv"}));
    // Each of the eight fixture lines becomes a row, blank and short lines included, and each row
    // is numbered from 1 in the Sıra column.
    ASSERT_EQ(screen.l1().rowCount(), 8u);
    EXPECT_EQ(screen.l1().cells(0),
              (std::vector<std::string>{"1", "1001", "ÇİKOLATALI GOFRET 40 GR", "ADET", "1.000", "18"}));
    EXPECT_EQ(screen.l1().cells(1),
              (std::vector<std::string>{"2", "1002", "ŞEKER & TATLI <KOLİ>", "KOLİ", "0.000", " 8"}));
    // The file's Windows-1254 bytes reach the list as UTF-8, punctuation such as ’ and € included.
    EXPECT_EQ(screen.l1().cell(2, material_column::kDescription), "MEHMET’İN € saat kdv stokkod");
    // Leading blanks of a description are kept; only the trailing ones are cut.
    EXPECT_EQ(screen.l1().cell(4, material_column::kDescription), "  İÇİ BOŞ");
    EXPECT_EQ(screen.l1().cell(4, material_column::kFactor), "12.500");
    EXPECT_EQ(screen.l1().cells(5), (std::vector<std::string>{"6", "", "", "", "", ""}));
    EXPECT_EQ(screen.l1().cells(6), (std::vector<std::string>{"7", "", "", "", "", ""}));
    EXPECT_EQ(screen.l1().cells(7), (std::vector<std::string>{"8", "1006", "KISA AÇIKLAMA", "", "", ""}));
    EXPECT_EQ(screen.rowCountText(), "8");
    // The progress maximum is set once to the line count, and the bar returns to 0 when reading
    // ends.
    EXPECT_EQ(ui.progressMaximums, (std::vector<long long>{8}));
    EXPECT_EQ(ui.progressValues.back(), 0);
    EXPECT_FALSE(ui.progressTextShown);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StokEkraniTest, CancelledDialogKeepsTheList) {
    ASSERT_TRUE(readFixture());
    // This second call has no queued answer, so it is cancelled and the first list stays. Its
    // dialog proposes the name of the file opened last.
    EXPECT_FALSE(screen.stokDosyasiAc());
    EXPECT_EQ(ui.dialogs.back().request.proposedName, "stok.txt");
    EXPECT_EQ(screen.l1().rowCount(), 8u);
}

TEST_F(StokEkraniTest, UnreadableFileIsReported) {
    ASSERT_TRUE(readFixture());
    // yok.txt is never written, so opening it fails; the list is emptied, the count shows "0" and
    // an error message names the path.
    ui.fileAnswers.push_back(dir.file("yok.txt"));
    EXPECT_FALSE(screen.stokDosyasiAc());
    EXPECT_EQ(screen.l1().rowCount(), 0u);
    EXPECT_EQ(screen.rowCountText(), "0");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("yok.txt")), std::string::npos);
}

// The same text in UTF-8 must give the same rows as the Windows-1254 file, so a multi-byte UTF-8
// letter has to count as one position when fields are cut.
TEST_F(StokEkraniTest, Utf8ListKeepsItsFieldPositions) {
    const std::string original = test::readBytes(test::fixture("stock/stok.txt"));
    // The byte-order mark marks the file as UTF-8.
    ui.fileAnswers.push_back(dir.write("stok-utf8.txt", "\xEF\xBB\xBF" + decode1254(original)));
    ASSERT_TRUE(screen.stokDosyasiAc());
    EXPECT_TRUE(ui.messages.empty());
    std::vector<std::vector<std::string>> utf8Rows;
    for (std::size_t i = 0; i < screen.l1().rowCount(); ++i) utf8Rows.push_back(screen.l1().cells(i));

    ASSERT_TRUE(readFixture());
    ASSERT_EQ(screen.l1().rowCount(), utf8Rows.size());
    for (std::size_t i = 0; i < utf8Rows.size(); ++i) EXPECT_EQ(screen.l1().cells(i), utf8Rows[i]) << i;
    EXPECT_EQ(utf8Rows.at(0).at(2), "ÇİKOLATALI GOFRET 40 GR");
}

// Columns count characters from 1: 24 + 9 + 45 = 78, Ö is 79, "RNEK " takes 80 to 84, so the
// unencodable character is at column 85.
TEST_F(StokEkraniTest, CharacterWindows1254CannotHoldIsNamedWithItsPlace) {
    const std::string path = dir.write(
        "stok-utf8.txt", std::string(24, 'X') + "1001     " + std::string(45, '.') + "\xC3\x96RNEK \xE2\x84\x96 1\r\n");
    ui.fileAnswers.push_back(path);
    EXPECT_FALSE(screen.stokDosyasiAc());
    EXPECT_EQ(screen.l1().rowCount(), 0u);
    EXPECT_EQ(ui.lastMessage().text,
              "Stok dosyası okunamadı. Dosyadaki \"\xE2\x84\x96\" karakteri Windows-1254 kod "
              "sayfasında yok: " +
                  path + ", satır 1, sütun 85");
}

// Loading fills all five drop-downs with the same entries headed by the empty one, chooses index 0
// in each and calls the listener once. The second screen, never loaded, shows that nothing is read
// at construction.
TEST_F(StokEkraniTest, LoadingFillsTheUnitSetAndTheFiveDropDowns) {
    ASSERT_TRUE(test::addStockSpecialCodes(dir.folder(), {{"Koli", "A01"}, {"Palet", "B01"}}));
    dir.write("brmset.vyk", "\"BRM, 05\"\r\n");
    ASSERT_TRUE(loadProgramSettings(dir.folder(), settings));
    int told = 0;
    screen.setSpecialCodesListener([&] { ++told; });
    StokEkrani unloaded(ui, clock, dir.folder(), settings);
    EXPECT_EQ(unloaded.birimSeti(), "");  // nothing is read before the screen loads
    EXPECT_EQ(unloaded.ozelKodlar()[0].entries(), std::vector<std::string>{""});
    screen.ekranYukle();
    EXPECT_EQ(screen.birimSeti(), "BRM, 05");
    EXPECT_EQ(told, 1);
    for (const auto& choice : screen.ozelKodlar()) {
        EXPECT_EQ(choice.entries(), (std::vector<std::string>{"", "A01- Koli", "B01- Palet"}));
        EXPECT_EQ(choice.current(), 0u);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StokEkraniTest, MissingSettingsLeaveTheUnitSetEmptyAndOnlyTheEmptyEntry) {
    // Loading replaces a unit set given earlier, with "" when brmset.vyk is missing.
    screen.setBirimSeti("ESKİ");
    screen.ekranYukle();
    EXPECT_EQ(screen.birimSeti(), "");
    for (const auto& choice : screen.ozelKodlar()) EXPECT_EQ(choice.entries(), std::vector<std::string>{""});
    EXPECT_TRUE(ui.messages.empty());
}

// The database is swapped for text after a code was chosen. ozkodyukle rereads the codes, falls
// back to the empty entry alone, drops that choice, and warns with the file's path.
TEST_F(StokEkraniTest, UnreadableSpecialCodesAreReportedAndLeaveTheEmptyEntry) {
    ASSERT_TRUE(test::addStockSpecialCodes(dir.folder(), {{"Koli", "A01"}}));
    screen.ekranYukle();
    screen.ozelKodSec(0, 1);
    std::filesystem::remove(dir.file("stokozkod.dbs"));
    dir.write("stokozkod.dbs", std::string(200, 'x'));
    screen.ozkodyukle();
    EXPECT_EQ(screen.ozelKodlar()[0].entries(), std::vector<std::string>{""});
    EXPECT_EQ(screen.ozelKodlar()[0].code(), "");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find(dir.file("stokozkod.dbs")), std::string::npos);
}

// The expected XML and codes file match only with the settings from prepareFixtureSettings and the
// fixed clock's time. The answer "stok" is saved as stok.xml in the chosen folder, and the dialog
// starts in the "logo xml" subfolder.
TEST_F(StokEkraniTest, SavesTheDocumentByteForByte) {
    prepareFixtureSettings();
    ASSERT_TRUE(readFixture());
    ui.fileAnswers.push_back(dir.file("stok"));
    ASSERT_TRUE(screen.logoXmlKaydet());

    const auto& save = ui.dialogs.back();
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.request.title, "Stok Xml Dosyası Kaydet");
    EXPECT_EQ(save.request.filter, "Xml Dosyaları (xml)|*.xml");
    EXPECT_EQ(save.request.initialFolder, dir.file("logo xml"));
    EXPECT_EQ(save.request.proposedName, "stok.txt");

    const std::string expected = test::readBytes(test::fixture("stock/stok-expected.xml"));
    const std::string actual = test::readBytes(dir.file("stok.xml"));
    EXPECT_EQ(expected, actual) << test::firstDifference(expected, actual);
    EXPECT_EQ(test::readBytes(dir.file("stokkontrol.vyk")),
              test::readBytes(test::fixture("stock/stokkontrol-expected.vyk")));
    EXPECT_EQ(ui.lastMessage().text, "Xml Dönüşümü Tamamlandı...");
    EXPECT_EQ(ui.lastMessage().title, "Tamam");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Information);
    EXPECT_EQ(ui.progressMaximums.back(), 8);
    EXPECT_EQ(ui.progressValues.back(), 0);
    EXPECT_FALSE(ui.progressTextShown);
}

// A unit set given through setBirimSeti is written in Windows-1254, so İ becomes byte DD, and
// drop-downs left empty still write empty AUXIL_CODE elements.
TEST_F(StokEkraniTest, UnitSetFromTheUnitSetScreenAndEmptyChoicesAreWritten) {
    ASSERT_TRUE(readFixture());
    screen.setBirimSeti("YENİ SET");
    ASSERT_TRUE(screen.kaydet(dir.file("a.xml")));
    const std::string xml = test::readBytes(dir.file("a.xml"));
    EXPECT_NE(xml.find("<UNITSET_CODE>YEN\xDD SET</UNITSET_CODE>"), std::string::npos);
    EXPECT_NE(xml.find("\t<AUXIL_CODE></AUXIL_CODE>"), std::string::npos);
    EXPECT_NE(xml.find("    <AUXIL_CODE5></AUXIL_CODE5>"), std::string::npos);
}

// With xc, xs and xf all set, the save dialog starts in xf and not in the stock folder xs.
TEST_F(StokEkraniTest, SaveDialogStartsInTheInvoiceXmlFolderOnceXcIsSet) {
    ASSERT_TRUE(readFixture());
    settings.locations.xc = "/cari-xml";
    settings.locations.xs = "/stok-xml";
    settings.locations.xf = "/fatura-xml";
    screen.logoXmlKaydet();
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, "/fatura-xml");
}

// Clock {2024, 11, 25, 17, 45, 9} is written as 25.11.2024, 17, 45 and 9, with the second
// unpadded. The regex blanks the four creation values so that everything else must match between
// the two saves.
TEST_F(StokEkraniTest, SavingTwiceWritesTheSameCardsWithTheNewTime) {
    ASSERT_TRUE(readFixture());
    ASSERT_TRUE(screen.kaydet(dir.file("a.xml")));
    clock.set({2024, 11, 25, 17, 45, 9});
    ASSERT_TRUE(screen.kaydet(dir.file("b.xml")));
    const std::string first = test::readBytes(dir.file("a.xml"));
    const std::string second = test::readBytes(dir.file("b.xml"));
    const std::string newTime =
        "<DATE_CREATED>25.11.2024</DATE_CREATED>\r\n"
        "    <HOUR_CREATED>17</HOUR_CREATED>\r\n"
        "    <MIN_CREATED>45</MIN_CREATED>\r\n"
        "    <SEC_CREATED>9</SEC_CREATED>";
    EXPECT_NE(second.find(newTime), std::string::npos);
    const std::regex time("<(DATE|HOUR|MIN|SEC)_CREATED>[0-9.]+<");
    EXPECT_EQ(std::regex_replace(first, time, "<$1_CREATED><"), std::regex_replace(second, time, "<$1_CREATED><"));
}

TEST_F(StokEkraniTest, DocumentInPlaceButCodesFileNotWrittenIsReported) {
    ASSERT_TRUE(readFixture());
    // A directory at the codes file's path makes it unwritable. The XML written before it stays,
    // and no completion message is shown.
    std::filesystem::create_directory(dir.file("stokkontrol.vyk"));
    EXPECT_FALSE(screen.kaydet(dir.file("a.xml")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("a.xml")));
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("stokkontrol.vyk")), std::string::npos);
    for (const auto& m : ui.messages) EXPECT_NE(m.text, "Xml Dönüşümü Tamamlandı...");
}

// An empty list stops before any dialog opens, with a warning.
TEST_F(StokEkraniTest, EmptyListIsNotSaved) {
    EXPECT_FALSE(screen.logoXmlKaydet());
    EXPECT_EQ(ui.lastMessage().text, "Stok Kart Listesinde Kayıt Bulunamadı...!");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);
    EXPECT_TRUE(ui.dialogs.empty());
}

// The first call has no queued answer and the second gets an empty name; neither writes
// stokkontrol.vyk nor shows a message.
TEST_F(StokEkraniTest, CancelledOrEmptySaveNameWritesNothing) {
    ASSERT_TRUE(readFixture());
    EXPECT_FALSE(screen.logoXmlKaydet());
    ui.fileAnswers.push_back(std::string());
    EXPECT_FALSE(screen.logoXmlKaydet());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("stokkontrol.vyk")));
}

// A target inside a missing folder fails. No XML appears there, and the codes file keeps its
// earlier content.
TEST_F(StokEkraniTest, UnwritableOutputIsReportedAndTheCodesFileKept) {
    ASSERT_TRUE(readFixture());
    dir.write("stokkontrol.vyk", "ONCEKI\r\n");
    const std::string target = dir.file("yok/stok.xml");
    EXPECT_FALSE(screen.kaydet(target));
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(target), std::string::npos);
    for (const auto& m : ui.messages) EXPECT_NE(m.text, "Xml Dönüşümü Tamamlandı...");
    EXPECT_EQ(test::readBytes(dir.file("stokkontrol.vyk")), "ONCEKI\r\n");
    EXPECT_FALSE(std::filesystem::exists(target));
}

// The stock source folder of the file-locations screen comes before the
// folder used last; without it the open dialog starts in the program's txt.
TEST_F(StokEkraniTest, TheOpenDialogStartsInTheConfiguredStockFolder) {
    // Loading with no es set leaves the open dialog in txt. Setting es afterwards changes the next
    // dialog, so the folder is looked up on each open.
    screen.ekranYukle();
    EXPECT_FALSE(screen.stokDosyasiAc());  // cancelled
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, dir.file("txt"));
    settings.locations.es = "/gelen/stok";
    EXPECT_FALSE(screen.stokDosyasiAc());
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, "/gelen/stok");
}

}  // namespace
}  // namespace kavrel
