// The main window: its menus and buttons, and how it opens screens.

#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "app/about_box.h"
#include "app/background_area.h"
#include "app/main_window.h"
#include "gui/gui_support.h"
#include "testsupport/files.h"
#include "transfer/cards/cari_window.h"
#include "ui/checkable_list_view.h"

using namespace kavrel;

namespace {

// Stands in for a screen that other parts of the program provide.
QWidget* placeholderScreen(const QString& title, QWidget* parent) {
    // Parented to the given widget, so Qt's object tree deletes it along with its parent.
    auto* screen = new QWidget(parent);
    screen->setWindowTitle(title);
    screen->resize(300, 200);
    return screen;
}

// Starts from the program's real screen registry and adds a placeholder factory under each given
// name.
ScreenRegistry programScreensAnd(const QStringList& placeholders) {
    ScreenRegistry screens;
    registerScreens(screens);
    for (const QString& name : placeholders)
        screens.add(name.toStdString(),
                    [name](const ScreenContext&, QWidget* parent) { return placeholderScreen(name, parent); });
    return screens;
}

// Finds an action by objectName, which must match exactly; the result is null when none matches.
QAction* action(MainWindow& w, const char* name) { return w.findChild<QAction*>(QString::fromUtf8(name)); }

// Runs `check` on the modal dialog that the next call opens, then closes it with Esc.
void whenModalOpens(std::function<void(QWidget*)> check) {
    test::whenModalOpens([check](QWidget* dialog) {
        check(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

}  // namespace

// QDesktopServices calls the slot named "open" for each URL of a registered scheme; the URLs are
// collected instead of starting a browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// The test bed is shared by all test functions. init replaces only the FakeUi, so queued answers
// and recorded messages do not carry over, while the folder and clock persist.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    test::ScreenTestBed bed;

private slots:
    void init() { bed.ui = test::FakeUi(); }

    // Captions are compared exactly, trailing spaces included.
    void menusHaveTheirCaptionsInOrder() {
        MainWindow w(bed.context(), programScreensAnd({}));
        QCOMPARE(w.windowTitle(), QStringLiteral("Kavrel v2.21"));

        const QList<QPair<QString, QStringList>> expected = {
            {"   Aktarım   ",
             {"Cari Hesap Aktarım   ", "Cari Hesap Fiş Aktarım     ", "Fatura Aktarım     ", "Stok Kart Aktarımı   "}},
            {"İşlemler",
             {"Ürün Bayi Fiyat Eşleştirmesi", "Dosya Konumları   ", "Firma Tanımlaması", "Muhasebe Hesap Kodları     ",
              "Ödeme Plan Kodu   ", "Birim Setleri", "Stok Statü Kayıtları", "Personel Kayıtları     ",
              "Banka Hesap Kodu    ", "Stok Birim Seti Kodu     ", "Kdv Muafiyet Yazısı", "Kasa Kodu",
              "Fatura Özel Kodları", "Stok özel kodları", "Sql Server Bağlantı"}},
            {"Yardım  ", {"Hakkında     "}},
        };
        const QList<QAction*> menus = w.menuBar()->actions();
        QCOMPARE(menus.size(), expected.size());
        for (int m = 0; m < expected.size(); ++m) {
            QCOMPARE(menus[m]->text(), expected[m].first);
            QStringList captions;
            for (QAction* entry : menus[m]->menu()->actions()) captions << entry->text();
            QCOMPARE(captions, expected[m].second);
        }

        QStringList buttons;
        for (QAction* a : w.findChild<QToolBar*>()->actions()) buttons << a->text();
        QCOMPARE(buttons, QStringList({"Fatura Aktarım", "Cari Hesap Fiş Aktarımı"}));
    }

    // Assumes every menu-bar action carries a menu.
    static QStringList enabledEntries(MainWindow& w) {
        QStringList enabled;
        for (QAction* menu : w.menuBar()->actions())
            for (QAction* entry : menu->menu()->actions())
                if (entry->isEnabled()) enabled << entry->text();
        return enabled;
    }

    void onlyEntriesWithAScreenAreEnabled() {
        {
            MainWindow w(bed.context(), programScreensAnd({}));
            QCOMPARE(enabledEntries(w), QStringList({"Cari Hesap Aktarım   ",
                                                     "Cari Hesap Fiş Aktarım     ",
                                                     "Fatura Aktarım     ",
                                                     "Stok Kart Aktarımı   ",
                                                     "Ürün Bayi Fiyat Eşleştirmesi",
                                                     "Dosya Konumları   ",
                                                     "Firma Tanımlaması",
                                                     "Muhasebe Hesap Kodları     ",
                                                     "Ödeme Plan Kodu   ",
                                                     "Birim Setleri",
                                                     "Stok Statü Kayıtları",
                                                     "Personel Kayıtları     ",
                                                     "Banka Hesap Kodu    ",
                                                     "Stok Birim Seti Kodu     ",
                                                     "Kdv Muafiyet Yazısı",
                                                     "Kasa Kodu",
                                                     "Fatura Özel Kodları",
                                                     "Stok özel kodları",
                                                     "Sql Server Bağlantı",
                                                     "Hakkında     "}));
            // The two toolbar buttons are looked up by objectName, separately from the menu
            // entries.
            QVERIFY(action(w, "chameleonButton5")->isEnabled());
            QVERIFY(action(w, "lvButtons_H1")->isEnabled());
        }
        // Every entry of the program has its screen now; one left out of the
        // registry is shown disabled and opens nothing.
        ScreenRegistry some;
        // Only crtrans is registered, so only its menu entry stays enabled.
        some.add("crtrans", [](const ScreenContext&, QWidget* parent) { return placeholderScreen("cr", parent); });
        MainWindow w(bed.context(), std::move(some));
        QCOMPARE(enabledEntries(w), QStringList({"Cari Hesap Aktarım   "}));
        QVERIFY(!action(w, "chameleonButton5")->isEnabled());
        // An unregistered name opens nothing and gives null.
        QCOMPARE(w.openScreen("sqbag"), nullptr);
    }

    void bigButtonsOpenTheirScreens() {
        MainWindow w(bed.context(), programScreensAnd({"ftrans"}));
        w.show();
        const QList<QPair<const char*, const char*>> buttons = {{"chameleonButton5", "ftrans"},
                                                                {"lvButtons_H1", "crtfisrans"}};
        for (const auto& [button, screen] : buttons) {
            // widgetForAction gives the QToolButton the toolbar made for the action, so the click
            // goes through the real button.
            auto* tool = qobject_cast<QToolButton*>(w.findChild<QToolBar*>()->widgetForAction(action(w, button)));
            QVERIFY(tool != nullptr && tool->isEnabled());
            QTest::mouseClick(tool, Qt::LeftButton);
            QWidget* opened = w.openedScreen(screen);
            QVERIFY(opened != nullptr);
            // A screen opened from a button becomes the active MDI child.
            QCOMPARE(w.area().activeSubWindow()->widget(), opened);
        }
    }

    void reopeningAChildScreenBringsTheSameOneBackWithItsList_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("openButton");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("rows");
        // Columns: the screen's action name, the open button inside it, the fixture to load, and
        // the rows it yields.
        QTest::newRow("cards") << "crtrans"
                               << "chameleonButton5"
                               << "cards/musteri.txt" << 6;
        QTest::newRow("vouchers") << "crtfisrans"
                                  << "buton1"
                                  << "vouchers/tahsilat.xlsx" << 3;
        QTest::newRow("stock") << "stkkart"
                               << "chameleonButton5"
                               << "stock/stok.txt" << 8;
    }

    void reopeningAChildScreenBringsTheSameOneBackWithItsList() {
        QFETCH(QString, entry);
        QFETCH(QString, openButton);
        QFETCH(QString, input);
        QFETCH(int, rows);
        // A separate folder holds the sheet file, and the context is assembled by hand over it
        // instead of through bed.context().
        const test::TempFolder dir;
        dir.write("exelsayfano.vyk", "Tahsilat\r\n");  // the collection workbook's sheet
        MainWindow w({bed.clock, dir.folder(), bed.settings, test::forwardingTo(bed.ui)},
                     programScreensAnd({"ftrans"}));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        action(w, entry.toUtf8().constData())->trigger();
        QWidget* screen = w.openedScreen(entry.toStdString());
        QVERIFY(screen != nullptr);
        // The queued answer is consumed when the open button asks the Ui for a file.
        bed.ui.fileAnswers.push_back(test::fixture(input.toStdString()));
        QTest::mouseClick(screen->findChild<QPushButton*>(openButton), Qt::LeftButton);
        QCOMPARE(screen->findChild<CheckableListView*>(QStringLiteral("l1"))->model()->rowCount(), rows);

        // Switching to another screen and back checks that re-triggering reactivates the existing
        // screen.
        action(w, "ftrans")->trigger();
        QVERIFY(w.area().activeSubWindow()->widget() != screen);
        action(w, entry.toUtf8().constData())->trigger();

        QCOMPARE(w.openedScreen(entry.toStdString()), screen);
        QCOMPARE(w.area().activeSubWindow()->widget(), screen);
        // Two children, the screen and ftrans, show that no duplicate was created.
        QCOMPARE(w.area().subWindowList().size(), 2);
        QCOMPARE(screen->findChild<CheckableListView*>(QStringLiteral("l1"))->model()->rowCount(), rows);
        // No message means loading raised no warning or error.
        QVERIFY(bed.ui.messages.empty());
    }

    void aClosedChildScreenOpensAfresh() {
        MainWindow w(bed.context(), programScreensAnd({}));
        w.show();
        auto* cards = qobject_cast<CariWindow*>(w.openScreen("crtrans"));
        QVERIFY(cards != nullptr);
        bed.ui.fileAnswers.push_back(test::fixture("cards/musteri.txt"));
        // Loads the list through the screen's model directly, without a button click.
        cards->model().cariDosyasiAc();
        w.area().activeSubWindow()->close();
        // The screen is forgotten only once the close is processed, so QTRY polls until
        // openedScreen gives null.
        QTRY_COMPARE(w.openedScreen("crtrans"), nullptr);

        auto* again = qobject_cast<CariWindow*>(w.openScreen("crtrans"));
        QVERIFY(again != nullptr);
        // A fresh instance starts with an empty list, proving the earlier one was not reused.
        QCOMPARE(again->model().l1().rowCount(), std::size_t{0});
        QCOMPARE(w.area().subWindowList().size(), 1);
    }

    void aboutBoxIsModalAndOpensTheMakersPage() {
        MainWindow w(bed.context(), programScreensAnd({}));
        w.show();
        UrlCatcher catcher;
        // Routes https links opened through QDesktopServices to catcher.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QString title;
        QStringList labels;
        // Armed before the trigger, since triggering the about box blocks in its modal dialog.
        whenModalOpens([&](QWidget* dialog) {
            title = dialog->windowTitle();
            for (auto* label : dialog->findChildren<QLabel*>()) labels << label->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("vyk")), Qt::LeftButton);
            QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("kapat"))->text(), QStringLiteral("Kapat"));
        });
        action(w, "hkn")->trigger();
        // Unregistered at once, so later tests open https links normally.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        QCOMPARE(title, QStringLiteral("HAKKINDA"));
        QVERIFY(labels.contains(QStringLiteral("Versiyon 3.66")));
        QCOMPARE(catcher.opened, QList<QUrl>({QUrl(QString::fromUtf8(kMakerWebAddress))}));
        QWidget* about = w.openedScreen("hkn");
        // The about box outlives its closing: it is kept hidden and not destroyed.
        QVERIFY(about != nullptr && !about->isVisible());

        // Reopening shows the modal again, so an answer must be armed or the call would wait.
        whenModalOpens([](QWidget*) {});
        QCOMPARE(w.openScreen("hkn"), about);
    }

    void theKapatButtonClosesTheAboutBox() {
        AboutBox about;
        about.show();
        QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("kapat")), Qt::LeftButton);
        QVERIFY(!about.isVisible());
        // Closing with Kapat ends the dialog as Rejected.
        QCOMPARE(about.result(), int(QDialog::Rejected));
    }

    void vykWithoutABrowserSaysSo() {
        QList<QUrl> asked;
        // The injected opener stands in for the desktop's URL handling and reports failure.
        AboutBox about(nullptr, [&](const QUrl& url) {
            asked << url;
            return false;  // what the desktop answers when nothing can open a web page
        });
        about.show();
        QString text, title;
        // The shared helper is used directly because this answer clicks OK instead of pressing
        // Esc.
        test::whenModalOpens([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box != nullptr);
            text = box->text();
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("vyk")), Qt::LeftButton);
        QCOMPARE(asked, QList<QUrl>({QUrl(QString::fromUtf8(kMakerWebAddress))}));
        QCOMPARE(title, QStringLiteral("Dikkat"));
        QVERIFY(text.contains(QString::fromUtf8(kMakerWebAddress)));
        QVERIFY(text.contains(QStringLiteral("tarayıcı bulunamadı")));
        // The about box stays open after the warning.
        QVERIFY(about.isVisible());
    }

    void settingsScreensOpenModallyInADialogAndStay() {
        MainWindow w(bed.context(), programScreensAnd({"dosk", "kdvmua"}));
        w.show();
        QString title;
        bool modal = false;
        // The placeholder's title and the dialog's modality are captured while the dialog waits.
        whenModalOpens([&](QWidget* dialog) {
            title = dialog->windowTitle();
            modal = dialog->isModal();
        });
        // openScreen returns only after the armed answer has closed the dialog with Esc.
        QWidget* screen = w.openScreen("dosk");
        QCOMPARE(title, QStringLiteral("dosk"));
        QVERIFY(modal);
        // The screen's top-level window is the QDialog wrapping it.
        QVERIFY(qobject_cast<QDialog*>(screen->window()) != nullptr);
        whenModalOpens([](QWidget*) {});
        QCOMPARE(w.openScreen("dosk"), screen);

        // The VAT-exemption text stays open beside the main window.
        QWidget* separate = w.openScreen("kdvmua");
        QVERIFY(separate->isWindow() && separate->isVisible());
        // No modal widget stays active while kdvmua is open.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(w.openScreen("kdvmua"), separate);
    }

    // The picture's centre sits at half the width and 40% of the height: for 1000x800 and 200x100
    // it is (1000-200)/2 = 400 and 320-50 = 270; for 1001x701 and 461x251 it is 270 and
    // 280.4-125.5 = 154.9, expected as 155.
    void backgroundPictureIsPlacedAboveTheMiddle_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("wide") << QSize(1000, 800) << QSize(200, 100) << QPoint(400, 270);
        QTest::newRow("odd sizes") << QSize(1001, 701) << QSize(461, 251) << QPoint(270, 155);
        // An area smaller than the picture gives negative coordinates: (300-460)/2 = -80 and
        // 80-125 = -45.
        QTest::newRow("smaller than the picture") << QSize(300, 200) << QSize(460, 250) << QPoint(-80, -45);
    }

    void backgroundPictureIsPlacedAboveTheMiddle() {
        QFETCH(QSize, area);
        QFETCH(QSize, picture);
        QFETCH(QPoint, position);
        QCOMPARE(centredPicturePosition(area, picture), position);
    }

    void childScreensStayInsideASmallerMainWindow() {
        MainWindow w(bed.context(), programScreensAnd({}));
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* screen = w.openScreen("stkkart");
        QMdiSubWindow* child = w.area().activeSubWindow();
        QCOMPARE(child->widget(), screen);
        // Moved away from the corner, so each shrink has to pull the child back into view.
        child->move(150, 60);
        for (const QSize size : {QSize(800, 500), QSize(640, 420)}) {
            w.resize(size);
            // A shown window's resize takes effect through events, so QTRY polls until the size is
            // applied.
            QTRY_COMPARE(w.size(), size);
            // The whole child window, with its close button and status bar, stays in sight.
            QVERIFY(w.area().viewport()->rect().contains(child->geometry()));
        }
    }

    void backgroundPictureFollowsTheWindowSize() {
        MainWindow w(bed.context(), programScreensAnd({}));
        w.show();
        for (const QSize size : {QSize(1100, 720), QSize(700, 900), QSize(1400, 500)}) {
            w.resize(size);
            QTRY_COMPARE(w.size(), size);
            const QSize viewport = w.area().viewport()->size();
            const QPointF centre = QRectF(w.area().pictureRect()).center();
            // Within 1 px of the same half-width, 40%-height centre that centredPicturePosition
            // uses.
            QVERIFY2(qAbs(centre.x() - viewport.width() / 2.0) <= 1, qPrintable(QString::number(centre.x())));
            QVERIFY2(qAbs(centre.y() - viewport.height() * 0.4) <= 1, qPrintable(QString::number(centre.y())));
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
