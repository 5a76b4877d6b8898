#pragma once

#include <QLabel>

// A small sign that the program is at work before its first window, for a
// start that takes seconds (the first start makes the default account). It
// takes no input and goes when the first window is painted. GUI thread.
class StartSign : public QLabel
{
    Q_OBJECT

public:
    StartSign();
    // Shown at once in front, centred on the screen, and painted before the
    // caller goes on with the work it stands for.
    void showNow();
};
