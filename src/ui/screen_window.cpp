/*
 * Builds the common frame of every conversion screen and connects it to the hooks a subclass
 * provides. The constructor puts an inner vertical layout inside a resizable scroll area. It fills
 * that layout with the list frame, the progress bar and the status bar, then makes the Ui from the
 * context's factory. addAbove and addBelow insert parts relative to the list frame's current
 * index, so the order of the calls sets the order on screen. Changes in the row count and
 * single-file drops reach the subclass through showModelState and openDroppedFile.
 */
#include "ui/screen_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/caption_room.h"
#include "ui/checkable_list_view.h"
#include "ui/screen_closing.h"
#include "ui/screen_look.h"

namespace kavrel {

namespace {

// Below this a screen stops shrinking; its parts keep the sizes they need
// and the screen scrolls instead.
constexpr QSize kSmallestScreen{360, 240};

// The one local file a drag carries, or an empty text.
QString draggedFile(const QMimeData* data) {
    // urls() is read only once data is known to be non-null and to carry URLs; no file, or two or
    // more files, give the empty text.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

ScreenFrame::ScreenFrame(const ScreenContext& context, const Texts& texts, QWidget* parent)
    : QWidget(parent), layout_(new QVBoxLayout) {
    useCaptionRoomStyle();
    setObjectName(QString::fromUtf8(texts.objectName));
    setWindowTitle(QString::fromUtf8(texts.caption));
    // The minimum applies to the outer widget only; the content inside the scroll area keeps its
    // own minimum, and below that the scroll bars appear.
    setMinimumSize(kSmallestScreen);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("screenScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Resizable content grows with the viewport when there is room and scrolls only when the
    // viewport is smaller than the content's minimum.
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("screenContent"));
    content->setLayout(layout_);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    listFrame_ = makeListFrame(*this, texts.listFrame, listView_);
    // Stretch 1 gives the list frame all the spare height; the progress bar and the status bar,
    // added with 0, keep their hinted heights.
    layout_->addWidget(listFrame_, 1);
    progress_ = makeProgressBar(*this);
    layout_->addWidget(progress_);
    layout_->addWidget(makeRowCountBar(*this, texts.statusLabel, rowCount_));
    // This runs after progress_ exists, because the factory receives a reference to it; ui_ owns
    // what the factory returns.
    ui_ = context.makeUi(*this, *progress_);
    closeOnEscape(*this);
}

ScreenFrame::~ScreenFrame() = default;

ScreenStrip& ScreenFrame::addStrip(const char* heading, const char* closeName) {
    auto* strip = new ScreenStrip(QString::fromUtf8(heading), this);
    auto* close = strip->addCloseButton(closeName);
    // `this` is also the connection's context object, so Qt drops the connection when the frame is
    // destroyed, and the lambda never outlives it.
    connect(close, &QToolButton::clicked, this, [this] { closeScreen(*this); });
    addAbove(strip);
    return *strip;
}

// Each part is inserted at the list frame's current index, so it lands below earlier parts and
// above the list. The strip goes at 0, a later part at 1, and the list moves down each time.
void ScreenFrame::addAbove(QWidget* part) { layout_->insertWidget(layout_->indexOf(listFrame_), part); }

void ScreenFrame::addBelow(QWidget* part, int listShare, int partShare) {
    // This replaces the list's stretch of 1 set in the constructor. For example, shares of 3 and 1
    // give the list three quarters of the spare height.
    layout_->insertWidget(layout_->indexOf(listFrame_) + 1, part, partShare);
    layout_->setStretchFactor(listFrame_, listShare);
}

void ScreenFrame::showList(ListTableModel& rows) {
    listView_->showList(rows);
    // Only resets, insertions and removals are followed, the changes that alter the row count the
    // status bar shows.
    connect(&rows, &QAbstractItemModel::modelReset, this, &ScreenFrame::showModelState);
    connect(&rows, &QAbstractItemModel::rowsInserted, this, &ScreenFrame::showModelState);
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, &ScreenFrame::showModelState);
}

void ScreenFrame::showRowCount(const std::string& text) { rowCount_->setText(QString::fromStdString(text)); }

void ScreenFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only if the drag was accepted on entry; any other drag is left ignored,
    // so the cursor shows no drop.
    if (!draggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ScreenFrame::dropEvent(QDropEvent* event) {
    const QString path = draggedFile(event->mimeData());
    // The path is read again from the drop's own data, and nothing is accepted when it is empty.
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    openDroppedFile(path.toStdString());
}

}  // namespace kavrel
