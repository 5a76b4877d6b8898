/*
 * Builds the JSON array as text in m_text. The constructor opens it with '['. Each beginObject,
 * add call and endObject writes one object, and m_firstObject and m_firstMember decide where
 * commas go. Calls must nest as begin, members, end. toArray appends ']' only for the parse and
 * removes it afterwards, so more objects can be added and toArray called again.
 */
#include "JsonRows.h"

#include <QByteArray>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>

JsonRows::JsonRows(int expectedRows)
{
    // Reserves about 96 bytes per expected row plus the two brackets; a negative count is treated
    // as zero.
    m_text.reserve(static_cast<size_t>(std::max(0, expectedRows)) * 96 + 2);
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
    // Eleven characters are enough for "-2147483648", so twelve always hold the number.
    char digits[12];
    char *end = digits + sizeof digits;
    char *p = end;
    // Unsigned, so the most negative int needs no special case.
    unsigned int magnitude =
        value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    // Digits are written backwards from the end of the buffer: 305 gives '5', '0', '3', and p ends
    // at the first digit.
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    m_text.append(p, static_cast<size_t>(end - p));
}

void JsonRows::addText(const char *key, const QString &value)
{
    static const char hex[] = "0123456789abcdef";
    addKey(key);
    m_text += '"';
    // Names, phones and times are nearly always plain ASCII: copy those
    // straight across and encode only the rest.
    const QChar *chars = value.constData();
    const int size = value.size();
    int i = 0;
    for (; i < size; ++i) {
        const ushort u = chars[i].unicode();
        // Stops at the first character that needs escaping or is not ASCII; everything before it
        // is copied byte for byte below.
        if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\')
            break;
    }
    const size_t start = m_text.size();
    m_text.resize(start + static_cast<size_t>(i));
    char *out = &m_text[start];
    for (int k = 0; k < i; ++k)
        out[k] = static_cast<char>(chars[k].unicode());
    if (i < size) {
        const QByteArray utf8 = value.mid(i).toUtf8();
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
    }
    m_text += '"';
}

void JsonRows::endObject()
{
    m_text += '}';
}

QJsonArray JsonRows::toArray()
{
    m_text += ']';
    QJsonParseError error;
    // The text outlives the parse, so Qt may read it in place.
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray::fromRawData(m_text.data(), static_cast<int>(m_text.size())), &error);
    // Takes the ']' off again, so a later toArray does not find two closing brackets.
    m_text.pop_back();
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "json rows:" << error.errorString();
        return {};
    }
    return doc.array();
}
