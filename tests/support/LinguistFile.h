#pragma once
// Reading the committed Linguist files, for the translation checks.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

struct LinguistMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty
};

// Every message lupdate found in the code, in file order.
inline QVector<LinguistMessage> linguistMessages(const QString &tsPath)
{
    QVector<LinguistMessage> messages;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    LinguistMessage m;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            m = LinguistMessage{context, xml.readElementText(), QString(), QString()};
        } else if (xml.name() == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << m;
        }
    }
    return messages;
}

// The %1-style placeholders of a text, sorted.
inline QStringList placeholdersOf(const QString &text)
{
    QStringList found;
    auto it = QRegularExpression(QStringLiteral("%L?\\d+")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// Leading and trailing white space of a text, for comparing texts built
// from pieces.
inline QString edgeBlanksOf(const QString &text)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*")), trail(QStringLiteral("\\s*$"));
    return lead.match(text).captured() + QLatin1Char('|') + trail.match(text).captured();
}
