#include "TestSupport.h"

#include "message.h"

#include <QEventLoop>
#include <QTimer>

NoticeRecorder::NoticeRecorder()
    : m_notices(std::make_shared<QVector<Notice>>()), m_waitMs(std::make_shared<int>(0))
{
    auto notices = m_notices;
    auto waitMs = m_waitMs;
    message::setShowHook([notices, waitMs](const QString &text, int ms) {
        notices->append({text, ms});
        if (*waitMs > 0) {
            QEventLoop loop;
            QTimer::singleShot(*waitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
    });
}

NoticeRecorder::~NoticeRecorder()
{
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
    return m_notices->isEmpty() ? QString() : m_notices->last().text;
}

void NoticeRecorder::setWaitMs(int ms)
{
    *m_waitMs = ms;
}

void NoticeRecorder::clear()
{
    m_notices->clear();
    *m_waitMs = 0;
}
