/*
 * Builds the shared parts of a conversion screen: the heading strip with its row of controls, the
 * progress bar, the titled list frame and the row-count status bar. ScreenStrip uses a two-row
 * grid, with the heading in cell (0,0) and a horizontal box of controls in row 1. That box ends in
 * a stretch, so controls pack to the left. The free functions parent each new widget to the screen
 * and hand inner widgets back through reference parameters, so the caller keeps pointers to the
 * list view and the count label.
 */
#include "ui/screen_look.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/checkable_list_view.h"

namespace kavrel {

// grid_ is given this, so it becomes the frame's layout; buttons_ has no parent until addLayout at
// the end adopts it.
ScreenStrip::ScreenStrip(const QString& heading, QWidget* parent)
    : QFrame(parent), grid_(new QGridLayout(this)), buttons_(new QHBoxLayout) {
    setObjectName(QStringLiteral("screenStrip"));
    // The id selector keeps the border and gradient on the strip itself; the child labels and
    // buttons carry other names and do not match it.
    setStyleSheet(
        QStringLiteral("#screenStrip { border: 1px solid #7f9cc4; border-radius: 4px;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eef4fc, stop:1 #c3d5ee); }"));
    auto* title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("heading"));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setBold(true);
    // This scales the inherited size, so a 9-point default font becomes 13.5 points.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: #1c3d6e;"));
    grid_->addWidget(title, 0, 0);
    // The stretch stays the last item of the row, and addControl inserts every control in front of
    // it.
    buttons_->addStretch(1);
    grid_->addLayout(buttons_, 1, 0);
}

QPushButton* ScreenStrip::addButton(const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    button->setObjectName(QString::fromUtf8(name));
    button->setMinimumHeight(34);
    addControl(button);
    return button;
}

void ScreenStrip::addControl(QWidget* control) {
    control->setParent(this);
    // count() - 1 is the index of the stretch: the first control goes in at 0, the next at 1, and
    // so on, in the order they are added.
    buttons_->insertWidget(buttons_->count() - 1, control);
}

QToolButton* ScreenStrip::addCloseButton(const char* name) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromUtf8(name));
    button->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    button->setToolTip(QStringLiteral("Kapat"));
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    // Shares the heading's cell, so the heading stays centred on the strip.
    grid_->addWidget(button, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    return button;
}

QProgressBar* makeProgressBar(QWidget& screen) {
    auto* bar = new QProgressBar(&screen);
    bar->setObjectName(QStringLiteral("progress"));
    // A 0..1 range with value 0 shows an empty bar; a 0..0 range would show Qt's busy indicator
    // instead.
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

QGroupBox* makeListFrame(QWidget& screen, const char* title, CheckableListView*& list) {
    auto* frame = new QGroupBox(QString::fromUtf8(title), &screen);
    auto* layout = new QVBoxLayout(frame);
    // The list is a child of the frame, and `list` is set before the return, so the caller's
    // pointer is usable as soon as the call ends.
    list = new CheckableListView(frame);
    list->setObjectName(QStringLiteral("l1"));
    // A few rows stay in sight however small the screen gets; beyond that it scrolls.
    list->setMinimumHeight(list->fontMetrics().height() * 8);
    layout->addWidget(list);
    return frame;
}

QStatusBar* makeRowCountBar(QWidget& screen, const char* caption, QLabel*& count) {
    auto* bar = new QStatusBar(&screen);
    bar->setSizeGripEnabled(false);
    bar->addWidget(new QLabel(QString::fromUtf8(caption), bar));
    count = new QLabel(bar);
    count->setObjectName(QStringLiteral("rowCount"));
    // Stretch 1 gives the count label the rest of the bar's width, while the caption keeps its
    // natural size.
    bar->addWidget(count, 1);
    return bar;
}

}  // namespace kavrel
