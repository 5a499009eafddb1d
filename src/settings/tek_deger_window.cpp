/*
 * Builds a Qt dialog for one single-value screen from its TekDegerTanimi: a form of labelled
 * boxes, framed when the definition names a frame, and a Kaydet button. The model loads the state
 * file before the boxes are made, so each box starts with the stored text, and every edit is
 * passed to kutuYaz. Kaydet closes the window only when the model's save succeeds.
 */
#include "settings/tek_deger_window.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavrel {

TekDegerWindow::TekDegerWindow(const ScreenContext& context, TekDeger which, QWidget* parent) : QDialog(parent) {
    const TekDegerTanimi& screen = tekDegerTanimi(which);
    setObjectName(QString::fromUtf8(screen.objectName));
    setWindowTitle(QString::fromUtf8(screen.caption));
    setAttribute(Qt::WA_DeleteOnClose);

    // The screen has no progress of its own; the Ui wants a bar all the same.
    auto* progress = new QProgressBar(this);
    // The bar is never shown.
    progress->hide();
    ui_ = context.makeUi(*this, *progress);
    model_ = std::make_unique<TekDegerEkrani>(*ui_, context.folder, context.settings, which);
    // Loaded before makeBox, which takes each box's starting text from the model.
    model_->ekranYukle();

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // An empty frame title puts the form straight into the window.
    if (*screen.panel != '\0') {
        auto* panel = new QGroupBox(QString::fromUtf8(screen.panel), this);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setLayout(form);
        layout->addWidget(panel);
    } else {
        layout->addLayout(form);
    }
    for (std::size_t i = 0; i < screen.boxes.size(); ++i) {
        QWidget* box = makeBox(i, screen.boxes[i]);
        auto* label = new QLabel(QString::fromUtf8(screen.boxes[i].label), this);
        // The label's buddy makes its shortcut, if any, move focus to the box.
        label->setBuddy(box);
        form->addRow(label, box);
    }

    auto* save = new QPushButton(QStringLiteral("Kaydet"), this);
    save->setObjectName(QStringLiteral("kaydet"));
    // Enter in a box does not store the value; only the button does.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &TekDegerWindow::save);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    // A screen with several boxes gets the larger size; a single-value screen is 360 by 110.
    resize(screen.boxes.size() > 1 ? QSize(520, 340) : QSize(360, 110));
}

TekDegerWindow::~TekDegerWindow() = default;

QWidget* TekDegerWindow::makeBox(std::size_t index, const TekDegerKutusu& box) {
    const QString text = QString::fromStdString(model_->kutular()[index]);
    QWidget* widget = nullptr;
    if (box.multiLine) {
        // The text is set at construction, before textChanged is connected, so the starting text
        // is not written back into the model.
        auto* edit = new QPlainTextEdit(text, this);
        // Tab moves to the next control instead of typing a tab into the text.
        edit->setTabChangesFocus(true);
        connect(edit, &QPlainTextEdit::textChanged, this,
                [this, edit, index] { model_->kutuYaz(index, edit->toPlainText().toStdString()); });
        widget = edit;
    } else {
        auto* edit = new QLineEdit(text, this);
        connect(edit, &QLineEdit::textEdited, this,
                [this, index](const QString& typed) { model_->kutuYaz(index, typed.toStdString()); });
        widget = edit;
    }
    widget->setObjectName(QString::fromUtf8(box.name));
    return widget;
}

void TekDegerWindow::save() {
    // On failure the model has already shown its message, and the window stays open with the typed
    // text.
    if (model_->kaydet()) accept();
}

}  // namespace kavrel
