#pragma once

#include <QFrame>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QStatusBar;
class QPushButton;
class QToolButton;

namespace kavrel {

class CheckableListView;

// The strip at the top of a conversion screen: the heading centred in the
// first row with the close button at its right end, the screen's buttons in
// the second row, left to right in the order they are added.
class ScreenStrip : public QFrame {
    Q_OBJECT

public:
    ScreenStrip(const QString& heading, QWidget* parent);

    // name is the control's name, which tests find it by.
    QPushButton* addButton(const char* name, const char* caption);
    // Any other control of the button row (a text box with its label …),
    // placed after the controls added so far.
    void addControl(QWidget* control);
    QToolButton* addCloseButton(const char* name);

private:
    QGridLayout* grid_;
    QHBoxLayout* buttons_;
};

// The progress bar of a screen: empty, its text hidden until a run shows it.
QProgressBar* makeProgressBar(QWidget& screen);

// The titled frame of a screen's list, filled by a new list view named l1,
// which `list` receives. Controls below the list go into the frame's layout.
QGroupBox* makeListFrame(QWidget& screen, const char* title, CheckableListView*& list);

// The status bar of a screen: the fixed text in the first panel and, in the
// second, a label named rowCount for the number of rows, which `count` receives.
QStatusBar* makeRowCountBar(QWidget& screen, const char* caption, QLabel*& count);

}  // namespace kavrel
