/*
 * Tests the customer card screen model CariEkrani against a scripted FakeUi. Paths queued in
 * fileAnswers play the user's choices in the open and save dialogs, and every dialog and message
 * shown is recorded for checking. The cases cover reading the text file into the 17-column list
 * l1, cancelled and failing reads, and files dropped on the screen. They also cover the folders
 * the dialogs start in, the byte-exact XML and carikontrol.vyk output, and when the update action
 * is offered. A separate test checks how file names fit dialog filters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/state_file.h"
#include "common/text_encoding.h"
#include "testsupport/fake_ui.h"
#include "testsupport/files.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/temp_folder.h"
#include "transfer/cards/cari_ekrani.h"
#include "transfer/cards/customer_card_document.h"

namespace kavrel {
namespace {

// Each test gets a fresh temporary folder, FakeUi, clock and locations, with a screen built over
// them.
class CariEkraniTest : public testing::Test {
protected:
    // The queued path becomes the answer of the next file dialog, so the open dialog returns the
    // fixture.
    bool readFixture() {
        ui.fileAnswers.push_back(test::fixture("cards/musteri.txt"));
        return screen.cariDosyasiAc();
    }

    test::TempFolder dir;
    test::FakeUi ui;
    test::FixedClock clock;
    DosyaKonumlari locations;
    // `screen` is declared after the members it is built from, because members are constructed in
    // declaration order.
    CariEkrani screen{ui, clock, dir.folder(), locations};
};

TEST_F(CariEkraniTest, ReadsEveryLineIntoTheList) {
    ASSERT_TRUE(readFixture());
    // at(0) throws if no dialog was recorded, so the test fails instead of reading past the end.
    const auto& open = ui.dialogs.at(0);
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.request.title, "Cari Dosyası Seçin");
    EXPECT_EQ(open.request.filter, "Text Dosyaları (txt)|*.txt");
    // Before any file has been chosen, the open dialog starts in the program folder's txt
    // subfolder.
    EXPECT_EQ(open.request.initialFolder, dir.file("txt"));

    ASSERT_EQ(screen.l1().rowCount(), 6u);
    EXPECT_EQ(screen.l1().columnCount(), 17u);
    EXPECT_EQ(screen.l1().headers()[1], "Ünvanı");
    EXPECT_EQ(screen.l1().headers()[16], "Vade Şekli");
    EXPECT_EQ(screen.l1().cell(0, customer_column::kCode), "12000345");
    EXPECT_EQ(screen.l1().cell(0, customer_column::kTitle), "ACME GIDA  TEKEL VE TİC.");
    // Code cells keep their spaces and may be empty; the code field is not trimmed.
    EXPECT_EQ(screen.l1().cell(1, customer_column::kCode), "  1234  ");
    EXPECT_EQ(screen.l1().cell(2, customer_column::kCode), "");
    EXPECT_EQ(screen.l1().cell(3, customer_column::kTitle), "ÖZTÜRK ŞEKERCİLİK LTD. ŞTİ.");
    EXPECT_EQ(screen.l1().cell(5, customer_column::kTitle), "MEHMET’İN BAKKALI € saat");
    EXPECT_EQ(screen.rowCountText(), "6");
    // The progress bar is sized once for the six rows, and after the read it is back at 0 with its
    // text hidden.
    EXPECT_EQ(ui.progressMaximums, (std::vector<long long>{6}));
    EXPECT_EQ(ui.progressValues.back(), 0);
    EXPECT_FALSE(ui.progressTextShown);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CariEkraniTest, CancelledDialogKeepsTheList) {
    ASSERT_TRUE(readFixture());
    // No answer is queued, so the dialog comes back cancelled and the list read before is kept.
    EXPECT_FALSE(screen.cariDosyasiAc());
    EXPECT_EQ(screen.l1().rowCount(), 6u);
}

TEST_F(CariEkraniTest, UnreadableFileIsReported) {
    ASSERT_TRUE(readFixture());
    // This path in the temporary folder was never written.
    ui.fileAnswers.push_back(dir.file("yok.txt"));
    EXPECT_FALSE(screen.cariDosyasiAc());
    // Unlike a cancelled dialog, a failed read empties the list.
    EXPECT_EQ(screen.l1().rowCount(), 0u);
    EXPECT_EQ(screen.rowCountText(), "0");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("yok.txt")), std::string::npos);
}

// A list exported as UTF-8 has its letters in two bytes; converted first, its
// fields stay in their positions.
TEST_F(CariEkraniTest, Utf8ListReadsAndSavesLikeItsWindows1254Original) {
    const std::string original = test::readBytes(test::fixture("cards/musteri.txt"));
    ui.fileAnswers.push_back(dir.write("musteri-utf8.txt", decode1254(original)));
    ASSERT_TRUE(screen.cariDosyasiAc());
    EXPECT_TRUE(ui.messages.empty());
    std::vector<std::vector<std::string>> utf8Rows;
    for (std::size_t i = 0; i < screen.l1().rowCount(); ++i) utf8Rows.push_back(screen.l1().cells(i));
    // The save from the UTF-8 read must match the same expected XML as the original, which is
    // checked after the rows are compared.
    ASSERT_TRUE(screen.kaydet(dir.file("utf8.xml")));

    // The original file is read into the same screen, and its rows must equal those taken from the
    // UTF-8 copy.
    ASSERT_TRUE(readFixture());
    ASSERT_EQ(screen.l1().rowCount(), utf8Rows.size());
    for (std::size_t i = 0; i < utf8Rows.size(); ++i) EXPECT_EQ(screen.l1().cells(i), utf8Rows[i]) << i;
    EXPECT_EQ(test::readBytes(dir.file("utf8.xml")), test::readBytes(test::fixture("cards/musteri-expected.xml")));
}

TEST_F(CariEkraniTest, FileThatIsNotTextIsRefusedByName) {
    ASSERT_TRUE(readFixture());
    // The explicit length of 6 keeps the embedded NUL bytes; the plain char pointer constructor
    // would stop at the first NUL.
    ui.fileAnswers.push_back(dir.write("tahsilat.xlsx", std::string("PK\x03\x04\0\0", 6)));
    EXPECT_FALSE(screen.cariDosyasiAc());
    // A non-text file chosen in the dialog clears the list, as an unreadable file does.
    EXPECT_EQ(screen.l1().rowCount(), 0u);
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_EQ(ui.lastMessage().text, "Cari dosyası okunamadı. Dosya bir metin dosyası değil: " +
                                         dir.file("tahsilat.xlsx") + " (NUL karakteri içeriyor)");
}

TEST_F(CariEkraniTest, ADroppedFileIsReadAsIfChosenInTheOpenDialog) {
    std::filesystem::create_directories(dir.file("gelen"));
    const std::string dropped = dir.file("gelen/MUSTERI.TXT");
    std::filesystem::copy_file(test::fixture("cards/musteri.txt"), dropped);
    // dosyaAc reads the file without a dialog, and the dropped path becomes the selected file.
    ASSERT_TRUE(screen.dosyaAc(dropped));
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_EQ(screen.selectedFile(), dropped);
    EXPECT_EQ(screen.l1().rowCount(), 6u);
    EXPECT_EQ(screen.l1().cell(3, 1), "ÖZTÜRK ŞEKERCİLİK LTD. ŞTİ.");
    EXPECT_EQ(screen.rowCountText(), "6");

    // The open dialog then starts where the dropped file came from, with its name.
    screen.cariDosyasiAc();
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, dir.file("gelen"));
    // The proposed name keeps the dropped file's upper-case spelling.
    EXPECT_EQ(ui.dialogs.back().request.proposedName, "MUSTERI.TXT");
}

TEST_F(CariEkraniTest, ADroppedFileOfAnotherKindOrAFolderIsRefused) {
    ASSERT_TRUE(readFixture());
    const struct {
        std::string path;
        std::string said;
    } cases[] = {
        {dir.write("tahsilat.xlsx", "PK"), "tahsilat.xlsx bu ekranda okunamaz; bu ekran *.txt dosyalarını okur."},
        {dir.path(), dir.path() + " bir dosya değil ya da bulunamadı; ekrana okunacak bir dosya bırakın."},
        {dir.file("yok.txt"),
         dir.file("yok.txt") + " bir dosya değil ya da bulunamadı; ekrana okunacak bir dosya bırakın."},
    };
    // A wrong extension, a folder and a missing file are each refused with a warning, not an
    // error. Unlike a bad file chosen in the dialog, a refused drop keeps the list and the
    // selected file from before.
    for (const auto& c : cases) {
        EXPECT_FALSE(screen.dosyaAc(c.path)) << c.path;
        EXPECT_EQ(ui.lastMessage().text, c.said);
        EXPECT_EQ(ui.lastMessage().title, "Dikkat");
        EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);
        EXPECT_EQ(screen.l1().rowCount(), 6u);  // the list read before stays
        EXPECT_EQ(screen.selectedFile(), test::fixture("cards/musteri.txt"));
    }
}

TEST_F(CariEkraniTest, DialogsStartInTheFoldersUsedLastOnTheScreen) {
    ASSERT_TRUE(readFixture());
    screen.cariDosyasiAc();  // cancelled
    // The cancelled dialog starts in the fixture's folder, where the last file was read from.
    EXPECT_EQ(ui.dialogs.back().request.initialFolder,
              std::filesystem::path(test::fixture("cards/musteri.txt")).parent_path().string());

    std::filesystem::create_directories(dir.file("cikti"));
    // The name has no extension; the save writes cari.xml, as in SavesTheDocumentByteForByte.
    ui.fileAnswers.push_back(dir.file("cikti/cari"));
    ASSERT_TRUE(screen.logoXmlKaydet());
    screen.logoXmlKaydet();  // cancelled
    // The next save dialog starts in cikti, where the last document was saved.
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, dir.file("cikti"));

    // A configured folder comes before the one used last.
    locations.xc = "/cari-xml";
    // xc and xf are both set, and the dialog starts in xf, not in xc or in the folder used last.
    locations.xf = "/fatura-xml";
    screen.logoXmlKaydet();
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, "/fatura-xml");
}

TEST(FileFilter, FileNamesFitTheDialogPatterns) {
    // From these cases: a filter is pairs of "description|patterns", with ';' between patterns. A
    // name must match a whole pattern, letters match regardless of case and ? stands for exactly
    // one character. A filter with no pattern part fits any name.
    const struct {
        const char* name;
        const char* filter;
        bool fits;
    } cases[] = {
        {"musteri.txt", "Text Dosyaları (txt)|*.txt", true},
        {"MUSTERI.TXT", "Text Dosyaları (txt)|*.txt", true},
        {"musteri.txt.bak", "Text Dosyaları (txt)|*.txt", false},
        {"txt", "Text Dosyaları (txt)|*.txt", false},
        {"tahsilat.xls", "Exel Dosyaları (xlsx)|*.xlsx;*.xls", true},
        {"tahsilat.XLSX", "Exel Dosyaları (xlsx)|*.xlsx;*.xls", true},
        {"tahsilat.xlsm", "Exel Dosyaları (xlsx)|*.xlsx;*.xls", false},
        {"f1.bif", "Fatura|f?.bif", true},
        {"f12.bif", "Fatura|f?.bif", false},
        {"iade.xml", "Fatura|*.bif|İade|*.xml", true},
        {"her.sey", "Tüm Dosyalar", true},
        {"her.sey", "Tüm Dosyalar|*.*", true},
    };
    for (const auto& c : cases) EXPECT_EQ(fitsFileFilter(c.name, c.filter), c.fits) << c.name << " " << c.filter;
}

TEST_F(CariEkraniTest, SavesTheDocumentByteForByte) {
    ASSERT_TRUE(readFixture());
    ui.fileAnswers.push_back(dir.file("cari"));
    // One save writes both the XML document and carikontrol.vyk in the program folder.
    ASSERT_TRUE(screen.logoXmlKaydet());

    const auto& save = ui.dialogs.back();
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.request.title, "Cari Xml Dosyası Kaydet");
    EXPECT_EQ(save.request.filter, "Xml Dosyaları (xml)|*.xml");
    // Before any save, the save dialog starts in the program folder's "logo xml" subfolder.
    EXPECT_EQ(save.request.initialFolder, dir.file("logo xml"));
    // The proposed name is the read file's name, .txt included.
    EXPECT_EQ(save.request.proposedName, "musteri.txt");

    const std::string expected = test::readBytes(test::fixture("cards/musteri-expected.xml"));
    const std::string actual = test::readBytes(dir.file("cari.xml"));
    // firstDifference adds where the two byte strings first differ to the failure message.
    EXPECT_EQ(expected, actual) << test::firstDifference(expected, actual);
    EXPECT_EQ(test::readBytes(dir.file("carikontrol.vyk")),
              test::readBytes(test::fixture("cards/carikontrol-expected.vyk")));
    EXPECT_EQ(ui.lastMessage().text, "Xml Dönüşümü Tamamlandı...");
    EXPECT_EQ(ui.lastMessage().title, "Tamam");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Information);
}

TEST_F(CariEkraniTest, SaveDialogStartsInTheInvoiceXmlFolderOnceXcIsSet) {
    ASSERT_TRUE(readFixture());
    locations.xc = "/cari-xml";
    locations.xf = "/fatura-xml";
    screen.logoXmlKaydet();
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, "/fatura-xml");
}

TEST_F(CariEkraniTest, SavingTwiceKeepsOnlyTheSecondRunsCodes) {
    ASSERT_TRUE(readFixture());
    ASSERT_TRUE(screen.kaydet(dir.file("a.xml")));
    // The code is the eight characters after the first two, so "0100000001Birinci" gives the code
    // 00000001.
    const std::string second = dir.write("ikinci.txt",
                                         "0100000001Birinci\r\n0100000002\xDD"
                                         "kinci\r\n");
    screen.setSelectedFile(second);
    // The file set by setSelectedFile is read without a dialog.
    ASSERT_TRUE(screen.caridosyasikoku());
    ASSERT_TRUE(screen.kaydet(dir.file("b.xml")));
    // Only the second run's two codes remain, each ending in CRLF; the six codes of the first save
    // are gone.
    EXPECT_EQ(test::readBytes(dir.file("carikontrol.vyk")), "00000001\r\n00000002\r\n");
}

TEST_F(CariEkraniTest, EmptyListIsNotSaved) {
    EXPECT_FALSE(screen.logoXmlKaydet());
    EXPECT_EQ(ui.lastMessage().text, "Cari Kart Listesinde Kayıt Bulunamadı...!");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);
    // An empty list is refused before any save dialog opens.
    EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(CariEkraniTest, CancelledOrEmptySaveNameWritesNothing) {
    ASSERT_TRUE(readFixture());
    EXPECT_FALSE(screen.logoXmlKaydet());
    // An empty name is answered, which is handled like a cancelled dialog.
    ui.fileAnswers.push_back(std::string());
    EXPECT_FALSE(screen.logoXmlKaydet());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("carikontrol.vyk")));
}

TEST_F(CariEkraniTest, UnwritableOutputIsReportedAndTheCodesFileKept) {
    ASSERT_TRUE(readFixture());
    dir.write("carikontrol.vyk", "ONCEKI\r\n");
    const std::string target = dir.file("yok/cari.xml");
    // The yok folder does not exist, so the XML cannot be written.
    EXPECT_FALSE(screen.kaydet(target));
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(target), std::string::npos);
    for (const auto& m : ui.messages) EXPECT_NE(m.text, "Xml Dönüşümü Tamamlandı...");
    // The failed save leaves the earlier codes file untouched.
    EXPECT_EQ(test::readBytes(dir.file("carikontrol.vyk")), "ONCEKI\r\n");
}

TEST_F(CariEkraniTest, UpdateIsOfferedWhileItHasSomethingToDo) {
    EXPECT_TRUE(screen.canUseCariGuncelleme());  // it tells that the list is empty
    ASSERT_TRUE(readFixture());
    EXPECT_FALSE(screen.canUseCariGuncelleme());  // no SQL Server screen to open
    // Any opener is enough, even one that does nothing.
    screen.setSqlScreenOpener([] {});
    EXPECT_TRUE(screen.canUseCariGuncelleme());
}

TEST_F(CariEkraniTest, UpdateNeedsRowsAndThenOpensTheSqlScreen) {
    int opened = 0;
    screen.setSqlScreenOpener([&] { ++opened; });
    // Without rows the opener is not called; the count below shows that it is called once when
    // rows are present.
    EXPECT_FALSE(screen.cariGuncelleme());
    EXPECT_EQ(ui.lastMessage().text, "Cari Listesinde Kayıt Bulunamadı...");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);
    ASSERT_TRUE(readFixture());
    EXPECT_TRUE(screen.cariGuncelleme());
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace kavrel
