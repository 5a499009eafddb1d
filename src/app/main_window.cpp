/*
 * Hosts the program's screens in a BackgroundArea. Menus, tool strip and pop-up menu are built
 * from the mainMenus, bigButtons and selectionMenu tables, and each action is enabled only when
 * the registry has a factory for its screen. openScreen keeps one Opened record per entry name,
 * holding QPointers to the screen and its frame. While both still live, the record is reused; once
 * either is gone, the screen is created anew for the entry's open mode. Each call then presents
 * it.
 */
#include "app/main_window.h"

#include <QDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/background_area.h"
#include "app/pictures.h"

namespace kavrel {

namespace {

// A screen that is not a dialog itself is shown modally inside one.
QDialog* dialogAround(QWidget* screen, QWidget* owner) {
    // Keeps the dialog's own window flags while reparenting, so it stays a separate dialog window
    // instead of becoming a child widget of the owner.
    if (auto* dialog = qobject_cast<QDialog*>(screen)) {
        dialog->setParent(owner, dialog->windowFlags());
        return dialog;
    }
    auto* dialog = new QDialog(owner);
    dialog->setWindowTitle(screen->windowTitle());
    // A screen without a layout has no size hint; its own size then keeps
    // the dialog from shrinking to nothing.
    if (!screen->sizeHint().isValid()) dialog->resize(screen->size());
    auto* layout = new QVBoxLayout(dialog);
    // Zero margins let the screen fill the dialog exactly.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screen);
    return dialog;
}

}  // namespace

MainWindow::MainWindow(ScreenContext context, ScreenRegistry screens, QWidget* parent)
    : QMainWindow(parent),
      context_(std::move(context)),
      screens_(std::move(screens)),
      area_(new BackgroundArea(backgroundPicture(), this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    setWindowIcon(QIcon(emblem(64)));
    setCentralWidget(area_);
    buildMenus();
    buildToolStrip();
    buildPopupMenu(selectionMenu());
    resize(1100, 720);
}

// Shows nothing on success; on failure the load status's message is shown as an error.
void MainWindow::readProgramSettings() {
    const Status loaded = loadProgramSettings(context_.folder, context_.settings);
    if (loaded) return;
    // The main window has no progress bar of its own; a message needs none.
    QProgressBar unused;
    context_.makeUi(*this, unused)->message(loaded.message(), kTitleWarning, MessageIcon::Error);
}

QAction* MainWindow::entryAction(const char* name, const char* caption, const char* opens) {
    auto* action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QString::fromUtf8(name));
    const std::string target = opens;
    // Without a registered factory the action stays disabled, so openScreen is never reached for
    // it.
    action->setEnabled(screens_.find(target) != nullptr);
    connect(action, &QAction::triggered, this, [this, target] { openScreen(target); });
    return action;
}

void MainWindow::buildMenus() {
    for (const auto& menu : mainMenus()) {
        QMenu* qmenu = menuBar()->addMenu(QString::fromUtf8(menu.caption));
        // Menu entries open the screen of their own name, while tool strip buttons open the screen
        // named by button.opens.
        for (const auto& entry : menu.entries) qmenu->addAction(entryAction(entry.name, entry.caption, entry.name));
    }
}

void MainWindow::buildToolStrip() {
    auto* strip = addToolBar(QStringLiteral("Aktarım"));
    strip->setObjectName(QStringLiteral("toolStrip"));
    strip->setMovable(false);
    strip->setFloatable(false);
    strip->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    strip->setIconSize(QSize(44, 44));
    for (const auto& button : bigButtons()) {
        QAction* action = entryAction(button.name, button.caption, button.opens);
        action->setIcon(QIcon(pageIcon(QString::fromUtf8(button.iconLabel), 44)));
        strip->addAction(action);
    }
}

void MainWindow::buildPopupMenu(const PopupMenu& popup) {
    auto* menu = new QMenu(QString::fromUtf8(popup.caption), this);
    menu->setObjectName(QString::fromUtf8(popup.name));
    const std::string screen = popup.screen;
    const bool hasScreen = screens_.find(screen) != nullptr;
    for (const auto& entry : popup.entries) {
        // A caption of "-" becomes a separator; it still gets the entry's name but is neither
        // enabled nor connected.
        QAction* action = std::string_view(entry.caption) == "-" ? menu->addSeparator()
                                                                 : menu->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QString::fromUtf8(entry.name));
        if (action->isSeparator()) continue;
        action->setEnabled(hasScreen);
        // The slot name is copied into the closure. If the opened screen has no slot of that name,
        // invokeMethod calls nothing.
        const QByteArray operation = entry.name;
        connect(action, &QAction::triggered, this, [this, screen, operation] {
            // The operation is the screen's slot of the entry's name.
            if (QWidget* opened = openScreen(screen)) QMetaObject::invokeMethod(opened, operation.constData());
        });
    }
}

QWidget* MainWindow::openScreen(const std::string& entry) {
    const MenuEntry* menuEntry = findMenuEntry(entry);
    const ScreenFactory* factory = screens_.find(entry);
    if (menuEntry == nullptr || factory == nullptr) return nullptr;
    Opened& opened = opened_[entry];
    // A child frame deletes itself on close, which clears its QPointer, so reopening the entry
    // builds a fresh screen.
    if (!opened.screen || !opened.frame) opened = createScreen(*menuEntry, *factory);
    // Taken before present, because a modal exec runs until the dialog closes; a screen deleted
    // meanwhile comes back as null.
    const QPointer<QWidget> screen = opened.screen;
    present(*menuEntry, opened);
    return screen;
}

QWidget* MainWindow::openedScreen(const std::string& entry) const {
    const auto it = opened_.find(entry);
    return it == opened_.end() || !it->second.frame ? nullptr : it->second.screen.data();
}

MainWindow::Opened MainWindow::createScreen(const MenuEntry& entry, const ScreenFactory& factory) {
    switch (entry.mode) {
        case OpenMode::Child: {
            QWidget* screen = factory(context_, nullptr);
            QMdiSubWindow* child = area_->addSubWindow(screen);
            // The size hint is capped by the viewport so a new child window starts fully inside
            // the area.
            child->resize(child->sizeHint().boundedTo(area_->viewport()->size()));
            // Closing a conversion screen discards it with its lists.
            child->setAttribute(Qt::WA_DeleteOnClose);
            return {screen, child};
        }
        case OpenMode::Modal: {
            QWidget* screen = factory(context_, nullptr);
            // Created without a parent; dialogAround makes the main window its owner.
            return {screen, dialogAround(screen, this)};
        }
        case OpenMode::Separate: {
            // The main window is the parent, and the Window flag makes the screen a top-level
            // window of its own.
            QWidget* screen = factory(context_, this);
            screen->setWindowFlag(Qt::Window);
            return {screen, screen};
        }
    }
    return {};
}

void MainWindow::present(const MenuEntry& entry, const Opened& opened) {
    switch (entry.mode) {
        case OpenMode::Child: {
            auto* child = static_cast<QMdiSubWindow*>(opened.frame.data());
            // A minimized child is restored first, since show alone would leave it minimized.
            if (child->isMinimized()) child->showNormal();
            child->show();
            area_->setActiveSubWindow(child);
            child->raise();
            break;
        }
        case OpenMode::Modal:
            // Blocks until the dialog closes. The dialog is not deleted, so the next open reuses
            // it.
            static_cast<QDialog*>(opened.frame.data())->exec();
            break;
        case OpenMode::Separate:
            opened.frame->show();
            opened.frame->raise();
            opened.frame->activateWindow();
            break;
    }
}

}  // namespace kavrel
