#include "ui/checkable_list_view.h"

#include <QHeaderView>

#include "ui/list_table_model.h"

namespace kavrel {

namespace {

constexpr int kMinimumColumnWidth = 70;
constexpr int kHeaderPadding = 28;
constexpr int kCheckBoxRoom = 24;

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
}

void CheckableListView::showList(ListTableModel& model) {
    setModel(&model);
    const QFontMetrics metrics = header()->fontMetrics();
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString text = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int width = std::max(kMinimumColumnWidth, metrics.horizontalAdvance(text) + kHeaderPadding);
        if (column == 0 && model.checkable()) width += kCheckBoxRoom;
        setColumnWidth(column, width);
    }
}

}  // namespace kavrel
