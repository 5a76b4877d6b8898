#include "WindowOpening.h"

#include "ShowAbove.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace
{

// Without a window manager the keyboard stays with the X root once a window
// closes, and Esc reaches nothing; with one this only repeats its choice.
class KeyboardBack : public QObject
{
public:
    // One per window, given back to whoever opened it last.
    static void install(QWidget *window, QWidget *owner)
    {
        auto *back = window->findChild<QObject *>(QStringLiteral("keyboardBack"), Qt::FindDirectChildrenOnly);
        if (!back) {
            back = new KeyboardBack(window);
            window->installEventFilter(back);
        }
        static_cast<KeyboardBack *>(back)->m_owner = owner;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide)
            // After the close has run its course: an owner re-enabled or
            // re-shown by it is ready to take the keyboard only then.
            QTimer::singleShot(0, this, [this] { giveBack(); });
        return false;
    }

private:
    explicit KeyboardBack(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("keyboardBack"));
    }

    void giveBack()
    {
        // Not from a window the user went on to, nor to an owner gone.
        const QWidget *active = QApplication::activeWindow();
        if (!m_owner || !m_owner->isVisible() || m_window->isVisible() || (active && active != m_window))
            return;
        m_owner->activateWindow();
    }

    QWidget *m_window;
    QPointer<QWidget> m_owner;
};

} // namespace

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

void openOver(QWidget *window, QWidget *owner)
{
    centreOn(window, owner);
    if (owner)
        KeyboardBack::install(window, owner);
    // A box that stays on top is kept in front of every window, those that
    // stay on top included.
    if (window->windowFlags() & Qt::WindowStaysOnTopHint) {
        showAbove(window);
        return;
    }
    window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace WindowOpening
