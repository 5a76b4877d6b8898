#pragma once

#include <QJsonArray>
#include <QString>
#include <string>

// Builds a large JSON array of flat objects as compact text and parses it
// once. With Qt 5 this is several times faster than appending QJsonObjects
// one by one, which matters for lists of 100,000 patients. Keys must be
// plain ASCII names without quotes or backslashes.
class JsonRows
{
public:
    explicit JsonRows(int expectedRows = 0);

    void beginObject();
    void addNumber(const char *key, int value);
    void addText(const char *key, const QString &value);
    void endObject();

    // Closes the text and parses it; an empty array should that fail.
    QJsonArray toArray();

private:
    void addKey(const char *key);

    // std::string appends inline, without QByteArray's detach checks on
    // every character.
    std::string m_text;
    bool m_firstObject = true;
    bool m_firstMember = true;
};
