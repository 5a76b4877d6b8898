#include "deviceconfig.h"

#include "Localconfig.h"

#include <QComboBox>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

// Holds the sensor settings and their save; the calibration-file import
// comes with the full settings form.
deviceconfig::deviceconfig(QWidget *parent)
    : QWidget(parent), m_localconfig(new Localconfig),
      m_doseListDC{"5uGy", "20uGy", "50uGy", "100uGy", "200uGy"}, m_doseListAC{"50uGy", "100uGy", "200uGy"}
{
    setObjectName(QStringLiteral("deviceconfig"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("设备"));
    setFixedSize(400, 300);

    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("device_type"));
    m_type->addItems({"K1", "K1.5", "K2", "XV"});
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("device_mode"));
    m_mode->addItems({"AC", "DC"});
    m_threshold = new QComboBox(this);
    m_threshold->setObjectName(QStringLiteral("device_Threshold"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("save_time"));
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_status->hide();
    m_save = new QPushButton(tr("保存"), this);
    m_save->setObjectName(QStringLiteral("save"));

    auto *form = new QFormLayout;
    form->addRow(tr("传感器型号："), m_type);
    form->addRow(tr("触发模式："), m_mode);
    form->addRow(tr("触发剂量："), m_threshold);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(bottom);

    load_device_config();
    QMetaObject::connectSlotsByName(this);
}

deviceconfig::~deviceconfig()
{
    delete m_localconfig;
}

QByteArray deviceconfig::workDirFor(const QString &type)
{
    if (type == QLatin1String("K1"))
        return "./work_dir/Rodud0001X";
    if (type == QLatin1String("K1.5"))
        return "./work_dir/Rodud0015X";
    if (type == QLatin1String("K2"))
        return "./work_dir/Rodud0002X";
    return QByteArray();
}

void deviceconfig::fill_thresholds(const QString &mode, const QString &wanted)
{
    const QSignalBlocker block(m_threshold);
    m_threshold->clear();
    m_threshold->addItems(mode == QLatin1String("AC") ? m_doseListAC : m_doseListDC);
    const int index = m_threshold->findText(wanted);
    m_threshold->setCurrentIndex(index >= 0 ? index : 0);
}

void deviceconfig::load_device_config()
{
    const QJsonObject cfg = m_localconfig->getDeviceConfig();
    const QSignalBlocker block(m_mode);
    if (cfg.isEmpty()) {
        m_type->setCurrentIndex(0);
        m_mode->setCurrentIndex(1);
        fill_thresholds(QStringLiteral("DC"), QStringLiteral("50uGy"));
        return;
    }
    const int type = m_type->findText(cfg.value("type").toString());
    if (type >= 0)
        m_type->setCurrentIndex(type);
    const QString mode = cfg.value("mode").toString();
    const int modeIndex = m_mode->findText(mode);
    if (modeIndex >= 0)
        m_mode->setCurrentIndex(modeIndex);
    fill_thresholds(mode, cfg.value("threshold").toString());
}

void deviceconfig::on_device_mode_currentIndexChanged(const QString &mode)
{
    fill_thresholds(mode, m_threshold->currentText());
}

void deviceconfig::on_save_clicked()
{
    const bool empty = m_localconfig->getDeviceConfig().isEmpty();
    m_status->show();
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    QFile file(QStringLiteral("./workdir_path.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_status->setText(tr("文件不存在，请重试！ ") + time);
        return;
    }
    file.write(workDirFor(m_type->currentText()));
    file.close();
    const QString type = m_type->currentText(), mode = m_mode->currentText(),
                  dose = m_threshold->currentText();
    const bool stored = empty ? m_localconfig->insertDeviceConfig(type, mode, dose)
                              : m_localconfig->updateDeviceConfig(type, mode, dose);
    m_status->setText((stored ? tr("保存成功 ") : tr("保存失败 ")) + time);
    QEventLoop wait;
    QTimer::singleShot(1000, &wait, &QEventLoop::quit);
    wait.exec();
    m_status->hide();
    emit device_change_signal();
}
