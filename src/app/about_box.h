#pragma once

#include <QDialog>
#include <functional>

class QUrl;

namespace kavrel {

// The maker's web page, opened by the About box's "VYK" button.
inline constexpr const char* kMakerWebAddress = "https://kavrel.example/";

// The About box `kakknd`: product, maker, version and terms of use.
// "Kapat" and Esc close it; "VYK" opens the maker's web page through
// openUrl (the desktop's own handler unless told otherwise) and says so
// when nothing can open it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit AboutBox(QWidget* parent = nullptr, UrlOpener openUrl = {});

private:
    void openMakersPage();

    UrlOpener openUrl_;
};

}  // namespace kavrel
