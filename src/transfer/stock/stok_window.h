#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "transfer/stock/stok_ekrani.h"
#include "ui/screen_context.h"

class QComboBox;
class QLabel;
class QProgressBar;

namespace kavrel {

class CheckableListView;
class ListTableModel;

// The window of the material-card screen `stoktrf`. It shows StokEkrani's
// list and its five special-code drop-downs and passes every button to the model.
class StokWindow : public QWidget {
    Q_OBJECT

public:
    explicit StokWindow(const ScreenContext& context, QWidget* parent = nullptr);
    ~StokWindow() override;

    StokEkrani& model() { return *model_; }
    QSize sizeHint() const override { return {1000, 620}; }

private:
    QWidget* makeTopStrip();
    QWidget* makeSpecialCodes();
    void runAndShow(bool (StokEkrani::*operation)());
    void showModelState();
    void showSpecialCodes();

    std::array<QComboBox*, 5> specialCodes_{};
    CheckableListView* listView_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* rowCount_ = nullptr;

    std::unique_ptr<Ui> ui_;
    std::unique_ptr<StokEkrani> model_;
    std::unique_ptr<ListTableModel> rows_;  // after model_: lets go of l1 before l1 goes
};

}  // namespace kavrel
