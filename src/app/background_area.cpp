/*
 * Draws a fixed picture on a coloured MDI background, always over the area's own painting. Its
 * position comes from centredPicturePosition, measured in logical pixels. On each resize, visible
 * child windows that are neither maximized nor minimized are clamped into the viewport, and then
 * the whole viewport is repainted.
 */
#include "app/background_area.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kavrel {

// For an area of 1000×500 and a picture of 200×100, left is 500 − 100 = 400 and top is 200 − 50 =
// 150. Both are rounded to the nearest pixel.
QPoint centredPicturePosition(QSize area, QSize picture) {
    const double left = area.width() / 2.0 - picture.width() / 2.0;
    const double top = area.height() / 2.5 - picture.height() / 2.0;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
}

BackgroundArea::BackgroundArea(QPixmap picture, QWidget* parent) : QMdiArea(parent), picture_(std::move(picture)) {
    setBackground(QColor(0x8d, 0x9e, 0xb4));
    // A child window that cannot shrink further is still reached by scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void BackgroundArea::keepChildWindowsInside() {
    const QSize room = viewport()->size();
    for (QMdiSubWindow* child : subWindowList()) {
        if (!child->isVisible() || child->isMaximized() || child->isMinimized()) continue;
        QRect frame = child->geometry();
        // The size is first capped by the viewport and then raised to the minimum size hint, so
        // the minimum wins. Because of max(0, …) below, a frame wider or taller than the room is
        // placed at 0.
        frame.setSize(frame.size().boundedTo(room).expandedTo(child->minimumSizeHint()));
        frame.moveLeft(std::clamp(frame.left(), 0, std::max(0, room.width() - frame.width())));
        frame.moveTop(std::clamp(frame.top(), 0, std::max(0, room.height() - frame.height())));
        if (frame != child->geometry()) child->setGeometry(frame);
    }
}

QRect BackgroundArea::pictureRect() const {
    // Uses the size in device-independent pixels, so on a high-DPI screen the picture keeps its
    // logical size.
    const QSize size = picture_.deviceIndependentSize().toSize();
    return {centredPicturePosition(viewport()->size(), size), size};
}

void BackgroundArea::paintEvent(QPaintEvent* event) {
    QMdiArea::paintEvent(event);
    QPainter painter(viewport());
    painter.drawPixmap(pictureRect(), picture_);
}

void BackgroundArea::resizeEvent(QResizeEvent* event) {
    QMdiArea::resizeEvent(event);
    keepChildWindowsInside();
    // Only the new strip would be painted otherwise, leaving the picture
    // where it stood before.
    viewport()->update();
}

}  // namespace kavrel
