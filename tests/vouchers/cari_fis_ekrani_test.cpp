/*
 * Tests the collection voucher screen in a fresh temporary program folder. Each fixture writes a
 * cash register file and a counter, loads the program settings, and builds and loads the screen
 * over a scripted FakeUi and a FixedClock. Tests read committed workbooks through queued dialog
 * answers or a set file, tick rows, and save XML. They then check the listed cells, the dialogs
 * requested, progress reports, messages and the counter file's exact bytes. The counter runs
 * through most tests: a read numbers rows from the stored value without storing it, and a save
 * stores it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/fake_ui.h"
#include "testsupport/files.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/temp_folder.h"
#include "transfer/vouchers/cari_fis_ekrani.h"
#include "transfer/vouchers/collection_voucher_document.h"

namespace kavrel {
namespace {

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search restarts one byte past each hit, so overlapping hits count: "aa" occurs twice in
    // "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The program folder holds cash register K01 and the counter at 41 before
// the program starts and the screen loads.
bool prepareFolder(const test::TempFolder& dir, ProgramSettings& settings) {
    dir.write("kasa.vyk", "K01\r\n");
    // Blanks and a CRLF surround the number, and the reads still see 41. Later tests compare these
    // exact bytes to show that a read leaves the file untouched.
    dir.write("kasacariislemno.vyk", " 41 \r\n");
    return loadProgramSettings(dir.folder(), settings).isOk();
}

class CariFisEkraniTest : public testing::Test {
protected:
    // Members are built in declaration order, so the files exist and settings are loaded before
    // screen is constructed. This body runs only once all members exist.
    CariFisEkraniTest() { screen.ekranYukle(); }

    // Reads the collection sheet of a committed workbook.
    bool readBook(const std::string& name = "tahsilat.xlsx") {
        // The loaded name is Sayfa1, but the committed workbooks have no such sheet and keep their
        // rows on Tahsilat.
        screen.setSayfaAdi("Tahsilat");
        // The open dialog takes this queued path as the user's choice.
        ui.fileAnswers.push_back(test::fixture("vouchers/" + name));
        return screen.tahsilatDosyasiAc();
    }

    test::TempFolder dir;
    ProgramSettings settings;
    bool prepared = prepareFolder(dir, settings);
    test::FakeUi ui;
    test::FixedClock clock;
    CariFisEkrani screen{ui, clock, dir.folder(), settings};
};

TEST_F(CariFisEkraniTest, LoadsSheetNameAndCashRegisterCode) {
    EXPECT_EQ(screen.sayfaAdi(), "Sayfa1");
    EXPECT_FALSE(screen.sayfaAdiKaydetEtkin());
    EXPECT_EQ(screen.kasaKodu(), "K01");
    EXPECT_EQ(screen.rowCountText(), "");

    // Only the text before the comma becomes the sheet name, as the expectation below shows.
    dir.write("exelsayfano.vyk", "Sayfa 1, yedek\r\n");
    // Without kasa.vyk the cash register code comes out empty rather than failing the load.
    std::filesystem::remove(dir.file("kasa.vyk"));
    ProgramSettings restarted;
    // Fresh settings are loaded from the changed folder, as a restarted program would do.
    ASSERT_TRUE(loadProgramSettings(dir.folder(), restarted));
    CariFisEkrani again(ui, clock, dir.folder(), restarted);
    EXPECT_EQ(again.sayfaAdi(), "");  // nothing is read before the screen loads
    again.ekranYukle();
    EXPECT_EQ(again.sayfaAdi(), "Sayfa 1");
    EXPECT_EQ(again.kasaKodu(), "");
}

TEST_F(CariFisEkraniTest, StoresTheSheetNameAndDisablesItsButton) {
    // Editing the name enables its store button, and storing disables it again.
    screen.setSayfaAdi("Tahsilat, yedek");
    EXPECT_TRUE(screen.sayfaAdiKaydetEtkin());
    ASSERT_TRUE(screen.sayfaAdiKaydet());
    EXPECT_FALSE(screen.sayfaAdiKaydetEtkin());
    // A comma inside a stored name survives the round trip. In the hand-written file of the
    // earlier test, the text after the comma is dropped.
    CariFisEkrani again(ui, clock, dir.folder(), settings);
    again.ekranYukle();
    EXPECT_EQ(again.sayfaAdi(), "Tahsilat, yedek");
}

TEST_F(CariFisEkraniTest, AFailedSheetNameStoreKeepsTheButtonAndSaysSo) {
    // The program folder does not exist, so writing exelsayfano.vyk there fails.
    CariFisEkrani elsewhere(ui, clock, ProgramFolder(dir.file("yok")), settings);
    elsewhere.ekranYukle();
    elsewhere.setSayfaAdi("Tahsilat");
    EXPECT_FALSE(elsewhere.sayfaAdiKaydet());
    // The button stays enabled after a failed store, and the warning names the settings file.
    EXPECT_TRUE(elsewhere.sayfaAdiKaydetEtkin());
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find("exelsayfano.vyk"), std::string::npos);
}

// Runs each test below once per workbook format, with the same expected rows for xlsx and xls.
class ReadBothFormats : public CariFisEkraniTest, public testing::WithParamInterface<std::string> {};

TEST_P(ReadBothFormats, ReadsEveryRowNumberedFromTheCounter) {
    ASSERT_TRUE(readBook("tahsilat." + GetParam())) << ui.lastMessage().text;
    const auto& open = ui.dialogs.at(0).request;
    EXPECT_EQ(open.title, "Cari Haraket Dosyası Seçin");
    EXPECT_EQ(open.filter, "Exel Dosyaları (xlsx)|*.xlsx;*.xls");
    // The open dialog starts in the txt subfolder of the program folder.
    EXPECT_EQ(open.initialFolder, dir.file("txt"));

    // Counter 41 numbers the three rows 42 to 44 in both number columns. Amounts are shown with a
    // decimal comma and four places.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "09.05.2024", "120.01.001", "Kayseri Bayi", "1250,5000", "NT000042", "KN000042", "K01"},
        {"2", "07.03.2024", "120.01.002", "", "2501,0000", "NT000043", "KN000043", "K01"},
        {"3", "09.05.2024", "120.01.003", "ÖZTÜRK ŞEKERCİLİK", "1250,5000", "NT000044", "KN000044", "K01"},
    };
    ASSERT_EQ(screen.l1().rowCount(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(screen.l1().cells(r), expected[r]) << "row " << r;
        EXPECT_FALSE(screen.l1().isChecked(r));
    }
    EXPECT_EQ(screen.l1().headers(), (std::vector<std::string>{"SIRA", "TARİH", "CARİ KODU", "UNVANI", "TUTAR",
                                                               "İŞLEM NO", "KASA İŞLEM NO", "KASA KODU"}));
    EXPECT_EQ(screen.rowCountText(), "3");
    // The screen holds 44 as its counter, yet the file still reads 41, because reading alone
    // stores nothing.
    EXPECT_EQ(screen.kasaSayaci(), 44);
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
    // For three rows a single maximum of 4 is reported, then values 1, 2, 3 and a final 0.
    EXPECT_EQ(ui.progressMaximums, (std::vector<long long>{4}));
    EXPECT_EQ(ui.progressValues, (std::vector<long long>{1, 2, 3, 0}));
    EXPECT_FALSE(ui.progressTextShown);
}

TEST_P(ReadBothFormats, AMissingSheetIsNamedAndTheListEmptied) {
    ASSERT_TRUE(readBook("tahsilat." + GetParam()));
    screen.setSayfaAdi("Sayfa1");
    // The workbook has no Sayfa1 sheet, so rereading with that name fails.
    EXPECT_FALSE(screen.exeloku());
    EXPECT_EQ(ui.lastMessage().text, "tahsilat." + GetParam() + " dosyasında Sayfa1 adlı sayfa bulunamadı");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    // A failed read empties the list already shown instead of keeping the previous rows.
    EXPECT_EQ(screen.l1().rowCount(), 0u);
    EXPECT_EQ(screen.rowCountText(), "0");
}

TEST_P(ReadBothFormats, ListsAWorkbookSavedByCalc) {
    ASSERT_TRUE(readBook("real/tahsilat." + GetParam())) << ui.lastMessage().text;
    // Rows of a workbook saved by another program keep Turkish letters, an embedded newline and a
    // negative amount. A row whose data cells are all empty still gets its number and both
    // transaction numbers.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "09.05.2024", "120.01.001", "Kayseri Bayi", "1250,5000", "NT000042", "KN000042", "K01"},
        {"2", "07.03.2024", "120.01.002", "İSTANBUL ŞUBESİ ğüşöçı", "2500,0000", "NT000043", "KN000043", "K01"},
        {"3", "31.12.2024", "120.01.003", "Öztürk Gıda Ltd. Şti.", "1234567,8900", "NT000044", "KN000044", "K01"},
        {"4", "09.05.2024", "120.01.004", "", "1250,5000", "NT000045", "KN000045", "K01"},
        {"5", "29.02.2024", "120.01.005", "Kayseri\nBayi", "2501,0000", "NT000046", "KN000046", "K01"},
        {"6", "15.01.2024", "320010000123", "Düzce Çözüm", "98765432,1000", "NT000047", "KN000047", "K01"},
        {"7", "02.01.2025", "120.01.007", "Iğdır Ağrı Muş", "-75,2500", "NT000048", "KN000048", "K01"},
        {"8", "", "", "", "", "NT000049", "KN000049", "K01"},
        {"9", "09.05.2024", "120.01.008", "Çağrı Ürün Pazarlama", "0,1000", "NT000050", "KN000050", "K01"},
    };
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(screen.l1().cells(r), expected[r]) << "row " << r;
    // 3009 rows are read, and the last is numbered 41 + 3009 = 3050, so its transaction number is
    // NT003050.
    ASSERT_EQ(screen.l1().rowCount(), 3009u);
    EXPECT_EQ(screen.l1().cell(3008, collection_column::kNumber), "3009");
    EXPECT_EQ(screen.l1().cell(3008, collection_column::kTransaction), "NT003050");
    EXPECT_EQ(screen.rowCountText(), "3009");
}

INSTANTIATE_TEST_SUITE_P(Workbooks, ReadBothFormats, testing::Values("xlsx", "xls"));

TEST_F(CariFisEkraniTest, ReadingAgainNumbersFromTheSameStoredCounter) {
    // Reading twice without saving reuses the stored 41, so the first row is NT000042 both times.
    ASSERT_TRUE(readBook());
    ASSERT_TRUE(screen.exeloku());
    EXPECT_EQ(screen.l1().cell(0, collection_column::kTransaction), "NT000042");
    EXPECT_EQ(screen.kasaSayaci(), 44);

    // With no counter file, numbering starts from zero: the first row gets NT000001 and the third
    // KN000003.
    std::filesystem::remove(dir.file("kasacariislemno.vyk"));
    ASSERT_TRUE(screen.exeloku());
    EXPECT_EQ(screen.l1().cell(0, collection_column::kTransaction), "NT000001");
    EXPECT_EQ(screen.l1().cell(2, collection_column::kCashTransaction), "KN000003");
}

TEST_F(CariFisEkraniTest, ACounterThatIsNotANumberStopsTheRead) {
    // The counter must be a number and this value is not. The read stops with an error naming the
    // file and lists nothing.
    dir.write("kasacariislemno.vyk", "4l\r\n");
    EXPECT_FALSE(readBook());
    EXPECT_EQ(screen.l1().rowCount(), 0u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find("kasacariislemno.vyk"), std::string::npos);
}

TEST_F(CariFisEkraniTest, AHeadingAloneGivesAnEmptyList) {
    screen.setSayfaAdi("Başlık");
    // setSelectedFile skips the dialog. A sheet holding only its heading row reads successfully
    // with no rows.
    screen.setSelectedFile(test::fixture("vouchers/tahsilat.xlsx"));
    ASSERT_TRUE(screen.exeloku());
    EXPECT_EQ(screen.l1().rowCount(), 0u);
    EXPECT_EQ(screen.rowCountText(), "0");
}

TEST_F(CariFisEkraniTest, CancelledOpenDialogDoesNothing) {
    ASSERT_TRUE(readBook());
    // With no queued answer the dialog is cancelled: the call returns false and the rows already
    // read stay.
    EXPECT_FALSE(screen.tahsilatDosyasiAc());
    EXPECT_EQ(screen.l1().rowCount(), 3u);
    // The dialog proposes the name of the workbook read before.
    EXPECT_EQ(ui.dialogs.back().request.proposedName, "tahsilat.xlsx");
}

TEST(Tarihayarla, TurnsMonthDayYearIntoDayMonthYear) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Slash dates are taken as month/day/year and come out zero-padded as day.month.year, with any
    // time dropped. Fewer than three parts give an empty string, parts past the third are ignored,
    // and parts are not checked for digits. Dotted dates pass through padded, but not every dotted
    // or dashed form is accepted.
    const Case cases[] = {
        {"3/7/2024 12:00:00", "07.03.2024"},
        {"12/31/2024", "31.12.2024"},
        {"5/9/2024 10:15:00", "09.05.2024"},
        {"05/09/2024", "09.05.2024"},
        {"5/9", ""},
        {"", ""},
        {"a/b/c", "b.a.c"},
        {"1/2/3/4", "02.01.3"},
        {"09.05.2024", "09.05.2024"},
        {"9.5.2024 08:00", "09.05.2024"},
        {"31.12.24", "31.12.24"},
        {"2024-05-09", ""},
        {"TARİH", ""},
        {"1.2.3", ""},
        {"0/0/2024", "00.00.2024"},
    };
    for (const auto& c : cases) EXPECT_EQ(CariFisEkrani::tarihayarla(c.in), c.out) << c.in;
}

TEST_F(CariFisEkraniTest, SelectAllTicksAndUnticksEveryRow) {
    ASSERT_TRUE(readBook());
    // Ticking select all ticks all three rows, and clearing it unticks them.
    screen.setTumunuSec(true);
    EXPECT_EQ(screen.l1().checkedCount(), 3u);
    screen.setTumunuSec(false);
    EXPECT_EQ(screen.l1().checkedCount(), 0u);
}

TEST_F(CariFisEkraniTest, ADroppedWorkbookIsReadLikeOneChosenInTheDialog) {
    screen.setSayfaAdi("Tahsilat");
    // The file exists, but its extension is neither xlsx nor xls. It is refused with a message
    // naming it, and nothing is listed.
    const std::string text = dir.write("tahsilat.txt", "1250,5\r\n");
    EXPECT_FALSE(screen.dosyaAc(text));
    EXPECT_EQ(ui.lastMessage().text, "tahsilat.txt bu ekranda okunamaz; bu ekran *.xlsx, *.xls dosyalarını okur.");
    EXPECT_TRUE(screen.l1().empty());

    // A dropped workbook is read directly without any dialog and gives the same rows and counter
    // as the dialog path.
    ASSERT_TRUE(screen.dosyaAc(test::fixture("vouchers/tahsilat.xls")));
    EXPECT_TRUE(ui.dialogs.empty());
    ASSERT_EQ(screen.l1().rowCount(), 3u);
    EXPECT_EQ(screen.l1().cell(0, 5), "NT000042");
    EXPECT_EQ(screen.kasaSayaci(), 44);
    EXPECT_EQ(screen.rowCountText(), "3");
}

TEST_F(CariFisEkraniTest, SelectAllFollowsTheRows) {
    screen.setTumunuSec(true);
    // The box stays unticked on an empty list.
    EXPECT_FALSE(screen.tumunuSec());  // nothing to tick in an empty list
    ASSERT_TRUE(readBook());
    screen.setTumunuSec(true);
    EXPECT_TRUE(screen.tumunuSec());
    // Unticking one row clears the box, and ticking it back sets it again.
    screen.satirIsaretle(1, false);
    EXPECT_FALSE(screen.tumunuSec());
    screen.satirIsaretle(1, true);
    EXPECT_TRUE(screen.tumunuSec());

    // A new read brings unticked rows, and the box with them.
    ASSERT_TRUE(readBook());
    EXPECT_EQ(screen.l1().checkedCount(), 0u);
    EXPECT_FALSE(screen.tumunuSec());
}

TEST_F(CariFisEkraniTest, NumbersGivenOutElsewhereSinceTheReadAreNotGivenOutAgain) {
    ASSERT_TRUE(readBook());
    screen.setTumunuSec(true);
    // Saving stores 44, the last number this read gave out. Saving the same read again is accepted
    // while the file still holds that value.
    ASSERT_TRUE(screen.exeldenkasanakitkaydet(dir.file("ilk.xml")));
    ASSERT_TRUE(screen.exeldenkasanakitkaydet(dir.file("ikinci.xml")));  // the same read saved again
    dir.write("kasacariislemno.vyk", " 50 \r\n");                        // the invoice screen used 45-50 meanwhile
    // Once the stored counter has moved past what this read gave out, the save is refused. No file
    // is written and the counter keeps 50.
    EXPECT_FALSE(screen.exeldenkasanakitkaydet(dir.file("ucuncu.xml")));
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find("kasacariislemno.vyk"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("ucuncu.xml")));
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 50 \r\n");
    ASSERT_TRUE(screen.exeloku());
    // A new read numbers on from the stored 50, so the first row becomes NT000051.
    EXPECT_EQ(screen.l1().cell(0, collection_column::kTransaction), "NT000051");
}

TEST_F(CariFisEkraniTest, SavesTheTickedRowsByteForByteAndStoresTheCounter) {
    ASSERT_TRUE(readBook());
    screen.satirIsaretle(0, true);
    screen.satirIsaretle(2, true);
    // The read's own progress reports are cleared so that only the save's reports are checked.
    ui.progressMaximums.clear();
    ui.progressValues.clear();
    // The answer has no extension, and the document is written as kasa.xml.
    ui.fileAnswers.push_back(dir.file("kasa"));
    ASSERT_TRUE(screen.kasaNakitXmlKaydet()) << ui.lastMessage().text;

    const auto& save = ui.dialogs.back();
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.request.title, "Kasa Nakit Tahsilat Xml Dosyası Kaydet");
    EXPECT_EQ(save.request.filter, "Xml Dosyaları (xml)|*.xml");
    EXPECT_EQ(save.request.initialFolder, dir.file("logo xml"));
    // The save dialog proposes the workbook's name, not an xml name.
    EXPECT_EQ(save.request.proposedName, "tahsilat.xlsx");

    const std::string expected = test::readBytes(test::fixture("vouchers/kasa-nakit-expected.xml"));
    const std::string actual = test::readBytes(dir.file("kasa.xml"));
    EXPECT_EQ(expected, actual) << test::firstDifference(expected, actual);
    // The read's last number, 44, is stored even though row 1, numbered 43, was not ticked.
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 44 \r\n");
    // The maximum of 2 counts the ticked rows. Values 1 and 3 are their positions counted from
    // one, and 0 then resets.
    EXPECT_EQ(ui.progressMaximums, (std::vector<long long>{2}));
    EXPECT_EQ(ui.progressValues, (std::vector<long long>{1, 3, 0}));
    EXPECT_EQ(ui.lastMessage().text, "Xml Dönüşümü Tamamlandı...");
    EXPECT_EQ(ui.lastMessage().title, "Tamam");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Information);
    // Ticks remain after a save.
    EXPECT_EQ(screen.l1().checkedCount(), 2u);
}

TEST_F(CariFisEkraniTest, ATitleHoldingAPlaceholderWordStaysWhole) {
    ASSERT_TRUE(readBook());
    screen.setTumunuSec(true);
    ASSERT_TRUE(screen.exeldenkasanakitkaydet(dir.file("hepsi.xml")));
    const std::string xml = test::readBytes(dir.file("hepsi.xml"));
    // All three ticked rows become transactions. The month comes from each date, so the 09.05 rows
    // give 05 twice and 07.03 gives 03 once.
    EXPECT_EQ(count(xml, "<SD_TRANSACTION DBOP=\"INS\" >"), 3u);
    EXPECT_EQ(count(xml, "<MASTER_TITLE>Kayseri Bayi</MASTER_TITLE>"), 1u);
    EXPECT_EQ(count(xml, "<MONTH>05</MONTH>"), 2u);
    EXPECT_EQ(count(xml, "<MONTH>03</MONTH>"), 1u);
    EXPECT_EQ(count(xml, "<DATE_CREATED>07.03.2024</DATE_CREATED>"), 1u);
    // The amount 2501,0000 is written with a decimal point, and every DOC_NUMBER is left empty.
    EXPECT_EQ(count(xml, "<AMOUNT>2501.0000</AMOUNT>"), 1u);
    EXPECT_EQ(count(xml, "<DOC_NUMBER></DOC_NUMBER>"), 3u);
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 44 \r\n");
}

TEST_F(CariFisEkraniTest, SaveNeedsRowsAndATick) {
    // With no rows, the save warns before asking for anything.
    EXPECT_FALSE(screen.kasaNakitXmlKaydet());
    EXPECT_EQ(ui.lastMessage().text, "Cari Haraket Listesinde Kayıt Bulunamadı...!");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);

    ASSERT_TRUE(readBook());
    EXPECT_FALSE(screen.kasaNakitXmlKaydet());
    EXPECT_EQ(ui.lastMessage().text, "Listeden Seçim Yapınız...");
    EXPECT_EQ(ui.lastMessage().title, "");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::None);
    // With rows but no tick, the save stops before opening a dialog.
    EXPECT_EQ(ui.dialogs.size(), 1u);  // only the open dialog

    screen.satirIsaretle(1, true);
    // Row 1 is ticked but no answer is queued, so the save dialog is cancelled.
    EXPECT_FALSE(screen.kasaNakitXmlKaydet());  // cancelled
    // The screen sees settings changed after it was built, and the save dialog starts in xf rather
    // than xc.
    settings.locations.xc = "/cari-xml";
    settings.locations.xf = "/fatura-xml";
    EXPECT_FALSE(screen.kasaNakitXmlKaydet());
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, "/fatura-xml");
    // Neither the refusals nor the cancels touch the counter.
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
}

TEST_F(CariFisEkraniTest, ATickedRowWithoutADateStopsTheSave) {
    // Each sheet's second row has a date no document may carry.
    const std::pair<const char*, std::string> sheets[] = {{"Bos", ""}, {"Subat31", "31.02.2024"}, {"Harf", "b.a.c"}};
    // Each pass rereads the sheet, which clears the ticks, then ticks every row again before
    // saving.
    for (const auto& [sheet, bad] : sheets) {
        screen.setSayfaAdi(sheet);
        screen.setSelectedFile(test::fixture("vouchers/tarihler.xlsx"));
        ASSERT_TRUE(screen.exeloku()) << ui.lastMessage().text;
        ASSERT_EQ(screen.l1().cell(1, collection_column::kDate), bad);
        screen.setTumunuSec(true);
        EXPECT_FALSE(screen.exeldenkasanakitkaydet(dir.file("k.xml")));
        EXPECT_EQ(ui.lastMessage().title, "Dikkat");
        EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
        // The error names the row counted from one and quotes its date, even when the date is
        // empty.
        EXPECT_NE(ui.lastMessage().text.find("2 numaralı satırın tarihi (\"" + bad + "\")"), std::string::npos)
            << ui.lastMessage().text;
        EXPECT_FALSE(std::filesystem::exists(dir.file("k.xml")));
        EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
    }
    // After the loop, the Harf sheet is loaded with every row ticked. Unticking its bad row lets
    // the save through, so only ticked rows have their dates checked.
    screen.satirIsaretle(1, false);  // an unticked row is not looked at
    EXPECT_TRUE(screen.exeldenkasanakitkaydet(dir.file("k.xml")));
}

TEST_F(CariFisEkraniTest, AnUnwritableDocumentIsReportedAndTheCounterKept) {
    ASSERT_TRUE(readBook());
    screen.setTumunuSec(true);
    // The subfolder yok does not exist and the save does not create it, so writing fails.
    const std::string target = dir.file("yok/kasa.xml");
    EXPECT_FALSE(screen.exeldenkasanakitkaydet(target));
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find(target), std::string::npos);
    // A failed write keeps the counter at 41 and shows no completion message.
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
    for (const auto& m : ui.messages) EXPECT_NE(m.text, "Xml Dönüşümü Tamamlandı...");
}

TEST_F(CariFisEkraniTest, ACounterThatCanNoLongerBeReadStopsTheSaveBeforeWriting) {
    ASSERT_TRUE(readBook());
    screen.setTumunuSec(true);
    std::filesystem::remove(dir.file("kasacariislemno.vyk"));
    // A directory in the counter's place makes the counter unreadable at save time, even though
    // the read already succeeded.
    std::filesystem::create_directory(dir.file("kasacariislemno.vyk"));
    EXPECT_FALSE(screen.exeldenkasanakitkaydet(dir.file("k.xml")));
    // The counter is checked before the document is written, so no XML file appears.
    EXPECT_FALSE(std::filesystem::exists(dir.file("k.xml")));
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find("kasacariislemno.vyk"), std::string::npos);
    for (const auto& m : ui.messages) EXPECT_NE(m.text, "Xml Dönüşümü Tamamlandı...");
}

}  // namespace
}  // namespace kavrel
