/*
 * Builds the dialog of the file-locations screen and wires it to a DosyaAyarlariEkrani model that
 * holds the six folder texts. The constructor makes a hidden progress bar, then the Ui over it,
 * then the model over the Ui. Only after that does it build two frames of three rows each (label,
 * line edit, browse button) and the Kaydet and Kapat buttons. Typed edits go straight to the model
 * with no redraw. After the load, after each browse and on every close, showModelState copies the
 * model's texts back into the boxes.
 */
#include "settings/dosya_ayarlari_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/screen_look.h"

namespace kavrel {

namespace {

// The boxes are named after their columns, their browse buttons after the boxes.
constexpr std::array<const char*, DosyaAyarlariEkrani::kBoxCount> kBoxNames = {"ec", "es", "ef", "xc", "xs", "xf"};

}  // namespace

// The first steps follow their dependencies: the Ui needs the progress bar and the model needs the
// Ui, so the model exists before makeGroup connects any box to it.
DosyaAyarlariWindow::DosyaAyarlariWindow(const ScreenContext& context, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dosyaayarlari"));
    setWindowTitle(QString::fromUtf8(DosyaAyarlariEkrani::kCaption));
    // Made anew at every opening, as the other settings screens, so each opening shows what is stored.
    setAttribute(Qt::WA_DeleteOnClose);
    progress_ = makeProgressBar(*this);
    progress_->hide();
    ui_ = context.makeUi(*this, *progress_);
    model_ = std::make_unique<DosyaAyarlariEkrani>(*ui_, context.folder, context.settings);

    auto* layout = new QVBoxLayout(this);
    // Each frame fills boxes_ from its first index for as many rows as kBoxLabels has, so the two
    // starts together must cover all kBoxCount entries.
    layout->addWidget(makeGroup(DosyaAyarlariEkrani::kSourceGroup, DosyaAyarlariEkrani::Ec));
    layout->addWidget(makeGroup(DosyaAyarlariEkrani::kOutputGroup, DosyaAyarlariEkrani::Xc));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new QPushButton(QString::fromUtf8(DosyaAyarlariEkrani::kSaveButton), this);
    save->setObjectName(QStringLiteral("kaydet"));
    // With auto-default off on both buttons, pressing Enter in a box presses neither Kaydet nor
    // Kapat.
    save->setAutoDefault(false);
    save->setMinimumWidth(90);
    auto* close = new QPushButton(QString::fromUtf8(DosyaAyarlariEkrani::kCloseButton), this);
    close->setObjectName(QStringLiteral("kapat"));
    close->setAutoDefault(false);
    close->setMinimumWidth(90);
    buttons->addWidget(save);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Only a save the model reports as done closes the dialog with accept; a failed save leaves it
    // open with the typed texts still in the boxes.
    connect(save, &QPushButton::clicked, this, [this] {
        if (model_->kaydet()) accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The width is set to 640 pixels, and the height comes from the layout's size hint.
    resize(640, sizeHint().height());

    // Until the model is loaded and copied over, every box is empty.
    model_->ekranYukle();
    showModelState();
}

DosyaAyarlariWindow::~DosyaAyarlariWindow() = default;

// Column 1 stretches, so only the text boxes widen with the window. Row i is box firstBox + i;
// with firstBox 3, row 1 is box 4, named kBoxNames[4] "xs", and its button is "xsGozat".
QGroupBox* DosyaAyarlariWindow::makeGroup(const char* title, std::size_t firstBox) {
    auto* group = new QGroupBox(QString::fromUtf8(title), this);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    for (std::size_t i = 0; i < DosyaAyarlariEkrani::kBoxLabels.size(); ++i) {
        const std::size_t box = firstBox + i;
        const int row = static_cast<int>(i);
        auto* label = new QLabel(QString::fromUtf8(DosyaAyarlariEkrani::kBoxLabels[i]), group);
        auto* text = new QLineEdit(group);
        text->setObjectName(QString::fromUtf8(kBoxNames[box]));
        label->setBuddy(text);
        auto* browse = new QToolButton(group);
        browse->setObjectName(QString::fromUtf8(kBoxNames[box]) + QStringLiteral("Gozat"));
        browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        browse->setToolTip(QStringLiteral("Gözat"));
        grid->addWidget(label, row, 0);
        grid->addWidget(text, row, 1);
        grid->addWidget(browse, row, 2);
        boxes_[box] = text;
        // textEdited fires only on user input, not on setText, so showModelState writing a box
        // does not echo back into the model.
        connect(text, &QLineEdit::textEdited, this,
                [this, box](const QString& typed) { model_->kutuYaz(box, typed.toStdString()); });
        // The boxes are redrawn after a browse because the model may have put a chosen folder into
        // the box.
        connect(browse, &QToolButton::clicked, this, [this, box] {
            model_->gozat(box);
            showModelState();
        });
    }
    return group;
}

// Boxes whose text already matches are skipped, because setText would reset their cursor and undo
// history.
void DosyaAyarlariWindow::showModelState() {
    for (std::size_t box = 0; box < boxes_.size(); ++box) {
        const QString text = QString::fromStdString(model_->kutu(box));
        if (boxes_[box]->text() != text) boxes_[box]->setText(text);
    }
}

// Every way of closing reaches done: a successful save, Kapat, Escape and the title-bar close. The
// model's kapat runs and the boxes are redrawn before the dialog closes.
void DosyaAyarlariWindow::done(int result) {
    model_->kapat();
    showModelState();
    QDialog::done(result);
}

}  // namespace kavrel
