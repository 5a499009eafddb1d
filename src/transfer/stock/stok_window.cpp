/*
 * Builds the window of the material-card screen: a button strip whose two buttons run the model's
 * open and save operations, a row of five labelled drop-downs for the special codes, and the
 * StokEkrani model itself. A user's choice in a drop-down goes to the model by index through
 * ozelKodSec. After each reload of the codes, the model's listener refills every drop-down from
 * ozelKodlar. The drop-downs exist before the model is made, and the listener is in place before
 * load() runs.
 */
#include "transfer/stock/stok_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/screen_look.h"

namespace kavrel {

StokWindow::StokWindow(const ScreenContext& context, QWidget* parent)
    : ScreenWindow(context, {"stoktrf", StokEkrani::kCaption, StokEkrani::kListFrame, StokEkrani::kStatusLabel},
                   parent) {
    addButtons();
    addAbove(makeSpecialCodes());
    // The model is created only after the drop-downs exist, so the listener set below always finds
    // all five boxes in specialCodes_.
    setModel(std::make_unique<StokEkrani>(ui(), context.clock, context.folder, context.settings));
    // The special-code screen reloads the codes through the model when it
    // closes; the drop-downs follow whenever that happens.
    model().setSpecialCodesListener([this] { showSpecialCodes(); });
    load();
}

void StokWindow::addButtons() {
    ScreenStrip& strip = addStrip(StokEkrani::kHeading);
    auto* open = strip.addButton("chameleonButton5", StokEkrani::kOpenButton);
    auto* save = strip.addButton("chameleonButton1", StokEkrani::kSaveButton);
    connect(open, &QPushButton::clicked, this, [this] { runAndShow(&StokEkrani::stokDosyasiAc); });
    connect(save, &QPushButton::clicked, this, [this] { runAndShow(&StokEkrani::logoXmlKaydet); });
}

QWidget* StokWindow::makeSpecialCodes() {
    auto* codes = new QWidget(this);
    auto* grid = new QGridLayout(codes);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < int(specialCodes_.size()); ++i) {
        auto* box = new QComboBox(codes);
        // Names run ozelKod1 to ozelKod5, numbered from 1 like the labels, while the loop index i
        // starts at 0.
        box->setObjectName(QStringLiteral("ozelKod%1").arg(i + 1));
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Twelve characters of minimum contents keep a box readable when the entries are short.
        box->setMinimumContentsLength(12);
        auto* label = new QLabel(QString::fromUtf8(StokEkrani::kSpecialCodeLabels[std::size_t(i)]), codes);
        label->setBuddy(box);
        grid->addWidget(label, 0, i);
        grid->addWidget(box, 1, i);
        // Equal stretch makes the five columns share the width evenly.
        grid->setColumnStretch(i, 1);
        connect(box, &QComboBox::currentIndexChanged, this, [this, i](int index) {
            // A combo box reports -1 when it has no current item; that is no entry, so it is not
            // passed to the model.
            if (index >= 0) model().ozelKodSec(std::size_t(i), std::size_t(index));
        });
        specialCodes_[std::size_t(i)] = box;
    }
    return codes;
}

void StokWindow::showSpecialCodes() {
    for (std::size_t i = 0; i < specialCodes_.size(); ++i) {
        const SpecialCodeChoice& choice = model().ozelKodlar()[i];
        QComboBox* box = specialCodes_[i];
        // Filling the box is no choice of the user's: the model keeps its own.
        const QSignalBlocker quiet(box);
        box->clear();
        for (const std::string& entry : choice.entries()) box->addItem(QString::fromStdString(entry));
        // The box shows the model's current entry, so the window never holds a selection of its
        // own.
        box->setCurrentIndex(int(choice.current()));
    }
}

}  // namespace kavrel
