#include "ShowAbove.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace
{

bool keptAbove(const QWindow *window, const QWindow *box)
{
    for (const QWindow *w = window; w; w = w->transientParent())
        if (w == box)
            return true;
    return false;
}

// The window a box belongs in front of: the active one, else the last shown
// of those that stay on top. Never the box itself, nor one kept above it.
QWindow *frontWindow(QWidget *box)
{
    const QWindow *own = box->windowHandle();
    const auto usable = [box, own](QWidget *w) {
        return w && w != box && w->isVisible() && w->windowHandle() && !keptAbove(w->windowHandle(), own);
    };
    if (usable(QApplication::activeWindow()))
        return QApplication::activeWindow()->windowHandle();
    QWindow *front = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (usable(w) && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            front = w->windowHandle();
    return front;
}

void showInFront(QWidget *box)
{
    // Set while hidden: a visible window would be hidden by the change.
    if (!(box->windowFlags() & Qt::WindowStaysOnTopHint)) {
        box->hide();
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // A box with a parent widget already stands above that parent's window.
    if (!box->parentWidget()) {
        box->winId();
        box->windowHandle()->setTransientParent(frontWindow(box));
    }
    box->show();
    box->raise();
}

} // namespace

void showAbove(QWidget *box)
{
    showInFront(box);
    box->activateWindow();
}

void showAboveQuietly(QWidget *box)
{
    showInFront(box);
}
