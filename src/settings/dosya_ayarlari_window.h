#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "settings/dosya_ayarlari_ekrani.h"
#include "ui/screen_context.h"

class QGroupBox;
class QLineEdit;
class QProgressBar;

namespace kavrel {

// The window of the file-locations screen "Dosya Ayarları": two frames of
// three boxes, each with its browse button, and "Kaydet" and "Kapat". It
// passes every edit and button to DosyaAyarlariEkrani; a save that went
// through closes it, and closing it in any way drops what was not saved;
// the window goes with it.
class DosyaAyarlariWindow : public QDialog {
    Q_OBJECT

public:
    explicit DosyaAyarlariWindow(const ScreenContext& context, QWidget* parent = nullptr);
    ~DosyaAyarlariWindow() override;

    DosyaAyarlariEkrani& model() { return *model_; }

    void done(int result) override;

private:
    QGroupBox* makeGroup(const char* title, std::size_t firstBox);
    void showModelState();

    QProgressBar* progress_ = nullptr;  // never shown: the screen has no long runs
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<DosyaAyarlariEkrani> model_;
    std::array<QLineEdit*, DosyaAyarlariEkrani::kBoxCount> boxes_{};
};

}  // namespace kavrel
