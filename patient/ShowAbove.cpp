/*
 * Shows the box, then raises it and gives it the focus.
 */
#include "ShowAbove.h"

#include <QWidget>

void showAbove(QWidget *box)
{
    box->show();
    box->raise();
    box->activateWindow();
}
