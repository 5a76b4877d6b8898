#include "Doctor.h"

#include "Model.h"
#include "message.h"

#include <QGridLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTime>

Doctor::Doctor(QWidget *parent) : QWidget(parent)
{
    m_message = new message;
    m_model = new Model;

    resize(400, 300);
    setMinimumSize(400, 300);
    setMaximumSize(400, 300);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 0, 0);
    grid->setHorizontalSpacing(15);
    grid->setVerticalSpacing(30);
    m_clinicName = new QPushButton(tr("诊所"), this);
    m_clinicName->setObjectName(QStringLiteral("clinic_name"));
    m_clinicCode = new QPushButton(tr("诊所号码"), this);
    m_clinicCode->setObjectName(QStringLiteral("clinic_code"));
    m_address = new QLabel(tr("诊所地址"), this);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setWordWrap(true);
    m_saveTime = new QLabel(QStringLiteral("time"), this);
    m_saveTime->setObjectName(QStringLiteral("save_time"));
    auto *save = new QPushButton(tr("保存"), this);
    save->setObjectName(QStringLiteral("save"));
    save->setFixedSize(100, 26);
    grid->addWidget(new QLabel(tr("诊所："), this), 0, 0);
    grid->addWidget(m_clinicName, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("诊所号码："), this), 1, 0);
    grid->addWidget(m_clinicCode, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("地址："), this), 2, 0);
    grid->addWidget(m_address, 2, 1, 1, 2);
    grid->addWidget(m_saveTime, 3, 0, 1, 2);
    grid->addWidget(save, 3, 2);
    connect(save, &QPushButton::clicked, this, &Doctor::on_save_clicked);

    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("诊所信息"));
    m_saveTime->hide();
}

Doctor::~Doctor()
{
    delete m_model;
    delete m_message;
}

void Doctor::loadClinicInfo(const QString &phone)
{
    const QJsonObject info = m_model->getPersonalInfo(phone);
    m_doctorPhone = phone;
    m_address->setText(tr("无地址信息"));
    if (info.isEmpty()) {
        m_clinicName->setText(tr("Kavrel影像系统"));
        m_clinicCode->setText(phone);
    } else {
        m_clinicName->setText(info.value(QLatin1String("clinicname")).toString());
        m_clinicCode->setText(info.value(QLatin1String("cliniccode")).toString());
        const QString address = info.value(QLatin1String("imgpath")).toString();
        if (!address.isEmpty())
            m_address->setText(address);
    }
    m_saveTime->hide();
}

void Doctor::setClinicInfo(QString info, int isname)
{
    switch (isname) {
    case 0:
        m_clinicName->setText(info);
        break;
    case 1:
        m_clinicCode->setText(info);
        break;
    case 2:
        m_address->setText(info);
        break;
    default:
        break;
    }
}

void Doctor::on_save_clicked()
{
    const bool exists = !m_model->getPersonalInfo(m_doctorPhone).isEmpty();
    const QString name = m_clinicName->text();
    const QString code = m_clinicCode->text();
    const QString address = m_address->text();
    const bool ok = exists ? m_model->updatePersonalInfo(m_doctorPhone, name, code, address)
                           : m_model->insertPersonalInfo(m_doctorPhone, name, code, address);
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    if (exists)
        m_saveTime->setText((ok ? tr("更新成功 ") : tr("更新失败 ")) + time);
    else
        m_saveTime->setText((ok ? tr("保存成功 ") : tr("保存失败 ")) + time);
    m_saveTime->show();
    if (ok)
        emit alterDoctor();
    m_message->showMessage(m_saveTime->text(), ok ? 1000 : 2000);
    m_saveTime->hide();
    close();
}
