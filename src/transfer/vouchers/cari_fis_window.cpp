/*
 * Builds the voucher screen's window: a strip with the open and save buttons, the sheet-name box
 * and its store button, a "Tümünü Seç" check box under the list, and the CariFisEkrani model with
 * a callback for row check boxes. Each user action goes to the model, and the window is then
 * redrawn from the model's state. showModelState adds the store button's enabled state and the
 * select-all tick to what the base class shows. The sheet name is put into its box only after
 * load(), because loading reads it from the state file.
 */
#include "transfer/vouchers/cari_fis_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "ui/screen_look.h"

namespace kavrel {

CariFisWindow::CariFisWindow(const ScreenContext& context, QWidget* parent)
    : ScreenWindow(context, {"cafis", CariFisEkrani::kCaption, CariFisEkrani::kListFrame, CariFisEkrani::kStatusLabel},
                   parent) {
    addButtons();
    addSelectAll();
    setModel(std::make_unique<CariFisEkrani>(ui(), context.clock, context.folder, context.settings),
             [this](std::size_t row, bool checked) { model().satirIsaretle(row, checked); });
    load();
    // setText emits no textEdited, so loading leaves the model's store flag off and the store
    // button disabled.
    sheetName_->setText(QString::fromStdString(model().sayfaAdi()));
}

void CariFisWindow::addButtons() {
    ScreenStrip& strip = addStrip(CariFisEkrani::kHeading);
    auto* open = strip.addButton("buton1", CariFisEkrani::kOpenButton);
    auto* save = strip.addButton("lvButtons_H4", CariFisEkrani::kSaveButton);
    connect(open, &QPushButton::clicked, this, [this] { runAndShow(&CariFisEkrani::tahsilatDosyasiAc); });
    connect(save, &QPushButton::clicked, this, [this] { runAndShow(&CariFisEkrani::kasaNakitXmlKaydet); });
    addSheetName(strip);
}

void CariFisWindow::addSheetName(ScreenStrip& strip) {
    auto* label = new QLabel(QString::fromUtf8(CariFisEkrani::kSheetLabel));
    sheetName_ = new QLineEdit;
    sheetName_->setObjectName(QStringLiteral("Text1"));
    sheetName_->setMinimumWidth(160);
    label->setBuddy(sheetName_);
    storeSheetName_ = new QToolButton;
    storeSheetName_->setObjectName(QStringLiteral("lvButtons_H1"));
    storeSheetName_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    storeSheetName_->setToolTip(QStringLiteral("Sayfa Adını Kaydet"));
    strip.addControl(label);
    strip.addControl(sheetName_);
    strip.addControl(storeSheetName_);
    // Only the user's typing is a change of the sheet name, not the text the window puts in.
    connect(sheetName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model().setSayfaAdi(text.toStdString());
        // Redrawing after each keystroke enables the store button as soon as the name is edited.
        showModelState();
    });
    connect(storeSheetName_, &QToolButton::clicked, this, [this] { runAndShow(&CariFisEkrani::sayfaAdiKaydet); });
}

void CariFisWindow::addSelectAll() {
    selectAll_ = new QCheckBox(QString::fromUtf8(CariFisEkrani::kSelectAll), &listFrame());
    selectAll_->setObjectName(QStringLiteral("Check1"));
    listFrame().layout()->addWidget(selectAll_);
    listFrame().layout()->setAlignment(selectAll_, Qt::AlignLeft);
    // clicked fires only for the user's clicks, not for setChecked, so the redraw in
    // showModelState does not call back into the model.
    connect(selectAll_, &QCheckBox::clicked, this, [this](bool checked) {
        // On an empty list the model keeps the box unticked, and the redraw shows it unticked
        // again.
        model().setTumunuSec(checked);
        showModelState();
    });
}

void CariFisWindow::showModelState() {
    ScreenWindow::showModelState();
    // Both controls are set from the model on every redraw, so neither keeps a state of its own.
    storeSheetName_->setEnabled(model().sayfaAdiKaydetEtkin());
    selectAll_->setChecked(model().tumunuSec());
}

}  // namespace kavrel
