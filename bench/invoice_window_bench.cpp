// How the invoice screen's window copes with a long distributor file: the
// time to read it through "Fatura Oku" until the list is painted, to page
// through the whole list, to tick every row through the selection pop-up and
// to tick single rows by their check boxes.
//
//   QT_QPA_PLATFORM=offscreen build/bench/invoice-window FOLDER FILE.bif
//
// FOLDER is a program folder with the invoice settings (the invoices bench
// writes one with its generated file).

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <cstdio>

#include "app/main_window.h"
#include "common/clock.h"
#include "transfer/invoice/fatura_window.h"
#include "ui/checkable_list_view.h"

namespace {

using namespace kavrel;

constexpr int kPages = 200;
constexpr int kSingleTicks = 200;

// Answers the open dialog with the file and counts the messages it is spared.
class BenchUi : public Ui {
public:
    std::string path;
    int messages = 0;
    MessageAnswer message(const std::string&, const std::string&, MessageIcon, MessageButtons) override {
        ++messages;
        return MessageAnswer::Ok;
    }
    std::optional<std::string> openFile(const FileDialogRequest&) override { return path; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    void progressMaximum(long long) override {}
    void progressValue(long long) override {}
    void progressTextVisible(bool) override {}
};

// Every Ui of the program passes on to the one above.
class Forward : public Ui {
public:
    explicit Forward(BenchUi& to) : to_(to) {}
    MessageAnswer message(const std::string& t, const std::string& h, MessageIcon i, MessageButtons b) override {
        return to_.message(t, h, i, b);
    }
    std::optional<std::string> openFile(const FileDialogRequest& r) override { return to_.openFile(r); }
    std::optional<std::string> saveFile(const FileDialogRequest& r) override { return to_.saveFile(r); }
    void progressMaximum(long long) override {}
    void progressValue(long long) override {}
    void progressTextVisible(bool) override {}

private:
    BenchUi& to_;
};

double milliseconds(QElapsedTimer& clock) {
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "invoice-window FOLDER FILE.bif\n");
        return 2;
    }
    BenchUi ui;
    ui.path = argv[2];
    SystemClock clock;
    ProgramSettings settings;
    const ProgramFolder folder(argv[1]);
    (void)loadProgramSettings(folder, settings);
    ScreenContext context{clock, folder, settings, [&ui](QWidget&, QProgressBar&) -> std::unique_ptr<Ui> {
                              return std::make_unique<Forward>(ui);
                          }};
    ScreenRegistry screens;
    registerScreens(screens);
    MainWindow main(context, std::move(screens));
    main.resize(1280, 900);
    main.show();

    QElapsedTimer timer;
    timer.start();
    auto* window = qobject_cast<FaturaWindow*>(main.openScreen("ftrans"));
    QApplication::processEvents();
    const double open = milliseconds(timer);

    window->findChild<QPushButton*>(QStringLiteral("chameleonButton5"))->click();
    QApplication::processEvents();
    window->repaint();
    const double read = milliseconds(timer);
    auto* view = window->findChild<CheckableListView*>(QStringLiteral("l1"));
    const int rows = view->model()->rowCount();

    QScrollBar* bar = view->verticalScrollBar();
    for (int page = 0; page <= kPages; ++page) {
        bar->setValue(bar->maximum() / kPages * page);
        view->viewport()->repaint();
    }
    const double scroll = milliseconds(timer);

    auto* menu = main.findChild<QMenu*>(QString::fromUtf8(FaturaWindow::kSelectionMenu));
    for (const char* entry : {"fattumsec", "tumsecimkaldir"}) {
        menu->findChild<QAction*>(QString::fromUtf8(entry))->trigger();
        view->viewport()->repaint();
    }
    const double tickAll = milliseconds(timer) / 2;

    for (int i = 0; i < kSingleTicks; ++i) {
        const QModelIndex row = view->model()->index(rows / kSingleTicks * i, 0);
        view->scrollTo(row);
        view->model()->setData(row, Qt::Checked, Qt::CheckStateRole);
        view->viewport()->repaint();
    }
    const double tickOne = milliseconds(timer) / kSingleTicks;

    std::printf("invoices in the list: %d\n", rows);
    std::printf("open the screen: %.0f ms\n", open);
    std::printf("read and show (Fatura Oku): %.0f ms\n", read);
    std::printf("page through the list: %.2f ms a page (%d pages)\n", scroll / (kPages + 1), kPages + 1);
    std::printf("tick or untick every row from the pop-up: %.1f ms\n", tickAll);
    std::printf("tick one row: %.2f ms\n", tickOne);
    std::printf("messages: %d\n", ui.messages);
    return rows > 0 ? 0 : 1;
}
