/*
 * Builds the window for screen `cr`, whose three buttons each run one CariEkrani operation through
 * runAndShow. After every state refresh, the update button is enabled only while the model can act
 * on it. The model gets an opener that shows the SQL Server screen over this window, bound to the
 * current list.
 */
#include "transfer/cards/cari_window.h"

#include <QPushButton>

#include "logodb/sql_baglanti_window.h"
#include "ui/screen_look.h"

namespace kavrel {

CariWindow::CariWindow(const ScreenContext& context, QWidget* parent)
    : ScreenWindow(context, {"cr", CariEkrani::kCaption, CariEkrani::kListFrame, CariEkrani::kStatusLabel}, parent) {
    addButtons();
    setModel(std::make_unique<CariEkrani>(ui(), context.clock, context.folder, context.settings.locations));
    // The SQL Server screen opened from here updates the titles of this list.
    model().setSqlScreenOpener([this, context] {
        // The screen lives on the stack, so exec() blocks until it is closed and the list pointer
        // stays valid the whole time.
        SqlBaglantiWindow screen(context, &model().l1(), this);
        screen.exec();
    });
    load();
}

void CariWindow::addButtons() {
    ScreenStrip& strip = addStrip(CariEkrani::kHeading);
    auto* open = strip.addButton("chameleonButton5", CariEkrani::kOpenButton);
    auto* save = strip.addButton("chameleonButton1", CariEkrani::kSaveButton);
    updateButton_ = strip.addButton("chameleonButton3", CariEkrani::kUpdateButton);
    connect(open, &QPushButton::clicked, this, [this] { runAndShow(&CariEkrani::cariDosyasiAc); });
    connect(save, &QPushButton::clicked, this, [this] { runAndShow(&CariEkrani::logoXmlKaydet); });
    connect(updateButton_, &QPushButton::clicked, this, [this] { runAndShow(&CariEkrani::cariGuncelleme); });
}

void CariWindow::showModelState() {
    ScreenWindow::showModelState();
    // The base refresh runs first, then this button's state is recomputed from the list and the
    // opener.
    updateButton_->setEnabled(model().canUseCariGuncelleme());
}

}  // namespace kavrel
