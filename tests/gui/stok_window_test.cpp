// The material-card screen's window over its model, with scripted dialogs.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "gui/gui_support.h"
#include "testsupport/files.h"
#include "testsupport/special_code_rows.h"
#include "transfer/stock/stok_window.h"
#include "ui/checkable_list_view.h"

using namespace kavrel;

// Tests for the stock-card screen: every test gets a new bed, so each one starts with an empty
// program folder and a fresh fake UI.
class StokWindowTest : public QObject {
    Q_OBJECT

private:
    // Held through unique_ptr so that init can replace the whole bed, folder included, rather than
    // only its UI.
    std::unique_ptr<test::ScreenTestBed> bed;

    static QPushButton* button(QWidget& w, const char* name) {
        return w.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // The rows shown by the "l1" list view, read through its Qt item model.
    static QAbstractItemModel* rows(QWidget& w) {
        return w.findChild<CheckableListView*>(QStringLiteral("l1"))->model();
    }
    static QString rowCountPanel(QWidget& w) { return w.findChild<QLabel*>(QStringLiteral("rowCount"))->text(); }
    // The five special-code drop-downs are named ozelKod1 to ozelKod5.
    static QComboBox* specialCode(QWidget& w, int n) {
        return w.findChild<QComboBox*>(QStringLiteral("ozelKod%1").arg(n));
    }
    // Item texts in index order, including the empty first entry.
    static QStringList entries(QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }

    // Queues the fixture path as the answer to the next file dialog, then clicks the open button;
    // the dialog request itself is recorded in bed->ui.dialogs.
    void readFixture(StokWindow& w) {
        bed->ui.fileAnswers.push_back(test::fixture("stock/stok.txt"));
        QTest::mouseClick(button(w, "chameleonButton5"), Qt::LeftButton);
    }

private slots:
    // Every test starts with an empty program folder.
    void init() { bed = std::make_unique<test::ScreenTestBed>(); }

    void showsTheCaptionsAndHeaders() {
        StokWindow w(bed->context());
        QCOMPARE(w.windowTitle(), QStringLiteral("Malzeme Kartları Transfer"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("heading"))->text(), QStringLiteral("STOK KART AKTARIMI"));
        QCOMPARE(button(w, "chameleonButton5")->text(), QStringLiteral("Stok Dosyası Aç"));
        QCOMPARE(button(w, "chameleonButton1")->text(), QStringLiteral("Logo Xml Kaydet"));
        // chameleonButton4 has no caption check here; the closing test clicks it to close the
        // screen.
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("chameleonButton4")) != nullptr);
        QCOMPARE(w.findChild<QGroupBox*>()->title(), QStringLiteral("Stok Kart Listesi"));

        const QStringList headers = {"Sıra", "Malzeme Kodu", "Açıklama", "Birim", "Birim Çarpanı", "Kdv"};
        QAbstractItemModel* model = rows(w);
        QCOMPARE(model->columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c) QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers[c]);

        const QStringList labels = {"Özel Kod", "Özel Kod 2", "Özel Kod 3", "Özel Kod 4", "Özel Kod 5"};
        // Each drop-down's caption is found through the label's buddy, so the test checks which
        // label belongs to which box, not where the labels sit.
        for (int n = 1; n <= 5; ++n) {
            QComboBox* box = specialCode(w, n);
            QVERIFY(box != nullptr);
            QLabel* label = nullptr;
            for (auto* l : w.findChildren<QLabel*>())
                if (l->buddy() == box) label = l;
            QVERIFY(label != nullptr);
            QCOMPARE(label->text(), labels[n - 1]);
        }

        QStringList panels;
        for (auto* label : w.findChild<QStatusBar*>()->findChildren<QLabel*>()) panels << label->text();
        // The status bar holds two labels: the caption and the count, which is empty until a file
        // is read.
        QCOMPARE(panels, QStringList({"Stok Kart Sayısı:", ""}));
    }

    // Stored codes appear in every drop-down as "code- name" after an empty first entry, and index
    // 0 is selected in each one.
    void dropDownsShowTheStoredSpecialCodes() {
        QVERIFY(test::addStockSpecialCodes(bed->dir.folder(), {{"Koli", "A01"}, {"Şişe", "Ç01"}}));
        StokWindow w(bed->context());
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(entries(specialCode(w, n)), QStringList({"", "A01- Koli", "Ç01- Şişe"}));
            QCOMPARE(specialCode(w, n)->currentIndex(), 0);
        }
        QVERIFY(bed->ui.messages.empty());

        specialCode(w, 2)->setCurrentIndex(2);
        // Picking index 2 in the second drop-down sets the second special code to "Ç01"; the
        // untouched first one has an empty code.
        QCOMPARE(w.model().ozelKodlar()[1].code(), std::string("Ç01"));
        QCOMPARE(w.model().ozelKodlar()[0].code(), std::string());

        // The special-code screen added a code and reloads them on closing.
        QVERIFY(test::addStockSpecialCodes(bed->dir.folder(), {{"Palet", "B01"}}));
        // After the reload each list gains the new code at the end, and the second drop-down keeps
        // both its shown text and its code in the model.
        w.model().ozkodyukle();
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(entries(specialCode(w, n)), QStringList({"", "A01- Koli", "Ç01- Şişe", "B01- Palet"}));
        QCOMPARE(specialCode(w, 2)->currentText(), QStringLiteral("Ç01- Şişe"));
        QCOMPARE(w.model().ozelKodlar()[1].code(), std::string("Ç01"));
    }

    void withoutStoredCodesTheDropDownsHoldTheEmptyEntry() {
        StokWindow w(bed->context());
        for (int n = 1; n <= 5; ++n) QCOMPARE(entries(specialCode(w, n)), QStringList({""}));
        QVERIFY(bed->ui.messages.empty());
    }

    // The open dialog is asked with its title, a "description|pattern" filter and the program
    // folder's "txt" subfolder as the starting place.
    void readsTheFileChosenInTheDialogIntoTheList() {
        StokWindow w(bed->context());
        readFixture(w);

        QCOMPARE(bed->ui.dialogs.size(), std::size_t{1});
        const FileDialogRequest& open = bed->ui.dialogs[0].request;
        QCOMPARE(open.title, std::string("Stok Dosyası Seçimi"));
        QCOMPARE(open.filter, std::string("Text Dosyaları (txt)|*.txt"));
        QCOMPARE(open.initialFolder, bed->dir.file("txt"));

        QAbstractItemModel* model = rows(w);
        QCOMPARE(model->rowCount(), 8);
        const QStringList first = {"1", "1001", "ÇİKOLATALI GOFRET 40 GR", "ADET", "1.000", "18"};
        for (int c = 0; c < first.size(); ++c) QCOMPARE(model->index(0, c).data().toString(), first[c]);
        // The VAT cell keeps the leading space of the source, " 8", so values are not trimmed.
        QCOMPARE(model->index(1, 5).data().toString(), QStringLiteral(" 8"));
        QCOMPARE(model->index(2, 2).data().toString(), QStringLiteral("MEHMET’İN € saat kdv stokkod"));
        // Rows carry no check state even though the view is a CheckableListView.
        QVERIFY(!model->index(0, 0).data(Qt::CheckStateRole).isValid());
        QCOMPARE(rowCountPanel(w), QStringLiteral("8"));
        QVERIFY(bed->ui.messages.empty());
    }

    // The unit-set file is written as raw bytes before the window opens, and the fixture special
    // codes are stored; the save must then match the expected XML and control file byte for byte.
    void savesTheListWithTheChosenCodesWhereTheSaveDialogSays() {
        bed->dir.write("brmset.vyk",
                       "  \xDE\xDD\xDE"
                       "E05  \r\n");
        QVERIFY(test::addFixtureSpecialCodes(bed->dir.folder()));
        StokWindow w(bed->context());
        // Entries: "", A-1- Koli, B01- Palet, Ç01- Şişe, D&1- Kutu; the second drop-down stays empty.
        const int chosen[] = {1, 0, 2, 3, 4};
        for (int n = 1; n <= 5; ++n) specialCode(w, n)->setCurrentIndex(chosen[n - 1]);
        readFixture(w);
        // The save answer has no extension, yet the output is read from "stok.xml", so the ".xml"
        // extension is added.
        bed->ui.fileAnswers.push_back(bed->dir.file("stok"));
        QTest::mouseClick(button(w, "chameleonButton1"), Qt::LeftButton);

        const auto& save = bed->ui.dialogs.back();
        QVERIFY(save.save);
        QCOMPARE(save.request.title, std::string("Stok Xml Dosyası Kaydet"));
        QCOMPARE(save.request.filter, std::string("Xml Dosyaları (xml)|*.xml"));
        QCOMPARE(save.request.initialFolder, bed->dir.file("logo xml"));
        // The proposed save name is the name of the file that was opened.
        QCOMPARE(save.request.proposedName, std::string("stok.txt"));

        const std::string expected = test::readBytes(test::fixture("stock/stok-expected.xml"));
        const std::string actual = test::readBytes(bed->dir.file("stok.xml"));
        // On a mismatch the failure text shows where the two files first differ.
        QVERIFY2(expected == actual, test::firstDifference(expected, actual).c_str());
        QCOMPARE(test::readBytes(bed->dir.file("stokkontrol.vyk")),
                 test::readBytes(test::fixture("stock/stokkontrol-expected.vyk")));
        QCOMPARE(bed->ui.lastMessage().text, std::string("Xml Dönüşümü Tamamlandı..."));
        QCOMPARE(bed->ui.lastMessage().title, std::string("Tamam"));
    }

    // With no rows read, the save shows the model's warning and never opens a file dialog.
    void savingAnEmptyListShowsTheModelsMessage() {
        StokWindow w(bed->context());
        QTest::mouseClick(button(w, "chameleonButton1"), Qt::LeftButton);
        QCOMPARE(bed->ui.lastMessage().text, std::string("Stok Kart Listesinde Kayıt Bulunamadı...!"));
        QCOMPARE(bed->ui.lastMessage().title, std::string("Dikkat"));
        QVERIFY(bed->ui.dialogs.empty());
    }

    // While a drop-down's popup is open, Esc must close only the popup; a second Esc on the box
    // then closes the screen.
    void escapeInAnOpenDropDownClosesOnlyTheDropDown() {
        QVERIFY(test::addStockSpecialCodes(bed->dir.folder(), {{"Koli", "A01"}, {"Şişe", "Ç01"}}));
        QMdiArea area;
        area.resize(1000, 700);
        area.show();
        auto* screen = new StokWindow(bed->context());
        // The QPointer becomes null if the subwindow is deleted, so the test can tell a hidden
        // window from a destroyed one.
        QPointer<QMdiSubWindow> child = area.addSubWindow(screen);
        child->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        readFixture(*screen);
        QComboBox* box = specialCode(*screen, 2);
        box->setFocus();
        box->showPopup();
        // The popup is the top-level window of the combo's view, and its visibility shows whether
        // the list is open.
        QWidget* popup = box->view()->window();
        QTRY_VERIFY(popup->isVisible());
        // The key goes to whatever widget has focus while the popup is open, as a user's key press
        // would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        // The subwindow must still exist and the screen keep its eight rows, so the first Esc did
        // not close it.
        QVERIFY(!child.isNull());
        QVERIFY(screen->isVisible());
        QCOMPARE(rows(*screen)->rowCount(), 8);

        // Once nothing else wants it, Esc closes the screen.
        QTest::keyClick(box, Qt::Key_Escape);
        // This subwindow has no WA_DeleteOnClose, so closing only hides it and the pointer stays
        // valid.
        QTRY_VERIFY(!child.isNull() && !child->isVisible());
    }

    // The number columns 0, 4 and 5 are right-aligned in both cells and headers, the others
    // left-aligned; the mask drops the vertical alignment bits before comparing.
    void numberColumnsAreAlignedOnTheRight() {
        StokWindow w(bed->context());
        readFixture(w);
        for (int c = 0; c < 6; ++c) {
            const bool number = c == 0 || c == 4 || c == 5;  // Sıra, Birim Çarpanı, Kdv
            const auto side = number ? Qt::AlignRight : Qt::AlignLeft;
            QCOMPARE(rows(w)->index(0, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(side));
            QCOMPARE(rows(w)->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                     int(side));
        }
    }

    // A dropped file is read without opening the file dialog and fills the list and the count
    // panel just as a chosen file does.
    void aDroppedFileIsReadAsIfChosenInTheDialog() {
        StokWindow w(bed->context());
        QVERIFY(test::dropFiles(w, {QUrl::fromLocalFile(QString::fromStdString(test::fixture("stock/stok.txt")))}));
        QVERIFY(bed->ui.dialogs.empty());
        QCOMPARE(rows(w)->rowCount(), 8);
        QCOMPARE(rowCountPanel(w), QStringLiteral("8"));
    }

    // cutCaptions gives the captions that do not fit their widgets; at the window's usual size it
    // must give none.
    void everyCaptionIsWholeAtTheUsualSize() {
        StokWindow w(bed->context());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(test::cutCaptions(w), QStringList());
    }

    // Closes the subwindow three ways: Esc in the list, Esc in the third drop-down and the close
    // button. With WA_DeleteOnClose each close destroys the subwindow, which the QPointer shows by
    // becoming null.
    void escapeAndTheCloseButtonCloseTheChildWindow() {
        QMdiArea area;
        area.resize(1000, 700);
        area.show();
        // The empty name picks the button branch instead of a key press.
        for (const char* focus : {"l1", "ozelKod3", ""}) {
            auto* screen = new StokWindow(bed->context());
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
            QTRY_VERIFY(child.isNull());
        }
    }
};

QTEST_MAIN(StokWindowTest)
#include "stok_window_test.moc"
