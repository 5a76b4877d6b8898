#include "ReportXml.h"

#include "StoredText.h"

#include <QDomDocument>
#include <QFile>
#include <QPair>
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

// A blank text an element holds alone, by the element's number.
using BlankText = QPair<int, QString>;

// Notes the blanks of element number; a run of elements holding the same
// blanks shares one copy of them.
void keepBlankText(QVector<BlankText> &blankTexts, int number, QString &blanks)
{
    if (!blankTexts.isEmpty() && blankTexts.constLast().second == blanks) {
        blankTexts.append({number, blankTexts.constLast().second});
        return;
    }
    blankTexts.append({number, blanks});
    blanks = QString(); // the next blanks get a buffer of their own
}

// The DOM reader drops a text that is blank only, also where it is all an
// element holds; put such texts back on elements left without children.
// blankTexts come in document order: only elements without children have one.
void restoreBlankTexts(QDomDocument &doc, const QVector<BlankText> &blankTexts)
{
    int number = 0;
    auto blank = blankTexts.cbegin();
    QDomElement element = doc.documentElement();
    while (!element.isNull() && blank != blankTexts.cend()) {
        if (blank->first == number++) {
            if (!element.hasChildNodes())
                element.appendChild(doc.createTextNode(blank->second));
            ++blank;
        }
        // The next element in document order.
        QDomElement next = element.firstChildElement();
        for (QDomElement up = element; next.isNull() && !up.isNull(); up = up.parentNode().toElement())
            next = up.nextSiblingElement();
        element = next;
    }
}

// Index just past the first `end` at or after from; -1 when there is none.
int skipPast(const QByteArray &bytes, int from, const char *end)
{
    const int at = bytes.indexOf(end, from);
    return at < 0 ? -1 : at + int(qstrlen(end));
}

// One pass over the bytes counting the attributes of every start tag, as the
// markup's grammar places them: '>' ends a tag only outside a quoted value,
// and comments, character data and instructions hold no tags. Malformed
// input is left to the reader, which stops at its first fault. A document
// type declaration is refused here: its attribute lists are read whole before
// the reader reports it.
bool attributesWithin(const QByteArray &bytes, QString *why)
{
    const char *p = bytes.constData();
    const int n = bytes.size();
    qint64 total = 0;
    for (int i = bytes.indexOf('<'); i >= 0 && i < n; i = bytes.indexOf('<', i)) {
        const auto startsWith = [&](const char *text) {
            const int length = int(qstrlen(text));
            return n - i >= length && qstrncmp(p + i, text, uint(length)) == 0;
        };
        if (startsWith("<!--")) {
            i = skipPast(bytes, i + 4, "-->");
        } else if (startsWith("<![CDATA[")) {
            i = skipPast(bytes, i + 9, "]]>");
        } else if (startsWith("<?")) {
            i = skipPast(bytes, i + 2, "?>");
        } else if (startsWith("<!")) {
            return fail(why, QStringLiteral("document type declaration"));
        } else {
            int attributes = 0;
            char quote = 0;
            for (++i; i < n && (quote || p[i] != '>'); ++i) {
                if (quote) {
                    if (p[i] == quote)
                        quote = 0;
                } else if (p[i] == '"' || p[i] == '\'') {
                    quote = p[i];
                } else if (p[i] == '=' && ++attributes > MaxAttributesPerElement) {
                    return fail(why, QStringLiteral("more than %1 attributes on one element")
                                         .arg(MaxAttributesPerElement));
                }
            }
            total += attributes;
            if (total > MaxAttributes)
                return fail(why, QStringLiteral("more than %1 attributes").arg(MaxAttributes));
        }
        if (i < 0)
            break;
    }
    return true;
}

} // namespace

bool parse(const QByteArray &bytes, QDomDocument &doc, QString *why)
{
    if (bytes.size() > MaxFileBytes)
        return fail(why, QStringLiteral("larger than %1 bytes").arg(MaxFileBytes));
    if (!attributesWithin(bytes, why))
        return false;
    // The stream reader keeps no stack of its own frames: it walks any depth.
    QXmlStreamReader reader(bytes);
    int elements = 0;
    // Per open element, whether it holds anything but blanks; the blanks of
    // the innermost one, the only one that can still hold blanks alone.
    QVector<bool> hasContent;
    QString blanks;
    QVector<BlankText> blankTexts;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (hasContent.size() >= MaxDepth)
                return fail(why, QStringLiteral("nested deeper than %1 elements").arg(MaxDepth));
            if (++elements > MaxElements)
                return fail(why, QStringLiteral("more than %1 elements").arg(MaxElements));
            if (!hasContent.isEmpty())
                hasContent.last() = true;
            hasContent.append(false);
            blanks.resize(0);
            break;
        case QXmlStreamReader::Characters:
            // Each piece judged alone: a text in many pieces costs no more.
            if (!hasContent.isEmpty() && !hasContent.last()) {
                if (reader.text().trimmed().isEmpty())
                    blanks += reader.text();
                else
                    hasContent.last() = true;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (!hasContent.last() && !blanks.isEmpty())
                keepBlankText(blankTexts, elements - 1, blanks);
            hasContent.removeLast();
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
