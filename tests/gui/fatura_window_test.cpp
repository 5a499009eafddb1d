// The invoice screen's window inside the main window, with scripted dialogs
// and the selection pop-up of the main window.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "app/main_window.h"
#include "gui/gui_support.h"
#include "invoice/invoice_test_support.h"
#include "logodb/logo_test_database.h"
#include "testsupport/files.h"
#include "transfer/invoice/fatura_window.h"
#include "transfer/invoice/invoice_columns.h"
#include "ui/checkable_list_view.h"

using namespace kavrel;

namespace {

// A typed findChild by object name. It finds widgets and, in the main window, the QAction entries
// of the pop-up.
template <class T>
T* child(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromUtf8(name));
}
QPushButton* button(QWidget& w, const char* name) { return child<QPushButton>(w, name); }
// The model of a named list view. "l1" lists the invoices and "l2" the lines of the clicked
// invoice.
QAbstractItemModel* rows(QWidget& w, const char* list = "l1") { return child<CheckableListView>(w, list)->model(); }

// The texts of a combo box's items in order, so whole lists can be compared at once.
QStringList items(QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

// The user picks an item of a drop-down.
void choose(QComboBox* box, const QString& item) {
    // The item must exist. QVERIFY2 fails with the item's text when findText finds nothing.
    const int index = box->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    // setCurrentIndex alone sends only the change signals. activated and textActivated are emitted
    // by hand so the window's handlers for a user's choice run as well.
    box->setCurrentIndex(index);
    emit box->activated(index);
    emit box->textActivated(item);
}

// The tick state of each row in column 0 of "l1", true for Qt::Checked.
QList<bool> ticks(QWidget& w) {
    QList<bool> states;
    QAbstractItemModel* list = rows(w);
    for (int r = 0; r < list->rowCount(); ++r)
        states << (list->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
    return states;
}

// Ticks a row through the model, as a click on its check box would.
void tick(QWidget& w, int row) { rows(w)->setData(rows(w)->index(row, 0), Qt::Checked, Qt::CheckStateRole); }

// The display text of a cell. The column constants are size_t, hence the cast to int.
QString cell(QWidget& w, int row, std::size_t column, const char* list = "l1") {
    return rows(w, list)->index(row, int(column)).data().toString();
}

}  // namespace

class FaturaWindowTest : public QObject {
    Q_OBJECT

private:
    // Kept behind unique_ptr so init can build a new bed, database and main window for every test.
    // cleanup resets the main window while the bed and database it was built on still exist.
    std::unique_ptr<test::ScreenTestBed> bed;
    std::unique_ptr<test::LogoTestDatabase> logo;
    std::unique_ptr<MainWindow> main;

    // Builds the main window with every registered screen and opens this screen through the main
    // window's chameleonButton5 action. The returned reference lives only as long as main does.
    FaturaWindow& openScreen() {
        ScreenRegistry screens;
        registerScreens(screens);
        main = std::make_unique<MainWindow>(bed->context(), std::move(screens));
        main->show();
        child<QAction>(*main, "chameleonButton5")->trigger();
        return *qobject_cast<FaturaWindow*>(main->openedScreen("ftrans"));
    }

    // Triggers an entry of the main window's selection pop-up, found by its object name.
    void popUp(const char* entry) { child<QAction>(*main, entry)->trigger(); }

    // Queues the fixture as the file dialog's answer, then clicks the given read button. Invoices
    // and returns are read through different buttons.
    void read(FaturaWindow& w, const char* buttonName, const char* fixture) {
        bed->ui.fileAnswers.push_back(test::fixture(fixture));
        QTest::mouseClick(button(w, buttonName), Qt::LeftButton);
    }

    // The company, rate, plan, special code and taxes the expected documents were made with.
    void chooseSaveOptions(FaturaWindow& w) {
        choose(child<QComboBox>(w, "c3"), QStringLiteral("MERKEZ"));
        choose(child<QComboBox>(w, "c1"), QStringLiteral("18"));
        choose(child<QComboBox>(w, "c5"), QStringLiteral("1<>P30"));
        choose(child<QComboBox>(w, "c4"), QStringLiteral("OZ1"));
        // This last click ticks "ekvergikdv". The save test relies on that tick to keep
        // "kdvuygula" ticked.
        QTest::mouseClick(child<QCheckBox>(w, "ekvergikdv"), Qt::LeftButton);
    }

    // The bytes of a file written into the bed's folder.
    std::string saved(const std::string& name) { return test::readBytes(bed->dir.file(name)); }

private slots:
    // Every test starts over the invoice settings, a Logo database in which
    // 120.01.005 takes e-invoices, and the counters at 41 and 17.
    void init() {
        // A new bed for every test, so counters and files written by earlier saves do not carry
        // over.
        bed = std::make_unique<test::ScreenTestBed>();
        test::fillInvoiceSettings(bed->dir.folder());
        // Each counter file holds a number padded with spaces and ended by CRLF. The save tests
        // expect these to read 44 and 19 afterwards.
        bed->dir.write("kasacariislemno.vyk", " 41 \r\n");
        bed->dir.write("iadefisno.vyk", " 17 \r\n");
        // The test database is a file in the bed's folder. Its card table gets two cards: the one
        // with "1" in the last field is the e-invoice card, the one with "0" is not.
        logo = std::make_unique<test::LogoTestDatabase>(bed->dir.file("logo.db"));
        logo->addCardTable("LG_003_CLCARD");
        logo->addCard("LG_003_CLCARD", "120.01.005", "", "1");
        logo->addCard("LG_003_CLCARD", "120.01.007", "", "0");
        // The connection settings written here point the screen at that database, which is why the
        // state label shows green.
        bed->dir.write("sqlbaglan.vyk", logo->settingsFile("3- BAYI"));
    }
    // The main window owns the screen, so it is destroyed first, before init replaces the bed it
    // was built on.
    void cleanup() { main.reset(); }

    void showsEveryCaption() {
        FaturaWindow& w = openScreen();
        QCOMPARE(w.windowTitle(), QStringLiteral("Fatura Transferi"));
        QCOMPARE(child<QLabel>(w, "bar1")->text(), QStringLiteral("FATURA"));
        QVERIFY(child<QWidget>(w, "chameleonButton4") != nullptr);
        const QList<QPair<const char*, QString>> buttons = {{"chameleonButton5", "Fatura Oku"},
                                                            {"lvButtons_H1", "İade Oku"},
                                                            {"chameleonButton1", "Logo Xml Kaydet"},
                                                            {"chameleonButton6", "Seçilen Faturaları Sil"},
                                                            {"lvButtons_H2", "Fatura Liste Seçim"}};
        for (const auto& [name, caption] : buttons) QCOMPARE(button(w, name)->text(), caption);
        const QList<QPair<const char*, QString>> checks = {{"kdvuygula", "Kdv Uygulansın"},
                                                           {"ekvrg", "Ek Vergi Uygulansın"},
                                                           {"ekvergikdv", "Kdv Ek Vergiye Eklensin "},
                                                           {"Check1", "Tarih Aralığı Belirle"},
                                                           {"Check2", "Tümünü Seç"}};
        for (const auto& [name, caption] : checks) QCOMPARE(child<QCheckBox>(w, name)->text(), caption);
        const QList<QPair<const char*, QString>> labelled = {
            {"c3", "Firma Seçimi:"}, {"c1", "Kdv Oranı:"}, {"c5", "Ödeme Plan Kodu:"}, {"c4", "Fatura Özel Kodu:"},
            {"kdyaz", "Gen.Kdv:"},   {"d1", "İlk Tarih"},  {"d2", "Son Tarih"},        {"crara", "Cari Unvanı:"}};
        // Each box is found through the QLabel whose buddy it is. A caption merely placed beside a
        // box would not count.
        for (const auto& [name, caption] : labelled) {
            QString found;
            for (auto* label : w.findChildren<QLabel*>())
                if (label->buddy() == child<QWidget>(w, name)) found = label->text();
            QCOMPARE(found, caption);
        }
        QStringList frames;
        for (auto* frame : w.findChildren<QGroupBox*>()) frames << frame->title();
        QCOMPARE(frames, QStringList({"Fatura Listesi", "Fatura Kalemleri"}));

        // The invoice-type box is editable, and its current text is not among its items, as the
        // list compared below shows.
        auto* fatbilgi = child<QComboBox>(w, "fatbilgi");
        QVERIFY(fatbilgi->isEditable());
        QCOMPARE(fatbilgi->currentText(), QStringLiteral("10 (Satış Faturaları)"));
        QCOMPARE(items(fatbilgi),
                 QStringList({"20 (Alış Faturaları)", "30 (Satış İade)", "40 (Alış İade)", "80 (Satış)"}));
        QCOMPARE(items(child<QComboBox>(w, "c3")), QStringList({"MERKEZ"}));
        // An empty first item lets the user choose no plan or no person.
        QCOMPARE(items(child<QComboBox>(w, "c5")), QStringList({"", "1<>P30"}));
        QCOMPARE(items(child<QComboBox>(w, "pers")), QStringList({"", "S0012"}));
        QCOMPARE(child<QLineEdit>(w, "kdyaz")->text(), QStringLiteral("18"));
        // Both date boxes start on the same day.
        QCOMPARE(child<QDateEdit>(w, "d1")->date(), QDate(2024, 3, 7));
        QCOMPARE(child<QDateEdit>(w, "d2")->date(), QDate(2024, 3, 7));

        QCOMPARE(rows(w)->columnCount(), 18);
        QCOMPARE(rows(w)->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Fatura Numarası"));
        QCOMPARE(rows(w, "l2")->columnCount(), 30);
        QCOMPARE(rows(w, "l2")->headerData(29, Qt::Horizontal).toString(), QStringLiteral("Ek Kdv Tutarı"));
        QStringList panels;
        for (auto* label : w.findChild<QStatusBar*>()->findChildren<QLabel*>()) panels << label->text();
        QCOMPARE(panels.first(), QStringLiteral("Fatura Sayısı:"));

        // A complete settings file turns the connection label green. The next test covers the red
        // state.
        auto* sql = child<QLabel>(w, "Label9");
        QCOMPARE(sql->text(), QStringLiteral("SQL Bağlantı Var"));
        QCOMPARE(sql->palette().color(QPalette::Window), QColor(0, 255, 0));
        QVERIFY(bed->ui.messages.empty());

        auto* menu = child<QMenu>(*main, "seminmenu");
        QCOMPARE(menu->title(), QStringLiteral("secim"));
        QStringList entries;
        // Separators are written as "-" so the whole menu layout can be compared as one list.
        for (QAction* entry : menu->actions()) entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        QCOMPARE(entries,
                 QStringList({"Tümünü Seç", "E-Fatura Olanlar", "E-Fatura Olmayanlar", "Tüm Seçimi Kaldır", "-",
                              "E-Fatura Olanları Göster", "E-Fatura Olmayanları Göster", "Tümünü Göster"}));
        // The selection button pops up the main window's menu. The menu is then closed so it does
        // not stay open into the next test.
        QTest::mouseClick(button(w, "lvButtons_H2"), Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void withoutConnectionSettingsTheStateIsRedAndSaid() {
        // An empty connection settings file leaves the state red and raises a message.
        bed->dir.write("sqlbaglan.vyk", "");
        FaturaWindow& w = openScreen();
        QCOMPARE(child<QLabel>(w, "Label9")->text(), QStringLiteral("SQL Bağlantı Yok"));
        QCOMPARE(child<QLabel>(w, "Label9")->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(bed->ui.lastMessage().text, std::string("Bağlantı Bilgilerinde Eksikler Var..."));
    }

    void distributorFileReadTickedClickedAndSavedByteForByte() {
        FaturaWindow& w = openScreen();
        read(w, "chameleonButton5", "invoice/ornek.bif");
        QCOMPARE(child<QLabel>(w, "bar1")->text(), QStringLiteral("FATURA [ornek.bif]"));
        // The fixture's row count is not fixed here. The test needs only two rows or more,
        // carrying both values of the e-invoice flag.
        const int count = rows(w)->rowCount();
        QVERIFY(count >= 2);
        QCOMPARE(int(w.model().invoiceList().rowCount()), count);
        QCOMPARE(child<QLabel>(w, "rowCount")->text(), QString::number(count));

        QList<bool> einvoice;
        for (int r = 0; r < count; ++r) einvoice << (cell(w, r, invoice_column::kEInvoice) == "Evet");
        // Both kinds must be present, so that each of the filters below changes something.
        QVERIFY(einvoice.contains(true) && einvoice.contains(false));
        // "eolan" ticks just the e-invoice rows and "eolmayan" just the others. Each entry
        // replaces the previous ticks.
        popUp("eolan");
        QCOMPARE(ticks(w), einvoice);
        popUp("eolmayan");
        for (int r = 0; r < count; ++r) QCOMPARE(ticks(w)[r], !einvoice[r]);
        popUp("fattumsec");
        QVERIFY(!ticks(w).contains(false));
        popUp("tumsecimkaldir");
        QVERIFY(!ticks(w).contains(true));
        // "efatgoster" hides rows rather than ticking them, and "tumgoster" brings every row back.
        popUp("efatgoster");
        QCOMPARE(rows(w)->rowCount(), int(einvoice.count(true)));
        popUp("tumgoster");
        QCOMPARE(rows(w)->rowCount(), count);

        // A click on a row shows its lines in l2.
        const QModelIndex first = rows(w)->index(0, 1);
        auto* l1 = child<CheckableListView>(w, "l1");
        // The click lands on the viewport at the centre of the cell, as a user's click would.
        QTest::mouseClick(l1->viewport(), Qt::LeftButton, {}, l1->visualRect(first).center());
        QVERIFY(rows(w, "l2")->rowCount() > 0);
        QCOMPARE(rows(w, "l2")->rowCount(), int(w.model().lineDisplay().rowCount()));
        // U100 is the product code on the first line of the clicked invoice.
        QCOMPARE(cell(w, 0, line_display_column::kProductCode, "l2"), QStringLiteral("U100"));

        chooseSaveOptions(w);
        QVERIFY(child<QCheckBox>(w, "kdvuygula")->isChecked());
        QVERIFY(child<QCheckBox>(w, "ekvrg")->isChecked());
        QTest::mouseClick(child<QCheckBox>(w, "kdvuygula"), Qt::LeftButton);
        QVERIFY(child<QCheckBox>(w, "kdvuygula")->isChecked());  // held by "Kdv Ek Vergiye Eklensin "
        // Choosing "1<>P30" shows only the part after "<>" in the odmplnkod label.
        QCOMPARE(child<QLabel>(w, "odmplnkod")->text(), QStringLiteral("P30"));
        popUp("fattumsec");
        // The message log is cleared so it holds only what the save raises. The answer queued next
        // goes to the save dialog.
        bed->ui.messages.clear();
        bed->ui.fileAnswers.push_back(bed->dir.file("fatura.xml"));
        QTest::mouseClick(button(w, "chameleonButton1"), Qt::LeftButton);

        const auto& dialog = bed->ui.dialogs.back();
        QVERIFY(dialog.save);
        QCOMPARE(dialog.request.title, std::string("Fatura Dosyası Seçin"));
        QCOMPARE(dialog.request.proposedName, std::string("iade-07.03.2024.xml"));
        QCOMPARE(saved("fatura.xml"), test::readBytes(test::fixture("invoice/fatura-expected.xml")));
        // The save writes a second file beside the chosen one, named with "-KASANAKIT" before the
        // extension. It is compared with its own fixture.
        QCOMPARE(saved("fatura-KASANAKIT.xml"),
                 test::readBytes(test::fixture("invoice/fatura-expected-KASANAKIT.xml")));
        // This save moved the counter from 41 to 44.
        QCOMPARE(saved("kasacariislemno.vyk"), std::string(" 44 \r\n"));
    }

    void dateRangeNarrowsAndBringsBack() {
        FaturaWindow& w = openScreen();
        read(w, "chameleonButton5", "invoice/ornek.bif");
        const int count = rows(w)->rowCount();
        // The date of the first row. The check below needs rows on other days too, so the filter
        // has something to hide.
        const QString day = cell(w, 0, invoice_column::kDate);
        int sameDay = 0;
        for (int r = 0; r < count; ++r) sameDay += cell(w, r, invoice_column::kDate) == day ? 1 : 0;
        QVERIFY(sameDay < count);

        // The list shows dates as dd.MM.yyyy.
        const QDate date = QDate::fromString(day, QStringLiteral("dd.MM.yyyy"));
        child<QDateEdit>(w, "d1")->setDate(date);
        child<QDateEdit>(w, "d2")->setDate(date);
        // Ticking Check1 applies the range from d1 to d2 at once. Unticking it restores every row.
        QTest::mouseClick(child<QCheckBox>(w, "Check1"), Qt::LeftButton);
        QCOMPARE(rows(w)->rowCount(), sameDay);
        QCOMPARE(child<QLabel>(w, "rowCount")->text(), QString::number(sameDay));
        for (int r = 0; r < sameDay; ++r) QCOMPARE(cell(w, r, invoice_column::kDate), day);
        QTest::mouseClick(child<QCheckBox>(w, "Check1"), Qt::LeftButton);
        QCOMPARE(rows(w)->rowCount(), count);
    }

    void deleteAsksAndRemovesTheTickedRows() {
        FaturaWindow& w = openScreen();
        read(w, "chameleonButton5", "invoice/ornek.bif");
        const int count = rows(w)->rowCount();
        auto* l1 = child<CheckableListView>(w, "l1");
        l1->setFocus();

        // With nothing ticked, Delete only shows a warning and keeps every row.
        QTest::keyClick(l1, Qt::Key_Delete);
        QCOMPARE(bed->ui.lastMessage().text, std::string("Fatura Listesinden Seçim Yapılması Gerekiyor...!"));
        QCOMPARE(rows(w)->rowCount(), count);

        tick(w, 0);
        const QString kept = cell(w, 1, invoice_column::kNumber);
        // The answer to the confirmation question is queued before the click. No keeps the list as
        // it was.
        bed->ui.questionAnswers.push_back(MessageAnswer::No);
        QTest::mouseClick(button(w, "chameleonButton6"), Qt::LeftButton);
        QCOMPARE(bed->ui.lastMessage().text, std::string("Faturayı Listeden Silmek İstediğinize Eminmisiniz ?"));
        QCOMPARE(rows(w)->rowCount(), count);

        // With Yes, the Delete key removes the ticked first row, so the old second row moves to
        // the top.
        bed->ui.questionAnswers.push_back(MessageAnswer::Yes);
        QTest::keyClick(l1, Qt::Key_Delete);
        QCOMPARE(rows(w)->rowCount(), count - 1);
        QCOMPARE(cell(w, 0, invoice_column::kNumber), kept);
    }

    // Ticking every row, and the drop-downs that read the file again.
    void selectAllAndRereadingChoices() {
        FaturaWindow& w = openScreen();
        read(w, "chameleonButton5", "invoice/ornek.bif");
        const int count = rows(w)->rowCount();
        // Check2 ticks every row, and clearing it unticks them all again.
        QTest::mouseClick(child<QCheckBox>(w, "Check2"), Qt::LeftButton);
        QVERIFY(!ticks(w).contains(false));
        QTest::mouseClick(child<QCheckBox>(w, "Check2"), Qt::LeftButton);
        QVERIFY(!ticks(w).contains(true));

        tick(w, 0);
        // Choosing another invoice type reads the file again. The ticks are dropped, and the row
        // count stays the same.
        choose(child<QComboBox>(w, "fatbilgi"), QStringLiteral("30 (Satış İade)"));
        QCOMPARE(w.model().invoiceTypeBox().text, std::string("30 (Satış İade)"));
        QVERIFY(!ticks(w).contains(true));  // read again: every row comes back unticked
        QCOMPARE(rows(w)->rowCount(), count);

        auto* typed = child<QComboBox>(w, "fatbilgi")->lineEdit();
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("99 (Elle)"));
        // editingFinished is emitted by hand. The typed text, which is not among the items,
        // becomes the model's invoice type.
        emit typed->editingFinished();
        QCOMPARE(w.model().invoiceTypeBox().text, std::string("99 (Elle)"));
        QCOMPARE(child<QComboBox>(w, "fatbilgi")->currentText(), QStringLiteral("99 (Elle)"));

        tick(w, 0);
        // Choosing a person also reads the file again, with the same effect on ticks and rows.
        choose(child<QComboBox>(w, "pers"), QStringLiteral("S0012"));
        QVERIFY(!ticks(w).contains(true));
        QCOMPARE(rows(w)->rowCount(), count);
    }

    void enterInTheSearchBoxSelectsTheFoundRow() {
        FaturaWindow& w = openScreen();
        read(w, "chameleonButton5", "invoice/ornek.bif");
        // The first row's customer name. It may match in several rows, and Return must select the
        // last of them, found by the loop below.
        const QString name = cell(w, 0, invoice_column::kCustomerName);
        QVERIFY(!name.isEmpty());
        int last = 0;
        for (int r = 0; r < rows(w)->rowCount(); ++r)
            if (cell(w, r, invoice_column::kCustomerName).contains(name)) last = r;
        auto* crara = child<QLineEdit>(w, "crara");
        QTest::keyClicks(crara, name);
        // The model's search text follows the box while it is being typed.
        QCOMPARE(w.model().searchText(), name.toStdString());
        QTest::keyClick(crara, Qt::Key_Return);
        QCOMPARE(child<CheckableListView>(w, "l1")->currentIndex().row(), last);
    }

    void returnReportReadClickedAndSaved() {
        FaturaWindow& w = openScreen();
        read(w, "lvButtons_H1", "invoice/iade.xml");
        QCOMPARE(child<QLabel>(w, "bar1")->text(), QStringLiteral("FATURA [iade.xml]"));
        // Reading through the return button sets iademodu to 1.
        QCOMPARE(w.model().iademodu(), 1);
        QVERIFY(rows(w)->rowCount() >= 2);

        auto* l1 = child<CheckableListView>(w, "l1");
        QTest::mouseClick(l1->viewport(), Qt::LeftButton, {}, l1->visualRect(rows(w)->index(0, 1)).center());
        QVERIFY(rows(w, "l2")->rowCount() > 0);
        const std::string number = cell(w, 0, invoice_column::kNumber).toStdString();
        std::size_t own = 0;
        // The lines shown in l2 are the return lines whose document equals the clicked row's
        // number.
        for (const ReturnLine& line : w.model().returnLines()) own += line.document == number ? 1 : 0;
        QCOMPARE(rows(w, "l2")->rowCount(), int(own));

        choose(child<QComboBox>(w, "c3"), QStringLiteral("MERKEZ"));
        popUp("fattumsec");
        bed->ui.fileAnswers.push_back(bed->dir.file("iade.xml"));
        QTest::mouseClick(button(w, "chameleonButton1"), Qt::LeftButton);
        const auto& dialog = bed->ui.dialogs.back();
        QCOMPARE(dialog.request.title, std::string("İade Fatura Dosyası Seçin"));
        QCOMPARE(dialog.request.proposedName, std::string("iade-07.03.2024.xml"));
        const std::string doc = saved("iade.xml");
        // The saved document carries number 19, padded to ten digits, which matches the counter
        // moving from 17 to 19. It must not contain the TYPE element named here.
        QVERIFY(doc.find("<DOC_NUMBER>0000000019</DOC_NUMBER>") != std::string::npos);
        QVERIFY(doc.find("<TYPE>8</TYPE>") == std::string::npos);
        QCOMPARE(saved("iadefisno.vyk"), std::string(" 19 \r\n"));
    }

    void aPopUpEntryOpensTheScreenFirst() {
        ScreenRegistry screens;
        registerScreens(screens);
        // The main window is built but not shown, and no screen has been opened yet.
        main = std::make_unique<MainWindow>(bed->context(), std::move(screens));
        QVERIFY(main->openedScreen("ftrans") == nullptr);
        // A pop-up entry triggered before the screen exists opens it, with an empty list.
        popUp("fattumsec");
        auto* w = qobject_cast<FaturaWindow*>(main->openedScreen("ftrans"));
        QVERIFY(w != nullptr);
        QCOMPARE(rows(*w)->rowCount(), 0);
    }

    void storedDefinitionsReachTheDropDowns() {
        FaturaWindow& w = openScreen();
        // A company row is written straight into the settings store. The change notice then makes
        // the open screen reload its drop-down.
        test::settingsExecute(bed->dir.folder(), SettingsFile::Data, "insert into firma (firma) values (?)", {"ŞUBE"});
        bed->settings.changes.notify(SettingsChange::InvoiceDefinitions);
        QCOMPARE(items(child<QComboBox>(w, "c3")), QStringList({"MERKEZ", "ŞUBE"}));
    }
};

QTEST_MAIN(FaturaWindowTest)
#include "fatura_window_test.moc"
