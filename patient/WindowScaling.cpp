/*
 * Fixes a window's size at its current size times DPI over 96; at 120 DPI, 200 by 100 becomes 250
 * by 125.
 */
#include "WindowScaling.h"

#include <QDebug>
#include <QScreen>
#include <QWidget>

void fixSizeForScreenDpi(QWidget *window, const char *name)
{
    QScreen *screen = window->screen();
    if (!screen)
        return;
    const qreal dpi = screen->logicalDotsPerInch();
    const qreal dpiX = screen->logicalDotsPerInchX();
    qDebug() << name << "dpi:" << dpi << dpiX;
    window->setFixedSize(int(window->width() * dpi / 96), int(window->height() * dpiX / 96));
}
