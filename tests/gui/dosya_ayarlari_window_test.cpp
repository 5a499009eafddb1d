// The window of the file-locations screen "Dosya Ayarları".

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <filesystem>

#include "gui/gui_support.h"
#include "settings/dosya_ayarlari_window.h"
#include "settings/settings_tables.h"

using namespace kavrel;

namespace {

// Finds a line edit by object name. Each folder box is named like the stored field it shows.
QLineEdit* box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromUtf8(name)); }
QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromUtf8(name)); }

}  // namespace

// Each test starts from the six folders that init stores. A save writes back both to the settings
// in the bed's folder and to bed.settings.
class DosyaAyarlariWindowTest : public QObject {
    Q_OBJECT

private:
    test::ScreenTestBed bed;

private slots:
    void init() {
        bed.ui = test::FakeUi();
        // The six values are stored in the order the screen shows them: the three text folders,
        // then the three XML ones. The tests expect the values exactly as written here.
        QVERIFY(updateFileLocations(bed.dir.folder(), {"/ec", "/es", "/ef", "/xc", "/xs", "/xf"}));
    }

    void showsItsCaptionsAndTheStoredFolders() {
        DosyaAyarlariWindow w(bed.context());
        QCOMPARE(w.windowTitle(), QStringLiteral("Dosya Ayarları"));
        const QList<QGroupBox*> groups = w.findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 2);
        // Each group is checked row by row through its QGridLayout. Column 0 holds the caption,
        // column 1 the box named like the stored value, and column 2 its browse button, named with
        // "Gozat" appended.
        const QList<QPair<QString, QStringList>> expected = {{"Text Dosya Konumu", {"ec", "es", "ef"}},
                                                             {"Logo Xml Dosyaları Konumu", {"xc", "xs", "xf"}}};
        for (int g = 0; g < 2; ++g) {
            QCOMPARE(groups[g]->title(), expected[g].first);
            auto* grid = qobject_cast<QGridLayout*>(groups[g]->layout());
            for (int row = 0; row < 3; ++row) {
                const QString name = expected[g].second[row];
                QCOMPARE(qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text(),
                         QStringList({"Cari:", "Stok:", "Fatura:"})[row]);
                QCOMPARE(grid->itemAtPosition(row, 1)->widget()->objectName(), name);
                QCOMPARE(grid->itemAtPosition(row, 2)->widget()->objectName(), name + "Gozat");
                // The box shows the stored folder, which init wrote as "/" followed by the box's
                // name.
                QCOMPARE(box(w, name.toUtf8().constData())->text(), "/" + name);
            }
        }
        QCOMPARE(button(w, "kaydet")->text(), QStringLiteral("Kaydet"));
        QCOMPARE(button(w, "kapat")->text(), QStringLiteral("Kapat"));
        QVERIFY(bed.ui.messages.empty());
    }

    void typedAndBrowsedFoldersAreSavedAndTheScreenCloses() {
        ScreenContext context = bed.context();
        // A QPointer lets the test see the window destroyed once a successful save closes it.
        QPointer<DosyaAyarlariWindow> w = new DosyaAyarlariWindow(context);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        box(*w, "xf")->clear();
        // The box is cleared and then typed into with key clicks, so the window's edit handling
        // runs as it would for a user.
        QTest::keyClicks(box(*w, "xf"), QStringLiteral("/fatura xml"));
        // The browse dialog's answer is a file path, and it goes into the box as given. The dialog
        // opens in the box's current value, "/ec".
        bed.ui.fileAnswers.push_back(std::string("/veri/cari.txt"));
        QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("ecGozat")), Qt::LeftButton);
        QCOMPARE(bed.ui.dialogs.back().request.filter, std::string("txt Dosyaları (txt)|*.txt"));
        QCOMPARE(bed.ui.dialogs.back().request.initialFolder, std::string("/ec"));
        QCOMPARE(box(*w, "ec")->text(), QStringLiteral("/veri/cari.txt"));

        QTest::mouseClick(button(*w, "kaydet"), Qt::LeftButton);
        QTRY_VERIFY(w.isNull());  // saved, the screen closes
        DosyaKonumlari stored;
        QVERIFY(readFileLocations(bed.dir.folder(), stored));
        QCOMPARE(stored.ec, std::string("/veri/cari.txt"));
        QCOMPARE(stored.xf, std::string("/fatura xml"));
        // The running program's settings take the saved values too, not only the stored file.
        QCOMPARE(bed.settings.locations.ec, std::string("/veri/cari.txt"));
        QCOMPARE(bed.settings.locations.xf, std::string("/fatura xml"));
    }

    void aSaveThatFailsKeepsTheScreenOpen() {
        ScreenContext context = bed.context();
        DosyaAyarlariWindow w(context);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Appends "2" to "/xc". When the save fails, the typed text must still be in the box.
        QTest::keyClicks(box(w, "xc"), QStringLiteral("2"));
        std::filesystem::remove(bed.dir.file("data.dbs"));
        // data.dbs in the bed's folder is replaced with 300 bytes of 'x' before the save. The
        // screen must then stay open and show a warning titled "Dikkat".
        bed.dir.write("data.dbs", std::string(300, 'x'));
        QTest::mouseClick(button(w, "kaydet"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(box(w, "xc")->text(), QStringLiteral("/xc2"));
        QCOMPARE(bed.ui.lastMessage().title, std::string("Dikkat"));
        std::filesystem::remove(bed.dir.file("data.dbs"));  // the next test starts from a sound folder
    }

    void escapeClosesWithoutSaving() {
        ScreenContext context = bed.context();
        QPointer<DosyaAyarlariWindow> w = new DosyaAyarlariWindow(context);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::keyClicks(box(*w, "es"), QStringLiteral("/baska"));
        // Escape closes the screen straight away. Neither the stored file nor bed.settings takes
        // the text typed before it.
        QTest::keyClick(box(*w, "es"), Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
        DosyaKonumlari stored;
        QVERIFY(readFileLocations(bed.dir.folder(), stored));
        QCOMPARE(stored.es, std::string("/es"));
        QCOMPARE(bed.settings.locations.es, std::string("/es"));  // as the program read it at the start

        // Opened again, it shows what is stored.
        w = new DosyaAyarlariWindow(context);
        QCOMPARE(box(*w, "es")->text(), QStringLiteral("/es"));
        // The reopened window was never shown and has no parent, so the test deletes it itself.
        delete w;
    }
};

QTEST_MAIN(DosyaAyarlariWindowTest)
#include "dosya_ayarlari_window_test.moc"
