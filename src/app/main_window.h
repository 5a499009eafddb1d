#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <string>

#include "app/menu_layout.h"
#include "app/screen_registry.h"
#include "common/version.h"
#include "ui/screen_context.h"

class QAction;

namespace kavrel {

class BackgroundArea;

// The main window `MDIForm1`: the menu bar, the big buttons and the area that
// holds the conversion screens. It holds no rule of its own: every entry
// opens the screen registered for it, each screen once per run.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* kCaption = kProgramCaption;

    MainWindow(ScreenContext context, ScreenRegistry screens, QWidget* parent = nullptr);

    // Reads the program settings of the context's folder, once at the start,
    // before any screen opens. Settings that cannot be read are shown once in
    // a "Dikkat" message; the program goes on without them.
    void readProgramSettings();

    // Opens the screen of a menu entry: creates it on first use, otherwise
    // shows the one already open (brought to the front with its data, or,
    // for a dialog, shown modally again). Returns the screen, or nullptr when
    // the entry has none yet.
    QWidget* openScreen(const std::string& entry);
    // The screen of the entry while it exists, or nullptr.
    QWidget* openedScreen(const std::string& entry) const;

    BackgroundArea& area() const { return *area_; }

private:
    struct Opened {
        QPointer<QWidget> screen;
        QPointer<QWidget> frame;  // the child window, dialog or window it is shown in
    };

    void buildMenus();
    void buildToolStrip();
    void buildPopupMenu(const PopupMenu& menu);
    QAction* entryAction(const char* name, const char* caption, const char* opens);
    Opened createScreen(const MenuEntry& entry, const ScreenFactory& factory);
    void present(const MenuEntry& entry, const Opened& opened);

    ScreenContext context_;
    ScreenRegistry screens_;
    BackgroundArea* area_;
    std::map<std::string, Opened> opened_;
};

}  // namespace kavrel
