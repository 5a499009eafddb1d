/*
 * Builds a Qt dialog for one definition screen from its DefinitionScreen and forwards every user
 * action to a TanimEkrani it owns. Buttons made by addButton run a model operation and then
 * showModelState, which copies the model's panel choice, box values and focus back into the
 * widgets; typing and ticking go to kutuYaz and list selection to satirSec. The model must exist
 * before the list panel is made, because the table model wraps model_->l1(). Every way of closing
 * ends in done, which calls the model's kapat before the dialog closes.
 */
#include "settings/tanim_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/checkable_list_view.h"
#include "ui/screen_look.h"

namespace kavrel {

namespace {

// The row of a panel's buttons, at its foot, the buttons right-aligned.
QHBoxLayout* buttonRow(QVBoxLayout& panel) {
    // The stretch comes first, so every button added after it is pushed to the right.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    panel.addLayout(row);
    return row;
}

}  // namespace

TanimWindow::TanimWindow(const ScreenContext& context, const DefinitionScreen& screen, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromUtf8(screen.name));
    setWindowTitle(QString::fromUtf8(screen.caption));
    // Made anew at every opening, as the other settings screens, so each opening shows what is stored.
    setAttribute(Qt::WA_DeleteOnClose);
    // The bar is created only because the Ui takes one; it stays hidden.
    progress_ = makeProgressBar(*this);
    progress_->hide();
    ui_ = context.makeUi(*this, *progress_);
    // Made before the panels: makeListPanel reads model_->l1() and every button calls into model_.
    model_ = std::make_unique<TanimEkrani>(*ui_, context.folder, context.settings, screen);

    auto* layout = new QVBoxLayout(this);
    listPanel_ = makeListPanel(screen);
    recordPanel_ = makeRecordPanel(screen);
    layout->addWidget(listPanel_, 1);
    layout->addWidget(recordPanel_, 1);
    // Wide enough for the columns the list has without scrolling, as far as the main window allows.
    const std::size_t columns = screen.columns.size();
    // The width follows the column count: 10 columns give 1060, 6 give 900, 3 give 620; the height
    // is always 460.
    resize(columns > 8 ? 1060 : columns > 4 ? 900 : 620, 460);

    // The list is loaded after the panels exist, so generalVat_ can be filled; setText does not
    // emit textEdited, so putting the loaded rate in stores nothing.
    model_->ekranYukle();
    if (generalVat_ != nullptr) generalVat_->setText(QString::fromStdString(model_->genelKdv()));
    // A fresh model has no record panel open, so this shows the list panel with the focus on the
    // list.
    showModelState();
}

TanimWindow::~TanimWindow() = default;

QGroupBox* TanimWindow::makeListPanel(const DefinitionScreen& screen) {
    QGroupBox* panel = makeListFrame(*this, screen.listTitle, list_);
    panel->setObjectName(QStringLiteral("liste"));
    // The table model shows l1 without a check handler.
    rows_ = std::make_unique<ListTableModel>(model_->l1(), ListTableModel::CheckHandler());
    list_->showList(*rows_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every selection change of the view is passed to the model through selectionChanged.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TanimWindow::selectionChanged);

    // Relies on makeListFrame giving the panel a QVBoxLayout, so the VAT row and the buttons go
    // below the list.
    auto* layout = static_cast<QVBoxLayout*>(panel->layout());
    if (screen.generalVat) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QString::fromUtf8(TanimEkrani::kGeneralVatLabel), panel);
        generalVat_ = new QLineEdit(panel);
        generalVat_->setObjectName(QStringLiteral("genelkdv"));
        generalVat_->setMaximumWidth(80);
        label->setBuddy(generalVat_);
        row->addWidget(label);
        row->addWidget(generalVat_);
        row->addStretch(1);
        layout->addLayout(row);
        // Every keystroke is stored, as the office is used to; the text the window puts in is no change.
        connect(generalVat_, &QLineEdit::textEdited, this,
                [this](const QString& text) { model_->genelKdvYaz(text.toStdString()); });
    }
    // The button row is added after the VAT row, so it stays at the foot of the panel.
    QHBoxLayout* buttons = buttonRow(*layout);
    addButton(*buttons, "yeni", TanimEkrani::kNewButton, &TanimEkrani::yeni);
    addButton(*buttons, "degistir", TanimEkrani::kChangeButton, &TanimEkrani::degistir);
    addButton(*buttons, "sil", TanimEkrani::kDeleteButton, &TanimEkrani::sil);
    // Kapat is not made by addButton: it calls reject, which reaches done and so the model's
    // kapat.
    auto* close = new QPushButton(QString::fromUtf8(TanimEkrani::kCloseButton));
    close->setObjectName(QStringLiteral("kapat"));
    close->setAutoDefault(false);
    close->setMinimumWidth(90);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    return panel;
}

QGroupBox* TanimWindow::makeRecordPanel(const DefinitionScreen& screen) {
    auto* panel = new QGroupBox(QString::fromUtf8(TanimEkrani::kRecordPanel), this);
    panel->setObjectName(QStringLiteral("kayit"));
    auto* layout = new QVBoxLayout(panel);
    // One slot per record box in each vector; for any box exactly one of the two ends up non-null
    // once makeBox has run for it.
    texts_.assign(screen.boxes.size(), nullptr);
    checks_.assign(screen.boxes.size(), nullptr);
    QFormLayout* form = nullptr;
    const char* group = nullptr;
    for (std::size_t i = 0; i < screen.boxes.size(); ++i) {
        const RecordBox& box = screen.boxes[i];
        // Boxes of one group share a frame; boxes without one share the panel's form.
        if (form == nullptr || box.group != group) {
            group = box.group;
            form = new QFormLayout;
            if (group == nullptr) {
                layout->addLayout(form);
            } else {
                auto* frame = new QGroupBox(QString::fromUtf8(group), panel);
                frame->setLayout(form);
                layout->addWidget(frame);
            }
        }
        QWidget* control = makeBox(i, box);
        // A check box carries its own caption, so its row has no label beside it.
        if (box.kind == RecordBox::Kind::Check)
            form->addRow(control);
        else
            form->addRow(QString::fromUtf8(box.label), control);
    }
    layout->addStretch(1);
    QHBoxLayout* buttons = buttonRow(*layout);
    // Kaydet is the default button, so Enter in the record panel saves; the other buttons have
    // autoDefault off so Enter does not fall to them.
    addButton(*buttons, "kaydet", TanimEkrani::kSaveButton, &TanimEkrani::kaydet)->setDefault(true);
    addButton(*buttons, "iptal", TanimEkrani::kCancelButton, &TanimEkrani::iptal);
    return panel;
}

QWidget* TanimWindow::makeBox(std::size_t box, const RecordBox& record) {
    if (record.kind == RecordBox::Kind::Check) {
        auto* check = new QCheckBox(QString::fromUtf8(record.label));
        check->setObjectName(QString::fromUtf8(record.name));
        // clicked is emitted only for user clicks, not for the setChecked of showModelState, so
        // syncing from the model never writes back into it.
        connect(check, &QCheckBox::clicked, this,
                [this, box](bool ticked) { model_->kutuYaz(box, ticked ? "1" : "0"); });
        checks_[box] = check;
        return check;
    }
    auto* text = new QLineEdit;
    text->setObjectName(QString::fromUtf8(record.name));
    text->setMinimumWidth(220);
    // textEdited fires only for user typing, not for setText, for the same reason.
    connect(text, &QLineEdit::textEdited, this,
            [this, box](const QString& typed) { model_->kutuYaz(box, typed.toStdString()); });
    texts_[box] = text;
    return text;
}

QPushButton* TanimWindow::addButton(QHBoxLayout& row, const char* name, const char* caption,
                                    bool (TanimEkrani::*operation)()) {
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromUtf8(name));
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    row.addWidget(button);
    // The model operation's result is dropped; the widgets are always resynced afterwards.
    connect(button, &QPushButton::clicked, this, [this, operation] {
        ((*model_).*operation)();
        showModelState();
    });
    return button;
}

void TanimWindow::selectionChanged() {
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    // With single selection at most one row is selected; an empty selection tells the model there
    // is none.
    model_->satirSec(rows.isEmpty() ? std::nullopt : std::optional<std::size_t>(rows.first().row()));
}

void TanimWindow::showModelState() {
    const bool record = model_->kayitPaneli();
    listPanel_->setVisible(!record);
    recordPanel_->setVisible(record);
    const auto& values = model_->kutular();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The text is replaced only when it differs, so a box the user is typing in keeps its
        // cursor.
        if (texts_[i] != nullptr && texts_[i]->text().toStdString() != values[i])
            texts_[i]->setText(QString::fromStdString(values[i]));
        if (checks_[i] != nullptr) checks_[i]->setChecked(values[i] == "1");
    }
    const auto focus = model_->odak();
    // A focus index goes to the text box or else the check box of that record box; no index means
    // the list.
    QWidget* focused = focus ? (texts_[*focus] != nullptr ? static_cast<QWidget*>(texts_[*focus]) : checks_[*focus])
                             : static_cast<QWidget*>(list_);
    focused->setFocus();
}

// Accept, reject, Esc and the title bar all end here; kapat runs before QDialog::done, so a record
// being entered is dropped and a stored change announced while the window still exists.
void TanimWindow::done(int result) {
    model_->kapat();
    showModelState();
    QDialog::done(result);
}

}  // namespace kavrel
