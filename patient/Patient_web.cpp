// The patient manager's clinic web-service branches: used only while the
// manager is in web mode, before its first setDoctorPhone.

#include "Patient.h"

#include "AppSettings.h"
#include "ClinicHttp.h"
#include "ClinicWebRequest.h"
#include "PatientButtonDelegate.h"
#include "PatientRules.h"
#include "message.h"
#include "ui_Patient.h"

#include <QDebug>
#include <QJsonArray>
#include <QNetworkReply>
#include <QStandardItemModel>
#include <QTime>

namespace
{

// The service is always asked for this many rows; no page number is sent.
const QString kCount = QStringLiteral("30");

int statusOf(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

void Patient::requestPatients(const QStringList &segments, const QList<QPair<QString, QString>> &query)
{
    ClinicWebRequest::Fields fields = query;
    fields << qMakePair(QStringLiteral("count"), kCount) << qMakePair(QStringLiteral("token"), m_token);
    const QUrl url = ClinicWebRequest::url(AppSettings::serviceUrl(), segments, fields);
    if (!ClinicHttp::send(this, "GET", url, {}, {},
                          [this](QNetworkReply *r) { getPatientsByHttpFinish(r); })) {
        qWarning() << "patient list: no valid service address";
        m_message->showMessage(tr("数据获取失败"), 2000);
    }
}

void Patient::requestPatientInfo(const QString &id)
{
    const QUrl url = ClinicWebRequest::url(AppSettings::serviceUrl(), {QStringLiteral("patients"), id});
    if (!ClinicHttp::send(this, "GET", url, {}, {},
                          [this](QNetworkReply *r) { getPatientInfoByHttpFinish(r); })) {
        qWarning() << "patient details: no valid service address";
        m_message->showMessage(tr("数据获取失败"), 2000);
    }
}

void Patient::alterPatientByHttp(int mode)
{
    // Without a shown patient the address would name the collection or
    // patient 0; nothing is sent and the star stays.
    if (!PatientRules::isPatientId(m_currentId)) {
        qWarning() << "patient update: no patient shown, nothing sent";
        m_message->showMessage(tr("更新失败"), 1000);
        return;
    }
    QByteArray body;
    if (mode == 0) {
        // The icon follows at once; a failed reply does not turn it back.
        m_currentStar = !m_currentStar;
        body = ClinicWebRequest::formBody(
            {{QStringLiteral("star"), m_currentStar ? QStringLiteral("1") : QStringLiteral("0")}});
        m_ui->star->setIcon(PatientButtonDelegate::starIcon(m_currentStar));
    } else if (mode == 1) {
        body = ClinicWebRequest::formBody(
            {{QStringLiteral("name"), m_ui->name->text()},
             {QStringLiteral("phone"), m_ui->phone->text()},
             {QStringLiteral("allergic"), m_ui->allergy->text()},
             {QStringLiteral("birthday"), m_ui->birth->date().toString(QStringLiteral("yyyy-MM-dd"))},
             {QStringLiteral("gender"), m_ui->man->isChecked() ? QStringLiteral("1") : QStringLiteral("2")}});
    }
    const QUrl url =
        ClinicWebRequest::url(AppSettings::serviceUrl(), {QStringLiteral("patients"), m_currentId});
    if (!ClinicHttp::send(this, "PUT", url, body, {},
                          [this](QNetworkReply *r) { alterPatientByHttpFinish(r); })) {
        qWarning() << "patient update: no valid service address";
        m_message->showMessage(tr("更新失败"), 1000);
    }
}

void Patient::getPatientsByHttpFinish(QNetworkReply *reply)
{
    if (!ClinicWebRequest::succeeded(ClinicHttp::reasonPhrase(reply))) {
        qDebug() << "patient list: request failed, status" << statusOf(reply);
        m_message->showMessage(tr("数据获取失败"), 2000);
        return;
    }
    QJsonObject obj;
    if (!ClinicWebRequest::readReplyObject(reply->readAll(), &obj)) {
        qDebug() << "patient list: unreadable reply";
        m_message->showMessage(tr("数据获取失败"), 2000);
        return;
    }
    appendPatientRows(ClinicWebRequest::listReplyRows(obj));
    m_nextPageUrl = obj.value(QLatin1String("next_page_url")).toVariant().toString();
}

void Patient::getPatientInfoByHttpFinish(QNetworkReply *reply)
{
    if (!ClinicWebRequest::succeeded(ClinicHttp::reasonPhrase(reply))) {
        qDebug() << "patient details: request failed, status" << statusOf(reply);
        m_message->showMessage(tr("数据获取失败"), 2000);
        return;
    }
    // An unreadable reply leaves the pane as it was: read as an empty
    // patient it would blank the editors, which a save would then store.
    QJsonObject obj;
    if (!ClinicWebRequest::readReplyObject(reply->readAll(), &obj)) {
        qDebug() << "patient details: unreadable reply";
        m_message->showMessage(tr("数据获取失败"), 2000);
        return;
    }
    m_ui->save_time->clear();
    showPatientInfo(obj);
}

void Patient::alterPatientByHttpFinish(QNetworkReply *reply)
{
    if (!ClinicWebRequest::succeeded(ClinicHttp::reasonPhrase(reply))) {
        qDebug() << "patient update: request failed, status" << statusOf(reply);
        m_message->showMessage(tr("更新失败"), 1000);
        return;
    }
    m_ui->save_time->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    m_ui->save_time->show();
    m_message->showMessage(tr("更新成功"), 1000);
}

void Patient::addRecordRow(const QJsonObject &record)
{
    // A record of the service lists its patient under the record's time.
    appendPatientRows(
        {ClinicWebRequest::patientRow(record.value(QLatin1String("patient")).toObject(),
                                      record.value(QLatin1String("created_at")).toVariant().toString())});
}
