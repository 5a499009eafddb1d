#pragma once

#include <QWidget>
#include <memory>

#include "transfer/vouchers/cari_fis_ekrani.h"
#include "ui/screen_context.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;

namespace kavrel {

class CheckableListView;
class ListTableModel;
class ScreenStrip;

// The window of the current-account voucher screen `cafis`. It shows
// CariFisEkrani's list with its check boxes, the sheet name and "Tümünü Seç",
// and passes every button and edit to the model.
class CariFisWindow : public QWidget {
    Q_OBJECT

public:
    explicit CariFisWindow(const ScreenContext& context, QWidget* parent = nullptr);
    ~CariFisWindow() override;

    CariFisEkrani& model() { return *model_; }
    QSize sizeHint() const override { return {1000, 620}; }

private:
    QWidget* makeTopStrip();
    void addSheetName(ScreenStrip& strip);
    QWidget* makeListWithSelectAll();
    void runAndShow(bool (CariFisEkrani::*operation)());
    void showModelState();

    QLineEdit* sheetName_ = nullptr;
    QToolButton* storeSheetName_ = nullptr;
    QCheckBox* selectAll_ = nullptr;
    CheckableListView* listView_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* rowCount_ = nullptr;

    std::unique_ptr<Ui> ui_;
    std::unique_ptr<CariFisEkrani> model_;
    std::unique_ptr<ListTableModel> rows_;  // after model_: lets go of l1 before l1 goes
};

}  // namespace kavrel
