// The list of a screen on Qt: the adapter over ListModel and the view.

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QtTest>

#include "ui/checkable_list_view.h"
#include "ui/list_table_model.h"

using namespace kavrel;

// Exercises ListTableModel as an item model over a ListModel and CheckableListView as its view.
// The list is changed directly and the model is expected to follow through signals.
class ListViewTest : public QObject {
    Q_OBJECT

private slots:
    void adapterShowsHeadersCellsAndCheckBoxes() {
        ListModel list({"Kod", "Ünvan", "Şehir"});
        list.addRow({"001", "ÇAĞ GIDA"}, true);
        // A row with more cells than headers; only the three header columns are shown.
        list.addRow({"002", "ÖZ", "İzmir", "fazla hücre"});
        // The second argument switches check boxes on; aListWithoutCheckBoxesShowsNone passes
        // false.
        ListTableModel model(list, true);
        // The tester checks the model's invariants on every change for as long as it lives.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Ünvan"));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("ÇAĞ GIDA"));
        // A row shorter than the headers reads back an empty string for its missing cells.
        QCOMPARE(model.index(0, 2).data().toString(), QString());
        QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("İzmir"));
        // Check state lives only in column 0; other columns return an invalid variant and are not
        // user-checkable.
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(!model.index(1, 1).data(Qt::CheckStateRole).isValid());
        QVERIFY(model.flags(model.index(1, 0)) & Qt::ItemIsUserCheckable);
        QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsUserCheckable));
    }

    void checkBoxesWorkBothWays() {
        ListModel list({"Kod"});
        list.addRow({"001"});
        ListTableModel model(list, true);
        // One dataChanged per change is expected, whether the change comes through setData or
        // through the list itself.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        QVERIFY(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(list.isChecked(0));
        QCOMPARE(changed.size(), 1);

        // Changing the list directly must still reach the model, so a view updates without going
        // through setData.
        list.setChecked(0, false);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    void aListWithoutCheckBoxesShowsNone() {
        ListModel list({"Kod"});
        list.addRow({"001"}, true);
        ListTableModel model(list, false);
        QVERIFY(!model.index(0, 0).data(Qt::CheckStateRole).isValid());
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable));
        // With check boxes off, setData on the check role is refused and the list keeps its
        // checked row.
        QVERIFY(!model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(list.isChecked(0));
    }

    void adapterFollowsEveryChangeOfTheList() {
        ListModel list({"Kod", "Ad"});
        ListTableModel model(list, true);
        // The model starts empty and every later row arrives through the list's signals.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        list.addRow({"1", "bir"});
        list.addRow({"2", "iki"});
        list.addRow({"3", "üç"});
        QCOMPARE(inserted.size(), 3);
        // Removing the middle row shifts "üç" from row 2 up to row 1.
        list.removeRow(1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("üç"));
        list.setCell(0, 1, "BİR");
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("BİR"));

        {
            // The Batch guard defers notifications until its scope ends, then the model resets
            // once.
            ListModel::Batch batch(list);
            for (int i = 0; i < 50; ++i) list.addRow({std::to_string(i)});
        }
        QCOMPARE(inserted.size(), 3);  // a batch arrives as one reset, not 50 inserts
        QCOMPARE(reset.size(), 1);
        // 2 rows left after the removal plus 50 batched ones make 52.
        QCOMPARE(model.rowCount(), 52);
        list.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    // The rows are filled in one batch before the model exists, so the model starts from the
    // finished list.
    void aHundredThousandRowsScrollToTheEndInOrder() {
        ListModel list({"Sıra", "Ad"});
        {
            ListModel::Batch batch(list);
            for (int i = 0; i < 100000; ++i) list.addRow({std::to_string(i + 1), "Müşteri"});
        }
        ListTableModel model(list, true);
        CheckableListView view;
        view.showList(model);
        view.resize(700, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // With uniform row heights the view computes positions from one row's height instead of
        // asking each of 100000 rows.
        QVERIFY(view.uniformRowHeights());
        // x 40 lies inside the first column, and y 5 inside the first row.
        QCOMPARE(view.indexAt(QPoint(40, 5)).row(), 0);
        view.scrollToBottom();
        // Lets the scroll take effect before the viewport is hit-tested.
        QCoreApplication::processEvents();
        // 3 px above the viewport bottom lands in the last visible row.
        const QModelIndex last = view.indexAt(QPoint(40, view.viewport()->height() - 3));
        QCOMPARE(last.row(), 99999);
        QCOMPARE(last.data().toString(), QStringLiteral("100000"));
    }

    // Uses the same centred-line rule as lineFits in gui_support.cpp.
    void rowsLeaveRoomForTheDotsOfTurkishCapitals() {
        ListModel list({"Ünvan"});
        list.addRow({"ÖZTÜRK İÇECEK"});
        ListTableModel model(list, true);
        CheckableListView view;
        view.showList(model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The text line is centred in the row; the marks must not reach above the row's top.
        const QFontMetrics metrics = view.fontMetrics();
        const int rowHeight = view.visualRect(model.index(0, 0)).height();
        const int baseline = (rowHeight - metrics.height()) / 2 + metrics.ascent();
        // With a row of 24, a line height of 20 and ascent 16, the baseline is 2 + 16 = 18; if the
        // dotted capitals reach 19 px above it, marksTop is -1 and the check fails.
        const int marksTop = baseline + metrics.tightBoundingRect(QStringLiteral("ÖÜİ")).top();
        QVERIFY2(marksTop >= 0, qPrintable(QStringLiteral("row %1, marks at %2").arg(rowHeight).arg(marksTop)));
    }

    // Columns are sized from the header text and from the rows near the top, not from the whole
    // list.
    void columnsFitTheirHeadersAndTheFirstRows() {
        ListModel list({"Kod", "Fiyat Listesi Tipi", "Ünvan"});
        ListTableModel model(list, true);
        CheckableListView view;
        view.showList(model);
        const QFontMetrics header = view.header()->fontMetrics();
        QVERIFY(view.columnWidth(1) > header.horizontalAdvance(QStringLiteral("Fiyat Listesi Tipi")));
        // Width of the title column while the list is still empty, for comparison after rows
        // arrive.
        const int titleWidth = view.columnWidth(2);

        const std::string longTitle = "ÖZTÜRK ŞEKERCİLİK GIDA";
        {
            ListModel::Batch batch(list);
            list.addRow({"1", "", longTitle});
            for (int i = 0; i < 200; ++i) list.addRow({"2"});
            list.addRow({"3", "", longTitle + longTitle + longTitle});  // far below: not looked at
        }
        const int fitted = view.fontMetrics().horizontalAdvance(QString::fromStdString(longTitle));
        // Wider than the long title but below twice it, which shows the triple-length last row was
        // not measured.
        QVERIFY(view.columnWidth(2) > fitted);
        QVERIFY(view.columnWidth(2) < 2 * fitted);
        QVERIFY(view.columnWidth(2) > titleWidth);
    }
};

QTEST_MAIN(ListViewTest)
#include "list_view_test.moc"
