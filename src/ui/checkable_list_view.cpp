#include "ui/checkable_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/list_table_model.h"

namespace kavrel {

namespace {

constexpr int kMinimumColumnWidth = 70;
constexpr int kMaximumColumnWidth = 420;
constexpr int kPadding = 28;
constexpr int kCheckBoxRoom = 24;
constexpr int kRowsLookedAt = 100;

// Capitals with marks above them reach higher than the font's ascent; a row
// only a line high cuts off the dots of Ö, Ü and İ. The text is centred in
// the row, so the row gets that overhang above and below the line.
class RowsWithRoomForMarks : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics metrics(option.font);
        const int reach = -metrics.tightBoundingRect(QStringLiteral("ÖÜİ")).top();
        const int overhang = std::max(0, reach - metrics.ascent());
        size.setHeight(std::max(size.height(), metrics.height() + 2 * overhang));
        return size;
    }
};

}  // namespace

CheckableListView::CheckableListView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    setSortingEnabled(false);  // the row order is the file's order
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    setItemDelegate(new RowsWithRoomForMarks(this));
}

void CheckableListView::showList(ListTableModel& model) {
    setModel(&model);
    connect(&model, &QAbstractItemModel::modelReset, this, &CheckableListView::showNewRows);
    fitColumns();
}

void CheckableListView::showNewRows() {
    fitColumns();
    // A list read anew starts at its beginning: left where the old one was
    // scrolled to, it would show empty columns and look empty.
    scrollToTop();
    horizontalScrollBar()->setValue(0);
    if (model()->rowCount() > 0) selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

void CheckableListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && toggleCurrentRow()) return;
    QTreeView::keyPressEvent(event);
}

bool CheckableListView::toggleCurrentRow() {
    const auto* list = static_cast<ListTableModel*>(model());
    if (list == nullptr || !list->checkable() || !currentIndex().isValid()) return false;
    // The check box is in column 0, the focus may be on any column of the row.
    const QModelIndex box = model()->index(currentIndex().row(), 0);
    const bool checked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    model()->setData(box, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    return true;
}

void CheckableListView::fitColumns() {
    auto* list = static_cast<ListTableModel*>(model());
    const QFontMetrics headerMetrics = header()->fontMetrics();
    const QFontMetrics cellMetrics = fontMetrics();
    const int rows = std::min(list->rowCount(), kRowsLookedAt);
    for (int column = 0; column < list->columnCount(); ++column) {
        const QString title = list->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int width = headerMetrics.horizontalAdvance(title);
        for (int row = 0; row < rows; ++row)
            width = std::max(width, cellMetrics.horizontalAdvance(list->index(row, column).data().toString()));
        width = std::clamp(width + kPadding, kMinimumColumnWidth, kMaximumColumnWidth);
        if (column == 0 && list->checkable()) width += kCheckBoxRoom;
        setColumnWidth(column, width);
    }
}

}  // namespace kavrel
