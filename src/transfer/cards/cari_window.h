#pragma once

#include "transfer/cards/cari_ekrani.h"
#include "ui/screen_window.h"

class QPushButton;

namespace kavrel {

// The window of the current-account card screen `cr`. It shows CariEkrani's
// list, labels and progress and passes every button to the model.
class CariWindow : public ScreenWindow<CariEkrani> {
    Q_OBJECT

public:
    explicit CariWindow(const ScreenContext& context, QWidget* parent = nullptr);

private:
    void addButtons();
    void showModelState() override;

    QPushButton* updateButton_ = nullptr;
};

}  // namespace kavrel
