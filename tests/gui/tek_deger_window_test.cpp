// The single-value screens' window: the boxes of the value and "Kaydet".

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "app/main_window.h"
#include "gui/gui_support.h"
#include "settings/tek_deger_window.h"
#include "testsupport/files.h"

using namespace kavrel;

// Qt Test class for the single-value screens; init builds a new test bed before each slot, so
// files and settings written by one test do not reach the next.
class TekDegerWindowTest : public QObject {
    Q_OBJECT

private:
    // Gives each screen its folder, clock, settings and message recorder.
    std::unique_ptr<test::ScreenTestBed> bed;

    // Finds the save button by its object name "kaydet"; callers dereference the result without a
    // null check.
    static QPushButton* saveButton(QWidget& w) { return w.findChild<QPushButton*>(QStringLiteral("kaydet")); }
    // Gathers the text of every QLabel in findChildren order, so a test can compare the whole set
    // of captions at once.
    static QStringList labels(QWidget& w) {
        QStringList texts;
        for (auto* label : w.findChildren<QLabel*>()) texts << label->text();
        return texts;
    }
    // Types text key by key, Turkish letters included.
    static void type(QWidget* box, const QString& text) {
        // Each character goes out as its own key click with Qt::Key_unknown and the character as
        // the event text, so the box inserts the character rather than acting on a key code.
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static void retype(QLineEdit* box, const QString& text) {
        // Selecting all first makes the typed text replace the box's contents instead of being
        // inserted at the cursor.
        box->selectAll();
        type(box, text);
    }

private slots:
    void init() { bed = std::make_unique<test::ScreenTestBed>(); }

    // One row per code screen: its kind as an int, the expected title, its only label and the file
    // it reads and writes.
    void aCodeScreenShowsTheStoredCodeAndSavesWhatIsTyped_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        QTest::newRow("bank") << int(TekDeger::BankaKodu) << "Banka Hesap Kodu"
                              << "Bankahesapkodu:"
                              << "bank.vyk";
        QTest::newRow("cash register") << int(TekDeger::KasaKodu) << "Kasa "
                                       << "Kasa Kodu:"
                                       << "kasa.vyk";
        QTest::newRow("unit set") << int(TekDeger::BirimSeti) << "Stok Birim Seti Kodu"
                                  << "Birimsetikodu:"
                                  << "brmset.vyk";
    }

    void aCodeScreenShowsTheStoredCodeAndSavesWhatIsTyped() {
        QFETCH(int, which);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, file);
        // The stored value has spaces around it and a CRLF ending; the box must show it trimmed to
        // "K01".
        bed->dir.write(file.toStdString(), " K01 \r\n");
        // Held through QPointer because saving deletes the window; the pointer then turns null
        // instead of dangling.
        QPointer<TekDegerWindow> w = new TekDegerWindow(bed->context(), TekDeger(which));
        w->show();
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(labels(*w), QStringList{label});
        QCOMPARE(saveButton(*w)->text(), QStringLiteral("Kaydet"));
        // Code screens have no group box; only the exemption screen has a panel.
        QVERIFY(w->findChild<QGroupBox*>() == nullptr);
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("deger"));
        QCOMPARE(box->text(), QStringLiteral("K01"));

        retype(box, QStringLiteral("ŞB-2"));
        QTest::mouseClick(saveButton(*w), Qt::LeftButton);
        // The literal is split so that "B" is not read as part of the "\xDE" hex escape; the file
        // gets the typed value with its first letter as one byte, then CRLF.
        QCOMPARE(test::readBytes(bed->dir.file(file.toStdString())), std::string("\xDE"
                                                                                 "B-2\r\n"));
        // Picks the in-memory settings field that belongs to this screen kind; it must hold the
        // new value as Unicode text.
        const std::string stored = which == int(TekDeger::BankaKodu)  ? bed->settings.bankaKodu
                                   : which == int(TekDeger::KasaKodu) ? bed->settings.kasaKodu
                                                                      : bed->settings.birimSeti;
        QCOMPARE(QString::fromStdString(stored), QStringLiteral("ŞB-2"));
        // Saving closes the screen, and the window goes with it.
        QTRY_VERIFY(w.isNull());
        // A successful save shows no message.
        QVERIFY(bed->ui.messages.empty());
    }

    void theExemptionScreenHasItsPanelAndThreeBoxes() {
        // Three CRLF-ended lines: the general text, the line text and the code; the non-ASCII
        // letters are stored one byte each and shown converted in the boxes.
        bed->dir.write("kdvmu.vyk", "Genel yaz\xFD\r\nSat\xFDr yaz\xFD\r\n301\r\n");
        QPointer<TekDegerWindow> w = new TekDegerWindow(bed->context(), TekDeger::KdvMuafiyeti);
        w->show();
        // The exemption screen has its own title and a panel titled with the exemption caption.
        QCOMPARE(w->windowTitle(), QStringLiteral("VYK"));
        QCOMPARE(w->findChild<QGroupBox*>(QStringLiteral("panel"))->title(), QStringLiteral("Kdv Muafiyet Yazısı"));
        QCOMPARE(labels(*w), QStringList({"Fatura Genel", "Fatura Satır", "Kodu"}));
        auto* genel = w->findChild<QPlainTextEdit*>(QStringLiteral("genel"));
        auto* satir = w->findChild<QPlainTextEdit*>(QStringLiteral("satir"));
        auto* kodu = w->findChild<QLineEdit*>(QStringLiteral("kodu"));
        QCOMPARE(genel->toPlainText(), QStringLiteral("Genel yazı"));
        QCOMPARE(satir->toPlainText(), QStringLiteral("Satır yazı"));
        QCOMPARE(kodu->text(), QStringLiteral("301"));

        satir->selectAll();
        type(satir, QStringLiteral("Yeni"));
        // Return puts a line break inside the plain text box between the two words.
        QTest::keyClick(satir, Qt::Key_Return);
        type(satir, QStringLiteral("satır"));
        retype(kodu, QStringLiteral("351"));
        QTest::mouseClick(saveButton(*w), Qt::LeftButton);
        // The first line is written back unchanged, and the typed line break becomes a space
        // inside the second line, so the file keeps its three lines.
        QCOMPARE(test::readBytes(bed->dir.file("kdvmu.vyk")), std::string("Genel yaz\xFD\r\nYeni sat\xFDr\r\n351\r\n"));
        QCOMPARE(QString::fromStdString(bed->settings.kdvMuafiyeti.satir), QStringLiteral("Yeni satır"));
        QTRY_VERIFY(w.isNull());
    }

    void aFailedSaveIsShownAndTheScreenStaysOpen() {
        // A separate settings object, so the test can show that a failed save leaves it untouched.
        ProgramSettings settings;
        // The program folder points at a "yok" subfolder that this test never creates, so writing
        // the value file fails.
        const ScreenContext context{bed->clock, ProgramFolder(bed->dir.file("yok")), settings,
                                    test::forwardingTo(bed->ui)};
        TekDegerWindow w(context, TekDeger::KasaKodu);
        w.show();
        retype(w.findChild<QLineEdit*>(QStringLiteral("deger")), QStringLiteral("K02"));
        QTest::mouseClick(saveButton(w), Qt::LeftButton);
        // Exactly one message, titled "Dikkat", reports the failure; the window stays open and the
        // setting stays empty.
        QCOMPARE(bed->ui.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(bed->ui.lastMessage().title), QStringLiteral("Dikkat"));
        QVERIFY(w.isVisible());
        QCOMPARE(QString::fromStdString(settings.kasaKodu), QString());
    }

    void theMainWindowOpensEachOpeningAfresh() {
        ScreenRegistry screens;
        registerScreens(screens);
        MainWindow main(bed->context(), std::move(screens));
        main.show();

        // A modal one: typed, saved, gone.
        test::whenModalOpens([](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("kasakod"));
            retype(dialog->findChild<QLineEdit*>(QStringLiteral("deger")), QStringLiteral("K05"));
            QTest::mouseClick(saveButton(*dialog), Qt::LeftButton);
        });
        // The cash code screen runs modally; the callback set just before is what types, saves and
        // closes it, so the checks below find the file already written.
        main.openScreen("kasakod");
        QCOMPARE(test::readBytes(bed->dir.file("kasa.vyk")), std::string("K05\r\n"));
        // Once the modal screen has closed, the main window no longer reports it as open.
        QTRY_COMPARE(main.openedScreen("kasakod"), nullptr);
        QString shown;
        // The second opening builds a new screen that reads the file again, so the box shows the
        // saved value; Escape closes it without saving.
        test::whenModalOpens([&shown](QWidget* dialog) {
            shown = dialog->findChild<QLineEdit*>(QStringLiteral("deger"))->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        main.openScreen("kasakod");
        QCOMPARE(shown, QStringLiteral("K05"));

        // The exemption texts stay open beside the main window until saved.
        QPointer<QWidget> exemption = main.openScreen("kdvmua");
        // The exemption screen is not modal: it comes back as a visible top-level window, and no
        // modal widget is active.
        QVERIFY(exemption && exemption->isWindow() && exemption->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Opening it while it is still open returns the same window rather than a second one.
        QCOMPARE(main.openScreen("kdvmua"), exemption.data());
        retype(exemption->findChild<QLineEdit*>(QStringLiteral("kodu")), QStringLiteral("302"));
        QTest::mouseClick(saveButton(*exemption), Qt::LeftButton);
        QTRY_VERIFY(exemption.isNull());
        QCOMPARE(QString::fromStdString(bed->settings.kdvMuafiyeti.kodu), QStringLiteral("302"));
        // After saving has closed it, opening again creates a new window that reads the stored
        // code.
        QWidget* again = main.openScreen("kdvmua");
        QCOMPARE(again->findChild<QLineEdit*>(QStringLiteral("kodu"))->text(), QStringLiteral("302"));
        QVERIFY(bed->ui.messages.empty());
    }
};

QTEST_MAIN(TekDegerWindowTest)
#include "tek_deger_window_test.moc"
