#pragma once

#include <QTreeView>

namespace kavrel {

class ListTableModel;

// A report-style list of a screen: a row per list row in the list's order,
// column headers, an optional check box in front of each row. Made for long
// lists: every row has the same height, so 100 000 rows scroll as smoothly
// as ten, and column widths look at a hundred rows at most.
class CheckableListView : public QTreeView {
    Q_OBJECT

public:
    explicit CheckableListView(QWidget* parent = nullptr);

    // Shows the list. Columns are as wide as their headers and, whenever the
    // list is filled anew, as the texts of its first rows (a look at a
    // hundred rows, never the whole list); a list filled anew is shown from
    // its first row and column.
    void showList(ListTableModel& model);

protected:
    // Space ticks or unticks the current row, whichever column has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showNewRows();
    void fitColumns();
    bool toggleCurrentRow();
};

}  // namespace kavrel
