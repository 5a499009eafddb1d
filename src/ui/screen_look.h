#pragma once

#include <QFrame>

class QGridLayout;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kavrel {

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

}  // namespace kavrel
