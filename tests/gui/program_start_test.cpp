// The desktop program reads its settings once at the start and hands them to
// the screens it opens.

#include <QPushButton>
#include <QtTest>

#include "app/main_window.h"
#include "gui/gui_support.h"
#include "settings/settings_tables.h"
#include "testsupport/files.h"

using namespace kavrel;

namespace {

// The desktop program over a program folder, as main() starts it.
struct StartedProgram {
    explicit StartedProgram(const test::TempFolder& dir) : window(context(dir), screens()) {
        window.readProgramSettings();
    }

    ScreenContext context(const test::TempFolder& dir) {
        return {clock, dir.folder(), settings, test::forwardingTo(ui)};
    }
    static ScreenRegistry screens() {
        ScreenRegistry registry;
        registerScreens(registry);
        return registry;
    }

    test::FixedClock clock;
    test::FakeUi ui;
    ProgramSettings settings;
    MainWindow window;
};

// Reads the customer list on the card screen and asks to save it; the
// requests of the open and the save dialog.
std::pair<FileDialogRequest, FileDialogRequest> cardScreenDialogs(StartedProgram& program,
                                                                  const test::TempFolder& dir) {
    QWidget* screen = program.window.openScreen("crtrans");
    if (screen == nullptr) return {};
    program.ui.fileAnswers.push_back(test::fixture("cards/musteri.txt"));
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("chameleonButton5")), Qt::LeftButton);
    program.ui.fileAnswers.push_back(dir.file("cari.xml"));
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("chameleonButton1")), Qt::LeftButton);
    if (program.ui.dialogs.size() < 2) return {};
    return {program.ui.dialogs[0].request, program.ui.dialogs[1].request};
}

}  // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void theFoldersOfDataDbsReachTheCardScreen() {
        test::TempFolder dir;
        QVERIFY(updateFileLocations(
            dir.folder(), {"/gelen/cari", "/gelen/stok", "/gelen/fatura", "/xml/cari", "/xml/stok", "/xml/fatura"}));
        StartedProgram program(dir);
        QVERIFY(program.ui.messages.empty());
        QCOMPARE(program.settings.locations.ec, std::string("/gelen/cari"));

        const auto [open, save] = cardScreenDialogs(program, dir);
        // The open dialog starts in the customer source folder; the save
        // dialog in the invoice XML folder once xc is set.
        QCOMPARE(open.initialFolder, std::string("/gelen/cari"));
        QCOMPARE(save.title, std::string("Cari Xml Dosyası Kaydet"));
        QCOMPARE(save.initialFolder, std::string("/xml/fatura"));
        QVERIFY(QFile::exists(QString::fromStdString(dir.file("cari.xml"))));
    }

    void unreadableSettingsAreShownOnceAndTheProgramGoesOn() {
        test::TempFolder dir;
        dir.write("data.dbs", std::string(300, 'x'));
        StartedProgram program(dir);
        QCOMPARE(program.ui.messages.size(), std::size_t{1});
        const auto& shown = program.ui.lastMessage();
        QCOMPARE(shown.title, std::string("Dikkat"));
        QCOMPARE(shown.icon, MessageIcon::Error);
        QVERIFY2(shown.text.find(dir.file("data.dbs")) != std::string::npos, shown.text.c_str());

        const auto [open, save] = cardScreenDialogs(program, dir);
        QCOMPARE(open.initialFolder, dir.file("txt"));
        QCOMPARE(save.initialFolder, dir.file("logo xml"));
        QCOMPARE(program.ui.messages.size(), std::size_t{2});  // the card screen's "Tamam" only
    }
};

QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
