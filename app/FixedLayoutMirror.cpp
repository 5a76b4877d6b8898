/*
 * Mirrors a form's hand-placed children while its window is right to left, and keeps line-edit and
 * label text on the reading side. install() makes a filter owned by the window, places the
 * children at once, and places them again on each LayoutDirectionChange. m_mirrored records the
 * current placement, so follow() moves the children only on a real change. anchorText() works the
 * same way for a single widget, through a TextAnchor filter that realigns it whenever its
 * direction changes.
 */
#include "FixedLayoutMirror.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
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

namespace
{

// Absolute, so that a right-to-left text in a right-to-left field is not
// flipped back to the left.
void alignForDirection(QLineEdit *field)
{
    // Only the horizontal bits are replaced; the field's vertical alignment is kept.
    const Qt::Alignment vertical = field->alignment() & Qt::AlignVertical_Mask;
    field->setAlignment(
        vertical |
        (field->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft));
}

void alignForDirection(QLabel *label)
{
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    label->setAlignment(vertical | Qt::AlignAbsolute |
                        (label->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}

template <typename Widget> class TextAnchor : public QObject
{
public:
    explicit TextAnchor(Widget *widget) : QObject(widget), m_widget(widget) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::LayoutDirectionChange)
            alignForDirection(m_widget);
        // The filter never consumes the event; the widget still handles its direction change
        // itself.
        return QObject::eventFilter(watched, event);
    }

private:
    Widget *m_widget;
};

} // namespace

void FixedLayoutMirror::anchorText(QLineEdit *field)
{
    field->installEventFilter(new TextAnchor<QLineEdit>(field));
    alignForDirection(field);
}

void FixedLayoutMirror::anchorText(QLabel *label)
{
    label->installEventFilter(new TextAnchor<QLabel>(label));
    alignForDirection(label);
}

QRect FixedLayoutMirror::visualRect(const QWidget *window, const QRect &logical)
{
    // A rect one pixel high and as wide as the window is enough, since only x is mirrored: in a
    // 400 px window, x 10 and width 100 become x 290 right to left.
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
    // A second change event for the same direction would otherwise flip the children back to where
    // they started.
    if (rightToLeft == m_mirrored)
        return;
    m_mirrored = rightToLeft;
    // The window's width: a panel inside a layout may not have its final
    // size before the window is first shown.
    const int span = m_window->width();
    for (QWidget *w : m_panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        w->move(span - w->x() - w->width(), w->y());
}
