#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace kavrel {

// One named column of a list: its position and its header.
struct ColumnHeader {
    std::size_t column;
    const char* text;
};

// The headers of a list of `count` columns; columns not named have an empty header.
std::vector<std::string> columnHeaders(std::size_t count, std::initializer_list<ColumnHeader> named);

// A list of a screen: rows of text cells addressed by column number, each row
// with a check state. Column 0 is the row's own text, the others its
// sub-items; reading a cell that was never set gives the empty text.
class ListModel {
public:
    // Told about changes, so a view can follow the list.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void listReset() = 0;
        virtual void rowsAdded(std::size_t first, std::size_t count) = 0;
        // Told just before the row goes, for views that must know ahead;
        // rowRemoved follows once it has gone.
        virtual void rowAboutToBeRemoved(std::size_t /*row*/) {}
        virtual void rowRemoved(std::size_t row) = 0;
        virtual void rowChanged(std::size_t row) = 0;  // a cell or the check state
        // Every row's check state set at once; the rows themselves stay, so a
        // view keeps its place. Without an override it counts as a reset.
        virtual void checksChanged() { listReset(); }
    };

    // Collects the changes of a long operation into one reset, so a view does
    // not redraw for every row of a 100 000-line file.
    class Batch {
    public:
        explicit Batch(ListModel& list);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ListModel& list_;
    };

    explicit ListModel(std::vector<std::string> headers = {});
    // A list belongs to one screen; a copy would not be the list its view shows.
    ListModel(const ListModel&) = delete;
    ListModel& operator=(const ListModel&) = delete;

    const std::vector<std::string>& headers() const { return headers_; }
    // Columns that hold amounts, counts and other numbers, which a view
    // aligns on the right so that their digits line up.
    void setNumberColumns(const std::vector<std::size_t>& columns);
    bool isNumberColumn(std::size_t column) const { return column < numberColumns_.size() && numberColumns_[column]; }
    std::size_t columnCount() const { return headers_.size(); }
    std::size_t rowCount() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    // Adds a row at the end and returns its position.
    std::size_t addRow(std::vector<std::string> cells, bool checked = false);
    void removeRow(std::size_t row);
    // Removes every row the predicate names (asked once per row, by its
    // position before any removal), keeping the order of the others; one
    // pass, so narrowing a list of 100 000 rows stays quick. Returns how many went.
    std::size_t removeRowsWhere(const std::function<bool(std::size_t row)>& remove);
    void clear();

    const std::string& cell(std::size_t row, std::size_t column) const;
    void setCell(std::size_t row, std::size_t column, std::string text);
    const std::vector<std::string>& cells(std::size_t row) const { return rows_.at(row).cells; }

    bool isChecked(std::size_t row) const { return rows_.at(row).checked; }
    void setChecked(std::size_t row, bool checked);
    void setAllChecked(bool checked);
    std::size_t checkedCount() const;

    // Watching a list is no change of it: a view may follow a list that only
    // its screen model may change.
    void setListener(Listener* listener) const { listener_ = listener; }

private:
    struct Row {
        std::vector<std::string> cells;
        bool checked = false;
    };

    bool notifying() const { return listener_ != nullptr && batchDepth_ == 0; }

    std::vector<std::string> headers_;
    std::vector<bool> numberColumns_;
    std::vector<Row> rows_;
    mutable Listener* listener_ = nullptr;
    int batchDepth_ = 0;
};

}  // namespace kavrel
