#include "ui/screen_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/checkable_list_view.h"
#include "ui/screen_closing.h"
#include "ui/screen_look.h"

namespace kavrel {

ScreenFrame::ScreenFrame(const ScreenContext& context, const Texts& texts, QWidget* parent)
    : QWidget(parent), layout_(new QVBoxLayout(this)) {
    setObjectName(QString::fromUtf8(texts.objectName));
    setWindowTitle(QString::fromUtf8(texts.caption));
    listFrame_ = makeListFrame(*this, texts.listFrame, listView_);
    layout_->addWidget(listFrame_, 1);
    progress_ = makeProgressBar(*this);
    layout_->addWidget(progress_);
    layout_->addWidget(makeRowCountBar(*this, texts.statusLabel, rowCount_));
    ui_ = context.makeUi(*this, *progress_);
    closeOnEscape(*this);
}

ScreenFrame::~ScreenFrame() = default;

ScreenStrip& ScreenFrame::addStrip(const char* heading, const char* closeName) {
    auto* strip = new ScreenStrip(QString::fromUtf8(heading), this);
    auto* close = strip->addCloseButton(closeName);
    connect(close, &QToolButton::clicked, this, [this] { closeScreen(*this); });
    addAbove(strip);
    return *strip;
}

void ScreenFrame::addAbove(QWidget* part) { layout_->insertWidget(layout_->indexOf(listFrame_), part); }

void ScreenFrame::addBelow(QWidget* part, int stretch) {
    layout_->insertWidget(layout_->indexOf(listFrame_) + 1, part, stretch);
}

void ScreenFrame::showList(ListTableModel& rows) {
    listView_->showList(rows);
    connect(&rows, &QAbstractItemModel::modelReset, this, &ScreenFrame::showModelState);
    connect(&rows, &QAbstractItemModel::rowsInserted, this, &ScreenFrame::showModelState);
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, &ScreenFrame::showModelState);
}

void ScreenFrame::showRowCount(const std::string& text) { rowCount_->setText(QString::fromStdString(text)); }

}  // namespace kavrel
