#pragma once

#include <functional>
#include <memory>

#include "common/clock.h"
#include "common/program_folder.h"
#include "common/ui_port.h"
#include "logodb/logo_baglantisi.h"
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
    // The program's Logo connection, opened from sqlbaglan.vyk: the invoice
    // screen's lookups use it and the SQL Server screen's save renews it.
    // Copies of the context share it; a context made without one gets its own.
    std::shared_ptr<LogoBaglantisi> logo = std::make_shared<LogoBaglantisi>();
};

// The factory of the desktop program: real message boxes and file dialogs.
UiFactory qtUiFactory();

}  // namespace kavrel
