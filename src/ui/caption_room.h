#pragma once

#include <QProxyStyle>

class QFontMetrics;

namespace kavrel {

// How far the marks of Turkish capitals (the dots of Ö, Ü, İ above, the
// cedillas of Ç, Ş below) reach beyond the font's line: many fonts draw
// them outside their ascent, so a control only a line high cuts them off.
int marksOverhang(const QFontMetrics& metrics);

// The program's style: the platform's own, with room for those marks in
// every control that shows a caption (labels, check boxes, buttons, list
// headers, group-box titles, drop-downs, text boxes, menus), buttons a
// little wider than their captions and header texts kept off the section
// dividers (a number column's header sits at its right edge, next to the
// following column's header).
class CaptionRoomStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
};

// Puts CaptionRoomStyle over the application's style, once; every window
// made before or after follows it.
void useCaptionRoomStyle();

}  // namespace kavrel
