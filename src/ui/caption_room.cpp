#include "ui/caption_room.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyleOption>
#include <algorithm>

namespace kavrel {

namespace {

// Captions are centred in their controls, so the room goes above and below.
int captionRoom(const QFontMetrics& metrics) { return 2 * marksOverhang(metrics); }

bool showsOneCaptionLine(QStyle::ContentsType type) {
    switch (type) {
        case QStyle::CT_CheckBox:
        case QStyle::CT_RadioButton:
        case QStyle::CT_PushButton:
        case QStyle::CT_ToolButton:
        case QStyle::CT_ComboBox:
        case QStyle::CT_LineEdit:
        case QStyle::CT_HeaderSection:
        case QStyle::CT_MenuItem:
        case QStyle::CT_MenuBarItem:
        case QStyle::CT_TabBarTab:
            return true;
        default:
            return false;
    }
}

}  // namespace

int marksOverhang(const QFontMetrics& metrics) {
    const QRect marks = metrics.tightBoundingRect(QStringLiteral("ÖÜİÇŞ"));
    const int above = -marks.top() - metrics.ascent();
    const int below = marks.bottom() + 1 - metrics.descent();
    return std::max({0, above, below});
}

QSize CaptionRoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                         const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (option == nullptr) return result;
    if (showsOneCaptionLine(type)) result.rheight() += captionRoom(option->fontMetrics);
    if (type == CT_GroupBox) result.rheight() += marksOverhang(option->fontMetrics);
    // A caption that touches the button's edges reads as cut off.
    if (type == CT_PushButton) result.rwidth() += option->fontMetrics.height();
    return result;
}

QRect CaptionRoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                       const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_GroupBox) return rect;
    // The title sits at the group box's top edge; it moves down by the marks'
    // reach, and the frame and the contents with it.
    const int down = marksOverhang(option->fontMetrics);
    switch (part) {
        case SC_GroupBoxLabel:
        case SC_GroupBoxCheckBox:
            return rect.translated(0, down);
        case SC_GroupBoxFrame:
        case SC_GroupBoxContents:
            return rect.adjusted(0, down, 0, 0);
        default:
            return rect;
    }
}

void CaptionRoomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_HeaderLabel || header == nullptr)
        return QProxyStyle::drawControl(element, option, painter, widget);
    QStyleOptionHeader inset = *header;
    const int gap = option->fontMetrics.averageCharWidth() / 2;
    inset.rect.adjust(gap, 0, -gap, 0);
    QProxyStyle::drawControl(element, &inset, painter, widget);
}

void CaptionRoomStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // A label is a line high and draws its text from its top edge; margins
    // above and below keep the marks inside it.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const int overhang = marksOverhang(label->fontMetrics());
        QMargins margins = label->contentsMargins();
        margins.setTop(std::max(margins.top(), overhang));
        margins.setBottom(std::max(margins.bottom(), overhang));
        label->setContentsMargins(margins);
    }
}

void useCaptionRoomStyle() {
    if (qobject_cast<CaptionRoomStyle*>(QApplication::style()) != nullptr) return;
    // The proxy takes the current style as its base and owns it from then on.
    QApplication::setStyle(new CaptionRoomStyle(QApplication::style()));
}

}  // namespace kavrel
