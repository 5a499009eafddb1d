#include "transfer/cards/cari_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/checkable_list_view.h"
#include "ui/list_table_model.h"
#include "ui/screen_closing.h"
#include "ui/screen_look.h"

namespace kavrel {

CariWindow::CariWindow(const ScreenContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cr"));
    setWindowTitle(QString::fromUtf8(CariEkrani::kCaption));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTopStrip());
    layout->addWidget(makeListFrame(*this, CariEkrani::kListFrame, listView_), 1);
    progress_ = makeProgressBar(*this);
    layout->addWidget(progress_);
    layout->addWidget(makeRowCountBar(*this, CariEkrani::kStatusLabel, rowCount_));

    ui_ = context.makeUi(*this, *progress_);
    model_ = std::make_unique<CariEkrani>(*ui_, context.clock, context.folder, context.settings.locations);
    rows_ = std::make_unique<ListTableModel>(model_->l1, false);
    listView_->showList(*rows_);
    connect(rows_.get(), &QAbstractItemModel::modelReset, this, &CariWindow::showModelState);
    connect(rows_.get(), &QAbstractItemModel::rowsInserted, this, &CariWindow::showModelState);
    connect(rows_.get(), &QAbstractItemModel::rowsRemoved, this, &CariWindow::showModelState);

    closeOnEscape(*this);
    showModelState();
}

CariWindow::~CariWindow() = default;

QWidget* CariWindow::makeTopStrip() {
    auto* strip = new ScreenStrip(QString::fromUtf8(CariEkrani::kHeading), this);
    auto* open = strip->addButton("chameleonButton5", CariEkrani::kOpenButton);
    auto* save = strip->addButton("chameleonButton1", CariEkrani::kSaveButton);
    updateButton_ = strip->addButton("chameleonButton3", CariEkrani::kUpdateButton);
    auto* close = strip->addCloseButton("chameleonButton4");
    connect(open, &QPushButton::clicked, this, [this] { runAndShow(&CariEkrani::cariDosyasiAc); });
    connect(save, &QPushButton::clicked, this, [this] { runAndShow(&CariEkrani::logoXmlKaydet); });
    connect(updateButton_, &QPushButton::clicked, this, [this] { runAndShow(&CariEkrani::cariGuncelleme); });
    connect(close, &QToolButton::clicked, this, [this] { closeScreen(*this); });
    return strip;
}

void CariWindow::runAndShow(bool (CariEkrani::*operation)()) {
    ((*model_).*operation)();
    showModelState();
}

void CariWindow::showModelState() {
    rowCount_->setText(QString::fromStdString(model_->rowCountText()));
    updateButton_->setEnabled(model_->canUseCariGuncelleme());
}

}  // namespace kavrel
