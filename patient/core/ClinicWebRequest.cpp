/*
 * Builds service addresses, form and multipart bodies, and reads replies, all as plain values. url
 * checks the base, appends "/api" and the encoded segments and query; formBody and doctorUpload
 * make request bodies; succeeded, readReplyObject and listReplyRows/patientRow turn a reply into
 * list rows. None of these functions keeps state.
 */
#include "ClinicWebRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextDocument>

namespace ClinicWebRequest
{

namespace
{

// Multipart lines end in CRLF.
const QByteArray kCrlf("\r\n");

QByteArray encoded(const QString &value)
{
    // Everything except unreserved characters is escaped, so "a/b&c" becomes "a%2Fb%26c" and
    // cannot add a path step or a query field.
    return QUrl::toPercentEncoding(value);
}

// A segment of dots alone would step up the path once the server resolves
// it; no percent-encoding survives QUrl's normalisation of ".".
bool isDotSegment(const QString &segment)
{
    // "." and ".." match; "..a" and "" do not.
    return !segment.isEmpty() && segment.count(QLatin1Char('.')) == segment.size();
}

// Quotes, line breaks and backslashes would end the header's quoted text.
QByteArray headerQuoted(const QString &text)
{
    QByteArray out;
    // Works on the UTF-8 bytes, so the bytes of non-ASCII letters pass through as they are.
    for (const char c : text.toUtf8()) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}

QByteArray partHeader(const QByteArray &name)
{
    return QByteArray("Content-Disposition: form-data; name=\"") + name + "\"" + kCrlf;
}

} // namespace

QUrl url(const QString &base, const QStringList &segments, const Fields &query)
{
    // Strict parsing, after surrounding blanks are trimmed, rejects a malformed base instead of
    // repairing it.
    const QUrl root(base.trimmed(), QUrl::StrictMode);
    const QString scheme = root.scheme().toLower();
    // A base with a query or fragment is refused, because the segments and the query are appended
    // to its text.
    if (!root.isValid() || root.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || root.hasQuery() ||
        root.hasFragment())
        return QUrl();
    QByteArray text = root.toEncoded();
    while (text.endsWith('/'))
        text.chop(1);
    text += "/api";
    for (const QString &segment : segments) {
        // One bad segment makes the whole address invalid, and ClinicHttp::send then sends
        // nothing.
        if (isDotSegment(segment))
            return QUrl();
        text += '/' + encoded(segment);
    }
    if (!query.isEmpty()) {
        QByteArray q;
        for (const auto &field : query) {
            if (!q.isEmpty())
                q += '&';
            // With key "q" and value "a b", this field reads "q=a%20b".
            q += encoded(field.first) + '=' + encoded(field.second);
        }
        text += '?' + q;
    }
    // The text is already encoded, so it is parsed as it stands.
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

QByteArray formBody(const Fields &fields)
{
    QByteArray out;
    for (const auto &field : fields) {
        if (!out.isEmpty())
            out += '&';
        out += encoded(field.first) + '=' + encoded(field.second);
    }
    return out;
}

Upload doctorUpload(const QByteArray &boundary, const QString &token, const QString &phone,
                    const QString &fileName, const QByteArray &fileContent)
{
    // Every part, and the end of the body, starts with this line.
    const QByteArray open = "--" + boundary + kCrlf;
    QByteArray body;
    body += open + partHeader("token") + kCrlf + token.toUtf8() + kCrlf;
    body += open + partHeader("phone") + kCrlf + phone.toUtf8() + kCrlf;
    body += open + partHeader("name") + kCrlf;
    // Only the file name needs quoting; the other part names are fixed here.
    body += open + "Content-Disposition: form-data; name=\"img\"; filename=\"" + headerQuoted(fileName) +
            "\"" + kCrlf + kCrlf + fileContent + kCrlf;
    body += open;
    // The boundary goes into the content type with no space after the semicolon.
    return {body, "multipart/form-data;boundary=" + boundary};
}

bool isFetchableAvatar(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // Scheme compared in lowercase, so "HTTPS" passes; an address without a host fails.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool succeeded(const QByteArray &reasonPhrase)
{
    // An exact, case-sensitive comparison: "ok" or an empty phrase after a transport error means
    // failure.
    return reasonPhrase == "OK";
}

QJsonObject replyObject(const QByteArray &body)
{
    // A body that fails to parse gives a null document, whose object() is empty.
    return QJsonDocument::fromJson(body).object();
}

bool readReplyObject(const QByteArray &body, QJsonObject *object)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A JSON array at the top level fails here too, not only broken text.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *object = document.object();
    return true;
}

QString plainNotice(const QString &text)
{
    // Text that looks like markup is escaped into a paragraph; other text is returned unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

PatientListRow patientRow(const QJsonObject &patient, const QString &time)
{
    PatientListRow line;
    // Through QVariant, 12 and "12" both give 12; a missing key gives 0.
    line.id = patient.value(QLatin1String("id")).toVariant().toInt();
    line.star = patient.value(QLatin1String("star")).toVariant().toInt();
    line.name = patient.value(QLatin1String("name")).toVariant().toString();
    line.phone = patient.value(QLatin1String("phone")).toVariant().toString();
    line.lateTime = time;
    return line;
}

PatientRows listReplyRows(const QJsonObject &reply)
{
    PatientRows rows;
    for (const QJsonValue &value : reply.value(QLatin1String("data")).toArray()) {
        const QJsonObject row = value.toObject();
        // Each row carries its own late_time as its shown time.
        rows.append(patientRow(row, row.value(QLatin1String("late_time")).toVariant().toString()));
    }
    return rows;
}

} // namespace ClinicWebRequest
