/*
 * Test helpers shared by the GUI tests. A Ui wrapper relays every call to one shared Ui, so the
 * dialogs of every screen answer from the same script. A timer-driven poll hands the next modal
 * dialog to a callback. A synthetic drag-and-drop delivers file URLs to a widget, and a
 * measurement lists captions whose glyph ink leaves their widget. The modal helper works through
 * the event loop, so it must be armed before the call that opens the dialog.
 */
#include "gui/gui_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QtTest>

namespace kavrel::test {

namespace {

// Holds a reference and owns nothing, so the target Ui must outlive every ForwardingUi made from
// it.
class ForwardingUi : public Ui {
public:
    explicit ForwardingUi(Ui& target) : target_(target) {}

    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override {
        return target_.message(text, title, icon, buttons);
    }
    std::optional<std::string> openFile(const FileDialogRequest& request) override { return target_.openFile(request); }
    std::optional<std::string> saveFile(const FileDialogRequest& request) override { return target_.saveFile(request); }
    void progressMaximum(long long maximum) override { target_.progressMaximum(maximum); }
    void progressValue(long long value) override { target_.progressValue(value); }
    void progressTextVisible(bool visible) override { target_.progressTextVisible(visible); }

private:
    Ui& target_;
};

}  // namespace

UiFactory forwardingTo(Ui& ui) {
    // The lambda captures ui by reference and ignores the widget and progress bar it is handed, so
    // every screen built from this factory talks to the same Ui object.
    return [&ui](QWidget&, QProgressBar&) -> std::unique_ptr<Ui> { return std::make_unique<ForwardingUi>(ui); };
}

namespace {

// triesLeft also marks the first call: at 100 the check runs on the next event-loop turn, and
// after that every 10 ms, so 101 checks over about one second happen before giving up.
void answerWhenOpen(std::function<void(QWidget*)> answer, int triesLeft) {
    QTimer::singleShot(triesLeft == 100 ? 0 : 10, [answer, triesLeft] {
        // The timer fires inside the event loop of the blocking call that showed the dialog, so
        // the answer runs while that call still waits for it.
        if (QWidget* dialog = QApplication::activeModalWidget()) return answer(dialog);
        if (triesLeft > 0) return answerWhenOpen(answer, triesLeft - 1);
        // Reject whatever waits, so the failure ends the test instead of hanging it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
        // QFAIL records the failure for the running test and returns only from this lambda.
        QFAIL("no modal dialog opened");
    });
}

}  // namespace

void whenModalOpens(std::function<void(QWidget*)> answer) { answerWhenOpen(std::move(answer), 100); }

// Both events share one QMimeData on the stack that lives until the function returns, and both
// point at the widget's centre.
bool dropFiles(QWidget& target, const QList<QUrl>& files) {
    QMimeData data;
    data.setUrls(files);
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    // A widget that refuses the enter event gets no drop, as on the desktop, and the result is
    // false.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

namespace {

// Whether a line of text, centred in a band `height` high whose top is at
// `top` inside a widget `widgetHeight` high, keeps all its marks inside it.
bool lineFits(const QFontMetrics& metrics, const QString& text, int top, int height, int widgetHeight) {
    // Empty text has no ink, so it always counts as fitting.
    if (text.isEmpty()) return true;
    const QRect ink = metrics.tightBoundingRect(text);
    // With top 0, band 25, line height 20 and ascent 16, the baseline is 0 + (25-20)/2 + 16 = 18,
    // where integer division drops the half pixel.
    const int baseline = top + (height - metrics.height()) / 2 + metrics.ascent();
    // tightBoundingRect is relative to the baseline, so its top is negative for marks above it;
    // bottom is inclusive, hence the strict comparison.
    return baseline + ink.top() >= 0 && baseline + ink.bottom() < widgetHeight;
}

}  // namespace

// Each hit is prefixed with the widget kind as it stands in the strings. Labels are measured
// inside their contentsRect, so margins and frame shrink the band. Buttons are measured over their
// full height.
QStringList cutCaptions(QWidget& root) {
    QStringList cut;
    for (auto* label : root.findChildren<QLabel*>()) {
        const QRect inside = label->contentsRect();
        if (!label->isVisibleTo(&root) || label->text().isEmpty()) continue;
        if (!lineFits(label->fontMetrics(), label->text(), inside.top(), inside.height(), label->height()))
            cut << QStringLiteral("etiket ") + label->text();
    }
    // QAbstractButton covers push buttons, check boxes and tool buttons alike.
    for (auto* button : root.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&root) || button->text().isEmpty()) continue;
        const QFontMetrics metrics = button->fontMetrics();
        // With a text advance of 80 and a line height of 20, a push button narrower than 100 px is
        // reported.
        if (!lineFits(metrics, button->text(), 0, button->height(), button->height()))
            cut << QStringLiteral("düğme ") + button->text();
        // A push button's caption needs room beside it as well as its own width.
        if (button->inherits("QPushButton") &&
            button->width() < metrics.horizontalAdvance(button->text()) + metrics.height())
            cut << QStringLiteral("dar düğme ") + button->text();
    }
    for (auto* box : root.findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(&root) || box->title().isEmpty()) continue;
        // The option is filled as for painting, so the style returns the title band it actually
        // draws.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The label rectangle is in box coordinates, which is why it is checked against the box's
        // own height.
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        if (!lineFits(box->fontMetrics(), box->title(), title.top(), title.height(), box->height()))
            cut << QStringLiteral("çerçeve ") + box->title();
    }
    return cut;
}

}  // namespace kavrel::test
