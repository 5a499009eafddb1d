// The SQL Server screen's window over its model, against an SQLite file with
// Logo's tables reached through the SQLite ODBC driver.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "app/main_window.h"
#include "gui/gui_support.h"
#include "logodb/logo_test_database.h"
#include "logodb/sql_baglanti_window.h"
#include "testsupport/files.h"
#include "transfer/cards/cari_window.h"

using namespace kavrel;

namespace {

// Counts the paint events a widget receives while `counting` is set.
class PaintCounter : public QObject {
public:
    // The counter only counts while this flag is true, so paints that happen before or after the
    // click under test are ignored.
    bool counting = false;
    int paints = 0;

protected:
    // Returns false so every event still reaches the watched widget; counting never stops or
    // changes painting.
    bool eventFilter(QObject*, QEvent* event) override {
        if (counting && event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

// Each test slot builds its own window on a database that init has just recreated, so no test
// depends on another's files.
class SqlBaglantiWindowTest : public QObject {
    Q_OBJECT

private:
    // One bed is kept for the whole class; init resets its fake UI so that messages, dialog
    // answers and progress values from an earlier test do not show up in a later one.
    test::ScreenTestBed bed;
    std::unique_ptr<test::LogoTestDatabase> db;

    // Looks a child up by object name; findChild gives nullptr when no child of that type has the
    // name.
    template <class W>
    static W* child(QWidget& w, const char* name) {
        return w.findChild<W*>(QString::fromLatin1(name));
    }
    static QPushButton* button(QWidget& w, const char* name) { return child<QPushButton>(w, name); }
    // QTest::mouseClick sends real press and release events, so the button reacts the same way as
    // it would to a user's click.
    static void click(QWidget& w, const char* name) { QTest::mouseClick(button(w, name), Qt::LeftButton); }
    // Assumes that the named child is a QLineEdit.
    static QString text(QWidget& w, const char* name) { return child<QLineEdit>(w, name)->text(); }

    // Builds a 16-cell row with the customer code in cell 0 and the title in cell 1, leaving the
    // rest empty; this matches the 16-column model the painting test creates.
    static std::vector<std::string> customerRow(const std::string& code, const std::string& title) {
        std::vector<std::string> cells(16);
        cells[0] = code;
        cells[1] = title;
        return cells;
    }

private slots:
    // Runs before every test: clears the fake UI, deletes any settings file and database left from
    // the last test, then creates a fresh database with two firms and the card table of firm 3.
    void init() {
        bed.ui = test::FakeUi();
        // std::remove simply fails when the file is missing, which is the normal case for the
        // first test.
        std::remove(bed.dir.file("sqlbaglan.vyk").c_str());
        std::remove(bed.dir.file("logo.db").c_str());
        db = std::make_unique<test::LogoTestDatabase>(bed.dir.file("logo.db"));
        // Firms are added with number 3 before number 1; the firm-list check expects "3- BAYİ"
        // first, so the list keeps this order rather than sorting by number.
        db->addFirms({{3, "BAYİ"}, {1, "MERKEZ"}});
        db->addCardTable("LG_003_CLCARD");
    }

    // Without a settings file the window shows its fixed captions, proposes "sa" as the user,
    // leaves the state label empty, keeps the update button disabled and shows no message.
    void showsTheCaptionsAndTheInitialUser() {
        SqlBaglantiWindow w(bed.context(), nullptr);
        QCOMPARE(w.objectName(), QStringLiteral("sqlbaglanti"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Sql Server Bağlantı"));
        QCOMPARE(child<QGroupBox>(w, "fr2")->title(), QStringLiteral("SQL Bağlantı"));
        QCOMPARE(child<QGroupBox>(w, "fr1")->title(), QStringLiteral("Cari Güncelleme"));
        const QList<QPair<const char*, QString>> labels = {{"Text1Label", "SQL SERVER"},
                                                           {"Text2Label", "Kullanıcı Adı"},
                                                           {"Text3Label", "Sa Şifresi"},
                                                           {"Text4Label", "Database"},
                                                           {"c1Label", "Firma"}};
        for (const auto& [name, caption] : labels) QCOMPARE(child<QLabel>(w, name)->text(), caption);
        const QList<QPair<const char*, QString>> buttons = {{"chameleonButton1", "SQL Bağlantı Test"},
                                                            {"chameleonButton4", "Firma Yükle"},
                                                            {"chameleonButton7", "Kaydet"},
                                                            {"chameleonButton2", "Güncellemeyi Başlat"},
                                                            {"chameleonButton3", "SQL Ayarları"},
                                                            {"chameleonButton8", "Kapat"}};
        for (const auto& [name, caption] : buttons) QCOMPARE(button(w, name)->text(), caption);
        QCOMPARE(child<QCheckBox>(w, "Check1")->text(), QStringLiteral("Şifreyi Göster"));
        QCOMPARE(
            child<QLabel>(w, "instanceNote")->text(),
            QStringLiteral("SUNUCU\\ÖRNEK biçimindeki bir sunucuya FreeTDS ile bağlanmak yaklaşık 16 saniye sürer"));
        QCOMPARE(text(w, "Text2"), QStringLiteral("sa"));
        QCOMPARE(child<QLabel>(w, "Label6")->text(), QString());
        QVERIFY(!button(w, "chameleonButton2")->isEnabled());
        QVERIFY(child<QProgressBar>(w, "p1") != nullptr);
        QVERIFY(bed.ui.messages.empty());
    }

    // "şifre" is five UTF-16 characters, so password echo mode shows five stars; the check box
    // switches to normal echo and back again.
    void showPasswordShowsItAndOtherwiseEveryCharacterIsAStar() {
        SqlBaglantiWindow w(bed.context(), nullptr);
        QLineEdit* password = child<QLineEdit>(w, "Text3");
        password->insert(QStringLiteral("şifre"));
        QCOMPARE(password->displayText(), QStringLiteral("*****"));
        child<QCheckBox>(w, "Check1")->click();
        QCOMPARE(password->displayText(), QStringLiteral("şifre"));
        // The check box state is mirrored into the model as well as the widget.
        QVERIFY(w.model().Check1);
        child<QCheckBox>(w, "Check1")->click();
        QCOMPARE(password->displayText(), QStringLiteral("*****"));
        // The model keeps the typed password as a UTF-8 std::string whatever the echo mode is.
        QCOMPARE(w.model().Text3, std::string("şifre"));
    }

    // The settings file names firm "9- ESKİ", which the database does not have; the drop-down
    // still shows it and keeps it as the current text after the firm list is loaded.
    void aTestAgainstTheDatabaseEnablesTheUpdateAndListsTheFirms() {
        bed.dir.write("sqlbaglan.vyk", db->settingsFile("9- ESKİ"));
        SqlBaglantiWindow w(bed.context(), nullptr);
        QCOMPARE(text(w, "Text4"), QString::fromStdString(db->path()));
        QCOMPARE(child<QComboBox>(w, "c1")->currentText(), QStringLiteral("9- ESKİ"));

        // chameleonButton1 runs the connection test; on success it shows exactly one message with
        // the "Dikkat" title and no icon, turns the state label green and enables the update.
        click(w, "chameleonButton1");
        QCOMPARE(bed.ui.messages.size(), std::size_t{1});
        QCOMPARE(bed.ui.lastMessage().text, std::string("Bağlantı Sağlandı..."));
        QCOMPARE(bed.ui.lastMessage().title, std::string("Dikkat"));
        QCOMPARE(bed.ui.lastMessage().icon, MessageIcon::None);
        QLabel* state = child<QLabel>(w, "Label6");
        QCOMPARE(state->text(), QStringLiteral("SQL Bağlantı Var"));
        QVERIFY(state->styleSheet().contains(QStringLiteral("rgb(0, 255, 0)")));
        QVERIFY(button(w, "chameleonButton2")->isEnabled());
        QComboBox* firms = child<QComboBox>(w, "c1");
        // Two entries, one for each firm in the database, formatted as "number- name".
        QCOMPARE(firms->count(), 2);
        QCOMPARE(firms->itemText(0), QStringLiteral("3- BAYİ"));
        QCOMPARE(firms->itemText(1), QStringLiteral("1- MERKEZ"));
        QCOMPARE(firms->currentText(), QStringLiteral("9- ESKİ"));

        // A database that is not there: the reason alone, then the failure.
        child<QLineEdit>(w, "Text4")->setText(QString::fromStdString(bed.dir.file("yok.db")));
        // With a database file that does not exist the test adds two messages: first one with an
        // empty title whose text contains the path (the driver's reason), then the failure
        // message. That brings the total to three, the label turns red and the update is disabled
        // again.
        click(w, "chameleonButton1");
        QCOMPARE(bed.ui.messages.size(), std::size_t{3});
        QCOMPARE(bed.ui.messages[1].title, std::string());
        QVERIFY(bed.ui.messages[1].text.find("yok.db") != std::string::npos);
        QCOMPARE(bed.ui.lastMessage().text, std::string("Bağlantı Sağlanamadı..."));
        QCOMPARE(state->text(), QStringLiteral("SQL Bağlantı Yok"));
        QVERIFY(state->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));
        QVERIFY(!button(w, "chameleonButton2")->isEnabled());
    }

    // Checks the order of steps: the state label must already read "SQL Bağlantı Var" when the
    // success message is raised, not only after the message box returns.
    void theStateLabelIsShownBeforeTheMessageAboutIt() {
        bed.dir.write("sqlbaglan.vyk", db->settingsFile("3- BAYI"));
        ScreenContext context = bed.context();
        QStringList labelsAtMessages;
        // Replaces the UI factory so the window gets a recording fake; the lambda captures
        // labelsAtMessages by reference, and that list outlives the window declared after it.
        context.makeUi = [&](QWidget& screen, QProgressBar&) -> std::unique_ptr<Ui> {
            struct Recording : test::FakeUi {
                QWidget* screen = nullptr;
                QStringList* labels = nullptr;
                // Reads Label6 at the moment each message is raised, then defers to FakeUi so the
                // message is still logged and answered as usual.
                MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                                      MessageButtons buttons) override {
                    *labels << screen->findChild<QLabel*>(QStringLiteral("Label6"))->text();
                    return FakeUi::message(text, title, icon, buttons);
                }
            };
            auto ui = std::make_unique<Recording>();
            ui->screen = &screen;
            ui->labels = &labelsAtMessages;
            return ui;
        };
        SqlBaglantiWindow w(context, nullptr);
        click(w, "chameleonButton1");
        // One message only, and the label already showed the success text when it came.
        QCOMPARE(labelsAtMessages, QStringList({"SQL Bağlantı Var"}));
    }

    // Saving writes the fields to the settings file, connects the program to the chosen firm,
    // announces one SqlConnection change and hides the window without any message.
    void saveStoresTheFieldsRenewsTheProgramConnectionAndCloses() {
        ScreenContext context = bed.context();
        std::vector<SettingsChange> changes;
        // The subscription object is kept for the whole test; the lambda records every change
        // announced on the context's settings.
        auto subscription = context.settings.changes.subscribe([&](SettingsChange what) { changes.push_back(what); });
        // The file names the driver, which the save keeps.
        bed.dir.write("sqlbaglan.vyk", db->settingsFile("1- MERKEZ"));
        SqlBaglantiWindow withDriver(context, nullptr);
        withDriver.show();
        // Building and showing the window does not connect the program; only the save does.
        QVERIFY(!context.logo->connected());
        child<QComboBox>(withDriver, "c1")->setCurrentText(QStringLiteral("3- BAYI"));
        click(withDriver, "chameleonButton7");

        // The file gets six CRLF-ended lines: server, user, password, database path, firm and the
        // driver name kept from the file that was read.
        QCOMPARE(test::readBytes(bed.dir.file("sqlbaglan.vyk")),
                 "yerel\r\nsa\r\ngizli\r\n" + db->path() + "\r\n3- BAYI\r\nSQLite3\r\n");
        QVERIFY(context.logo->connected());
        QCOMPARE(context.logo->firma(), std::string("3- BAYI"));
        QCOMPARE(changes, std::vector<SettingsChange>{SettingsChange::SqlConnection});
        QVERIFY(!withDriver.isVisible());
        QVERIFY(bed.ui.messages.empty());

        // Empty connection fields are refused and the window stays.
        SqlBaglantiWindow w(context, nullptr);
        w.show();
        child<QLineEdit>(w, "Text1")->clear();
        click(w, "chameleonButton7");
        QCOMPARE(bed.ui.lastMessage().text, std::string("Bağlantı Bilgilerini Boş Bırakmayınız..."));
        QCOMPARE(bed.ui.lastMessage().icon, MessageIcon::Error);
        QVERIFY(w.isVisible());
        QCOMPARE(changes.size(), std::size_t{1});
    }

    // An empty password is still written as an empty third line, but the program's connection is
    // then refused with one error message; the window closes anyway and the program stays
    // unconnected.
    void savingWithoutPasswordLeavesTheProgramWithoutConnection() {
        bed.dir.write("sqlbaglan.vyk", db->settingsFile("3- BAYI"));
        ScreenContext context = bed.context();
        SqlBaglantiWindow w(context, nullptr);
        w.show();
        child<QLineEdit>(w, "Text3")->clear();
        click(w, "chameleonButton7");
        // The screen takes an empty password; the program's connection needs all five lines.
        QCOMPARE(test::readBytes(bed.dir.file("sqlbaglan.vyk")),
                 "yerel\r\nsa\r\n\r\n" + db->path() + "\r\n3- BAYI\r\nSQLite3\r\n");
        QCOMPARE(bed.ui.messages.size(), std::size_t{1});
        QCOMPARE(bed.ui.lastMessage().text, std::string("Bağlantı Bilgilerinde Eksikler Var..."));
        QCOMPARE(bed.ui.lastMessage().title, std::string("Dikkat"));
        QCOMPARE(bed.ui.lastMessage().icon, MessageIcon::Error);
        QVERIFY(!context.logo->connected());
        QVERIFY(!w.isVisible());
    }

    // Runs from the card screen: three cards are seeded, two of whose codes are in the fixture
    // list, and the card screen's update button opens this window modally, where the callback
    // tests the connection, starts the update and closes.
    void theCardScreensUpdateWritesItsTitlesIntoTheFirm() {
        db->addCard("LG_003_CLCARD", "12000345", "ESKİ", "0");
        db->addCard("LG_003_CLCARD", "12000346", "ESKİ", "0");
        db->addCard("LG_003_CLCARD", "99999999", "BAŞKA", "0");
        bed.dir.write("sqlbaglan.vyk", db->settingsFile("3- BAYI"));
        CariWindow cards(bed.context());
        // The queued path answers the next file dialog, so chameleonButton5 reads the customer
        // fixture without any user input; the fixture gives six rows.
        bed.ui.fileAnswers.push_back(test::fixture("cards/musteri.txt"));
        click(cards, "chameleonButton5");
        const ListModel& list = cards.model().l1();
        QCOMPARE(list.rowCount(), std::size_t{6});

        QString opened;
        // The callback receives the modal dialog and presses its buttons, so the modal call that
        // the update button made can return.
        test::whenModalOpens([&](QWidget* dialog) {
            opened = dialog->objectName();
            click(*dialog, "chameleonButton1");
            click(*dialog, "chameleonButton2");
            click(*dialog, "chameleonButton8");
        });
        click(cards, "chameleonButton3");

        QCOMPARE(opened, QStringLiteral("sqlbaglanti"));
        // Every list row whose code matches one of the seeded cards must have written its title
        // into DEFINITION_; other codes in the list are not checked here.
        for (std::size_t row = 0; row < list.rowCount(); ++row) {
            const std::string& code = list.cell(row, 0);
            if (code == "12000345" || code == "12000346")
                QCOMPARE(db->value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '" + code + "'"),
                         list.cell(row, 1));
        }
        // No card keeps the old title, and the card whose code is not in the list keeps "BAŞKA".
        QCOMPARE(db->value("SELECT COUNT(*) FROM LG_003_CLCARD WHERE DEFINITION_ = 'ESKİ'"),
                 std::optional<std::string>("0"));
        QCOMPARE(db->value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '99999999'"),
                 std::optional<std::string>("BAŞKA"));
        // Exactly two messages: the connection result and the completion notice, which uses the
        // Warning icon.
        QCOMPARE(bed.ui.messages.size(), std::size_t{2});
        QCOMPARE(bed.ui.messages[0].text, std::string("Bağlantı Sağlandı..."));
        QCOMPARE(bed.ui.messages[1].text, std::string("Cari Güncelleme Tamamlandı..."));
        QCOMPARE(bed.ui.messages[1].title, std::string("Dikkat"));
        QCOMPARE(bed.ui.messages[1].icon, MessageIcon::Warning);
        // The progress maximum is the six list rows; the last recorded value is 0, so the bar is
        // reset after the run.
        QCOMPARE(bed.ui.progressMaximums.back(), 6LL);
        QCOMPARE(bed.ui.progressValues.back(), 0LL);
    }

    // With 400 rows the update must let the window repaint at least ten times during the single
    // click, which shows that events are processed while rows are written.
    void theWindowKeepsPaintingWhileManyRowsAreUpdated() {
        ListModel customers{std::vector<std::string>(16)};
        for (int i = 0; i < 400; ++i) customers.addRow(customerRow("C" + std::to_string(i), "UNVAN"));
        bed.dir.write("sqlbaglan.vyk", db->settingsFile("3- BAYI"));
        // The customer list is passed to the window directly instead of coming from the card
        // screen.
        SqlBaglantiWindow w(bed.context(), &customers);
        w.show();
        // Waiting for exposure is needed; a window that is not yet on screen receives no paint
        // events to count.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        click(w, "chameleonButton1");
        // Flushes paints left over from the connection test so that they are not counted.
        QCoreApplication::processEvents();

        PaintCounter counter;
        w.installEventFilter(&counter);
        counter.counting = true;
        // The click returns only when the update has finished, so the counting covers the whole
        // run and nothing else.
        click(w, "chameleonButton2");
        counter.counting = false;

        // On failure the message shows the actual paint count.
        QVERIFY2(counter.paints >= 10, qPrintable(QString::number(counter.paints)));
        QCOMPARE(bed.ui.progressMaximums.back(), 400LL);
        // The last recorded value is the one set after the run, so the full count of 400 is
        // checked one entry earlier.
        QCOMPARE(bed.ui.progressValues[bed.ui.progressValues.size() - 2], 400LL);
        QCOMPARE(bed.ui.lastMessage().text, std::string("Cari Güncelleme Tamamlandı..."));
        QVERIFY(button(w, "chameleonButton2")->isEnabled());
    }

    // The SQL settings button hides the update frame and leaves the connection frame; Kapat then
    // hides the window.
    void settingsButtonHidesTheUpdateFrame() {
        SqlBaglantiWindow w(bed.context(), nullptr);
        w.show();
        QVERIFY(child<QGroupBox>(w, "fr1")->isVisible());
        click(w, "chameleonButton3");
        QVERIFY(!child<QGroupBox>(w, "fr1")->isVisible());
        QVERIFY(child<QGroupBox>(w, "fr2")->isVisible());
        click(w, "chameleonButton8");
        QVERIFY(!w.isVisible());
    }

    // Triggering the "sqbag" menu action opens this window modally; the callback records its name
    // and modality and closes it so that trigger returns.
    void theMenuEntryOpensItModally() {
        ScreenRegistry screens;
        registerScreens(screens);
        MainWindow main(bed.context(), std::move(screens));
        main.show();
        QString opened;
        bool modal = false;
        test::whenModalOpens([&](QWidget* dialog) {
            opened = dialog->objectName();
            modal = dialog->isModal();
            click(*dialog, "chameleonButton8");
        });
        main.findChild<QAction*>(QStringLiteral("sqbag"))->trigger();
        QCOMPARE(opened, QStringLiteral("sqlbaglanti"));
        QVERIFY(modal);
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(SqlBaglantiWindowTest)
#include "sql_baglanti_window_test.moc"
