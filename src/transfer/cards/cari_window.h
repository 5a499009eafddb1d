#pragma once

#include <QWidget>
#include <memory>

#include "transfer/cards/cari_ekrani.h"
#include "ui/screen_context.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kavrel {

class CheckableListView;
class ListTableModel;

// The window of the current-account card screen `cr`. It shows CariEkrani's
// list, labels and progress and passes every button to the model.
class CariWindow : public QWidget {
    Q_OBJECT

public:
    explicit CariWindow(const ScreenContext& context, QWidget* parent = nullptr);
    ~CariWindow() override;

    CariEkrani& model() { return *model_; }
    QSize sizeHint() const override { return {1000, 620}; }

private:
    QWidget* makeTopStrip();
    void runAndShow(bool (CariEkrani::*operation)());
    void showModelState();

    QPushButton* updateButton_ = nullptr;
    CheckableListView* listView_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* rowCount_ = nullptr;

    std::unique_ptr<Ui> ui_;
    std::unique_ptr<CariEkrani> model_;
    std::unique_ptr<ListTableModel> rows_;  // after model_: lets go of l1 before l1 goes
};

}  // namespace kavrel
