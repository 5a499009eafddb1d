#include "transfer/stock/stok_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/checkable_list_view.h"
#include "ui/list_table_model.h"
#include "ui/screen_closing.h"
#include "ui/screen_look.h"

namespace kavrel {

StokWindow::StokWindow(const ScreenContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stoktrf"));
    setWindowTitle(QString::fromUtf8(StokEkrani::kCaption));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTopStrip());
    layout->addWidget(makeSpecialCodes());
    layout->addWidget(makeListFrame(*this, StokEkrani::kListFrame, listView_), 1);
    progress_ = makeProgressBar(*this);
    layout->addWidget(progress_);
    layout->addWidget(makeRowCountBar(*this, StokEkrani::kStatusLabel, rowCount_));

    ui_ = context.makeUi(*this, *progress_);
    model_ = std::make_unique<StokEkrani>(*ui_, context.clock, context.folder, context.settings);
    rows_ = std::make_unique<ListTableModel>(model_->l1, false);
    listView_->showList(*rows_);
    connect(rows_.get(), &QAbstractItemModel::modelReset, this, &StokWindow::showModelState);
    connect(rows_.get(), &QAbstractItemModel::rowsInserted, this, &StokWindow::showModelState);
    connect(rows_.get(), &QAbstractItemModel::rowsRemoved, this, &StokWindow::showModelState);

    // The special-code screen reloads the codes through the model when it
    // closes; the drop-downs follow whenever that happens.
    model_->setSpecialCodesListener([this] { showSpecialCodes(); });
    model_->yukle();

    closeOnEscape(*this);
    showModelState();
}

StokWindow::~StokWindow() = default;

QWidget* StokWindow::makeTopStrip() {
    auto* strip = new ScreenStrip(QString::fromUtf8(StokEkrani::kHeading), this);
    auto* open = strip->addButton("chameleonButton5", StokEkrani::kOpenButton);
    auto* save = strip->addButton("chameleonButton1", StokEkrani::kSaveButton);
    auto* close = strip->addCloseButton("chameleonButton4");
    connect(open, &QPushButton::clicked, this, [this] { runAndShow(&StokEkrani::stokDosyasiAc); });
    connect(save, &QPushButton::clicked, this, [this] { runAndShow(&StokEkrani::logoXmlKaydet); });
    connect(close, &QToolButton::clicked, this, [this] { closeScreen(*this); });
    return strip;
}

QWidget* StokWindow::makeSpecialCodes() {
    auto* codes = new QWidget(this);
    auto* grid = new QGridLayout(codes);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < int(specialCodes_.size()); ++i) {
        auto* box = new QComboBox(codes);
        box->setObjectName(QStringLiteral("ozelKod%1").arg(i + 1));
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(12);
        auto* label = new QLabel(QString::fromUtf8(StokEkrani::kSpecialCodeLabels[std::size_t(i)]), codes);
        label->setBuddy(box);
        grid->addWidget(label, 0, i);
        grid->addWidget(box, 1, i);
        grid->setColumnStretch(i, 1);
        connect(box, &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (index >= 0) model_->ozelKodlar[std::size_t(i)].setCurrent(std::size_t(index));
        });
        specialCodes_[std::size_t(i)] = box;
    }
    return codes;
}

void StokWindow::runAndShow(bool (StokEkrani::*operation)()) {
    ((*model_).*operation)();
    showModelState();
}

void StokWindow::showModelState() { rowCount_->setText(QString::fromStdString(model_->rowCountText())); }

void StokWindow::showSpecialCodes() {
    for (std::size_t i = 0; i < specialCodes_.size(); ++i) {
        const SpecialCodeChoice& choice = model_->ozelKodlar[i];
        QComboBox* box = specialCodes_[i];
        // Filling the box is no choice of the user's: the model keeps its own.
        const QSignalBlocker quiet(box);
        box->clear();
        for (const std::string& entry : choice.entries()) box->addItem(QString::fromStdString(entry));
        box->setCurrentIndex(int(choice.current()));
    }
}

}  // namespace kavrel
