#include "FixedLayoutMirror.h"

#include <QEvent>
#include <QStyle>
#include <QWidget>

FixedLayoutMirror::FixedLayoutMirror(QWidget *window, QWidget *panel)
    : QObject(window), m_window(window), m_panel(panel ? panel : window)
{
}

void FixedLayoutMirror::install(QWidget *window, QWidget *panel)
{
    auto *mirror = new FixedLayoutMirror(window, panel);
    window->installEventFilter(mirror);
    mirror->follow();
}

QRect FixedLayoutMirror::visualRect(const QWidget *window, const QRect &logical)
{
    return QStyle::visualRect(window->layoutDirection(), QRect(QPoint(0, 0), QSize(window->width(), 1)),
                              logical);
}

bool FixedLayoutMirror::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::LayoutDirectionChange)
        follow();
    return QObject::eventFilter(watched, event);
}

void FixedLayoutMirror::follow()
{
    const bool rightToLeft = m_window->layoutDirection() == Qt::RightToLeft;
    if (rightToLeft == m_mirrored)
        return;
    m_mirrored = rightToLeft;
    // The window's width: a panel inside a layout may not have its final
    // size before the window is first shown.
    const int span = m_window->width();
    for (QWidget *w : m_panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        w->move(span - w->x() - w->width(), w->y());
}
