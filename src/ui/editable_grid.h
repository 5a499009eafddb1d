#pragma once

#include <QTableView>
#include <functional>

namespace kavrel {

// An editable grid: typing into a cell or double-clicking it starts an edit,
// and the Down arrow on the last row first lets the screen add a row
// (through onDownAtLastRow), so the user can go on typing downwards.
class EditableGrid : public QTableView {
    Q_OBJECT

public:
    explicit EditableGrid(QWidget* parent = nullptr);

    // Told with the row when the Down arrow is pressed on the last row.
    void setDownAtLastRow(std::function<void(int row)> handler) { downAtLastRow_ = std::move(handler); }

    // Ends the edit in progress and stores its text, as leaving the cell does.
    void commitEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(int row)> downAtLastRow_;
};

}  // namespace kavrel
