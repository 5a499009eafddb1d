#pragma once

#include <QDialog>
#include <memory>

#include "settings/urun_formu.h"
#include "ui/screen_context.h"

namespace kavrel {

class EditableGrid;
class EditableListTableModel;

// The window of the dealer price screen `urunform`: the grid l1 with
// "Kaydet" and "Kapat" under it. Every opening is a new window that reads the
// table afresh; closing it discards what was not saved.
class UrunFormuWindow : public QDialog {
    Q_OBJECT

public:
    explicit UrunFormuWindow(const ScreenContext& context, QWidget* parent = nullptr);
    ~UrunFormuWindow() override;

    UrunFormu& model() { return *model_; }
    EditableGrid& grid() const { return *grid_; }

private:
    void save();
    void goToFirstRow();

    EditableGrid* grid_;
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<UrunFormu> model_;
    std::unique_ptr<EditableListTableModel> rows_;  // after model_: lets go of l1 before l1 goes
};

}  // namespace kavrel
