// The desktop program started on a copy of the samples' program folder, as
// the README tells: its child screens open with the sample settings and read
// the sample files.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "app/main_window.h"
#include "app/screen_registry.h"
#include "gui/gui_support.h"
#include "ui/checkable_list_view.h"

using namespace kavrel;

namespace {

// KAVREL_SOURCE_DIR comes from the build, so the samples are read from the source tree and never
// copied whole.
const std::string kSamples = std::string(KAVREL_SOURCE_DIR) + "/samples";

// Only regular files directly in samples/program are copied, and names starting with '.' are
// skipped; copy_file with default options throws if the target already exists, so the folder is
// copied once per run.
void copySamplesProgram(const test::TempFolder& target) {
    for (const auto& entry : std::filesystem::directory_iterator(kSamples + "/program"))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("."))
            std::filesystem::copy_file(entry.path(), std::filesystem::path(target.path()) / entry.path().filename());
}

// Every screen registerScreens knows about, as the program's menu offers them.
ScreenRegistry programScreens() {
    ScreenRegistry screens;
    registerScreens(screens);
    return screens;
}

// Reads the display text of one cell of the screen's list named "l1"; the list is assumed to
// exist.
QString cell(QWidget* screen, int row, int column) {
    const QAbstractItemModel* rows = screen->findChild<CheckableListView*>(QStringLiteral("l1"))->model();
    return rows->index(row, column).data().toString();
}

}  // namespace

// One copied program folder and one test bed serve every case; the settings are loaded once, and
// only the fake Ui is reset between cases and data rows.
class SamplesDesktopTest : public QObject {
    Q_OBJECT

private:
    test::ScreenTestBed bed;
    test::TempFolder program;

    // Opens the screen of a menu entry in a main window on the samples' settings.
    QWidget* open(MainWindow& w, const char* entry) {
        // The menu action's object name is the entry itself; triggering it opens the screen, which
        // the window then hands back by the same name.
        w.findChild<QAction*>(QString::fromUtf8(entry))->trigger();
        return w.openedScreen(entry);
    }

    void read(QWidget* screen, const char* openButton, const char* sample) {
        // The answer is queued before the click because the screen asks the fake Ui for a file
        // while the click is being handled.
        bed.ui.fileAnswers.push_back(kSamples + "/" + sample);
        QTest::mouseClick(screen->findChild<QPushButton*>(QString::fromLatin1(openButton)), Qt::LeftButton);
    }

    // The context of the program started over the samples' program folder.
    ScreenContext startedOnSamples() { return {bed.clock, program.folder(), bed.settings, test::forwardingTo(bed.ui)}; }

private slots:
    // The sample program folder is copied before the settings are loaded from it; a failing status
    // stops the whole run with its message.
    void initTestCase() {
        copySamplesProgram(program);
        // The program reads its settings once at start; the samples' must read cleanly.
        const Status loaded = loadProgramSettings(program.folder(), bed.settings);
        QVERIFY2(loaded.isOk(), loaded.message().c_str());
    }
    // A fresh FakeUi drops earlier messages and unused file answers; bed.settings stays as loaded
    // in initTestCase.
    void init() { bed.ui = test::FakeUi(); }

    void childScreensReadTheirSamples_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("openButton");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("firstRowCell");
        // The customer sample is the UTF-8 text file; column 1 of its first row carries the full
        // title with Turkish letters.
        QTest::newRow("customer cards") << "crtrans"
                                        << "chameleonButton5"
                                        << "musteri-utf8.txt" << 8 << 1 << "ÖZTÜRK GIDA  TEKEL VE TİC. LTD. ŞTİ.";
        QTest::newRow("material cards") << "stkkart"
                                        << "chameleonButton5"
                                        << "stok.txt" << 8 << 2 << "ÇİKOLATALI GOFRET 40 GR";
        // The cash-register code comes from kasa.vyk, the sheet from exelsayfano.vyk.
        QTest::newRow("collections") << "crtfisrans"
                                     << "buton1"
                                     << "tahsilat.xlsx" << 6 << 7 << "K01";
    }

    void childScreensReadTheirSamples() {
        QFETCH(QString, entry);
        QFETCH(QString, openButton);
        QFETCH(QString, sample);
        QFETCH(int, rows);
        QFETCH(int, column);
        QFETCH(QString, firstRowCell);
        // Each row gets its own main window, so a screen opened by an earlier row never remains
        // open.
        MainWindow w(startedOnSamples(), programScreens());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* screen = open(w, entry.toUtf8().constData());
        QVERIFY(screen != nullptr);
        read(screen, openButton.toLatin1().constData(), sample.toUtf8().constData());
        QCOMPARE(screen->findChild<CheckableListView*>(QStringLiteral("l1"))->model()->rowCount(), rows);
        QCOMPARE(cell(screen, 0, column), firstRowCell);
        // An empty message list means the read raised neither a warning nor an error.
        QVERIFY(bed.ui.messages.empty());
    }

    void screensShowTheSampleSettings() {
        MainWindow w(startedOnSamples(), programScreens());
        w.show();
        QWidget* stock = open(w, "stkkart");
        QVERIFY(stock != nullptr);
        auto* codes = stock->findChild<QComboBox*>(QStringLiteral("ozelKod1"));
        QStringList entries;
        for (int i = 0; i < codes->count(); ++i) entries << codes->itemText(i);
        // The first entry is empty; the five codes below it come from the sample settings, in that
        // order.
        QCOMPARE(entries, QStringList({"", "A01- Koli", "A02- Paket", "B01- Palet", "Ç01- Şişe", "D01- Kutu"}));

        QWidget* collections = open(w, "crtfisrans");
        QVERIFY(collections != nullptr);
        // The sheet box of the collections screen starts with the sheet name from the sample
        // settings.
        QCOMPARE(collections->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("Tahsilat"));
        QVERIFY(bed.ui.messages.empty());
    }
};

QTEST_MAIN(SamplesDesktopTest)
#include "samples_desktop_test.moc"
