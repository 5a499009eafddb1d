#include "transfer/vouchers/cari_fis_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/checkable_list_view.h"
#include "ui/list_table_model.h"
#include "ui/screen_closing.h"
#include "ui/screen_look.h"

namespace kavrel {

CariFisWindow::CariFisWindow(const ScreenContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cafis"));
    setWindowTitle(QString::fromUtf8(CariFisEkrani::kCaption));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTopStrip());
    layout->addWidget(makeListWithSelectAll(), 1);
    progress_ = makeProgressBar(*this);
    layout->addWidget(progress_);
    layout->addWidget(makeRowCountBar(*this, CariFisEkrani::kStatusLabel, rowCount_));

    ui_ = context.makeUi(*this, *progress_);
    model_ = std::make_unique<CariFisEkrani>(*ui_, context.clock, context.folder, context.settings);
    rows_ = std::make_unique<ListTableModel>(model_->l1, true);
    listView_->showList(*rows_);
    connect(rows_.get(), &QAbstractItemModel::modelReset, this, &CariFisWindow::showModelState);
    connect(rows_.get(), &QAbstractItemModel::rowsInserted, this, &CariFisWindow::showModelState);
    connect(rows_.get(), &QAbstractItemModel::rowsRemoved, this, &CariFisWindow::showModelState);

    sheetName_->setText(QString::fromStdString(model_->sayfaAdi()));
    closeOnEscape(*this);
    showModelState();
}

CariFisWindow::~CariFisWindow() = default;

QWidget* CariFisWindow::makeTopStrip() {
    auto* strip = new ScreenStrip(QString::fromUtf8(CariFisEkrani::kHeading), this);
    auto* open = strip->addButton("buton1", CariFisEkrani::kOpenButton);
    auto* save = strip->addButton("lvButtons_H4", CariFisEkrani::kSaveButton);
    auto* close = strip->addCloseButton("chameleonButton4");
    connect(open, &QPushButton::clicked, this, [this] { runAndShow(&CariFisEkrani::tahsilatDosyasiAc); });
    connect(save, &QPushButton::clicked, this, [this] { runAndShow(&CariFisEkrani::kasaNakitXmlKaydet); });
    connect(close, &QToolButton::clicked, this, [this] { closeScreen(*this); });
    addSheetName(*strip);
    return strip;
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
        model_->setSayfaAdi(text.toStdString());
        showModelState();
    });
    connect(storeSheetName_, &QToolButton::clicked, this, [this] { runAndShow(&CariFisEkrani::sayfaAdiKaydet); });
}

QWidget* CariFisWindow::makeListWithSelectAll() {
    QGroupBox* frame = makeListFrame(*this, CariFisEkrani::kListFrame, listView_);
    selectAll_ = new QCheckBox(QString::fromUtf8(CariFisEkrani::kSelectAll), frame);
    selectAll_->setObjectName(QStringLiteral("Check1"));
    frame->layout()->addWidget(selectAll_);
    frame->layout()->setAlignment(selectAll_, Qt::AlignLeft);
    connect(selectAll_, &QCheckBox::clicked, this, [this](bool checked) {
        model_->setTumunuSec(checked);
        showModelState();
    });
    return frame;
}

void CariFisWindow::runAndShow(bool (CariFisEkrani::*operation)()) {
    ((*model_).*operation)();
    showModelState();
}

void CariFisWindow::showModelState() {
    rowCount_->setText(QString::fromStdString(model_->rowCountText()));
    storeSheetName_->setEnabled(model_->sayfaAdiKaydetEtkin());
    selectAll_->setChecked(model_->tumunuSec());
}

}  // namespace kavrel
