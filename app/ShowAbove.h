#pragma once

class QWidget;

// Shows a box in front of every window of the program, those that stay on
// top included, raised and with the focus. A window manager places a window
// that appears without a click of its own (a notice after a task, a box
// after a click elsewhere) below the window that has the focus, and a box
// the user cannot see blocks the windows it is modal for. The box is kept
// above the window in front (the active one, else the last shown of those
// that stay on top), which the window manager honours. GUI thread only.
void showAbove(QWidget *box);

// The same without taking the focus, for a notice that ends by itself: the
// user goes on typing where they were.
void showAboveQuietly(QWidget *box);
