/*
 * Replaces the notice display with a recording hook while a NoticeRecorder lives, and lays out
 * real notices to check that a text fits. The recorder keeps its notices, wait time and pending
 * hold behind shared pointers that the installed hook captures, so setWaitMs, holdOpen and clear
 * change what the hook does without reinstalling it. The destructor puts an empty hook back.
 */
#include "TestSupport.h"

#include "message.h"

#include <QFontMetrics>
#include <QLabel>

#include <QEventLoop>
#include <QTimer>

#include <utility>

NoticeRecorder::NoticeRecorder()
    : m_notices(std::make_shared<QVector<Notice>>()), m_waitMs(std::make_shared<int>(0)),
      m_hold(std::make_shared<Hold>())
{
    // Copies of the shared pointers, not this, go into the hook, so the hook reads the settings
    // made later through setWaitMs and holdOpen.
    auto notices = m_notices;
    auto waitMs = m_waitMs;
    auto hold = m_hold;
    message::setShowHook([notices, waitMs, hold](const QString &text, int ms) {
        notices->append({text, ms});
        if (hold->whileShown && text == hold->text) {
            // Taken first: notices shown during the steps are not held.
            const std::function<void()> steps = std::exchange(hold->whileShown, {});
            steps();
            return;
        }
        // The nested loop keeps the caller waiting for the set time while events still flow; at 0
        // the hook returns at once.
        if (*waitMs > 0) {
            QEventLoop loop;
            QTimer::singleShot(*waitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
    });
}

NoticeRecorder::~NoticeRecorder()
{
    // An empty hook, so notices shown after this recorder is gone are not recorded into its
    // vector.
    message::setShowHook({});
}

QVector<NoticeRecorder::Notice> NoticeRecorder::notices() const
{
    return *m_notices;
}

QStringList NoticeRecorder::texts() const
{
    QStringList out;
    for (const Notice &n : *m_notices)
        out << n.text;
    return out;
}

QString NoticeRecorder::lastText() const
{
    // An empty string when nothing has been shown since the last clear.
    return m_notices->isEmpty() ? QString() : m_notices->last().text;
}

void NoticeRecorder::setWaitMs(int ms)
{
    *m_waitMs = ms;
}

void NoticeRecorder::holdOpen(const QString &text, std::function<void()> whileShown)
{
    *m_hold = {text, std::move(whileShown)};
}

void NoticeRecorder::clear()
{
    // All three settings go back to their start values: no notices, no wait and no pending hold.
    m_notices->clear();
    *m_waitMs = 0;
    *m_hold = {};
}

QString noticeFitFault(const QString &text)
{
    message notice;
    notice.showMessage(text, 1);
    notice.show(); // the label as it was laid out for the text
    const auto *label = notice.findChild<QLabel *>(QStringLiteral("message_text"));
    if (!label)
        return QStringLiteral("no text label");
    const QWidget *column = label->parentWidget();
    QString fault;
    const QRect area = label->contentsRect();
    // The room the text takes when wrapped and centred inside the label's contents area, which the
    // last size check compares with that area.
    const QRect needed =
        QFontMetrics(label->font()).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, label->text());
    // Only the first fault found, in this order, is reported.
    if (!column->rect().contains(label->geometry()))
        fault =
            QStringLiteral("label %1 outside %2").arg(label->geometry().width()).arg(column->rect().width());
    else if (!QRect(QPoint(0, 0), notice.size()).contains(column->geometry()))
        fault = QStringLiteral("column outside the notice");
    else if (label->font().pointSize() < 10)
        fault = QStringLiteral("font of %1 points").arg(label->font().pointSize());
    else if (needed.width() > area.width() || needed.height() > area.height())
        fault = QStringLiteral("%1x%2 > %3x%4")
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(area.width())
                    .arg(area.height());
    else if (label->text().remove(QChar(0x200B)) != text)
        fault = QStringLiteral("text changed: %1").arg(label->text());
    notice.close();
    return fault;
}
