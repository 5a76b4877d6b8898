#include "Doctor.h"

#include "DbActionBudget.h"
#include "ElidedField.h"
#include "AppConstants.h"
#include "AppSettings.h"
#include "ClinicHttp.h"
#include "Localconfig.h"
#include "Model.h"
#include "StoreFailure.h"
#include "doctorname.h"
#include "message.h"
#include "WindowScaling.h"
#include "WindowOpening.h"
#include "ui_Doctor.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTime>
#include <QTimer>
#include <QUuid>

namespace
{

// How long the save result stays in view before the window closes.
constexpr int kSaveResultMs = 1000;

QString jsonText(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toVariant().toString();
}

// A button reads "&" as the mark of its shortcut letter: it shows an escaped
// copy, and the value as typed is kept beside it for the save.
constexpr char kValueProperty[] = "clinicValue";

QString valueOf(const QPushButton *button)
{
    return button->property(kValueProperty).toString();
}

// A button never shortens its text, it cuts it at its edge: a value longer
// than the button ends in "…" where the value itself ends, in a window of
// either direction, and reads whole in the tip.
void fitValue(QPushButton *button)
{
    const QString value = valueOf(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::Flat;
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const QString shown = ElidedField::shown(value, button->fontMetrics(), room);
    button->setText(QString(shown).replace(QLatin1Char('&'), QLatin1String("&&")));
    button->setToolTip(ElidedField::isCut(value, button->fontMetrics(), room)
                           ? Qt::convertFromPlainText(value, Qt::WhiteSpaceNormal)
                           : QString());
}

void showValue(QPushButton *button, const QString &value)
{
    button->setProperty(kValueProperty, value);
    fitValue(button);
}

} // namespace

Doctor::Doctor(QWidget *parent) : QWidget(parent)
{
    m_message = new message;
    m_nameDialog = new doctorname;
    // In front of this window, which stays on top.
    m_nameDialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_model = new Model;
    m_ui = new Ui::Doctor;
    m_ui->setupUi(this);

    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("诊所信息"));
    m_ui->save_time->hide();

    fixSizeForScreenDpi(this, "Doctor");

    m_ui->address->installEventFilter(this);
    m_ui->clinic_name->installEventFilter(this);
    m_ui->clinic_code->installEventFilter(this);
    // The address reads as typed, markup included.
    m_ui->address->setTextFormat(Qt::PlainText);

    alignToLanguage();
}

void Doctor::alignToLanguage()
{
    // An unread language is no left-to-right one: the next opening asks again.
    if (m_languageRead)
        return;
    const DbRead<QString> language = Localconfig().getLanguage(QString::fromLatin1(kInstallationKey));
    m_languageRead = language.done();
    const QString read = language.valueOr(QString());
    if (read == QLatin1String("Arabic") || read == QLatin1String("Persian"))
        // Absolute: a right-to-left window would flip a plain right to the
        // left; top, so it stands beside its label.
        m_ui->address->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
}

Doctor::~Doctor()
{
    delete m_ui;
    delete m_model;
    delete m_nameDialog;
    delete m_message;
}

void Doctor::loadClinicInfo(const QString &phone)
{
    const DbActionBudget budget;
    alignToLanguage();
    const DbRead<QJsonObject> read = m_model->getPersonalInfo(phone);
    m_doctorPhone = phone;
    // The defaults below stand for "no row yet"; an unread row is not that,
    // and saving them would overwrite the stored facts. Opening again retries.
    const std::optional<QJsonObject> found = read.ifRead();
    m_ui->save->setEnabled(found.has_value());
    m_ui->save_time->hide();
    if (!found) {
        // Blank, and saying so where the address goes: the defaults would
        // pass for the clinic's own facts.
        const QString unread = StoreFailure::notReadText(read.reason());
        m_message->showMessage(unread, 3000);
        showValue(m_ui->clinic_name, QString());
        showValue(m_ui->clinic_code, QString());
        m_ui->address->setText(unread);
        return;
    }
    const QJsonObject &info = *found;
    m_ui->address->setText(tr("无地址信息"));
    if (info.isEmpty()) {
        showValue(m_ui->clinic_name, tr("Kavrel影像系统"));
        showValue(m_ui->clinic_code, phone);
    } else {
        showValue(m_ui->clinic_name, jsonText(info, "clinicname"));
        showValue(m_ui->clinic_code, jsonText(info, "cliniccode"));
        const QString address = jsonText(info, "imgpath");
        if (!address.isEmpty())
            m_ui->address->setText(address);
    }
}

void Doctor::setClinicInfo(QString info, int isname)
{
    switch (isname) {
    case 0:
        showValue(m_ui->clinic_name, info);
        break;
    case 1:
        showValue(m_ui->clinic_code, info);
        break;
    case 2:
        m_ui->address->setText(info);
        break;
    default:
        break;
    }
}

void Doctor::askClinicFact(int type)
{
    // A window of its own: without a place it opens at the screen's corner.
    WindowOpening::openOver(m_nameDialog, this);
    m_nameDialog->setClinicMode(type);
    if (!m_inputConnected) {
        connect(m_nameDialog, &doctorname::changeClinic, this, &Doctor::setClinicInfo);
        m_inputConnected = true;
    }
}

void Doctor::on_clinic_name_clicked()
{
    askClinicFact(0);
}

void Doctor::on_clinic_code_clicked()
{
    askClinicFact(1);
}

bool Doctor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->address && event->type() == QEvent::MouseButtonPress) {
        askClinicFact(2);
        return true;
    }
    if ((watched == m_ui->clinic_name || watched == m_ui->clinic_code) && event->type() == QEvent::Resize)
        fitValue(static_cast<QPushButton *>(watched));
    return QWidget::eventFilter(watched, event);
}

void Doctor::on_save_clicked()
{
    const DbActionBudget budget;
    // The result wait below keeps events flowing, so the button can be
    // pressed again meanwhile.
    if (m_saving)
        return;
    m_saving = true;
    const QString name = valueOf(m_ui->clinic_name);
    const QString code = valueOf(m_ui->clinic_code);
    const QString address = m_ui->address->text();
    bool inserted = false;
    const DbResult saved = m_model->savePersonalInfo(m_doctorPhone, name, code, address, &inserted);
    if (!saved) {
        // The window stays with what was typed, so the save can be tried again.
        m_ui->save_time->hide();
        m_message->showMessage(StoreFailure::notSavedText(saved.reason()), 3000);
        m_saving = false;
        return;
    }
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    m_ui->save_time->setText((inserted ? tr("保存成功 ") : tr("更新成功 ")) + time);
    m_ui->save_time->show();
    emit alterDoctor();

    QEventLoop wait;
    QTimer::singleShot(kSaveResultMs, &wait, &QEventLoop::quit);
    wait.exec();

    m_ui->save_time->hide();
    close();
    m_saving = false;
}

// ---- Web client -----------------------------------------------------------

void Doctor::setUserInfo(const ClinicWebRequest::UserInfo &info)
{
    m_userId = info.userId;
    m_token = info.token;
    m_userPhone = info.phone;
    getDoctorInfoByHttp();
}

void Doctor::getDoctorInfoByHttp()
{
    const QUrl url =
        ClinicWebRequest::url(AppSettings::serviceUrl(), {QStringLiteral("doctors"), QStringLiteral("info")},
                              {{QStringLiteral("token"), m_token}});
    if (!ClinicHttp::send(this, "GET", url, {}, {},
                          [this](QNetworkReply *r) { getDoctorInfoByHttpFinish(r); }))
        qWarning() << "doctor info: no valid service address";
}

void Doctor::getDoctorInfoByHttpFinish(QNetworkReply *reply)
{
    if (!ClinicWebRequest::succeeded(ClinicHttp::reasonPhrase(reply))) {
        qDebug() << "doctor info: request failed, status"
                 << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The service's refusal is its own business; a service that never
        // answered is said, as the facts shown may be stale.
        if (ClinicHttp::timedOut(reply))
            m_message->showMessage(tr("数据获取失败"), 2000);
        return;
    }
    // An unreadable reply read as empty would blank the clinic's facts, which
    // the next save would store.
    QJsonObject obj;
    if (!ClinicWebRequest::readReplyObject(reply->readAll(), &obj)) {
        qDebug() << "doctor info: unreadable reply";
        m_message->showMessage(tr("数据获取失败"), 2000);
        return;
    }
    const QString avatar = jsonText(obj, "avatar_url");
    if (!avatar.isEmpty())
        loadPictureByHttp(avatar);
    // The logged-in doctor stays the key of local saves, whatever the service
    // reports as the phone.
    m_ui->address->setText(jsonText(obj, "phone"));
    showValue(m_ui->clinic_name, jsonText(obj, "clinic_name"));
    showValue(m_ui->clinic_code, jsonText(obj, "clinic_code"));
}

void Doctor::loadPictureByHttp(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!ClinicWebRequest::isFetchableAvatar(address)) {
        qDebug() << "doctor picture: refused an address that is not http or https";
        return;
    }
    ClinicHttp::send(this, "GET", address, {}, {}, [this](QNetworkReply *r) { loadPictureByHttpFinish(r); });
}

void Doctor::loadPictureByHttpFinish(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return;
    m_avatar.loadFromData(reply->readAll());
}

void Doctor::alterDoctorInfoByHttp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray boundary = QUuid::createUuid().toString().toLatin1();
    const QString fileName = QString::fromLocal8Bit(path.toLocal8Bit());
    const ClinicWebRequest::Upload upload =
        ClinicWebRequest::doctorUpload(boundary, m_token, m_ui->address->text(), fileName, file.readAll());
    const QUrl url = ClinicWebRequest::url(AppSettings::serviceUrl(),
                                           {QStringLiteral("doctors"), QStringLiteral("alter_info")});
    if (!ClinicHttp::send(this, "POST", url, upload.body, upload.contentType,
                          [this](QNetworkReply *r) { createResultByHttpFinish(r); }))
        qWarning() << "doctor upload: no valid service address";
}

void Doctor::createResultByHttpFinish(QNetworkReply *reply)
{
    const bool ok = ClinicWebRequest::succeeded(ClinicHttp::reasonPhrase(reply));
    const QJsonObject obj = ClinicWebRequest::replyObject(reply->readAll());
    if (!ok) {
        const QString msg = jsonText(obj, "msg");
        // A service that never answered has no message of its own.
        m_message->showMessage(msg.isEmpty() && ClinicHttp::timedOut(reply)
                                   ? tr("更新失败")
                                   : ClinicWebRequest::plainNotice(msg),
                               2000);
        return;
    }
    m_message->showMessage(QStringLiteral("更新成功"), 1000);
    getDoctorInfoByHttp();
    emit alterDoctor();
}
