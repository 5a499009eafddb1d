// The current-account voucher screen's window over its model, with scripted dialogs.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QtTest>

#include "gui/gui_support.h"
#include "testsupport/files.h"
#include "transfer/vouchers/cari_fis_window.h"
#include "ui/checkable_list_view.h"

using namespace kavrel;

namespace {

// Drives CariFisWindow through Qt Test the way a user would, with test::ScreenTestBed standing in
// for file dialogs and message boxes. Answers to dialogs are queued in bed->ui.fileAnswers, and
// every dialog request and every message shown is recorded for the checks. Widgets are found by
// their object names through small lookup helpers. clickCheckBox clicks where the check indicator
// is drawn, so the view's own mouse handling ticks the row. The tests cover captions, reading by
// dialog and by drop, ticking by mouse, space and select-all, saving, and closing inside an MDI
// area.
CheckableListView* listView(QWidget& w) { return w.findChild<CheckableListView*>(QStringLiteral("l1")); }
// The box named Text1 holds the Excel sheet name that the next read looks for.
QLineEdit* sheetName(QWidget& w) { return w.findChild<QLineEdit*>(QStringLiteral("Text1")); }
QToolButton* storeSheetName(QWidget& w) { return w.findChild<QToolButton*>(QStringLiteral("lvButtons_H1")); }
QCheckBox* selectAll(QWidget& w) { return w.findChild<QCheckBox*>(QStringLiteral("Check1")); }
QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }
// Returns the value label next to the row-count caption in the status bar, for example "3" after a
// three-row read.
QString rowCountPanel(QWidget& w) { return w.findChild<QLabel*>(QStringLiteral("rowCount"))->text(); }

// Selecting all first makes the typed keys replace the current text, such as the default Sayfa1,
// instead of adding to it. keyClicks sends real key events, so the window reacts as it would to
// typing.
void typeSheetName(QWidget& w, const QString& name) {
    QLineEdit* box = sheetName(w);
    box->selectAll();
    QTest::keyClicks(box, name);
}

// Clicks a row's check box in the list, where the user would.
void clickCheckBox(CheckableListView& view, int row) {
    const QModelIndex index = view.model()->index(row, 0);
    view.scrollTo(index);
    // The option is filled the way a delegate fills a checkable item with text, so the style
    // returns the same indicator rectangle it draws. Scrolling first keeps that rectangle inside
    // the viewport.
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    const QRect box = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    // The click goes to the viewport, which receives the view's mouse events, at the center of the
    // indicator.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box.center());
}

}  // namespace

// Each private slot is one test. QtTest calls init before every slot, and init replaces the bed,
// so no queued answers, recorded messages or files carry over between tests.
class CariFisWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::ScreenTestBed> bed;

    // Reads the collection sheet of a committed workbook, its sheet name typed in.
    void readWorkbook(CariFisWindow& w, const char* name = "tahsilat.xlsx") {
        typeSheetName(w, QStringLiteral("Tahsilat"));
        // The queued answer is taken by the open dialog that buton1 raises. The default workbook
        // is the .xlsx fixture.
        bed->ui.fileAnswers.push_back(test::fixture(std::string("vouchers/") + name));
        QTest::mouseClick(button(w, "buton1"), Qt::LeftButton);
    }

private slots:
    // Every test starts with cash register K01 and the counter at 41.
    void init() {
        bed = std::make_unique<test::ScreenTestBed>();
        bed->dir.write("kasa.vyk", "K01\r\n");
        bed->dir.write("kasacariislemno.vyk", " 41 \r\n");
    }

    void showsTheCaptionsAndHeaders() {
        CariFisWindow w(bed->context());
        QCOMPARE(w.windowTitle(), QStringLiteral("Cari Fiş Transferi"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("heading"))->text(), QStringLiteral("CARİ HESAP FİŞ AKTARIMLARI"));
        QCOMPARE(button(w, "buton1")->text(), QStringLiteral("Tahsilat Dosyası Aç"));
        QCOMPARE(button(w, "lvButtons_H4")->text(), QStringLiteral("CH Kasa Nakit Xml Kaydet"));
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("chameleonButton4")) != nullptr);
        QCOMPARE(w.findChild<QGroupBox*>()->title(), QStringLiteral("Cari Haraket Listesi"));
        QCOMPARE(selectAll(w)->text(), QStringLiteral("Tümünü Seç"));
        QVERIFY(!selectAll(w)->isChecked());

        // The sheet-name label is found through its buddy rather than by name, so the check holds
        // whatever that label object is called.
        QLabel* sheetLabel = nullptr;
        for (auto* label : w.findChildren<QLabel*>())
            if (label->buddy() == sheetName(w)) sheetLabel = label;
        QVERIFY(sheetLabel != nullptr);
        QCOMPARE(sheetLabel->text(), QStringLiteral("Exel Sayfa Adı"));
        QCOMPARE(sheetName(w)->text(), QStringLiteral("Sayfa1"));
        QCOMPARE(storeSheetName(w)->text(), QString());
        QVERIFY(!storeSheetName(w)->icon().isNull());
        QVERIFY(!storeSheetName(w)->isEnabled());

        // The model must have exactly these eight columns, in this order.
        const QStringList headers = {"SIRA",  "TARİH",    "CARİ KODU",     "UNVANI",
                                     "TUTAR", "İŞLEM NO", "KASA İŞLEM NO", "KASA KODU"};
        QAbstractItemModel* model = listView(w)->model();
        QCOMPARE(model->columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c) QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers[c]);

        QStringList panels;
        for (auto* label : w.findChild<QStatusBar*>()->findChildren<QLabel*>()) panels << label->text();
        // The status bar holds exactly two labels: a caption, and a value that stays empty until
        // something is read.
        QCOMPARE(panels, QStringList({"Cari Haraket Sayısı:", ""}));
    }

    void aTypedSheetNameIsStoredByItsButton() {
        {
            CariFisWindow w(bed->context());
            typeSheetName(w, QStringLiteral("Tahsilat"));
            QCOMPARE(w.model().sayfaAdi(), std::string("Tahsilat"));
            QVERIFY(storeSheetName(w)->isEnabled());
            QTest::mouseClick(storeSheetName(w), Qt::LeftButton);
            QVERIFY(!storeSheetName(w)->isEnabled());
            QVERIFY(bed->ui.messages.empty());
        }
        CariFisWindow again(bed->context());
        QCOMPARE(sheetName(again)->text(), QStringLiteral("Tahsilat"));
        QVERIFY(!storeSheetName(again)->isEnabled());
    }

    void readsTheWorkbookChosenInTheDialogIntoTheList() {
        CariFisWindow w(bed->context());
        readWorkbook(w);

        QCOMPARE(bed->ui.dialogs.size(), std::size_t{1});
        const FileDialogRequest& open = bed->ui.dialogs[0].request;
        QCOMPARE(open.title, std::string("Cari Haraket Dosyası Seçin"));
        QCOMPARE(open.filter, std::string("Exel Dosyaları (xlsx)|*.xlsx;*.xls"));
        // The open dialog starts in the txt subfolder of the program folder.
        QCOMPARE(open.initialFolder, bed->dir.file("txt"));

        QAbstractItemModel* model = listView(w)->model();
        QCOMPARE(model->rowCount(), 3);
        // Numbers continue from the seeded counter: the first row gets NT000042 and KN000042, and
        // the third row gets KN000044. Amounts use a comma and four decimals. A read leaves every
        // row unticked.
        const QStringList first = {"1",         "09.05.2024", "120.01.001", "Kayseri Bayi",
                                   "1250,5000", "NT000042",   "KN000042",   "K01"};
        for (int c = 0; c < first.size(); ++c) QCOMPARE(model->index(0, c).data().toString(), first[c]);
        QCOMPARE(model->index(2, 3).data().toString(), QStringLiteral("ÖZTÜRK ŞEKERCİLİK"));
        QCOMPARE(model->index(2, 6).data().toString(), QStringLiteral("KN000044"));
        for (int r = 0; r < 3; ++r) QCOMPARE(model->index(r, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(rowCountPanel(w), QStringLiteral("3"));
        QVERIFY(bed->ui.messages.empty());
    }

    void aMissingSheetShowsTheReadersMessage() {
        CariFisWindow w(bed->context());
        // No sheet name is typed, so the default Sayfa1 is looked up in the .xls fixture. The
        // reader's message is shown word for word, and the list and the count stay at zero.
        bed->ui.fileAnswers.push_back(test::fixture("vouchers/tahsilat.xls"));
        QTest::mouseClick(button(w, "buton1"), Qt::LeftButton);
        QCOMPARE(bed->ui.lastMessage().text, std::string("tahsilat.xls dosyasında Sayfa1 adlı sayfa bulunamadı"));
        QCOMPARE(listView(w)->model()->rowCount(), 0);
        QCOMPARE(rowCountPanel(w), QStringLiteral("0"));
    }

    void checkBoxesTickRowsInTheModel() {
        CariFisWindow w(bed->context());
        // The window is shown and exposed because clickCheckBox needs real geometry for
        // visualRect.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        readWorkbook(w);
        const ListModel& l1 = w.model().l1();

        clickCheckBox(*listView(w), 1);
        QVERIFY(l1.isChecked(1));
        QCOMPARE(l1.checkedCount(), std::size_t{1});
        clickCheckBox(*listView(w), 1);
        QCOMPARE(l1.checkedCount(), std::size_t{0});

        // A click on the select-all box ticks all three rows in the model and in the view, and a
        // second click clears them again.
        QTest::mouseClick(selectAll(w), Qt::LeftButton);
        QVERIFY(w.model().tumunuSec());
        QCOMPARE(l1.checkedCount(), std::size_t{3});
        for (int r = 0; r < 3; ++r)
            QCOMPARE(listView(w)->model()->index(r, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QTest::mouseClick(selectAll(w), Qt::LeftButton);
        QVERIFY(!selectAll(w)->isChecked());
        QCOMPARE(l1.checkedCount(), std::size_t{0});
    }

    void selectAllFollowsTheRowsOfANewRead() {
        CariFisWindow w(bed->context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        readWorkbook(w);
        QTest::mouseClick(selectAll(w), Qt::LeftButton);
        QVERIFY(selectAll(w)->isChecked());

        // A second read replaces the rows and resets both the model's select-all flag and the box
        // itself.
        readWorkbook(w);
        QCOMPARE(w.model().l1().checkedCount(), std::size_t{0});
        QVERIFY(!w.model().tumunuSec());
        QVERIFY(!selectAll(w)->isChecked());

        // Ticking the last unticked row by hand ticks the box too, unticking one clears it.
        for (int r = 0; r < 3; ++r) clickCheckBox(*listView(w), r);
        QVERIFY(selectAll(w)->isChecked());
        clickCheckBox(*listView(w), 0);
        QVERIFY(!selectAll(w)->isChecked());
    }

    void spaceTicksTheCurrentRowWhicheverColumnHasTheFocus() {
        CariFisWindow w(bed->context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        readWorkbook(w);
        CheckableListView* view = listView(w);
        const ListModel& l1 = w.model().l1();
        // Columns 3, 0 and 6 are tried in turn. Space must tick the current row whichever cell has
        // the focus, and a second press must untick it.
        for (const int column : {3, 0, 6}) {
            view->setFocus();
            view->setCurrentIndex(view->model()->index(1, column));
            QTest::keyClick(view, Qt::Key_Space);
            QVERIFY(l1.isChecked(1));
            QCOMPARE(l1.checkedCount(), std::size_t{1});
            QTest::keyClick(view, Qt::Key_Space);
            QCOMPARE(l1.checkedCount(), std::size_t{0});
        }
    }

    void amountsAreAlignedOnTheRight() {
        CariFisWindow w(bed->context());
        readWorkbook(w);
        QAbstractItemModel* rows = listView(w)->model();
        // Only columns 0 and 4 are right-aligned. The mask drops the vertical alignment bits
        // before the comparison.
        for (int c = 0; c < 8; ++c) {
            const auto side = (c == 0 || c == 4) ? Qt::AlignRight : Qt::AlignLeft;  // SIRA, TUTAR
            QCOMPARE(rows->index(0, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(side));
        }
    }

    void aDroppedWorkbookIsReadAsIfChosenInTheDialog() {
        CariFisWindow w(bed->context());
        typeSheetName(w, QStringLiteral("Tahsilat"));
        const QString book = QString::fromStdString(test::fixture("vouchers/tahsilat.xlsx"));
        // Dropping a local file URL reads the workbook without any dialog, using the sheet name
        // typed just before.
        QVERIFY(test::dropFiles(w, {QUrl::fromLocalFile(book)}));
        QVERIFY(bed->ui.dialogs.empty());
        QCOMPARE(w.model().l1().rowCount(), std::size_t{3});
        QCOMPARE(listView(w)->model()->index(0, 5).data().toString(), QStringLiteral("NT000042"));
        QCOMPARE(rowCountPanel(w), QStringLiteral("3"));
    }

    void everyCaptionIsWholeAtTheUsualSize() {
        CariFisWindow w(bed->context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // An empty list from test::cutCaptions means every caption fits its widget at the default
        // size.
        QCOMPARE(test::cutCaptions(w), QStringList());
    }

    void savesTheTickedRowsWhereTheSaveDialogSays() {
        CariFisWindow w(bed->context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        readWorkbook(w);
        clickCheckBox(*listView(w), 0);
        clickCheckBox(*listView(w), 2);
        // The answer has no extension, yet the file checked afterward is kasa.xml, so the save
        // adds .xml itself.
        bed->ui.fileAnswers.push_back(bed->dir.file("kasa"));
        QTest::mouseClick(button(w, "lvButtons_H4"), Qt::LeftButton);

        const auto& save = bed->ui.dialogs.back();
        QVERIFY(save.save);
        QCOMPARE(save.request.title, std::string("Kasa Nakit Tahsilat Xml Dosyası Kaydet"));
        QCOMPARE(save.request.filter, std::string("Xml Dosyaları (xml)|*.xml"));
        QCOMPARE(save.request.initialFolder, bed->dir.file("logo xml"));
        // The proposed name is the file name of the workbook that was read.
        QCOMPARE(save.request.proposedName, std::string("tahsilat.xlsx"));

        const std::string expected = test::readBytes(test::fixture("vouchers/kasa-nakit-expected.xml"));
        const std::string actual = test::readBytes(bed->dir.file("kasa.xml"));
        // firstDifference supplies the failure text when the bytes differ. The counter is stored
        // as 44, the last number the read assigned, even though only rows 0 and 2 were ticked.
        QVERIFY2(expected == actual, test::firstDifference(expected, actual).c_str());
        QCOMPARE(test::readBytes(bed->dir.file("kasacariislemno.vyk")), std::string(" 44 \r\n"));
        QCOMPARE(bed->ui.lastMessage().text, std::string("Xml Dönüşümü Tamamlandı..."));
        QCOMPARE(bed->ui.lastMessage().title, std::string("Tamam"));
    }

    void savingWithoutATickAsksForASelection() {
        CariFisWindow w(bed->context());
        readWorkbook(w);
        QTest::mouseClick(button(w, "lvButtons_H4"), Qt::LeftButton);
        // With no row ticked, the save shows a bare message with no title and no icon, and it
        // never opens the save dialog.
        QCOMPARE(bed->ui.lastMessage().text, std::string("Listeden Seçim Yapınız..."));
        QCOMPARE(bed->ui.lastMessage().title, std::string());
        QCOMPARE(bed->ui.lastMessage().icon, MessageIcon::None);
        QCOMPARE(bed->ui.dialogs.size(), std::size_t{1});  // the open dialog only
    }

    void escapeAndTheCloseButtonCloseTheChildWindow() {
        QMdiArea area;
        area.resize(1000, 700);
        area.show();
        // Escape is tried with the focus on the l1 view, the sheet-name box and the select-all box
        // in turn. The empty entry clicks chameleonButton4 instead.
        for (const char* focus : {"l1", "Text1", "Check1", ""}) {
            auto* screen = new CariFisWindow(bed->context());
            // With WA_DeleteOnClose set, closing deletes the subwindow and the QPointer becomes
            // null. QTRY_VERIFY2 keeps running the event loop until that happens, and it uses the
            // focus name as the failure text.
            QPointer<QMdiSubWindow> child = area.addSubWindow(screen);
            child->setAttribute(Qt::WA_DeleteOnClose);
            child->show();
            QVERIFY(QTest::qWaitForWindowExposed(&area));
            if (*focus != '\0') {
                QWidget* target = screen->findChild<QWidget*>(QString::fromLatin1(focus));
                target->setFocus();
                QTest::keyClick(target, Qt::Key_Escape);
            } else {
                QTest::mouseClick(screen->findChild<QWidget*>(QStringLiteral("chameleonButton4")), Qt::LeftButton);
            }
            QTRY_VERIFY2(child.isNull(), focus);
        }
    }
};

// QTEST_MAIN builds main, creates the application object and runs every private slot. The moc
// include supplies the meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(CariFisWindowTest)
#include "cari_fis_window_test.moc"
