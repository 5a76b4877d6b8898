/*
 * One call to send checks the URL, builds a request with the shared timeout and a content type,
 * and starts it on a manager of its own. The manager's finished signal runs the handler, then
 * deletes both the reply and the manager. The timeout is a process-wide atomic value, read once
 * for each request.
 */
#include "ClinicHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <atomic>

namespace ClinicHttp
{

namespace
{
// Atomic, so setTimeoutMs and timeoutMs can run on different threads without a data race.
std::atomic<int> g_timeoutMs{15000};
}

int timeoutMs()
{
    return g_timeoutMs.load();
}

void setTimeoutMs(int ms)
{
    g_timeoutMs.store(ms);
}

bool timedOut(QNetworkReply *reply)
{
    // Qt aborts a request that hits its transfer timeout with OperationCanceledError, so both
    // codes count as a timeout.
    return reply->error() == QNetworkReply::OperationCanceledError ||
           reply->error() == QNetworkReply::TimeoutError;
}

bool send(QObject *owner, const QByteArray &verb, const QUrl &url, const QByteArray &body,
          const QByteArray &contentType, Handler handler)
{
    if (!url.isValid())
        return false;
    // Parented to the owner: if the owner goes first, the manager goes with it.
    auto *manager = new QNetworkAccessManager(owner);
    QNetworkRequest request(url);
    // A service that accepts the connection and never answers would leave
    // the window waiting for good.
    request.setTransferTimeout(timeoutMs());
    if (verb == "POST") {
        request.setRawHeader("Content-Type", contentType);
        request.setRawHeader("Content-Length", QByteArray::number(body.size()));
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArray("application/x-www-form-urlencoded"));
    }
    // The owner is the connection's context, so the handler never runs after the owner is
    // destroyed.
    QObject::connect(manager, &QNetworkAccessManager::finished, owner,
                     [manager, handler = std::move(handler)](QNetworkReply *reply) {
                         handler(reply);
                         // Deferred, because the manager is still emitting its finished signal
                         // here.
                         reply->deleteLater();
                         manager->deleteLater();
                     });
    // Any other verb, such as "DELETE", goes out as a custom request with the body.
    if (verb == "GET")
        manager->get(request);
    else if (verb == "PUT")
        manager->put(request, body);
    else if (verb == "POST")
        manager->post(request, body);
    else
        manager->sendCustomRequest(request, verb, body);
    // True only means the request was started; the outcome reaches the handler.
    return true;
}

QByteArray reasonPhrase(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
}

} // namespace ClinicHttp
