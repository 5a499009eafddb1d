#pragma once

#include <optional>
#include <string>

#include "common/version.h"

namespace kavrel {

// None is a plain message box: no icon, and with an empty title the
// program's own name in the title bar.
enum class MessageIcon { Information, Warning, Error, Question, None };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// A file dialog request. The filter is written as "Description|*.a;*.b"
// ("Xml Dosyaları (xml)|*.xml"); proposedName is a file name without folder.
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string initialFolder;
    std::string proposedName;
};

// Everything a screen model needs from the window system. The desktop program
// implements it with Qt; tests answer it from a script; the batch tool prints.
class Ui {
public:
    virtual ~Ui() = default;

    virtual MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;

    // The chosen path, or nullopt when the dialog was cancelled.
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;

    // The screen's progress bar.
    virtual void progressMaximum(long long maximum) = 0;
    virtual void progressValue(long long value) = 0;
    virtual void progressTextVisible(bool visible) = 0;
};

// The main window's caption, which some messages carry as their title.
inline const std::string kProgramTitle = kProgramCaption;

// Messages every screen shows in the same words.
inline const std::string kTitleWarning = "Dikkat";
inline const std::string kTitleDone = "Tamam";
inline const std::string kXmlDone = "Xml Dönüşümü Tamamlandı...";

// Drives a progress bar over a walk of `maximum` steps: shows the text at the
// start and hides it, resetting the value, when it goes out of scope.
class ProgressRun {
public:
    ProgressRun(Ui& ui, long long maximum) : ui_(ui) {
        ui_.progressMaximum(maximum);
        ui_.progressTextVisible(true);
    }
    ~ProgressRun() {
        ui_.progressTextVisible(false);
        ui_.progressValue(0);
    }
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    void step(long long value) { ui_.progressValue(value); }

private:
    Ui& ui_;
};

}  // namespace kavrel
