#pragma once

class QCoreApplication;

namespace kavrel {

// Puts Qt's own texts (the buttons of message boxes, the file dialogs) into
// Turkish, as the rest of the program is, whatever the machine's language.
// Returns false when Qt's Turkish translation is not installed; the program
// then runs with Qt's English texts.
bool useTurkishQtTexts(QCoreApplication& app);

}  // namespace kavrel
