// The window every definition screen shares, made from the screen's table.

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "app/main_window.h"
#include "gui/gui_support.h"
#include "settings/settings_tables.h"
#include "settings/tanim_window.h"
#include "ui/checkable_list_view.h"

using namespace kavrel;

namespace {

// Dereferences the lookup result directly, so every entry used in these tests must name a
// registered definition screen.
const DefinitionScreen& screenOf(const char* entry) { return *findDefinitionScreen(entry); }

// Helpers that find children by UTF-8 object name; each gives nullptr when no child of that type
// matches.
QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromUtf8(name)); }
QLineEdit* box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromUtf8(name)); }
CheckableListView* list(QWidget& w) { return w.findChild<CheckableListView*>(QStringLiteral("l1")); }
QGroupBox* panel(QWidget& w, const char* name) { return w.findChild<QGroupBox*>(QString::fromUtf8(name)); }

// Horizontal header texts of the list, in column order.
QStringList headers(QWidget& w) {
    QAbstractItemModel* rows = list(w)->model();
    QStringList texts;
    for (int c = 0; c < rows->columnCount(); ++c) texts << rows->headerData(c, Qt::Horizontal).toString();
    return texts;
}

// Display texts of one list row, in column order.
QStringList cells(QWidget& w, int row) {
    QAbstractItemModel* rows = list(w)->model();
    QStringList texts;
    for (int c = 0; c < rows->columnCount(); ++c) texts << rows->index(row, c).data().toString();
    return texts;
}

// The captions beside the record boxes, top to bottom, check boxes by their own text.
QStringList boxCaptions(QWidget& w) {
    // Walks every QFormLayout under the "kayit" panel. A row with a label gives the label's text;
    // otherwise a check box in the field role, or in the spanning role when the field role is
    // empty, gives its own text. Rows with neither are skipped.
    QStringList captions;
    for (QFormLayout* form : panel(w, "kayit")->findChildren<QFormLayout*>())
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            // Assumes that every label item in these forms is a QLabel.
            if (label != nullptr)
                captions << qobject_cast<QLabel*>(label->widget())->text();
            else if (auto* check = qobject_cast<QCheckBox*>(
                         (field ? field : form->itemAt(row, QFormLayout::SpanningRole))->widget()))
                captions << check->text();
        }
    return captions;
}

// Selects the whole row through the selection model, and ClearAndSelect drops any earlier
// selection; no mouse event is sent.
void select(QWidget& w, int row) {
    CheckableListView* view = list(w);
    view->selectionModel()->select(view->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

// Drives the shared definition window with the table of each screen.
class TanimWindowTest : public QObject {
    Q_OBJECT

private:
    // init resets only the fake UI; the bed's folder is not cleared between tests.
    test::ScreenTestBed bed;

private slots:
    void init() { bed.ui = test::FakeUi(); }

    // Each data row gives an entry key, the window caption, the list panel title, the list headers
    // and the record captions. Record captions may differ from headers in order and spelling, for
    // example the two account codes swap places and "Firma adı" is lower case.
    void everyScreenShowsItsCaptions_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("listTitle");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("firma") << "firtanım"
                               << "Firma Tanımlaması"
                               << "Firma Listesi"
                               << QStringList{"Firma No",  "Firma Kodu",        "Firma Adı",       "Kasa Kodu",
                                              "Depo Kodu", "Satıcı Hesap Kodu", "Alıcı Hesap Kodu"}
                               << QStringList{"Firma No",  "Firma Kodu",       "Firma adı",        "Kasa Kodu",
                                              "Depo Kodu", "Alıcı Hesap Kodu", "Satıcı Hesap Kodu"};
        QTest::newRow("muh")
            << "muhkod11"
            << "Muhasebe Kodları Tanımı"
            << "Muhasebe Kodları  Listesi"
            << QStringList{"Kdv",      "Alış",      "Satış",         "Alış İade",      "Satış İade",
                           "Alış Kdv", "Satış Kdv", "Alış İade Kdv", "Satış İade Kdv", "İndirimler Muhasebe Kodu"}
            << QStringList{"İndirimler Muhasebe Kodu",
                           "Kdv Oranı",
                           "Alış",
                           "Satış",
                           "Alış İade",
                           "Satış İade",
                           "Alış Kdv",
                           "Satış Kdv",
                           "Alış İade Kdv",
                           "Satış İade Kdv"};
        QTest::newRow("odm") << "odmpl"
                             << "Ödeme Plan Kodu Tanımı"
                             << "Ödeme Planı  Listesi" << QStringList{"Ödeme Plan Kodu", "Açıklama"}
                             << QStringList{"Ödeme Plan Kodu:", "Açıklama:"};
        QTest::newRow("birim") << "brset"
                               << "Birim Setleri"
                               << "Birim Seti Listesi"
                               << QStringList{"Birim Seti kodu", "Açıklama", "Logo Birim Kodu", "Tex Birim Kodu"}
                               << QStringList{"Birim Seti Kodu:", "Açıklama:", "Logo Birim Kodu:", "Tex Birim Kodu:"};
        QTest::newRow("statu") << "ststatu1"
                               << "Stok Kartı Statü Kayıtları"
                               << "Stok Statu  Listesi" << QStringList{"Statu", "Durum"}
                               << QStringList{"Statu:", "Varsayılan"};
        QTest::newRow("per") << "prs"
                             << "Personel Kayıt"
                             << "Personel Listesi" << QStringList{"Logo Personel Kodu", "Sap Personel Kodu"}
                             << QStringList{"Logo Personel Kodu:", "Sap Personel Kodu:"};
        QTest::newRow("fatozkod") << "fozkod"
                                  << "Fatura Özel Kodları"
                                  << "Fatura Özel Kod Listesi" << QStringList{"Fatura Özel kodu"}
                                  << QStringList{"Fatura Özel Kodu:"};
        QTest::newRow("stokozkod") << "stozkod"
                                   << "Stok Özel Kodları"
                                   << "Stok Özel Kod Listesi" << QStringList{"Özel Kod", "Açıklama"}
                                   << QStringList{"Açıklama:", "Özel Kod:"};
    }

    void everyScreenShowsItsCaptions() {
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(QString, listTitle);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, boxes);
        // The entry is converted to UTF-8 before lookup because keys such as "firtanım" are not
        // ASCII.
        TanimWindow w(bed.context(), screenOf(entry.toUtf8().constData()));
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(panel(w, "liste")->title(), listTitle);
        QCOMPARE(::headers(w), headers);
        QCOMPARE(panel(w, "kayit")->title(), QStringLiteral("Kayıt"));
        QCOMPARE(boxCaptions(w), boxes);
        const QList<QPair<const char*, const char*>> buttons = {{"yeni", "Yeni"},     {"degistir", "Değiştir"},
                                                                {"sil", "Sil"},       {"kapat", "Kapat"},
                                                                {"kaydet", "Kaydet"}, {"iptal", "İptal"}};
        for (const auto& [name, text] : buttons) QCOMPARE(button(w, name)->text(), QString::fromUtf8(text));
        // The list panel shows when the screen opens.
        QVERIFY(!panel(w, "liste")->isHidden());
        QVERIFY(panel(w, "kayit")->isHidden());
        // The general VAT box exists only on the accounting-code screen.
        QCOMPARE(box(w, "genelkdv") != nullptr, entry == "muhkod11");
        QVERIFY(bed.ui.messages.empty());
    }

    // On the unit-set screen the record boxes sit in two titled frames, "Birim Seti" first; the
    // parent widget of each box shows which frame holds it.
    void theUnitSetBoxesSitInTwoFrames() {
        TanimWindow w(bed.context(), screenOf("brset"));
        QStringList frames;
        for (QGroupBox* frame : panel(w, "kayit")->findChildren<QGroupBox*>()) frames << frame->title();
        QCOMPARE(frames, QStringList({"Birim Seti", "Birim"}));
        QCOMPARE(box(w, "frno")->parentWidget()->property("title").toString(), QStringLiteral("Birim Seti"));
        QCOMPARE(box(w, "kaskod")->parentWidget()->property("title").toString(), QStringLiteral("Birim"));
    }

    // "Yeni" swaps the list panel for the record panel and focuses the first box; typed values,
    // including an apostrophe, are saved as one row and the record boxes are cleared.
    void aNewCompanyIsTypedIntoTheBoxesAndSaved() {
        TanimWindow w(bed.context(), screenOf("firtanım"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(button(w, "yeni"), Qt::LeftButton);
        QVERIFY(panel(w, "liste")->isHidden());
        QVERIFY(panel(w, "kayit")->isVisible());
        // QTRY_COMPARE retries because the focus change need not be complete when the click
        // returns.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(w, "frno")));
        const QList<QPair<const char*, const char*>> typed = {{"frno", "1"},    {"frkod", "F'01"}, {"firma", "Öz Tat"},
                                                              {"kaskod", "K1"}, {"dkod", "D1"},    {"alkod", "120"},
                                                              {"satkod", "320"}};
        for (const auto& [name, text] : typed) QTest::keyClicks(box(w, name), QString::fromUtf8(text));
        QTest::mouseClick(button(w, "kaydet"), Qt::LeftButton);

        QVERIFY(panel(w, "liste")->isVisible());
        QVERIFY(panel(w, "kayit")->isHidden());
        QCOMPARE(list(w)->model()->rowCount(), 1);
        // The list shows the seller code (320) before the buyer code (120), following the header
        // order, while the stored row keeps alkod 120 and satkod 320.
        QCOMPARE(cells(w, 0), QStringList({"1", "F'01", "Öz Tat", "K1", "D1", "320", "120"}));
        QCOMPARE(box(w, "firma")->text(), QString());
        std::vector<CompanyRow> rows;
        QVERIFY(readRows(bed.dir.folder(), rows));
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].alkod, std::string("120"));
        QCOMPARE(rows[0].satkod, std::string("320"));
    }

    // Two status rows are stored first, the first with flag "1" and the second with "0".
    void changeCopiesTheSelectedLineAndDeleteAsksFirst() {
        QVERIFY(insertRow(bed.dir.folder(), StatusRow{"", "Aktif", "1"}));
        QVERIFY(insertRow(bed.dir.folder(), StatusRow{"", "Pasif", "0"}));
        TanimWindow w(bed.context(), screenOf("ststatu1"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A stored flag of "1" shows as "Varsayılan" in the second column.
        QCOMPARE(cells(w, 0), QStringList({"Aktif", "Varsayılan"}));

        auto* isDefault = w.findChild<QCheckBox*>(QStringLiteral("var"));
        select(w, 0);
        // "Değiştir" copies the selected line into the boxes, and the check box follows the stored
        // flag.
        QTest::mouseClick(button(w, "degistir"), Qt::LeftButton);
        QCOMPARE(box(w, "statu")->text(), QStringLiteral("Aktif"));
        QVERIFY(isDefault->isChecked());
        // "İptal" leaves the record without saving, so the next selection starts from stored data.
        QTest::mouseClick(button(w, "iptal"), Qt::LeftButton);
        select(w, 1);
        QTest::mouseClick(button(w, "degistir"), Qt::LeftButton);
        QVERIFY(!isDefault->isChecked());
        isDefault->click();
        // Ticking the box and saving turns the second line's flag into "Varsayılan".
        QTest::mouseClick(button(w, "kaydet"), Qt::LeftButton);
        QCOMPARE(cells(w, 1), QStringList({"Pasif", "Varsayılan"}));

        select(w, 0);
        // The queued Yes answers the delete question; the question text itself is checked as the
        // last message.
        bed.ui.questionAnswers.push_back(MessageAnswer::Yes);
        QTest::mouseClick(button(w, "sil"), Qt::LeftButton);
        QCOMPARE(bed.ui.lastMessage().text, std::string("Kaydi Silmek İstediğinize Eminmisiniz ?"));
        QCOMPARE(list(w)->model()->rowCount(), 1);
        QCOMPARE(cells(w, 0), QStringList({"Pasif", "Varsayılan"}));
        // After deleting, focus goes back to the list.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list(w)));
    }

    // The general VAT box starts at "18", sits on the list panel and stores its text on every
    // keystroke: "2" after the first key, "20" after the second.
    void typingTheGeneralVatStoresEveryKeystroke() {
        TanimWindow w(bed.context(), screenOf("muhkod11"));
        QLineEdit* vat = box(w, "genelkdv");
        QCOMPARE(vat->text(), QStringLiteral("18"));
        QCOMPARE(vat->parentWidget(), static_cast<QWidget*>(panel(w, "liste")));
        vat->selectAll();
        QTest::keyClick(vat, Qt::Key_Delete);
        QTest::keyClick(vat, Qt::Key_2);
        std::string stored;
        QVERIFY(readGeneralVat(bed.dir.folder(), stored));
        QCOMPARE(stored, std::string("2"));
        QTest::keyClick(vat, Qt::Key_0);
        QVERIFY(readGeneralVat(bed.dir.folder(), stored));
        QCOMPARE(stored, std::string("20"));
    }

    void escapeClosesTheScreenAndTellsTheStockScreen() {
        std::vector<SettingsChange> told;
        ScreenContext context = bed.context();
        // The subscription is on the bed's settings, where the windows built from the copied
        // context announce their changes.
        auto listening = bed.settings.changes.subscribe([&](SettingsChange what) { told.push_back(what); });
        QPointer<TanimWindow> w = new TanimWindow(context, screenOf("stozkod"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(button(*w, "yeni"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(*w, "ozkod")));
        QTest::keyClicks(box(*w, "ozkod"), QStringLiteral("A01"));
        QTest::mouseClick(button(*w, "kaydet"), Qt::LeftButton);
        // Saving a special code announces nothing yet; the announcement comes only when the screen
        // closes.
        QVERIFY(told.empty());

        // Esc on the list closes the screen and announces StockSpecialCodes exactly once.
        QTest::keyClick(list(*w), Qt::Key_Escape);
        QCOMPARE(told, std::vector<SettingsChange>{SettingsChange::StockSpecialCodes});
        // QTRY_VERIFY waits until the window object is deleted.
        QTRY_VERIFY(w.isNull());  // the window goes with the screen

        // Opened again it shows what is stored; closed with "Kapat" without a change, it tells nobody.
        w = new TanimWindow(context, screenOf("stozkod"));
        w->show();
        // The reopened screen lists the saved code with an empty description.
        QCOMPARE(cells(*w, 0), QStringList({"A01", ""}));
        QTest::mouseClick(button(*w, "kapat"), Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        // Closing with "Kapat" after no change adds no announcement.
        QCOMPARE(told.size(), std::size_t(1));
    }

    // Opening the company screen through the main window makes it a modal dialog; the callback
    // reads its caption and modality and closes it with Esc.
    void theMainWindowOpensTheCompanyScreenModally() {
        ScreenRegistry screens;
        registerScreens(screens);
        MainWindow w(bed.context(), screens);
        w.show();
        QString title;
        bool modal = false;
        test::whenModalOpens([&](QWidget* dialog) {
            title = dialog->windowTitle();
            modal = dialog->isModal();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // openScreen returns after the dialog has closed, and once the window is gone the main
        // window no longer reports it as open.
        QPointer<QWidget> screen = w.openScreen("firtanım");
        QCOMPARE(title, QStringLiteral("Firma Tanımlaması"));
        QVERIFY(modal);
        QTRY_VERIFY(screen.isNull());
        QCOMPARE(w.openedScreen("firtanım"), nullptr);
    }
};

QTEST_MAIN(TanimWindowTest)
#include "tanim_window_test.moc"
