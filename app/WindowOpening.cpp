#include "WindowOpening.h"

#include <QKeySequence>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace WindowOpening
{

void closeOnEscape(QWidget *window)
{
    new QShortcut(QKeySequence(Qt::Key_Escape), window, window, &QWidget::close);
}

void centreOn(QWidget *window, const QWidget *owner)
{
    if (!window->isHidden() || !owner)
        return;
    // The size it will show in: a layout grows a window to its minimum when
    // shown.
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    const QSize size = window->frameGeometry().size();
    // Centred also when larger than its owner (a registration form over the
    // small login window), then kept on the owner's screen, or at least no
    // further off it than the owner.
    const QRect over = owner->frameGeometry();
    QPoint at(over.x() + (over.width() - size.width()) / 2, over.y() + (over.height() - size.height()) / 2);
    if (const QScreen *screen = owner->screen()) {
        const QRect free = screen->availableGeometry().united(over);
        at.setX(qBound(free.left(), at.x(), qMax(free.left(), free.right() + 1 - size.width())));
        at.setY(qBound(free.top(), at.y(), qMax(free.top(), free.bottom() + 1 - size.height())));
    }
    window->move(at);
}

void openOver(QWidget *window, const QWidget *owner)
{
    centreOn(window, owner);
    window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace WindowOpening
