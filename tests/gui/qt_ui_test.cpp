// The Ui port on Qt: message boxes, file dialogs with their filters, progress.

#include <QAbstractButton>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QMessageBox>
#include <QProgressBar>
#include <QtTest>

#include "app/turkish_texts.h"
#include "gui/gui_support.h"
#include "ui/file_filter.h"
#include "ui/qt_ui.h"

using namespace kavrel;

// Each case builds its own QtUi over a bare widget and progress bar; dialog cases register a
// test::whenModalOpens handler before the QtUi call, because that call does not return until the
// handler has answered the modal box or file dialog.
class QtUiTest : public QObject {
    Q_OBJECT

private slots:
    // Runs last: the translation stays for the rest of the run.
    void cleanupTestCase() {
        // The Turkish Qt texts are installed on the running application and stay installed, so a
        // message box built afterwards shows translated standard buttons.
        QVERIFY(useTurkishQtTexts(*QCoreApplication::instance()));
        QMessageBox box(QMessageBox::Question, "DİKKAT", "?", QMessageBox::Yes | QMessageBox::No);
        // Ampersands are stripped because Qt button texts may carry a mnemonic marker, and only
        // the visible words are compared.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Evet"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Hayır"));
    }

    // A filter is a '|' separated list of description and pattern pairs; patterns within one pair
    // are split at ';'.
    void fileFiltersTakeQtsForm_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        // A single pair becomes "description (patterns)", so the "(xml)" already in the
        // description is kept and "(*.xml)" is appended after it.
        QTest::newRow("xml") << "Xml Dosyaları (xml)|*.xml"
                             << "Xml Dosyaları (xml) (*.xml)";
        // "*.xls;*.xlsx" turns into one Qt group with the patterns separated by a space.
        QTest::newRow("two patterns") << "Excel Dosyaları|*.xls;*.xlsx"
                                      << "Excel Dosyaları (*.xls *.xlsx)";
        // Two pairs become two Qt filters joined by ";;", in the order given.
        QTest::newRow("two filters") << "Text (txt)|*.txt|Tümü|*.*"
                                     << "Text (txt) (*.txt);;Tümü (*.*)";
        // A description with no pattern part gets "(*)", matching every file.
        QTest::newRow("no patterns") << "Tümü"
                                     << "Tümü (*)";
        // An empty filter becomes the bare "*" pattern.
        QTest::newRow("empty") << ""
                               << "*";
    }

    // The conversion result must match the expected Qt form character for character.
    void fileFiltersTakeQtsForm() {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qtFileFilter(filter.toStdString()), qt);
    }

    // QtUi forwards maximum, value and text visibility straight to the progress bar it was built
    // with.
    void qtUiDrivesTheProgressBar() {
        QWidget screen;
        QProgressBar bar(&screen);
        QtUi ui(screen, bar);
        ui.progressMaximum(250);
        ui.progressTextVisible(true);
        ui.progressValue(10);
        QCOMPARE(bar.maximum(), 250);
        QCOMPARE(bar.value(), 10);
        QVERIFY(bar.isTextVisible());
        ui.progressTextVisible(false);
        ui.progressValue(0);
        QVERIFY(!bar.isTextVisible());
        QCOMPARE(bar.value(), 0);

        ui.progressMaximum(0);  // an empty file: a still bar, not a busy indicator
        // QProgressBar shows a busy indicator when its minimum and maximum are both 0, so a zero
        // maximum has to leave a positive maximum on the bar.
        QCOMPARE(bar.minimum(), 0);
        QVERIFY(bar.maximum() > 0);
        // Five billion does not fit the bar's int range; the test only demands that the maximum
        // left on the bar is still positive.
        ui.progressMaximum(5'000'000'000LL);
        QVERIFY(bar.maximum() > 0);
    }

    // Columns are ints because enum values are carried through QTest data as plain numbers and
    // cast back in the test.
    void qtUiAsksWithAMessageBox_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << int(MessageButtons::Ok) << int(Qt::Key_Enter) << int(MessageAnswer::Ok);
        QTest::newRow("yes") << int(MessageButtons::YesNo) << int(Qt::Key_Y) << int(MessageAnswer::Yes);
        QTest::newRow("no") << int(MessageButtons::YesNo) << int(Qt::Key_N) << int(MessageAnswer::No);
        // Escape on a Yes/No box must count as No, never as Yes.
        QTest::newRow("escape is no") << int(MessageButtons::YesNo) << int(Qt::Key_Escape) << int(MessageAnswer::No);
    }

    void qtUiAsksWithAMessageBox() {
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, answer);
        QWidget screen;
        QProgressBar bar(&screen);
        QtUi ui(screen, bar);
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        test::whenModalOpens([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // Yes and No are clicked as buttons; Enter and Escape go through the box's own key
            // handling, so its default and escape buttons decide those answers.
            if (press == Qt::Key_Y || press == Qt::Key_N)
                box->button(press == Qt::Key_Y ? QMessageBox::Yes : QMessageBox::No)->click();
            else
                QTest::keyClick(box, Qt::Key(press));
        });
        // Ok-only asks with a warning icon and Yes/No with a question icon; the last check proves
        // each MessageIcon reaches the box as the matching QMessageBox icon.
        const MessageIcon asked = buttons == int(MessageButtons::Ok) ? MessageIcon::Warning : MessageIcon::Question;
        const MessageAnswer got = ui.message("Kayıt silinsin mi?", "DİKKAT", asked, MessageButtons(buttons));
        QCOMPARE(int(got), answer);
        QCOMPARE(title, QStringLiteral("DİKKAT"));
        QCOMPARE(text, QStringLiteral("Kayıt silinsin mi?"));
        QCOMPARE(icon, buttons == int(MessageButtons::Ok) ? QMessageBox::Warning : QMessageBox::Question);
    }

    void aMessageWithoutTitleCarriesTheProgramsName() {
        QWidget screen;
        QProgressBar bar(&screen);
        QtUi ui(screen, bar);
        QString title;
        // The icon starts as Warning, so reading NoIcon afterwards can only come from the box
        // itself.
        QMessageBox::Icon icon = QMessageBox::Warning;
        test::whenModalOpens([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            icon = box->icon();
            QTest::keyClick(box, Qt::Key_Enter);
        });
        // With an empty title QtUi puts kProgramCaption in the title bar, and MessageIcon::None
        // shows no icon.
        ui.message("[unixODBC] bağlantı kurulamadı", "", MessageIcon::None, MessageButtons::Ok);
        QCOMPARE(title, QString::fromUtf8(kProgramCaption));
        QCOMPARE(icon, QMessageBox::NoIcon);
    }

    void qtUiFileDialogsStartWhereTheyAreTold() {
        test::TempFolder dir;
        // write returns the full path of the file it created, used later as the expected
        // selection.
        const std::string file = dir.write("txt/musteri.txt", "0112000345ACME\r\n");
        QWidget screen;
        QProgressBar bar(&screen);
        QtUi ui(screen, bar);

        QString title, folder;
        QStringList filters;
        // The flag stays false unless the dialog's detailed tree view is visible with at least
        // four header sections.
        bool everyColumnShown = false;
        test::whenModalOpens([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files != nullptr);
            title = files->windowTitle();
            folder = files->directory().absolutePath();
            filters = files->nameFilters();
            // Every column of the detailed list fits beside the side bar.
            auto* list = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            // Without a visible list there is no header to check, and the flag stays false.
            QHeaderView* header = list != nullptr && list->isVisible() ? list->header() : nullptr;
            everyColumnShown = header != nullptr && header->count() >= 4;
            // The loop stops at the first column that ends past the viewport's right edge or has
            // the wrong resize mode.
            for (int c = 0; everyColumnShown && c < header->count(); ++c) {
                everyColumnShown =
                    header->sectionViewportPosition(c) + header->sectionSize(c) <= list->viewport()->width();
                // Sizes, types and dates as wide as their texts, not elided; the names take the rest.
                const auto fit = c == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents;
                everyColumnShown = everyColumnShown && header->sectionResizeMode(c) == fit;
            }
            // Selecting the file and then accepting makes openFile return exactly that path.
            files->selectFile(QString::fromStdString(file));
            static_cast<QDialog*>(files)->accept();  // QFileDialog keeps its accept() protected
        });
        // The request holds the title, the '|' form of the filter, the starting folder and an
        // empty proposed name.
        const auto chosen = ui.openFile({"Cari Dosyası Seçin", "Text Dosyaları (txt)|*.txt", dir.file("txt"), ""});
        QVERIFY(everyColumnShown);
        QCOMPARE(chosen.value_or(""), file);
        QCOMPARE(title, QStringLiteral("Cari Dosyası Seçin"));
        QCOMPARE(folder, QString::fromStdString(dir.file("txt")));
        // The filter reaches the dialog in the same Qt form that qtFileFilter produces.
        QCOMPARE(filters, QStringList({"Text Dosyaları (txt) (*.txt)"}));

        QString proposed;
        test::whenModalOpens([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files != nullptr);
            // The proposed name "cari.xml" is joined onto the starting folder, so the first
            // selected file is the full path in dir.
            proposed = files->selectedFiles().value(0);
            // Rejecting the save dialog makes saveFile return an empty optional and not an empty
            // path.
            files->reject();
        });
        const auto cancelled =
            ui.saveFile({"Cari Xml Dosyası Kaydet", "Xml Dosyaları (xml)|*.xml", dir.path(), "cari.xml"});
        QVERIFY(!cancelled.has_value());
        QCOMPARE(proposed, QString::fromStdString(dir.file("cari.xml")));
    }
};

// QTEST_MAIN creates the application that cleanupTestCase installs the translation on.
QTEST_MAIN(QtUiTest)
#include "qt_ui_test.moc"
