#include "TestSupport.h"

#include "message.h"

NoticeRecorder::NoticeRecorder() : m_notices(std::make_shared<QVector<Notice>>())
{
    auto notices = m_notices;
    message::setShowHook([notices](const QString &text, int ms) { notices->append({text, ms}); });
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

void NoticeRecorder::clear()
{
    m_notices->clear();
}
