/*
 * Draws the program's pictures at run time with QPainter onto transparent pixmaps, with
 * antialiasing on. drawPage and drawArrow are shared helpers: backgroundPicture lays out two pages
 * joined by an arrow plus a title and subtitle on a fixed 460x250 canvas, pageIcon scales one page
 * into a square, and emblem draws a shaded disc with a letter. The four colours below are shared
 * by all of them.
 */
#include "app/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kavrel {

namespace {

const QColor kDeepBlue(0x1c, 0x3d, 0x6e);
const QColor kBlue(0x2f, 0x6d, 0xb5);
const QColor kPaper(0xfb, 0xfc, 0xfe);
const QColor kOrange(0xe8, 0x8a, 0x1a);

// A page with a folded corner and a label on it.
void drawPage(QPainter& p, const QRectF& r, const QString& label) {
    // The fold is 28% of the width: on a 90-wide page it cuts 25.2 px off the top-right corner,
    // and the two lines after the path draw the folded triangle.
    const qreal fold = r.width() * 0.28;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(kDeepBlue, 2));
    p.setBrush(kPaper);
    p.drawPath(page);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
    p.setPen(QPen(QColor(0xa9, 0xbd, 0xd8), 2));
    // Three rules at 62%, 72% and 82% of the height, inset 10% on each side; on the 115-high page
    // at top 30 they fall at y 101.3, 112.8 and 124.3.
    for (int i = 0; i < 3; ++i) {
        const qreal y = r.top() + r.height() * (0.62 + 0.1 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.1, y), QPointF(r.right() - r.width() * 0.1, y));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Text is 22% of the page height, never under 8 px: a 115-high page gets 25 px, while a page
    // only 29 px high would get 6 and is raised to 8.
    font.setPixelSize(std::max(8, static_cast<int>(r.height() * 0.22)));
    p.setFont(font);
    p.setPen(kDeepBlue);
    // The label sits in a band from 22% to 52% of the height, above the rules.
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.22, r.width(), r.height() * 0.3), Qt::AlignCenter, label);
}

void drawArrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kOrange, 6, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops 12 px short of the tip so its round cap ends under the 18-long, 24-tall
    // head.
    p.drawLine(from, QPointF(to.x() - 12, to.y()));
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to.x() - 18, to.y() - 12);
    head.lineTo(to.x() - 18, to.y() + 12);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawPath(head);
}

}  // namespace

QPixmap backgroundPicture() {
    const QSize size(460, 250);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(0xf4, 0xf8, 0xfd));
    shade.setColorAt(1, QColor(0xd2, 0xe0, 0xf2));
    p.setPen(QPen(kBlue, 2));
    p.setBrush(shade);
    // Inset by 1 px so the 2 px pen is not cut off at the pixmap's edges.
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 18, 18);

    // The pages span x 40–130 and 330–420; the arrow runs from 150 to 310 at y 88, level with the
    // pages' middle (30 + 115/2), leaving a 20 px gap on each side.
    drawPage(p, QRectF(40, 30, 90, 115), QStringLiteral("TXT"));
    drawArrow(p, QPointF(150, 88), QPointF(310, 88));
    drawPage(p, QRectF(330, 30, 90, 115), QStringLiteral("XML"));

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(40);
    p.setFont(title);
    p.setPen(kDeepBlue);
    p.drawText(QRectF(0, 150, size.width(), 50), Qt::AlignCenter, QStringLiteral("Kavrel"));
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(17);
    p.setFont(subtitle);
    p.setPen(kBlue);
    p.drawText(QRectF(0, 198, size.width(), 30), Qt::AlignCenter, QStringLiteral("Logo XML Aktarım Aracı"));
    return pixmap;
}

QPixmap pageIcon(const QString& label, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The page takes 72% of the width, centred with 14% on each side, and 92% of the height.
    drawPage(p, QRectF(size * 0.14, size * 0.04, size * 0.72, size * 0.92), label);
    return pixmap;
}

QPixmap emblem(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, size, size);
    shade.setColorAt(0, kBlue);
    shade.setColorAt(1, kDeepBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QRectF(0, 0, size, size));
    p.setBrush(kOrange);
    // A small orange dot, 22% of the size, in the lower right of the disc.
    p.drawEllipse(QRectF(size * 0.62, size * 0.62, size * 0.22, size * 0.22));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(size * 0.62));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("K"));
    return pixmap;
}

}  // namespace kavrel
