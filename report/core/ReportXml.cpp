#include "ReportXml.h"

#include "StoredText.h"

#include <QDomDocument>
#include <QFile>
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

} // namespace

bool parse(const QByteArray &bytes, QDomDocument &doc, QString *why)
{
    if (bytes.size() > MaxFileBytes)
        return fail(why, QStringLiteral("larger than %1 bytes").arg(MaxFileBytes));
    // The stream reader keeps no stack of its own frames: it walks any depth.
    QXmlStreamReader reader(bytes);
    int depth = 0;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxDepth)
                return fail(why, QStringLiteral("nested deeper than %1 elements").arg(MaxDepth));
            if (++elements > MaxElements)
                return fail(why, QStringLiteral("more than %1 elements").arg(MaxElements));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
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
