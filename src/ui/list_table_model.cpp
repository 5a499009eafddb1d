/*
 * Adapts a ListModel to Qt's table model. The constructor registers it as the list's listener and
 * the destructor removes it. Listener callbacks turn each list change into Qt's begin/end
 * notifications, with shownRows_ holding the row count the views have been told. Reads go straight
 * to the list; check-box clicks go to onCheck_, and the list's own report then refreshes the row.
 */
#include "ui/list_table_model.h"

namespace kavrel {

namespace {

int asRow(std::size_t row) { return static_cast<int>(row); }

}  // namespace

ListTableModel::ListTableModel(const ListModel& list, CheckHandler onCheck, QObject* parent)
    : QAbstractTableModel(parent), list_(list), onCheck_(std::move(onCheck)), shownRows_(asRow(list.rowCount())) {
    // From here on, the list calls the private listener overrides below.
    list_.setListener(this);
}

ListTableModel::ListTableModel(ListModel& list, bool checkable, QObject* parent)
    : ListTableModel(list,
                     checkable ? CheckHandler([&list](std::size_t row, bool checked) { list.setChecked(row, checked); })
                               : CheckHandler(),
                     parent) {}

ListTableModel::~ListTableModel() { list_.setListener(nullptr); }

int ListTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int ListTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.columnCount());
}

bool ListTableModel::isRow(const QModelIndex& index) const {
    // Both counts are checked because the list and shownRows_ can disagree mid-change: after a
    // removal and before rowRemoved, shownRows_ still counts the removed row while the list does
    // not.
    return index.isValid() && index.row() < shownRows_ && static_cast<std::size_t>(index.row()) < list_.rowCount();
}

QVariant ListTableModel::data(const QModelIndex& index, int role) const {
    if (!isRow(index)) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole)
        return QString::fromStdString(list_.cell(row, static_cast<std::size_t>(index.column())));
    if (role == Qt::CheckStateRole && checkable() && index.column() == 0)
        return list_.isChecked(row) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole) return alignment(index.column());
    return {};
}

bool ListTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The handler is called even when the check state would not change; the refresh waits for the
    // list's own report.
    if (!isRow(index) || !checkable() || index.column() != 0 || role != Qt::CheckStateRole) return false;
    // The list reports the change back through rowChanged.
    onCheck_(static_cast<std::size_t>(index.row()), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ListTableModel::flags(const QModelIndex& index) const {
    if (!isRow(index)) return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (checkable() && index.column() == 0) result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (section < 0 || static_cast<std::size_t>(section) >= list_.columnCount()) return {};
    if (role == Qt::TextAlignmentRole) return alignment(section);
    if (role != Qt::DisplayRole) return {};
    return QString::fromStdString(list_.headers()[static_cast<std::size_t>(section)]);
}

QVariant ListTableModel::alignment(int column) const {
    const bool number = list_.isNumberColumn(static_cast<std::size_t>(column));
    return static_cast<int>((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void ListTableModel::listReset() {
    beginResetModel();
    // The count changes between begin and end, so views reading during the reset already see the
    // new rows.
    shownRows_ = asRow(list_.rowCount());
    endResetModel();
}

void ListTableModel::rowsAdded(std::size_t first, std::size_t count) {
    if (count == 0) return;
    // Qt takes an inclusive range: first 5 and count 3 announce rows 5 to 7, and shownRows_ grows
    // by 3. A count of 0 would give an inverted range.
    beginInsertRows({}, asRow(first), asRow(first + count - 1));
    shownRows_ += asRow(count);
    endInsertRows();
}

// Opens a removal that rowRemoved closes; the two must come in pairs around the list's own
// removal.
void ListTableModel::rowAboutToBeRemoved(std::size_t row) { beginRemoveRows({}, asRow(row), asRow(row)); }

void ListTableModel::rowRemoved(std::size_t) {
    --shownRows_;
    endRemoveRows();
}

void ListTableModel::checksChanged() {
    // With no rows, the last index would be row -1.
    if (shownRows_ == 0) return;
    emit dataChanged(index(0, 0), index(shownRows_ - 1, 0), {Qt::CheckStateRole});
}

void ListTableModel::rowChanged(std::size_t row) {
    // With no columns, the last index would be column -1.
    if (columnCount() == 0) return;
    emit dataChanged(index(asRow(row), 0), index(asRow(row), columnCount() - 1));
}

}  // namespace kavrel
