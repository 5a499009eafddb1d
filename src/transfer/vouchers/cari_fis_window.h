#pragma once

#include "transfer/vouchers/cari_fis_ekrani.h"
#include "ui/screen_window.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace kavrel {

class ScreenStrip;

// The window of the current-account voucher screen `cafis`. It shows
// CariFisEkrani's list with its check boxes, the sheet name and "Tümünü Seç",
// and passes every button and edit to the model.
class CariFisWindow : public ScreenWindow<CariFisEkrani> {
    Q_OBJECT

public:
    explicit CariFisWindow(const ScreenContext& context, QWidget* parent = nullptr);

private:
    void addButtons();
    void addSheetName(ScreenStrip& strip);
    void addSelectAll();
    void showModelState() override;

    QLineEdit* sheetName_ = nullptr;
    QToolButton* storeSheetName_ = nullptr;
    QCheckBox* selectAll_ = nullptr;
};

}  // namespace kavrel
