#pragma once

#include <array>

#include "transfer/stock/stok_ekrani.h"
#include "ui/screen_window.h"

class QComboBox;

namespace kavrel {

// The window of the material-card screen `stoktrf`. It shows StokEkrani's
// list and its five special-code drop-downs and passes every button to the model.
class StokWindow : public ScreenWindow<StokEkrani> {
    Q_OBJECT

public:
    explicit StokWindow(const ScreenContext& context, QWidget* parent = nullptr);

private:
    void addButtons();
    QWidget* makeSpecialCodes();
    void showSpecialCodes();

    std::array<QComboBox*, 5> specialCodes_{};
};

}  // namespace kavrel
