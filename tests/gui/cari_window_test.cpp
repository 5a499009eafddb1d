// The card screen's window over its model, with scripted dialogs.

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

#include "gui/gui_support.h"
#include "testsupport/files.h"
#include "transfer/cards/cari_window.h"
#include "ui/checkable_list_view.h"

using namespace kavrel;

// Drives a CariWindow through the shared screen test bed. File-dialog answers are queued in
// bed.ui.fileAnswers before a click, and the dialogs and messages the window raised are read back
// from bed.ui afterwards.
class CariWindowTest : public QObject {
    Q_OBJECT

private:
    // The fake UI and the temporary folder the tests read from and write to. init replaces only
    // the fake UI, so files written into bed.dir by one test are still there for the next.
    test::ScreenTestBed bed;

    // Looks a button up by object name and returns null when no QPushButton child has that name.
    static QPushButton* button(QWidget& w, const char* name) {
        return w.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // The rows come from the model of the CheckableListView named "l1". Cells and headers are read
    // through the view's model, as the screen shows them.
    static QAbstractItemModel* rows(QWidget& w) {
        return w.findChild<CheckableListView*>(QStringLiteral("l1"))->model();
    }
    // Text of the status-bar label named "rowCount". It is empty before any file is read, as the
    // first test checks.
    static QString rowCountPanel(QWidget& w) { return w.findChild<QLabel*>(QStringLiteral("rowCount"))->text(); }

    // Queues the card fixture as the answer to the next file dialog and only then clicks the open
    // button, because the click asks the fake UI for a file at once. The window then reads the
    // file as if the user had chosen it.
    void readFixture(CariWindow& w) {
        bed.ui.fileAnswers.push_back(test::fixture("cards/musteri.txt"));
        QTest::mouseClick(button(w, "chameleonButton5"), Qt::LeftButton);
    }

private slots:
    // A fresh fake UI per test empties the dialog log, the message log and the answer queues. This
    // lets index 0 and back() in each test refer only to dialogs that test opened.
    void init() { bed.ui = test::FakeUi(); }

    void showsTheCaptionsAndHeaders() {
        CariWindow w(bed.context());
        QCOMPARE(w.windowTitle(), QStringLiteral("Cari Kart Transferi"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("heading"))->text(), QStringLiteral("CARİ HESAP AKTARIMI"));
        QCOMPARE(button(w, "chameleonButton5")->text(), QStringLiteral("Cari Dosyası Aç"));
        QCOMPARE(button(w, "chameleonButton1")->text(), QStringLiteral("Logo Xml Kaydet"));
        QCOMPARE(button(w, "chameleonButton3")->text(), QStringLiteral("Cari Güncelleme"));
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("chameleonButton4")) != nullptr);
        QCOMPARE(w.findChild<QGroupBox*>()->title(), QStringLiteral("Cari Kart Listesi"));

        // The seventeen column captions in order. The loop below compares each one by position, so
        // adding or moving a column in the model needs the same change here.
        const QStringList headers = {
            "Cari Kodu",   "Ünvanı",          "Data Referans", "Çalışma Dönemi", "Vergi Dairesi",
            "Vergi No",    "Lisans Numarası", "İşyeri Tipi",   "Grup",           "Sınıf",
            "Durum",       "Çeşit",           "Şehir",         "İlçe",           "Fiyat Listesi Tipi",
            "Ödeme Şekli", "Vade Şekli"};
        QAbstractItemModel* model = rows(w);
        QCOMPARE(model->columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c) QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers[c]);

        // Collects every label in the status bar in child order: the caption, then the count,
        // which is still empty.
        QStringList panels;
        for (auto* label : w.findChild<QStatusBar*>()->findChildren<QLabel*>()) panels << label->text();
        QCOMPARE(panels, QStringList({"Cari Kart Sayısı:", ""}));
    }

    void readsTheFileChosenInTheDialogIntoTheList() {
        CariWindow w(bed.context());
        readFixture(w);

        // Exactly one dialog is expected, the open dialog. Its request carries the title, the
        // filter written as description, a bar and then the pattern, and a folder under the test
        // bed.
        QCOMPARE(bed.ui.dialogs.size(), std::size_t{1});
        const FileDialogRequest& open = bed.ui.dialogs[0].request;
        QCOMPARE(open.title, std::string("Cari Dosyası Seçin"));
        QCOMPARE(open.filter, std::string("Text Dosyaları (txt)|*.txt"));
        QCOMPARE(open.initialFolder, bed.dir.file("txt"));

        QAbstractItemModel* model = rows(w);
        // The fixture holds six cards. Row 0 checks that a doubled space inside a name is kept.
        // Rows 3 and 5 check that Turkish letters, a curly apostrophe and the euro sign survive
        // the read.
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("12000345"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("ACME GIDA  TEKEL VE TİC."));
        QCOMPARE(model->index(3, 1).data().toString(), QStringLiteral("ÖZTÜRK ŞEKERCİLİK LTD. ŞTİ."));
        QCOMPARE(model->index(5, 1).data().toString(), QStringLiteral("MEHMET’İN BAKKALI € saat"));
        QCOMPARE(rowCountPanel(w), QStringLiteral("6"));
        // A read that succeeds raises no message box.
        QVERIFY(bed.ui.messages.empty());
    }

    void savesTheListWhereTheSaveDialogSays() {
        CariWindow w(bed.context());
        readFixture(w);
        // This second queued answer serves the save dialog, since readFixture used up the first
        // one. The answer has no extension, yet the window writes cari.xml.
        bed.ui.fileAnswers.push_back(bed.dir.file("cari"));
        QTest::mouseClick(button(w, "chameleonButton1"), Qt::LeftButton);

        const auto& save = bed.ui.dialogs.back();
        QVERIFY(save.save);
        QCOMPARE(save.request.title, std::string("Cari Xml Dosyası Kaydet"));
        QCOMPARE(save.request.filter, std::string("Xml Dosyaları (xml)|*.xml"));
        QCOMPARE(save.request.initialFolder, bed.dir.file("logo xml"));
        // The name proposed in the save dialog is the name of the file that was read.
        QCOMPARE(save.request.proposedName, std::string("musteri.txt"));

        // The XML is compared byte for byte with the expected fixture. On a mismatch,
        // firstDifference supplies the failure text instead of the two whole documents.
        const std::string expected = test::readBytes(test::fixture("cards/musteri-expected.xml"));
        const std::string actual = test::readBytes(bed.dir.file("cari.xml"));
        QVERIFY2(expected == actual, test::firstDifference(expected, actual).c_str());
        // The save also writes carikontrol.vyk into the bed's folder, and that file is compared
        // whole with its own fixture.
        QCOMPARE(test::readBytes(bed.dir.file("carikontrol.vyk")),
                 test::readBytes(test::fixture("cards/carikontrol-expected.vyk")));
        QCOMPARE(bed.ui.lastMessage().text, std::string("Xml Dönüşümü Tamamlandı..."));
        QCOMPARE(bed.ui.lastMessage().title, std::string("Tamam"));
    }

    void updateOnAnEmptyListShowsTheModelsMessage() {
        CariWindow w(bed.context());
        // The update button is enabled even when no rows are listed. The empty-list check belongs
        // to the model, which answers with a warning message.
        QPushButton* update = button(w, "chameleonButton3");
        QVERIFY(update->isEnabled());
        QTest::mouseClick(update, Qt::LeftButton);
        QCOMPARE(bed.ui.lastMessage().text, std::string("Cari Listesinde Kayıt Bulunamadı..."));
        QCOMPARE(bed.ui.lastMessage().title, std::string("Dikkat"));
        QCOMPARE(bed.ui.lastMessage().icon, MessageIcon::Warning);
    }

    void updateWithRowsOpensTheSqlServerScreen() {
        CariWindow w(bed.context());
        readFixture(w);
        QVERIFY(button(w, "chameleonButton3")->isEnabled());
        QString screen;
        // whenModalOpens runs the callback once the modal dialog appears, because the click below
        // blocks while that dialog is open. The callback records the dialog's object name and
        // clicks the dialog's chameleonButton8 so that the blocking click can go on.
        test::whenModalOpens([&](QWidget* dialog) {
            screen = dialog->objectName();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("chameleonButton8")), Qt::LeftButton);
        });
        QTest::mouseClick(button(w, "chameleonButton3"), Qt::LeftButton);
        QCOMPARE(screen, QStringLiteral("sqlbaglanti"));
        QVERIFY(bed.ui.messages.empty());

        // A second window whose model has its own opener installed. Here the update click calls
        // that opener once and no dialog is shown, so a caller can replace the connection screen.
        CariWindow withScreen(bed.context());
        int opened = 0;
        withScreen.model().setSqlScreenOpener([&] { ++opened; });
        readFixture(withScreen);
        QPushButton* update = button(withScreen, "chameleonButton3");
        QVERIFY(update->isEnabled());
        QTest::mouseClick(update, Qt::LeftButton);
        QCOMPARE(opened, 1);
    }

    void aNewReadReplacesTheList() {
        CariWindow w(bed.context());
        readFixture(w);
        // The second file holds a single line. After the read, its title "Birinci" is in column 1
        // and the six old rows are gone: they are replaced, not appended to.
        const std::string other = bed.dir.write("iki.txt", "0100000001Birinci\r\n");
        bed.ui.fileAnswers.push_back(other);
        QTest::mouseClick(button(w, "chameleonButton5"), Qt::LeftButton);
        QCOMPARE(rows(w)->rowCount(), 1);
        QCOMPARE(rows(w)->index(0, 1).data().toString(), QStringLiteral("Birinci"));
        QCOMPARE(rowCountPanel(w), QStringLiteral("1"));
    }

    void aNewReadShowsTheListFromItsFirstRowAndColumn() {
        std::string lines;
        // Builds 300 lines in the same layout as the fixture. At 700 by 500 that is enough rows
        // for a vertical scroll bar, and the wide columns give a horizontal one.
        for (int i = 0; i < 300; ++i)
            lines += "01" + std::to_string(10000000 + i) + "MUSTERI " + std::to_string(i) + "\r\n";
        const std::string many = bed.dir.write("cok.txt", lines);
        CariWindow w(bed.context());
        w.resize(700, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* view = w.findChild<CheckableListView*>(QStringLiteral("l1"));
        bed.ui.fileAnswers.push_back(many);
        QTest::mouseClick(button(w, "chameleonButton5"), Qt::LeftButton);
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
        // Both scroll bars are moved to their ends, so that a second read of the same file has to
        // bring them back to zero.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());

        bed.ui.fileAnswers.push_back(many);
        QTest::mouseClick(button(w, "chameleonButton5"), Qt::LeftButton);
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        // After the reread, the viewport's top-left pixel shows row 0 and the current index is row
        // 0.
        QCOMPARE(view->indexAt(QPoint(1, 1)).row(), 0);
        QCOMPARE(view->currentIndex().row(), 0);
    }

    void aDroppedFileIsReadAsIfChosenInTheDialog() {
        CariWindow w(bed.context());
        QVERIFY(w.acceptDrops());
        // fromLocalFile gives a file URL, the kind of drop the window takes.
        const QUrl file = QUrl::fromLocalFile(QString::fromStdString(test::fixture("cards/musteri.txt")));
        QVERIFY(test::dropFiles(w, {file}));
        // A drop reads the file straight away, without asking through any dialog.
        QVERIFY(bed.ui.dialogs.empty());
        QCOMPARE(rows(w)->rowCount(), 6);
        QCOMPARE(rows(w)->index(3, 1).data().toString(), QStringLiteral("ÖZTÜRK ŞEKERCİLİK LTD. ŞTİ."));
        QCOMPARE(rowCountPanel(w), QStringLiteral("6"));

        // Two files at once, or something that is not a local file, are not taken at all.
        QVERIFY(!test::dropFiles(w, {file, file}));
        QVERIFY(!test::dropFiles(w, {QUrl(QStringLiteral("https://kavrel.example/musteri.txt"))}));
        // A file of another kind is refused by the model, which says why; the list stays.
        const std::string book = bed.dir.write("tahsilat.xlsx", "PK");
        QVERIFY(test::dropFiles(w, {QUrl::fromLocalFile(QString::fromStdString(book))}));
        QCOMPARE(bed.ui.lastMessage().text,
                 std::string("tahsilat.xlsx bu ekranda okunamaz; bu ekran *.txt dosyalarını okur."));
        QCOMPARE(rows(w)->rowCount(), 6);

        // The open dialog then starts in the dropped file's folder.
        QTest::mouseClick(button(w, "chameleonButton5"), Qt::LeftButton);
        // The open dialog's starting folder is compared with the folder of the first drop, the one
        // that was read.
        QCOMPARE(bed.ui.dialogs.back().request.initialFolder,
                 QFileInfo(file.toLocalFile()).absolutePath().toStdString());
    }

    void aSmallScreenScrollsInsteadOfCuttingItsPartsOff() {
        CariWindow w(bed.context());
        // At its minimum size the window must fit within 400 by 300. Its content lives in a
        // QScrollArea named "screenScroll".
        w.resize(w.minimumSize());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.minimumSizeHint().width() <= 400 && w.minimumSizeHint().height() <= 300);
        auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("screenScroll"));
        QVERIFY(scroll != nullptr);
        QWidget* content = scroll->widget();
        // Nothing is squeezed below what it needs: the rest is reached with the scroll bars.
        QVERIFY(content->width() >= content->minimumSizeHint().width());
        QVERIFY(content->height() >= content->minimumSizeHint().height());
        // A range on both scroll bars shows the content is larger than the viewport in both
        // directions at this size.
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // Each of these parts, from the close button to the row-count label, is scrolled to and
        // must then overlap the viewport, so the user can reach every one of them.
        for (const char* part : {"chameleonButton4", "chameleonButton3", "rowCount"}) {
            auto* widget = w.findChild<QWidget*>(QString::fromLatin1(part));
            scroll->ensureWidgetVisible(widget);
            // Maps the widget's top-left corner into viewport coordinates to get the rectangle
            // where it is shown.
            const QRect shown = QRect(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
            QVERIFY2(scroll->viewport()->rect().intersects(shown), part);
        }
        // cutCaptions lists captions whose text does not fit. None may be cut, even at the minimum
        // size.
        QVERIFY(test::cutCaptions(w).isEmpty());
    }

    void everyCaptionIsWholeAtTheUsualSize() {
        CariWindow w(bed.context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The same caption check at the window's default size.
        QCOMPARE(test::cutCaptions(w), QStringList());
    }

    void escapeAndTheCloseButtonCloseTheChildWindow() {
        // A real QMdiArea, so the screen sits in a QMdiSubWindow. Closing the screen has to close
        // that child window too.
        QMdiArea area;
        area.resize(1000, 700);
        area.show();
        // The same check runs twice: once with Escape in the list, once with the close button.
        for (const bool byEscape : {true, false}) {
            auto* screen = new CariWindow(bed.context());
            // The QPointer turns null when the sub-window is deleted. WA_DeleteOnClose makes
            // closing delete it, so a null pointer shows that it closed.
            QPointer<QMdiSubWindow> child = area.addSubWindow(screen);
            child->setAttribute(Qt::WA_DeleteOnClose);
            child->show();
            QVERIFY(QTest::qWaitForWindowExposed(&area));
            if (byEscape) {
                QWidget* list = screen->findChild<CheckableListView*>(QStringLiteral("l1"));
                list->setFocus();
                // Escape goes to the list while it has focus. The child window must still close,
                // so the list does not keep the key to itself.
                QTest::keyClick(list, Qt::Key_Escape);
            } else {
                QTest::mouseClick(screen->findChild<QWidget*>(QStringLiteral("chameleonButton4")), Qt::LeftButton);
            }
            // QTRY_VERIFY polls while processing events, because WA_DeleteOnClose deletes the
            // sub-window later through the event loop.
            QTRY_VERIFY(child.isNull());
        }
    }
};

QTEST_MAIN(CariWindowTest)
#include "cari_window_test.moc"
