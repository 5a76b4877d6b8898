/*
 * Draws a disabled line edit and a push button with their value cut to fit and isolated in its own
 * direction, through event filters parented to each widget. install() attaches the filter.
 * LockedPainter replaces painting only while the field is disabled, and it keeps the tooltip in
 * step with the text, size, font and enabled state. ButtonPainter paints the button every time and
 * sets its tooltip while doing so. Both go through shown() and isCut(), so the widget's own text()
 * is never changed.
 */
#include "ElidedField.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace
{

// Qt's own inset of a line edit's text inside its contents rectangle.
constexpr int kTextInset = 2;

// Parented to the field, so it is deleted with it, and its textChanged connection ends at the same
// time.
class LockedPainter : public QObject
{
public:
    explicit LockedPainter(QLineEdit *field) : QObject(field), m_field(field)
    {
        connect(field, &QLineEdit::textChanged, this, &LockedPainter::updateTip);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field)
            return false;
        // Each of these events changes the text room or whether the value is painted here, so the
        // tooltip is worked out again; the event itself still goes on to the field.
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
            event->type() == QEvent::EnabledChange)
            updateTip();
        // Only a disabled field's paint is taken over; returning true keeps QLineEdit from drawing
        // its own unelided text over this one.
        if (event->type() != QEvent::Paint || m_field->isEnabled())
            return false;
        paintLocked();
        return true;
    }

private:
    // Built as a line edit's own frame option is, so that the panel and the contents rect below
    // match the style's normal look.
    QStyleOptionFrame frameOption() const
    {
        QStyleOptionFrame option;
        option.initFrom(m_field);
        option.rect = m_field->rect();
        option.lineWidth = m_field->hasFrame()
                               ? m_field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_field)
                               : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
        return option;
    }

    // The room for text is the style's contents rect, less the field's text margins, less
    // kTextInset on each side: for example, a 100 px contents rect with no margins leaves 96 px.
    QRect textRect() const
    {
        const QStyleOptionFrame option = frameOption();
        QRect r = m_field->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_field);
        r = r.marginsRemoved(m_field->textMargins());
        return r.adjusted(kTextInset, 0, -kTextInset, 0);
    }

    void paintLocked()
    {
        QPainter painter(m_field);
        const QStyleOptionFrame option = frameOption();
        m_field->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, m_field);
        const QRect area = textRect();
        painter.setPen(m_field->palette().color(QPalette::Disabled, QPalette::Text));
        // visualAlignment turns a leading or trailing alignment into left or right for the field's
        // direction.
        const Qt::Alignment align = QStyle::visualAlignment(m_field->layoutDirection(), m_field->alignment());
        painter.drawText(area, int(align | Qt::AlignVCenter),
                         ElidedField::shown(m_field->text(), m_field->fontMetrics(), area.width()));
    }

    void updateTip()
    {
        const QString value = m_field->text();
        // The tooltip holds the whole value only while it is wider than the text room; otherwise
        // it is emptied.
        const bool cut = m_field->fontMetrics().horizontalAdvance(value) > textRect().width();
        m_field->setToolTip(cut ? value : QString());
    }

    QLineEdit *m_field;
};

class ButtonPainter : public QObject
{
public:
    explicit ButtonPainter(QPushButton *button) : QObject(button), m_button(button) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_button || event->type() != QEvent::Paint)
            return false;
        QStyleOptionButton option = buttonOption();
        const QString value = m_button->text();
        // The room is the width of the style's contents area for this button, so elision uses the
        // same space the style draws text in.
        const int room =
            m_button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, m_button).width();
        const QString shown = ElidedField::shown(value, m_button->fontMetrics(), room);
        m_button->setToolTip(ElidedField::isCut(value, m_button->fontMetrics(), room) ? value : QString());
        // The style reads "&" as a shortcut mark.
        option.text = QString(shown).replace(QLatin1Char('&'), QLatin1String("&&"));
        QPainter painter(m_button);
        m_button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, m_button);
        // Returning true skips QPushButton's own paint, so the whole text is never drawn over the
        // cut one.
        return true;
    }

private:
    QStyleOptionButton buttonOption() const
    {
        QStyleOptionButton option;
        option.initFrom(m_button);
        if (m_button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (m_button->isDown())
            option.state |= QStyle::State_Sunken;
        else
            option.state |= QStyle::State_Raised;
        return option;
    }

    QPushButton *m_button;
};

} // namespace

namespace ElidedField
{

void install(QLineEdit *field)
{
    field->installEventFilter(new LockedPainter(field));
}

void install(QPushButton *button)
{
    QSizePolicy policy = button->sizePolicy();
    // With an Ignored horizontal policy, layouts disregard the size hint that a long text would
    // raise, so the pane keeps its width.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    button->setSizePolicy(policy);
    button->installEventFilter(new ButtonPainter(button));
}

bool isCut(const QString &value, const QFontMetrics &metrics, int width)
{
    return metrics.horizontalAdvance(value) > width;
}

QString shown(const QString &value, const QFontMetrics &metrics, int width)
{
    const bool cut = isCut(value, metrics, width);
    // Any letter of class R or AL counts, so one Arabic letter in an otherwise Latin value still
    // gets the isolate.
    const bool rightToLeft = std::any_of(value.begin(), value.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    // For example, a Latin name that fits comes back unchanged; a name with Arabic letters that
    // fits comes back whole but inside the isolate marks.
    if (!cut && !rightToLeft)
        return value;
    // First-strong isolate: the value's first letter sets its direction, so
    // an Arabic name with a Latin number reads as labels and editors show it
    // in a window of either direction.
    return QChar(0x2068) + (cut ? metrics.elidedText(value, Qt::ElideRight, width) : value) + QChar(0x2069);
}

} // namespace ElidedField
