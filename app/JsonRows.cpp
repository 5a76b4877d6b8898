/*
 * Builds a JSON array of flat objects as UTF-8 text by appending, and parses it once in toArray().
 * Calls must run beginObject, the add calls, then endObject; two flags decide where commas go.
 */
#include "JsonRows.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

JsonRows::JsonRows(int expectedRows)
{
    // About 96 bytes per row plus both brackets: 10 rows reserve 962 bytes. This is only a
    // reserve, and longer rows simply grow the buffer.
    m_text.reserve(expectedRows * 96 + 2);
    m_text += '[';
}

void JsonRows::beginObject()
{
    if (!m_firstObject)
        m_text += ',';
    m_firstObject = false;
    m_firstMember = true;
    m_text += '{';
}

void JsonRows::addKey(const char *key)
{
    if (!m_firstMember)
        m_text += ',';
    m_firstMember = false;
    m_text += '"';
    m_text += key;
    m_text += "\":";
}

void JsonRows::addNumber(const char *key, int value)
{
    addKey(key);
    m_text += QByteArray::number(value);
}

void JsonRows::addText(const char *key, const QString &value)
{
    static const char hex[] = "0123456789abcdef";
    addKey(key);
    m_text += '"';
    const QByteArray utf8 = value.toUtf8();
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (u < 0x20) {
            m_text += "\\u00";
            m_text += hex[u >> 4];
            m_text += hex[u & 0xf];
        } else {
            m_text += c;
        }
    }
    m_text += '"';
}

void JsonRows::endObject()
{
    m_text += '}';
}

QJsonArray JsonRows::toArray() const
{
    QJsonParseError error;
    // The closing bracket is added to a temporary copy, so m_text stays open for more rows. A
    // parse failure is logged and gives an empty array.
    const QJsonDocument doc = QJsonDocument::fromJson(m_text + ']', &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "json rows:" << error.errorString();
        return {};
    }
    return doc.array();
}
