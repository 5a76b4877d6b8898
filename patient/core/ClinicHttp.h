#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>

class QNetworkReply;
class QObject;

// Sending one request to the clinic web service. Each request gets a network
// access manager of its own, owned by the sending window; the manager and
// its reply are deleted once the handler has run. Neither the address (it
// carries the token) nor the body is ever logged. GUI thread.
namespace ClinicHttp
{

using Handler = std::function<void(QNetworkReply *reply)>;

// GET and PUT carry "application/x-www-form-urlencoded"; a POST carries the
// given content type and its length. False (nothing sent) for an invalid URL.
bool send(QObject *owner, const QByteArray &verb, const QUrl &url, const QByteArray &body,
          const QByteArray &contentType, Handler handler);

// The reply's reason phrase ("OK" on success); empty after a transport error.
QByteArray reasonPhrase(QNetworkReply *reply);

// Every request ends after this long without progress; its handler then sees
// a failed reply (timedOut() true). 15 s unless set.
int timeoutMs();
void setTimeoutMs(int ms);
bool timedOut(QNetworkReply *reply);

} // namespace ClinicHttp
