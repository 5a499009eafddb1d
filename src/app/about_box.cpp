/*
 * Builds the About dialog: an emblem, the product and maker names, a version label, a read-only
 * box with the terms of use, and two buttons. "Kapat" rejects the dialog, as Esc does. "VYK" calls
 * openMakersPage, which hands the maker's page to the opener fixed at construction and shows a
 * warning when that opener reports failure. The opener can be swapped so the page is never really
 * opened.
 */
#include "app/about_box.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include "app/pictures.h"

namespace kavrel {

namespace {

// Kept as UTF-8 bytes for its Turkish letters, so it must go through QString::fromUtf8 and never
// through a Latin-1 conversion.
const char* const kTermsOfUse =
    "KULLANIM KOŞULLARI\n\n"
    "Kavrel, dağıtıcının gönderdiği fatura, tahsilat, cari ve stok dosyalarını Logo "
    "aktarım dosyalarına çevirir. Oluşturulan dosyalar Logo'ya aktarılmadan önce "
    "kullanıcı tarafından kontrol edilmelidir.\n\n"
    "Program, kayıtları yalnızca kullanıcının seçtiği dosyalara yazar; Logo veritabanında "
    "yalnızca kullanıcının başlattığı cari unvan güncellemesini yapar.\n\n"
    "Programın çıktılarıyla yapılan muhasebe kayıtlarının doğruluğundan kullanıcı sorumludur. "
    "Program olduğu gibi sunulur; verilerin düzenli olarak yedeklenmesi önerilir.";

// Scales the label's current point size, so a scale of 1.0 only makes the default font bold and
// 1.4 makes it 40 % larger. The parent owns the label.
QLabel* boldLabel(const QString& text, qreal scale, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

}  // namespace

// An empty opener is replaced by QDesktopServices::openUrl, so openUrl_ always holds a callable
// and openMakersPage can call it without a check.
AboutBox::AboutBox(QWidget* parent, UrlOpener openUrl)
    : QDialog(parent), openUrl_(openUrl ? std::move(openUrl) : UrlOpener(&QDesktopServices::openUrl)) {
    setObjectName(QStringLiteral("kakknd"));
    setWindowTitle(QStringLiteral("HAKKINDA"));

    auto* logo = new QLabel(this);
    logo->setPixmap(emblem(72));
    auto* product = boldLabel(QStringLiteral("Kavrel Logo Aktarım Aracı"), 1.4, this);
    auto* maker = new QLabel(QStringLiteral("Kavrel Yazılım Atölyesi"), this);
    // The About box has always shown this text of its own; it is not the
    // program's version (kProgramVersion), which the main window's caption shows.
    auto* version = boldLabel(QStringLiteral("Versiyon 3.66"), 1.0, this);
    version->setObjectName(QStringLiteral("version"));

    auto* terms = new QPlainTextEdit(QString::fromUtf8(kTermsOfUse), this);
    terms->setObjectName(QStringLiteral("terms"));
    terms->setReadOnly(true);

    auto* web = new QPushButton(QStringLiteral("VYK"), this);
    web->setObjectName(QStringLiteral("vyk"));
    web->setToolTip(QString::fromUtf8(kMakerWebAddress));
    // Without this, Enter could press the web button when it has focus; "Kapat" is the default, so
    // Enter closes the dialog.
    web->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("kapat"));
    close->setDefault(true);
    connect(web, &QPushButton::clicked, this, &AboutBox::openMakersPage);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    // The logo spans rows 0 to 2 of column 0, with the three texts beside it. Column 1 stretches,
    // the terms fill both columns of row 3, and the buttons sit in row 4 with a stretch that
    // pushes "Kapat" to the right.
    grid->addWidget(logo, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(product, 0, 1, Qt::AlignLeft);
    grid->addWidget(maker, 1, 1, Qt::AlignLeft);
    grid->addWidget(version, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->addWidget(terms, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(web);
    buttons->addStretch(1);
    buttons->addWidget(close);
    grid->addLayout(buttons, 4, 0, 1, 2);
    resize(480, 400);
}

void AboutBox::openMakersPage() {
    const QString address = QString::fromUtf8(kMakerWebAddress);
    // The opener's false return is the only sign of failure the desktop gives, so the warning
    // below depends on it.
    if (openUrl_(QUrl(address))) return;
    // Without a web browser the desktop opens nothing and tells nothing.
    QMessageBox::warning(this, QStringLiteral("Dikkat"),
                         QStringLiteral("Web sayfası açılamadı: %1\nBu bilgisayarda web adreslerini açacak bir "
                                        "tarayıcı bulunamadı.")
                             .arg(address));
}

}  // namespace kavrel
