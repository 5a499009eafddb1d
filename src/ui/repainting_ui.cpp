/*
 * Wraps another Ui and passes every call through to it, adding two things. Message boxes first run
 * beforeMessage_. Progress lets waiting events through only when the whole percentage changes, so
 * a long run pauses at most about a hundred times.
 */
#include "ui/repainting_ui.h"

#include <QCoreApplication>
#include <QWidget>

namespace kavrel {

RepaintingUi::RepaintingUi(std::unique_ptr<Ui> inner, QWidget& window, std::function<void()> beforeMessage)
    : inner_(std::move(inner)), window_(&window), beforeMessage_(std::move(beforeMessage)) {}

MessageAnswer RepaintingUi::message(const std::string& text, const std::string& title, MessageIcon icon,
                                    MessageButtons buttons) {
    if (beforeMessage_) beforeMessage_();
    return inner_->message(text, title, icon, buttons);
}

std::optional<std::string> RepaintingUi::openFile(const FileDialogRequest& request) {
    return inner_->openFile(request);
}

std::optional<std::string> RepaintingUi::saveFile(const FileDialogRequest& request) {
    return inner_->saveFile(request);
}

void RepaintingUi::progressMaximum(long long maximum) {
    maximum_ = maximum;
    // A new run forgets the old percentage, so its first step paints even if it matches.
    lastPercent_ = -1;
    inner_->progressMaximum(maximum);
}

void RepaintingUi::progressValue(long long value) {
    inner_->progressValue(value);
    if (maximum_ <= 0 || value <= 0) return;
    // With a maximum of 2000, values 1 to 19 all give 0 and paint once; 20 gives 1. Values at or
    // past the maximum count as 100.
    const long long percent = value >= maximum_ ? 100 : value * 100 / maximum_;
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    letPaint();
}

void RepaintingUi::progressTextVisible(bool visible) { inner_->progressTextVisible(visible); }

void RepaintingUi::letPaint() {
    if (window_) window_->update();
    QCoreApplication::processEvents();
}

}  // namespace kavrel
