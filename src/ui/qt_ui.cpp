#include "ui/qt_ui.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTreeView>
#include <algorithm>
#include <climits>

#include "ui/file_filter.h"
#include "ui/screen_context.h"

namespace kavrel {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// Room for every column of the dialog's detailed list (name, size, type,
// date) beside its side bar; Qt's own default hides the last ones.
constexpr QSize kFileDialogSize{940, 580};

// Qt's own dialog (the desktop's may be used instead) elides sizes, types
// and dates in narrow columns; they take the width their texts need and
// the names the rest.
void fitFileDialogColumns(QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list == nullptr) return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

QSize fileDialogSize(const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return kFileDialogSize;
    return kFileDialogSize.boundedTo(screen->availableSize() * 0.95);
}

// QProgressBar counts in int; a list never comes near that, but a bad
// count must not wrap around into a negative range.
int clampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

}  // namespace

QtUi::QtUi(QWidget& owner, QProgressBar& progress) : owner_(&owner), progress_(&progress) {}

MessageAnswer QtUi::message(const std::string& text, const std::string& title, MessageIcon icon,
                            MessageButtons buttons) {
    const bool question = buttons == MessageButtons::YesNo;
    // A message without a title of its own (a driver's error) carries the program's name.
    QMessageBox box(qtIcon(icon), QString::fromStdString(title.empty() ? kProgramTitle : title),
                    QString::fromStdString(text), question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    owner_);
    if (question) {
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);  // closing the box is not a yes
    }
    const int answer = box.exec();
    if (!question) return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<std::string> QtUi::askForFile(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(owner_, QString::fromStdString(request.title), QString::fromStdString(request.initialFolder),
                       qtFileFilter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(fileDialogSize(owner_));
    fitFileDialogColumns(dialog);
    if (!request.proposedName.empty()) dialog.selectFile(QString::fromStdString(request.proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtUi::openFile(const FileDialogRequest& request) { return askForFile(request, false); }

std::optional<std::string> QtUi::saveFile(const FileDialogRequest& request) { return askForFile(request, true); }

void QtUi::progressMaximum(long long maximum) {
    // A range of 0..0 would turn the bar into a busy indicator.
    if (progress_) progress_->setRange(0, std::max(1, clampToInt(maximum)));
}

void QtUi::progressValue(long long value) {
    // QProgressBar repaints itself at once when the shown percentage changes,
    // so the bar moves although the loop keeps the event queue waiting.
    if (progress_) progress_->setValue(std::min(clampToInt(value), progress_->maximum()));
}

void QtUi::progressTextVisible(bool visible) {
    if (progress_) progress_->setTextVisible(visible);
}

UiFactory qtUiFactory() {
    return [](QWidget& screen, QProgressBar& progress) -> std::unique_ptr<Ui> {
        return std::make_unique<QtUi>(screen, progress);
    };
}

}  // namespace kavrel
