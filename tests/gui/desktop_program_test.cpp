// The desktop program as a process: its program folder from the command line,
// and one copy per folder. A second copy, started while one runs, ends at
// once and silently; a copy that was killed does not keep the next from starting.

#include <QLockFile>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "app/single_instance.h"
#include "testsupport/temp_folder.h"

using namespace kavrel;

namespace {

// Path of the lock file inside the program folder, under the name SingleInstance uses. The tests
// look at the same file the program holds.
QString lockPath(const test::TempFolder& dir) { return QString::fromStdString(dir.file(SingleInstance::kLockName)); }

// Starts the desktop executable, whose path KAVREL_DESKTOP gives, with "--dir" pointing at the
// folder. It returns without waiting for the process to start.
std::unique_ptr<QProcess> startProgram(const test::TempFolder& dir) {
    auto program = std::make_unique<QProcess>();
    program->setProgram(QStringLiteral(KAVREL_DESKTOP));
    program->setArguments({QStringLiteral("--dir"), QString::fromStdString(dir.path())});
    program->start();
    return program;
}

// Whether the program folder's lock names this process as its holder.
bool holdsTheLock(const test::TempFolder& dir, const QProcess& program) {
    qint64 pid = 0;
    QString host, app;
    // getLockInfo fails while the lock file does not exist yet, so callers poll this until the
    // started process has written its own pid there.
    return QLockFile(lockPath(dir)).getLockInfo(&pid, &host, &app) && pid == program.processId();
}

// Asks the program to end and kills it if it has not ended within five seconds. It then waits
// again, so the process is gone before the test's folder is removed.
void stop(QProcess& program) {
    program.terminate();
    if (!program.waitForFinished(5000)) program.kill();
    program.waitForFinished(5000);
}

}  // namespace

class DesktopProgramTest : public QObject {
    Q_OBJECT

private slots:
    void aProgramFolderThatDoesNotExistIsRefused() {
        test::TempFolder dir;
        QProcess program;
        program.start(QStringLiteral(KAVREL_DESKTOP),
                      {QStringLiteral("--dir"), QString::fromStdString(dir.file("yok"))});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains(QByteArray::fromStdString(dir.file("yok"))));
        QVERIFY(!QFile::exists(QString::fromStdString(dir.file("yok"))));
    }

    void aSecondCopyEndsAtOnceWithoutAWord() {
        test::TempFolder dir;
        auto first = startProgram(dir);
        QVERIFY(first->waitForStarted());
        // The second copy starts only after the first has written its pid into the lock. Otherwise
        // the two could both try for the lock at the same time.
        QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(dir, *first), 10000);

        auto second = startProgram(dir);
        // The second copy must end on its own with code 0 and nothing on standard output. The
        // first copy keeps running and still holds the lock.
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(second->readAllStandardOutput(), QByteArray());

        QCOMPARE(first->state(), QProcess::Running);
        QVERIFY(holdsTheLock(dir, *first));
        stop(*first);
    }

    void aKilledCopysLockDoesNotBlockTheNextStart() {
        test::TempFolder dir;
        auto crashed = startProgram(dir);
        QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(dir, *crashed), 10000);
        // kill ends the process without letting it remove its lock, so the file is left behind.
        // The next start has to take over a lock whose holder is gone.
        crashed->kill();
        QVERIFY(crashed->waitForFinished(5000));
        QVERIFY(QFile::exists(lockPath(dir)));

        auto next = startProgram(dir);
        QTRY_VERIFY_WITH_TIMEOUT(holdsTheLock(dir, *next), 10000);
        QCOMPARE(next->state(), QProcess::Running);
        stop(*next);
    }

    void copiesOnDifferentFoldersRunSideBySide() {
        test::TempFolder one, two;
        // SingleInstance objects inside this process. Each takes its own folder's lock, and a
        // third object on the first folder finds that lock taken.
        const SingleInstance first(QString::fromStdString(one.path()));
        const SingleInstance other(QString::fromStdString(two.path()));
        QVERIFY(!first.anotherIsRunning());
        QVERIFY(!other.anotherIsRunning());
        const SingleInstance again(QString::fromStdString(one.path()));
        QVERIFY(again.anotherIsRunning());
    }

    void aRunningCopyKeepsItsLockHoweverOld() {
        test::TempFolder dir;
        const SingleInstance first(QString::fromStdString(dir.path()));
        QFile lock(lockPath(dir));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // The lock's modification time is set two days back. A lock whose holder still runs must
        // count as taken, however old it is.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        lock.close();
        QVERIFY(SingleInstance(QString::fromStdString(dir.path())).anotherIsRunning());
    }
};

QTEST_GUILESS_MAIN(DesktopProgramTest)
#include "desktop_program_test.moc"
