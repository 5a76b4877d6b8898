/*
 * A cover for its parent view: the constructor hides it and watches the parent, showText fills it
 * with a message and brings it up, and the event filter keeps its size equal to the parent's.
 * Clicking its button emits readAgain; this widget never hides itself again.
 */
#include "UnreadNote.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UnreadNote::UnreadNote(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("unreadNote"));
    // A plain QWidget subclass paints its style-sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#unreadNote{background-color:#0b070d;}"
                                 "QLabel{color:#ffffff; font-size:10pt;}"
                                 "QPushButton{background-color:#36223f; color:#ffffff; border-radius:5px;"
                                 " font-size:9pt; padding:4px 12px;}"));
    m_text = new QLabel(this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_button = new QPushButton(tr("重新读取"), this);
    m_button->setObjectName(QStringLiteral("readAgain"));
    m_button->setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_text);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(m_button, &QPushButton::clicked, this, &UnreadNote::readAgain);
    // The parent is used at once, so it must not be null; its resize events now reach eventFilter.
    parent->installEventFilter(this);
    hide();
}

void UnreadNote::showText(const QString &text)
{
    m_text->setText(text);
    // Sized again here as well as on each resize, so the first show covers the whole parent.
    setGeometry(parentWidget()->rect());
    show();
    // Raised above the parent's other children, which it is meant to cover.
    raise();
}

bool UnreadNote::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Never consumes the event, so the parent still resizes normally.
    return QWidget::eventFilter(watched, event);
}
