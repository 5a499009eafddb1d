// The dealer price screen's window: the editable grid, "Kaydet" and "Kapat".

#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "app/main_window.h"
#include "gui/gui_support.h"
#include "settings/settings_schema.h"
#include "settings/settings_tables.h"
#include "settings/urun_formu_window.h"
#include "ui/editable_grid.h"

using namespace kavrel;

// Qt Test class for the dealer price screen; init rebuilds the bed and stores the two rows of
// before, so every test starts from the same table.
class UrunFormuWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::ScreenTestBed> bed;
    // Two stored rows in the order code, description, price and dealer price; the numbers are text
    // with decimal commas, saved and read back as written.
    const std::vector<DealerPriceRow> before = {{"U100", "Çay", "4,80", "5,5"}, {"U200", "Kahve", "10", "12,50"}};

    static QPushButton* button(QWidget& w, const char* name) {
        return w.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Reads the table back from the folder and flattens each row's four fields into one list; a
    // failed read yields the single entry "okunamadı", so any comparison then fails.
    QStringList stored() {
        std::vector<DealerPriceRow> rows;
        if (!readDealerPrices(bed->dir.folder(), rows)) return {"okunamadı"};
        QStringList cells;
        for (const auto& r : rows)
            for (const auto* cell : {&r.kod, &r.ack, &r.fiyat, &r.bfiyat}) cells << QString::fromStdString(*cell);
        return cells;
    }

    // Types into a cell through its editor and leaves the editor open.
    static void typeInto(EditableGrid& grid, int row, int column, const QString& text) {
        const QModelIndex cell = grid.model()->index(row, column);
        grid.setCurrentIndex(cell);
        // edit opens the cell's editor; indexWidget then finds it, and null means no editor
        // opened.
        grid.edit(cell);
        QWidget* editor = grid.indexWidget(cell);
        QVERIFY(editor != nullptr);
        // Ctrl+A selects the editor's current text so the typed text replaces it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
    }

private slots:
    void init() {
        bed = std::make_unique<test::ScreenTestBed>();
        QVERIFY(replaceDealerPrices(bed->dir.folder(), before));
    }

    void showsTheStoredRowsAndTenBlankOnesUnderTheCaptions() {
        UrunFormuWindow w(bed->context());
        w.show();
        QCOMPARE(w.objectName(), QStringLiteral("urunform"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Ürünler"));
        QCOMPARE(button(w, "chameleonButton7")->text(), QStringLiteral("Kaydet"));
        QCOMPARE(button(w, "chameleonButton8")->text(), QStringLiteral("Kapat"));
        QAbstractItemModel* model = w.grid().model();
        const QStringList headers = {"", "Ürün Kodu", "Açıklama", "Birim Fiyatı", "Bayi Satış Fiyatı"};
        QCOMPARE(model->columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c) QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers[c]);
        // The two stored rows plus ten blank ones give 12 rows; column 0 numbers them from 1, so
        // row 11 shows "12".
        QCOMPARE(model->rowCount(), 12);
        QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("Kahve"));
        QCOMPARE(model->index(11, 0).data().toString(), QStringLiteral("12"));
        // The cursor starts on the first typing column, not on the row number.
        QCOMPARE(w.grid().currentIndex(), model->index(0, 1));
        // The row number is the grid's own; only the four fields take typing.
        QVERIFY(!(model->flags(model->index(0, 0)) & (Qt::ItemIsEditable | Qt::ItemIsEnabled)));
        for (int c = 1; c < 5; ++c) QVERIFY(model->flags(model->index(0, c)) & Qt::ItemIsEditable);
    }

    void theCursorPassesOverTheRowNumbers() {
        UrunFormuWindow w(bed->context());
        w.show();
        EditableGrid& grid = w.grid();
        grid.setCurrentIndex(grid.model()->index(1, 3));
        // Home lands on column 1 rather than on the row number column, and Left from there does
        // not move.
        QTest::keyClick(&grid, Qt::Key_Home);
        QCOMPARE(grid.currentIndex(), grid.model()->index(1, 1));
        QTest::keyClick(&grid, Qt::Key_Left);
        QCOMPARE(grid.currentIndex(), grid.model()->index(1, 1));
        QTest::keyClicks(&grid, QStringLiteral("X"));
        // Typing a printable key on a cell opens its editor; QTRY_VERIFY polls until the editor
        // exists.
        QTRY_VERIFY(grid.indexWidget(grid.model()->index(1, 1)) != nullptr);
    }

    void kaydetStoresTheCellsAsTypedAndCloses() {
        QPointer<UrunFormuWindow> w = new UrunFormuWindow(bed->context());
        w->show();
        // Waits until the window is exposed so that editors and key events reach a shown widget.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        typeInto(w->grid(), 0, 4, QStringLiteral("6,25"));
        // Return goes to the open editor, not to the grid.
        QTest::keyClick(w->grid().indexWidget(w->grid().currentIndex()), Qt::Key_Return);
        // Enter ends the edit once the editor has seen the key.
        QTRY_COMPARE(w->model().l1().cell(0, 4), "6,25");
        typeInto(w->grid(), 4, 1, QStringLiteral("Ü'5"));
        // Still in the editor when the button is pressed: the text counts.
        QTest::mouseClick(button(*w, "chameleonButton7"), Qt::LeftButton);
        // Rows are stored in grid order; the new dealer price replaces "5,5", the two blank rows
        // in between are left out, and row 4, which has only its code, is kept with three empty
        // fields and its apostrophe as typed.
        QCOMPARE(stored(),
                 QStringList({"U100", "Çay", "4,80", "6,25", "U200", "Kahve", "10", "12,50", "Ü'5", "", "", ""}));
        QTRY_VERIFY(w.isNull());
        QVERIFY(bed->ui.messages.empty());
    }

    void downOnTheLastRowAddsARowAndMovesThere() {
        UrunFormuWindow w(bed->context());
        w.show();
        EditableGrid& grid = w.grid();
        QAbstractItemModel* model = grid.model();
        grid.setCurrentIndex(model->index(10, 1));
        // From row 10, Down only moves to row 11, which already exists; Down on the last row
        // appends row 12, numbered "13".
        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(model->rowCount(), 12);
        QCOMPARE(grid.currentIndex().row(), 11);
        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(model->rowCount(), 13);
        QCOMPARE(model->index(12, 0).data().toString(), QStringLiteral("13"));
        QCOMPARE(grid.currentIndex().row(), 12);

        // While typing on the last row, too, and the typed text stays.
        typeInto(grid, 12, 1, QStringLiteral("U300"));
        // Down inside the editor on the last row commits the typed code and appends another row.
        QTest::keyClick(grid.indexWidget(grid.currentIndex()), Qt::Key_Down);
        QCOMPARE(model->rowCount(), 14);
        QCOMPARE(model->index(12, 1).data().toString(), QStringLiteral("U300"));
        QCOMPARE(w.model().l1().cell(12, 1), "U300");
    }

    void kapatDiscardsTheEdits() {
        QPointer<UrunFormuWindow> w = new UrunFormuWindow(bed->context());
        w->show();
        typeInto(w->grid(), 1, 1, QStringLiteral("U999"));
        // commitEdit puts the editor's text into the model, showing that the edit reached the
        // model before Kapat discards it.
        w->grid().commitEdit();
        QCOMPARE(w->model().l1().cell(1, 1), "U999");
        QTest::mouseClick(button(*w, "chameleonButton8"), Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        // The stored table still holds only the two original rows.
        QCOMPARE(stored(), QStringList({"U100", "Çay", "4,80", "5,5", "U200", "Kahve", "10", "12,50"}));
    }

    void aFailedSaveIsShownAndTheScreenStaysWithItsGrid() {
        {
            // The database handle lives only in this block, before the window opens the table
            // itself.
            SettingsDb db;
            QVERIFY(openSettings(db, bed->dir.folder(), SettingsFile::Data));
            // The trigger aborts any insert into urun whose code is 'BOZUK', so saving row 2 fails
            // inside the database.
            QVERIFY(db.execute("create trigger refuse before insert on urun when new.kod = 'BOZUK' "
                               "begin select raise(abort, 'refused'); end")
                        .ok());
        }
        UrunFormuWindow w(bed->context());
        w.show();
        typeInto(w.grid(), 2, 1, QStringLiteral("BOZUK"));
        QTest::mouseClick(button(w, "chameleonButton7"), Qt::LeftButton);
        QCOMPARE(bed->ui.messages.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(bed->ui.lastMessage().title), QStringLiteral("Dikkat"));
        QVERIFY(w.isVisible());
        // After the failure the grid keeps the typed text, while the stored table still holds only
        // the two original rows.
        QCOMPARE(w.grid().model()->index(2, 1).data().toString(), QStringLiteral("BOZUK"));
        QCOMPARE(stored(), QStringList({"U100", "Çay", "4,80", "5,5", "U200", "Kahve", "10", "12,50"}));
    }

    void theMainWindowOpensItModallyAndAfreshEachTime() {
        ScreenRegistry screens;
        registerScreens(screens);
        MainWindow main(bed->context(), std::move(screens));
        main.show();
        int rows = 0;
        // The first opening appends a row with Down on the last row and then leaves with Escape;
        // the second opening sees 12 rows again, so the added row is not carried over.
        test::whenModalOpens([&rows](QWidget* dialog) {
            auto* grid = dialog->findChild<EditableGrid*>(QStringLiteral("l1"));
            rows = grid->model()->rowCount();
            grid->setCurrentIndex(grid->model()->index(rows - 1, 1));
            QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        main.openScreen("urunformu");
        QCOMPARE(rows, 12);
        QTRY_COMPARE(main.openedScreen("urunformu"), nullptr);
        test::whenModalOpens([&rows](QWidget* dialog) {
            rows = dialog->findChild<EditableGrid*>(QStringLiteral("l1"))->model()->rowCount();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("chameleonButton8")), Qt::LeftButton);
        });
        // This time Kapat closes the screen; the row count again shows a newly built grid.
        main.openScreen("urunformu");
        QCOMPARE(rows, 12);
    }
};

QTEST_MAIN(UrunFormuWindowTest)
#include "urun_formu_window_test.moc"
