#pragma once

#include <QDialog>
#include <memory>

#include "settings/tek_deger_ekrani.h"
#include "ui/screen_context.h"

namespace kavrel {

// The window of a single-value screen: the boxes of its value (inside a
// titled frame on the exemption screen) and "Kaydet", which stores the value
// and closes the window. Every opening is a new window that shows the value
// as the state file holds it.
class TekDegerWindow : public QDialog {
    Q_OBJECT

public:
    TekDegerWindow(const ScreenContext& context, TekDeger which, QWidget* parent = nullptr);
    ~TekDegerWindow() override;

    TekDegerEkrani& model() { return *model_; }

private:
    QWidget* makeBox(std::size_t index, const TekDegerKutusu& box);
    void save();

    std::unique_ptr<Ui> ui_;
    std::unique_ptr<TekDegerEkrani> model_;
};

}  // namespace kavrel
