// kavrel: the desktop program.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>
#include <optional>

#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/turkish_texts.h"
#include "common/clock.h"
#include "common/save_lock.h"
#include "ui/caption_room.h"
#include "ui/screen_context.h"

namespace {

constexpr int kExitUsage = 2;

// What the command line asks for: a folder to run on, or an exit status.
struct Startup {
    std::optional<kavrel::ProgramFolder> folder;
    int exitStatus = 0;
};

// The program folder is the executable's folder, or the one named by --dir
// (for a second set of settings, and for tests that must not touch the real one).
Startup readCommandLine(const QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kavrel: dağıtıcı dosyalarını Logo XML aktarım dosyalarına çevirir."));
    const QCommandLineOption dir(QStringLiteral("dir"),
                                 QStringLiteral("Durum dosyalarının ve ayar veritabanlarının klasörü "
                                                "(varsayılan: programın klasörü)."),
                                 QStringLiteral("KLASÖR"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Bu yardımı gösterir."));
    parser.addOption(dir);
    parser.addOption(help);
    if (!parser.parse(app.arguments()) || !parser.positionalArguments().isEmpty()) {
        std::fprintf(
            stderr, "%s\n\n%s",
            qUtf8Printable(parser.errorText().isEmpty() ? QStringLiteral("fazla argüman") : parser.errorText()),
            qUtf8Printable(parser.helpText()));
        return {std::nullopt, kExitUsage};
    }
    if (parser.isSet(help)) {
        std::printf("%s", qUtf8Printable(parser.helpText()));
        return {std::nullopt, 0};
    }
    if (!parser.isSet(dir)) return {kavrel::ProgramFolder::ofExecutable()};
    const QString folder = parser.value(dir);
    if (!QDir(folder).exists()) {
        std::fprintf(stderr, "Program klasörü bulunamadı: %s\n", qUtf8Printable(folder));
        return {std::nullopt, kExitUsage};
    }
    return {kavrel::ProgramFolder(QDir(folder).absolutePath().toStdString())};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavrel"));
    const Startup startup = readCommandLine(app);
    if (!startup.folder) return startup.exitStatus;
    const kavrel::ProgramFolder& folder = *startup.folder;

    // Created after the application, so the lock names this program and a
    // crashed copy's lock can be told apart from a running one.
    const kavrel::SingleInstance instance(QString::fromStdString(folder.root()));
    if (instance.anotherIsRunning()) return 0;
    // The single-instance lock only keeps a second desktop program away; the
    // counters are guarded by the folder's save lock, which the batch tool
    // takes too and which a run waiting for it names as this program's.
    kavrel::setLockHolder(kavrel::LockHolder::DesktopProgram);

    kavrel::useTurkishQtTexts(app);
    kavrel::useCaptionRoomStyle();
    kavrel::SystemClock clock;
    kavrel::ProgramSettings settings;
    kavrel::ScreenRegistry screens;
    kavrel::registerScreens(screens);
    kavrel::MainWindow window({clock, folder, settings, kavrel::qtUiFactory()}, std::move(screens));
    window.show();
    window.readProgramSettings();
    return QApplication::exec();
}
