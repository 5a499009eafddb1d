#pragma once

#include <QDialog>

namespace kavrel {

// The maker's web page, opened by the About box's "VYK" button.
inline constexpr const char* kMakerWebAddress = "https://kavrel.example/";

// The About box `kakknd`: product, maker, version and terms of use.
// "Kapat" and Esc close it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace kavrel
