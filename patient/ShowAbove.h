#pragma once

class QWidget;

// Shows a box that the stay-on-top patient manager opens, raised above it and
// with the focus: a window manager keeps a newly shown stay-on-top window
// under the manager otherwise, and a box the user cannot see blocks the
// manager's close.
void showAbove(QWidget *box);
