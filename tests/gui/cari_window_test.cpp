// The card screen's window over its model, with scripted dialogs.

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "gui/gui_support.h"
#include "testsupport/files.h"
#include "transfer/cards/cari_window.h"
#include "ui/checkable_list_view.h"

using namespace kavrel;

class CariWindowTest : public QObject {
    Q_OBJECT

private:
    test::ScreenTestBed bed;

    static QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }
    static QAbstractItemModel* rows(QWidget& w) { return w.findChild<CheckableListView*>(QStringLiteral("l1"))->model(); }
    static QString rowCountPanel(QWidget& w) { return w.findChild<QLabel*>(QStringLiteral("rowCount"))->text(); }

    void readFixture(CariWindow& w) {
        bed.ui.fileAnswers.push_back(test::fixture("cards/musteri.txt"));
        QTest::mouseClick(button(w, "chameleonButton5"), Qt::LeftButton);
    }

private slots:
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

        const QStringList headers = {"Cari Kodu", "Ünvanı", "Data Referans", "Çalışma Dönemi", "Vergi Dairesi",
                                     "Vergi No", "Lisans Numarası", "İşyeri Tipi", "Grup", "Sınıf", "Durum",
                                     "Çeşit", "Şehir", "İlçe", "Fiyat Listesi Tipi", "Ödeme Şekli", "Vade Şekli"};
        QAbstractItemModel* model = rows(w);
        QCOMPARE(model->columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c) QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers[c]);

        QStringList panels;
        for (auto* label : w.findChild<QStatusBar*>()->findChildren<QLabel*>()) panels << label->text();
        QCOMPARE(panels, QStringList({"Cari Kart Sayısı:", ""}));
    }

    void readsTheFileChosenInTheDialogIntoTheList() {
        CariWindow w(bed.context());
        readFixture(w);

        QCOMPARE(bed.ui.dialogs.size(), std::size_t{1});
        const FileDialogRequest& open = bed.ui.dialogs[0].request;
        QCOMPARE(open.title, std::string("Cari Dosyası Seçin"));
        QCOMPARE(open.filter, std::string("Text Dosyaları (txt)|*.txt"));
        QCOMPARE(open.initialFolder, bed.dir.file("txt"));

        QAbstractItemModel* model = rows(w);
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("12000345"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("ACME GIDA  TEKEL VE TİC."));
        QCOMPARE(model->index(3, 1).data().toString(), QStringLiteral("ÖZTÜRK ŞEKERCİLİK LTD. ŞTİ."));
        QCOMPARE(model->index(5, 1).data().toString(), QStringLiteral("MEHMET’İN BAKKALI € saat"));
        QCOMPARE(rowCountPanel(w), QStringLiteral("6"));
        QVERIFY(bed.ui.messages.empty());
    }

    void savesTheListWhereTheSaveDialogSays() {
        CariWindow w(bed.context());
        readFixture(w);
        bed.ui.fileAnswers.push_back(bed.dir.file("cari"));
        QTest::mouseClick(button(w, "chameleonButton1"), Qt::LeftButton);

        const auto& save = bed.ui.dialogs.back();
        QVERIFY(save.save);
        QCOMPARE(save.request.title, std::string("Cari Xml Dosyası Kaydet"));
        QCOMPARE(save.request.filter, std::string("Xml Dosyaları (xml)|*.xml"));
        QCOMPARE(save.request.initialFolder, bed.dir.file("logo xml"));
        QCOMPARE(save.request.proposedName, std::string("musteri.txt"));

        const std::string expected = test::readBytes(test::fixture("cards/musteri-expected.xml"));
        const std::string actual = test::readBytes(bed.dir.file("cari.xml"));
        QVERIFY2(expected == actual, test::firstDifference(expected, actual).c_str());
        QCOMPARE(test::readBytes(bed.dir.file("carikontrol.vyk")),
                 test::readBytes(test::fixture("cards/carikontrol-expected.vyk")));
        QCOMPARE(bed.ui.lastMessage().text, std::string("Xml Dönüşümü Tamamlandı..."));
        QCOMPARE(bed.ui.lastMessage().title, std::string("Tamam"));
    }

    void updateOnAnEmptyListShowsTheModelsMessage() {
        CariWindow w(bed.context());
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
        test::whenModalOpens([&](QWidget* dialog) {
            screen = dialog->objectName();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("chameleonButton8")), Qt::LeftButton);
        });
        QTest::mouseClick(button(w, "chameleonButton3"), Qt::LeftButton);
        QCOMPARE(screen, QStringLiteral("sqlbaglanti"));
        QVERIFY(bed.ui.messages.empty());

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
        const std::string other = bed.dir.write("iki.txt", "0100000001Birinci\r\n");
        bed.ui.fileAnswers.push_back(other);
        QTest::mouseClick(button(w, "chameleonButton5"), Qt::LeftButton);
        QCOMPARE(rows(w)->rowCount(), 1);
        QCOMPARE(rows(w)->index(0, 1).data().toString(), QStringLiteral("Birinci"));
        QCOMPARE(rowCountPanel(w), QStringLiteral("1"));
    }

    void escapeAndTheCloseButtonCloseTheChildWindow() {
        QMdiArea area;
        area.resize(1000, 700);
        area.show();
        for (const bool byEscape : {true, false}) {
            auto* screen = new CariWindow(bed.context());
            QPointer<QMdiSubWindow> child = area.addSubWindow(screen);
            child->setAttribute(Qt::WA_DeleteOnClose);
            child->show();
            QVERIFY(QTest::qWaitForWindowExposed(&area));
            if (byEscape) {
                QWidget* list = screen->findChild<CheckableListView*>(QStringLiteral("l1"));
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Escape);
            } else {
                QTest::mouseClick(screen->findChild<QWidget*>(QStringLiteral("chameleonButton4")), Qt::LeftButton);
            }
            QTRY_VERIFY(child.isNull());
        }
    }
};

QTEST_MAIN(CariWindowTest)
#include "cari_window_test.moc"
