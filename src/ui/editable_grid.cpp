#include "ui/editable_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kavrel {

EditableGrid::EditableGrid(QWidget* parent) : QTableView(parent) {
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
}

void EditableGrid::commitEdit() {
    // A click elsewhere may have ended the edit already, as the focus left it.
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void EditableGrid::keyPressEvent(QKeyEvent* event) {
    // The editor of a cell leaves the Down arrow to the grid, so this runs
    // while typing as well.
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Down && downAtLastRow_ && model() != nullptr && current.isValid() &&
        current.row() == model()->rowCount() - 1)
        downAtLastRow_(current.row());
    QTableView::keyPressEvent(event);
}

}  // namespace kavrel
