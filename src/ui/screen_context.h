#pragma once

#include <functional>
#include <memory>

#include "common/clock.h"
#include "common/program_folder.h"
#include "common/ui_port.h"
#include "settings/program_settings.h"

class QProgressBar;
class QWidget;

namespace kavrel {

// Makes the Ui a screen talks through: its dialogs belong to the screen and
// its progress goes to the screen's bar. Tests pass a factory of scripted Uis.
using UiFactory = std::function<std::unique_ptr<Ui>(QWidget& screen, QProgressBar& progress)>;

// What every screen window is built from: the services of the running program.
struct ScreenContext {
    const Clock& clock;
    ProgramFolder folder;
    ProgramSettings& settings;  // shared by every screen for the whole run, with its change notification
    UiFactory makeUi;
};

// The factory of the desktop program: real message boxes and file dialogs.
UiFactory qtUiFactory();

}  // namespace kavrel
