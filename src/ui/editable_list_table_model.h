#pragma once

#include <functional>
#include <string>

#include "ui/list_table_model.h"

namespace kavrel {

// Shows a screen's ListModel in an editable grid. It reads the list as
// ListTableModel does; a text typed into a cell of an editable column goes
// to the screen model through onEdit, which changes the list (and so the
// grid) or refuses. Cells of the other columns are shown only, neither
// selectable nor enabled. Rows have no check boxes.
class EditableListTableModel : public ListTableModel {
    Q_OBJECT

public:
    using EditableColumn = std::function<bool(std::size_t column)>;
    // Told when the user typed into a cell; false refuses the text.
    using EditHandler = std::function<bool(std::size_t row, std::size_t column, const std::string& text)>;

    EditableListTableModel(const ListModel& list, EditableColumn editable, EditHandler onEdit,
                           QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool isEditable(const QModelIndex& index) const;

    EditableColumn editable_;
    EditHandler onEdit_;
};

}  // namespace kavrel
