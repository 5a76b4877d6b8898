#pragma once

#include "MainDatabase.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

// Requests to the clinic web service, built as plain values so that the
// windows only send them. Every query value and path segment is
// percent-encoded and form bodies are proper x-www-form-urlencoded, so no
// value can change which resource or field a request names.
// Threads: any (pure functions).
namespace ClinicWebRequest
{

// The web user record handed to the windows that talk to the service.
struct UserInfo {
    int userId = 0;
    QString token;
    QString phone;
};

using Fields = QList<QPair<QString, QString>>;

// The service's base address (scheme and host, optionally a port and path)
// plus "/api/", the segments and the query. An invalid URL when the base is
// not an http or https address or a segment is "." or "..".
QUrl url(const QString &base, const QStringList &segments, const Fields &query = {});

// "k=v&k2=v2" with every key and value percent-encoded (blanks as %20).
QByteArray formBody(const Fields &fields);

// The doctor's details with a picture, as the service reads them: parts
// "token", "phone", "name" (empty) and "img" with the file, each opened by
// "--" boundary CRLF, the last line being "--" boundary CRLF.
struct Upload {
    QByteArray body;
    QByteArray contentType;
};
Upload doctorUpload(const QByteArray &boundary, const QString &token, const QString &phone,
                    const QString &fileName, const QByteArray &fileContent);

// Pictures are fetched over http or https only.
bool isFetchableAvatar(const QUrl &url);

// A reply counts as success exactly when its reason phrase is "OK".
bool succeeded(const QByteArray &reasonPhrase);

// The reply body's top-level object; empty when it is not a JSON object.
QJsonObject replyObject(const QByteArray &body);
// The same, false when the body is not a JSON object at all: such a reply
// must not be read as one whose every key is empty.
bool readReplyObject(const QByteArray &body, QJsonObject *object);

// A text from the service shown as it stands, never read as markup.
QString plainNotice(const QString &text);

// A list line from the service's patient object (id, star, name, phone) and
// the time the line shows. Numbers may come as JSON numbers or as texts; a
// missing key reads as zero or an empty text.
PatientListRow patientRow(const QJsonObject &patient, const QString &time);
// The lines of a list reply: its "data" array, in order, each under its
// "late_time".
PatientRows listReplyRows(const QJsonObject &reply);

} // namespace ClinicWebRequest
