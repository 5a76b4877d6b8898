#include "ClinicHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace ClinicHttp
{

bool send(QObject *owner, const QByteArray &verb, const QUrl &url, const QByteArray &body,
          const QByteArray &contentType, Handler handler)
{
    if (!url.isValid())
        return false;
    auto *manager = new QNetworkAccessManager(owner);
    QNetworkRequest request(url);
    if (verb == "POST") {
        request.setRawHeader("Content-Type", contentType);
        request.setRawHeader("Content-Length", QByteArray::number(body.size()));
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArray("application/x-www-form-urlencoded"));
    }
    QObject::connect(manager, &QNetworkAccessManager::finished, owner,
                     [manager, handler = std::move(handler)](QNetworkReply *reply) {
                         handler(reply);
                         reply->deleteLater();
                         manager->deleteLater();
                     });
    if (verb == "GET")
        manager->get(request);
    else if (verb == "PUT")
        manager->put(request, body);
    else if (verb == "POST")
        manager->post(request, body);
    else
        manager->sendCustomRequest(request, verb, body);
    return true;
}

QByteArray reasonPhrase(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
}

} // namespace ClinicHttp
