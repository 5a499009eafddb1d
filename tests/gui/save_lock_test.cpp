// The desktop program and the batch tool take one and the same save lock of
// a program folder: while either saves, the other waits and then refuses,
// naming the holder, and writes nothing.

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <unistd.h>

#include "common/save_lock.h"
#include "gui/gui_support.h"
#include "testsupport/files.h"
#include "transfer/vouchers/cari_fis_window.h"

using namespace kavrel;

namespace {

// Looks a push button up by object name; null if the widget has none.
QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }

// Runs something once while the screen's save drives its progress bar,
// that is while the save holds the lock.
class UiDuringSave : public test::FakeUi {
public:
    // duringSave runs at the first positive progress value, when the save has started writing.
    std::function<void()> duringSave;
    void progressValue(long long value) override {
        FakeUi::progressValue(value);
        // std::exchange clears the callback before calling it, so later progress ticks of the same
        // save never run it again.
        if (value > 0 && duringSave) std::exchange(duringSave, nullptr)();
    }
};

// Wraps each argument in single quotes so paths with spaces survive runCli's command line.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

// Each case pits one live save against the other program, then checks the refusal text, the
// missing output file and the counter in kasacariislemno.vyk.
class SaveLockTest : public QObject {
    Q_OBJECT

private:
    // init replaces it, so lock files and counters never carry over between cases.
    std::unique_ptr<test::TempFolder> folder;  // a fresh one for every test
    test::FixedClock clock;
    ProgramSettings settings;
    UiDuringSave ui;

    // As the desktop program starts: the program settings read from the folder.
    ScreenContext context() {
        (void)loadProgramSettings(dir().folder(), settings);
        // The load status is ignored; the screen gets the settings as far as they were read.
        return {clock, dir().folder(), settings, test::forwardingTo(ui)};
    }
    test::TempFolder& dir() { return *folder; }

    // The sheet box is cleared by selectAll and typed over, the xlsx fixture is queued for buton1,
    // and Check1 is clicked once the rows are in.
    void readAndTickAll(CariFisWindow& w) {
        QLineEdit* sheet = w.findChild<QLineEdit*>(QStringLiteral("Text1"));
        sheet->selectAll();
        QTest::keyClicks(sheet, QStringLiteral("Tahsilat"));
        ui.fileAnswers.push_back(test::fixture("vouchers/tahsilat.xlsx"));
        QTest::mouseClick(button(w, "buton1"), Qt::LeftButton);
        w.findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    }

    // The output name has no extension; the save writes masaustu.xml, as the checks below show.
    void save(CariFisWindow& w, const std::string& output) {
        ui.fileAnswers.push_back(dir().file(output));
        QTest::mouseClick(button(w, "lvButtons_H4"), Qt::LeftButton);
    }

    // The batch tool's exit status comes back as text, with its error output in err.
    std::string cliSave(const std::string& output, std::string& err) {
        std::string out;
        const int status = test::runCli("--dir " + quoted(dir().path()) + " collections " +
                                            quoted(test::fixture("vouchers/tahsilat.xls")) + " --sheet Tahsilat -o " +
                                            quoted(dir().file(output)),
                                        out, err);
        return std::to_string(status);
    }

private slots:
    // The holder is set before every case, because the lock text names the holder kind and
    // process.
    void init() {
        // As the desktop program's main() does.
        setLockHolder(LockHolder::DesktopProgram);
        folder = std::make_unique<test::TempFolder>();
        dir().write("kasa.vyk", "K01\r\n");
        // The voucher counter starts at 41, with its spaces and CRLF kept, so the byte checks
        // below can compare the whole file.
        dir().write("kasacariislemno.vyk", " 41 \r\n");
        ui.messages.clear();
    }

    // The batch tool runs inside the desktop save, at its first progress tick, while the lock is
    // taken by this process.
    void whileTheDesktopProgramSavesTheBatchToolWritesNothing() {
        CariFisWindow w(context());
        readAndTickAll(w);
        std::string status, err;
        ui.duringSave = [&] { status = cliSave("cli.xml", err); };
        save(w, "masaustu");

        // Exit status 1 is the batch tool's refusal while the lock is held.
        QCOMPARE(status, std::string("1"));
        const std::string holder = "masaüstü programı, süreç " + std::to_string(::getpid());
        QVERIFY2(err.find(holder) != std::string::npos, err.c_str());
        QVERIFY(!QFile::exists(QString::fromStdString(dir().file("cli.xml"))));
        QVERIFY(QFile::exists(QString::fromStdString(dir().file("masaustu.xml"))));
        // The desktop save moved the counter from 41 to 44, and the batch tool alone wrote
        // nothing.
        QCOMPARE(test::readBytes(dir().file("kasacariislemno.vyk")), std::string(" 44 \r\n"));

        // Once the save is done the batch tool numbers on after it.
        QCOMPARE(cliSave("cli.xml", err), std::string("0"));
        // Run after the lock is released, the batch tool starts at 45, the number after the
        // desktop save's 44.
        QVERIFY(test::readBytes(dir().file("cli.xml")).find("NT000045") != std::string::npos);
    }

    // With KAVREL_FAULT set to pause:lock the batch tool is left holding the lock; the desktop
    // save is tried only once the lock file names its process id.
    void whileTheBatchToolSavesTheDesktopProgramWritesNothing() {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KAVREL_FAULT"), QStringLiteral("pause:lock"));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KAVREL_CLI),
                  {QStringLiteral("--dir"), QString::fromStdString(dir().path()), QStringLiteral("collections"),
                   QString::fromStdString(test::fixture("vouchers/tahsilat.xls")), QStringLiteral("--sheet"),
                   QStringLiteral("Tahsilat"), QStringLiteral("-o"), QString::fromStdString(dir().file("cli.xml"))});
        QVERIFY(cli.waitForStarted());
        const QString lockFile = QString::fromStdString(dir().file(kSaveLockFile));
        // Reads the lock file as text, or gives an empty string while the file cannot be opened.
        const auto lockNames = [&] {
            QFile f(lockFile);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        // Polls for up to ten seconds, since the child process needs time to start and take the
        // lock.
        QTRY_VERIFY_WITH_TIMEOUT(lockNames().contains(QString::number(cli.processId())), 10000);

        CariFisWindow w(context());
        readAndTickAll(w);
        save(w, "masaustu");
        // The refusal names the batch tool and its process id, and the save leaves the counter at
        // 41.
        const std::string holder = "toplu işlem aracı (kavrel-cli), süreç " + std::to_string(cli.processId());
        QVERIFY2(ui.lastMessage().text.find(holder) != std::string::npos, ui.lastMessage().text.c_str());
        QCOMPARE(ui.lastMessage().title, std::string("Dikkat"));
        QVERIFY(!QFile::exists(QString::fromStdString(dir().file("masaustu.xml"))));
        QCOMPARE(test::readBytes(dir().file("kasacariislemno.vyk")), std::string(" 41 \r\n"));

        // The lock of a killed run does not hold anybody up.
        cli.kill();
        // The kill is waited on for up to five seconds so the next save finds the holder gone.
        QVERIFY(cli.waitForFinished(5000));
        // The same window saves again; the lock of the dead process is passed over and the save
        // reports "Tamam".
        save(w, "masaustu");
        QCOMPARE(ui.lastMessage().title, std::string("Tamam"));
        QVERIFY(QFile::exists(QString::fromStdString(dir().file("masaustu.xml"))));
    }
};

QTEST_MAIN(SaveLockTest)
#include "save_lock_test.moc"
