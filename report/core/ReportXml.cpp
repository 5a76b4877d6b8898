#include "ReportXml.h"

#include "StoredText.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QVector>
#include <QXmlStreamReader>

namespace ReportXml
{

namespace
{

bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

// An element while the stream reader is inside it: its number in document
// order and, while it holds nothing but blanks, those blanks.
struct OpenElement {
    int number = 0;
    QString blanks;
    bool hasContent = false;
};

// The DOM reader drops a text that is blank only, also where it is all an
// element holds; put such texts back on elements left without children.
void restoreBlankTexts(QDomDocument &doc, const QHash<int, QString> &blankTexts)
{
    int number = 0;
    QDomElement element = doc.documentElement();
    while (!element.isNull()) {
        const auto blank = blankTexts.constFind(number++);
        if (blank != blankTexts.cend() && !element.hasChildNodes())
            element.appendChild(doc.createTextNode(blank.value()));
        // The next element in document order.
        QDomElement next = element.firstChildElement();
        for (QDomElement up = element; next.isNull() && !up.isNull(); up = up.parentNode().toElement())
            next = up.nextSiblingElement();
        element = next;
    }
}

} // namespace

bool parse(const QByteArray &bytes, QDomDocument &doc, QString *why)
{
    if (bytes.size() > MaxFileBytes)
        return fail(why, QStringLiteral("larger than %1 bytes").arg(MaxFileBytes));
    // The stream reader keeps no stack of its own frames: it walks any depth.
    QXmlStreamReader reader(bytes);
    int elements = 0;
    QVector<OpenElement> open;
    QHash<int, QString> blankTexts;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (open.size() >= MaxDepth)
                return fail(why, QStringLiteral("nested deeper than %1 elements").arg(MaxDepth));
            if (++elements > MaxElements)
                return fail(why, QStringLiteral("more than %1 elements").arg(MaxElements));
            if (!open.isEmpty())
                open.last().hasContent = true;
            open.append({elements - 1, QString(), false});
            break;
        case QXmlStreamReader::Characters:
            if (!open.isEmpty() && !open.last().hasContent) {
                open.last().blanks += reader.text();
                open.last().hasContent = !open.last().blanks.trimmed().isEmpty();
            }
            break;
        case QXmlStreamReader::EndElement:
            if (!open.last().hasContent && !open.last().blanks.isEmpty())
                blankTexts.insert(open.last().number, open.last().blanks);
            open.removeLast();
            break;
        case QXmlStreamReader::DTD:
            return fail(why, QStringLiteral("document type declaration"));
        default:
            break;
        }
    }
    if (reader.hasError())
        return fail(why, QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    QString error;
    int line = 0;
    if (!doc.setContent(bytes, &error, &line))
        return fail(why, QStringLiteral("line %1: %2").arg(line).arg(error));
    if (!blankTexts.isEmpty())
        restoreBlankTexts(doc, blankTexts);
    return true;
}

bool readFile(const QString &path, QByteArray &bytes, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(why, file.errorString());
    if (file.size() > MaxFileBytes)
        return fail(why, QStringLiteral("larger than %1 bytes").arg(MaxFileBytes));
    // One byte more than allowed tells a file that grew since its size was read.
    bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes)
        return fail(why, QStringLiteral("larger than %1 bytes").arg(MaxFileBytes));
    if (file.error() != QFileDevice::NoError)
        return fail(why, file.errorString());
    return true;
}

bool readStored(const QString &path, QDomDocument &doc, QString *why)
{
    QByteArray bytes;
    return readFile(path, bytes, why) && parse(StoredText::readableXml(bytes), doc, why);
}

} // namespace ReportXml
