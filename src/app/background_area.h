#pragma once

#include <QMdiArea>
#include <QPixmap>

namespace kavrel {

// Where the background picture goes in an area: centred horizontally, its
// centre at 40 % of the height, so it sits a little above the middle.
QPoint centredPicturePosition(QSize area, QSize picture);

// The main window's area for child windows, with the background picture
// behind them, placed anew whenever the area changes size. When the area
// gets smaller, child windows shrink and move to stay inside it (down to
// their smallest size; beyond that the area scrolls), so no screen's right
// side, close button or status bar ends up out of reach.
class BackgroundArea : public QMdiArea {
    Q_OBJECT

public:
    BackgroundArea(QPixmap picture, QWidget* parent = nullptr);

    // Where the picture is drawn, in the coordinates of the viewport.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void keepChildWindowsInside();

    QPixmap picture_;
};

}  // namespace kavrel
