#include "ui/editable_list_table_model.h"

namespace kavrel {

EditableListTableModel::EditableListTableModel(const ListModel& list, EditableColumn editable, EditHandler onEdit,
                                               QObject* parent)
    : ListTableModel(list, CheckHandler(), parent), editable_(std::move(editable)), onEdit_(std::move(onEdit)) {}

bool EditableListTableModel::isEditable(const QModelIndex& index) const {
    return index.isValid() && index.row() < rowCount() && index.column() < columnCount() &&
           editable_(static_cast<std::size_t>(index.column()));
}

QVariant EditableListTableModel::data(const QModelIndex& index, int role) const {
    // An editor starts from the text the cell shows.
    return ListTableModel::data(index, role == Qt::EditRole ? int(Qt::DisplayRole) : role);
}

bool EditableListTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !isEditable(index)) return false;
    // The list reports the change back through rowChanged.
    return onEdit_(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()),
                   value.toString().toStdString());
}

Qt::ItemFlags EditableListTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = ListTableModel::flags(index);
    if (isEditable(index)) return result | Qt::ItemIsEditable;
    // A column that takes no typing (the row numbers) is only shown: the
    // cursor passes over it, so keys typed after Home or Left are not lost.
    return result & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

}  // namespace kavrel
