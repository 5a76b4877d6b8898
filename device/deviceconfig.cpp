#include "deviceconfig.h"

#include "AppConstants.h"
#include "DbActionBudget.h"
#include "DeviceSettings.h"
#include "DialogSeam.h"
#include "Localconfig.h"
#include "StoreFailure.h"
#include "TextFit.h"
#include "XvCalibrationFile.h"
#include "message.h"

#include "ui_deviceconfig.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonObject>
#include <QScopedValueRollback>
#include <QThreadPool>
#include <QTime>
#include <QTimer>

namespace
{
constexpr char kWorkDirFile[] = "./workdir_path.txt";
constexpr int kMinStatusPointSize = 7;

QString now()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}
} // namespace

deviceconfig::deviceconfig(QWidget *parent)
    : QWidget(parent), m_localconfig(new Localconfig), m_doseListDC(DeviceSettings::doseListDC()),
      m_doseListAC(DeviceSettings::doseListAC()), m_message(new message), m_ui(new Ui::deviceconfig)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("设备"));
    // The status keeps its place while hidden, so its box is the same for
    // every text it shows.
    QSizePolicy keep = m_ui->save_time->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_ui->save_time->setSizePolicy(keep);
    m_statusFont = m_ui->save_time->font();
    m_ui->save_time->hide();
    for (QComboBox *choice : {m_ui->device_type, m_ui->device_mode, m_ui->device_Threshold})
        connect(choice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &deviceconfig::choiceChanged);
    load_device_config();
}

deviceconfig::~deviceconfig()
{
    m_import.wait();
    delete m_ui;
    delete m_message;
    delete m_localconfig;
}

void deviceconfig::showStatus(const QString &text)
{
    QLabel *label = m_ui->save_time;
    label->show();
    layout()->activate();
    // Word-wrapped and smaller where a language needs it: cut at its start,
    // the status loses the words that say what happened.
    const TextFit::Fit fit =
        TextFit::fit(text, m_statusFont, label->contentsRect().size(), kMinStatusPointSize);
    QFont font = m_statusFont;
    font.setPointSize(fit.pointSize);
    label->setFont(font);
    label->setText(fit.text);
}

void deviceconfig::fill_doses(const QString &mode, const QString &wanted)
{
    const QStringList &list = mode == QLatin1String("AC") ? m_doseListAC : m_doseListDC;
    m_ui->device_Threshold->clear();
    m_ui->device_Threshold->addItems(list);
    m_ui->device_Threshold->setCurrentIndex(DeviceSettings::doseIndex(list, wanted));
}

void deviceconfig::load_device_config()
{
    const DbActionBudget budget;
    set_language_font();
    const DbRead<QJsonObject> read = m_localconfig->getDeviceConfig();
    // Settings that could not be read are not shown as the clinic's, and the
    // built-in ones are never saved over them: Save waits for a read.
    const std::optional<QJsonObject> stored = read.ifRead();
    m_unread = !stored;
    m_ui->save->setEnabled(stored.has_value());
    if (!stored) {
        // In the window's own status line, which stays while Save is off.
        showStatus(StoreFailure::notReadText(read.reason()));
        return;
    }
    m_ui->save_time->hide();
    m_refusalShown = false;
    const QJsonObject &cfg = *stored;
    if (cfg.isEmpty()) {
        showSettings({m_ui->device_type->itemText(0), QStringLiteral("DC"), QStringLiteral("50uGy")});
        qDebug() << "device config: dose index" << m_ui->device_Threshold->currentIndex();
    } else {
        showSettings({cfg.value(QStringLiteral("type")).toString(),
                      cfg.value(QStringLiteral("mode")).toString(),
                      cfg.value(QStringLiteral("threshold")).toString()});
    }
    m_inUse = shownSettings();
}

void deviceconfig::on_device_mode_currentIndexChanged(const QString &text)
{
    fill_doses(text, m_ui->device_Threshold->currentText());
}

void deviceconfig::set_language_font()
{
    // An unread language is no other language: the next opening asks again.
    if (m_languageRead)
        return;
    const DbRead<QString> language = m_localconfig->getLanguage(QString::fromLatin1(kInstallationKey));
    m_languageRead = language.done();
    if (language.valueOr(QString()) == QLatin1String("Russian"))
        m_ui->save->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
}

void deviceconfig::on_calibration_clicked()
{
    if (m_busy)
        return;
    QScopedValueRollback<bool> busy(m_busy, true);
    const QString caption = tr("选择校准文件"), dir = QStringLiteral("."),
                  filter = tr("校准文件") + QStringLiteral(" (*.gn *.dft *.dat)");
    const QStringList files = DialogSeam::getOpenFileNames(this, caption, dir, filter);
    if (files.isEmpty()) {
        qDebug() << "未选择校准文件";
        return;
    }
    const QString folder = DeviceSettings::importFolderFor(m_ui->device_type->currentText());
    // Released by importFinished, not by this scope: the copy outlives it.
    busy.commit();
    m_ui->calibration->setEnabled(false);
    m_ui->save->setEnabled(false);
    showStatus(tr("正在导入 %1%").arg(0));
    // A file of many MB on a slow disk would stop the window painting.
    m_import = PoolTask::start(*QThreadPool::globalInstance(), [this, files, folder] {
        using DeviceSettings::Import;
        Import outcome = Import::Copied;
        for (int i = 0; i < files.size() && outcome == Import::Copied; ++i) {
            const auto progress = [this, i, count = files.size()](int percent) {
                QMetaObject::invokeMethod(this, "importProgress", Qt::QueuedConnection,
                                          Q_ARG(int, (i * 100 + percent) / count));
            };
            // A file already in place ends the import quietly, as a cancel would.
            outcome = DeviceSettings::importFile(files.at(i), folder, progress);
            if (outcome != Import::Copied && outcome != Import::InPlace)
                qWarning() << "calibration import failed:" << files.at(i) << "to" << folder << "result"
                           << int(outcome);
        }
        QMetaObject::invokeMethod(this, "importFinished", Qt::QueuedConnection, Q_ARG(int, int(outcome)));
    });
}

void deviceconfig::importProgress(int percent)
{
    showStatus(tr("正在导入 %1%").arg(percent));
}

void deviceconfig::importFinished(int result)
{
    using DeviceSettings::Import;
    m_ui->save_time->hide();
    m_ui->calibration->setEnabled(true);
    m_ui->save->setEnabled(!m_unread);
    // m_busy stays set through the notice, whose loop lets a click through.
    switch (Import(result)) {
    case Import::InPlace:
        break;
    case Import::Copied:
        m_message->showMessage(tr("文件导入成功，请保存设置！"), 2000);
        break;
    case Import::TooLarge:
        m_message->showMessage(tr("文件过大，不是校准文件！"), 2000);
        break;
    case Import::Damaged:
        m_message->showMessage(tr("校准文件已损坏，未导入！"), 2000);
        break;
    case Import::LineEnd:
        // A copy in text mode adds a CR: the sensor would read every gain a byte off.
        m_message->showMessage(tr("校准文件首行结尾多了字符，未导入！"), 2000);
        break;
    case Import::GainsShort:
        m_message->showMessage(tr("校准文件的增益少于首行所写的数目，未导入！"), 2000);
        break;
    case Import::TrailingBytes:
        m_message->showMessage(tr("校准文件的增益之后还有多余的数据，未导入！"), 2000);
        break;
    case Import::NotANumber:
        m_message->showMessage(tr("校准文件有不是数值的增益，未导入！"), 2000);
        break;
    case Import::NoGains:
        m_message->showMessage(tr("校准文件的增益全为零，未导入！"), 2000);
        break;
    case Import::OutOfRange:
        m_message->showMessage(tr("校准文件有超出 %1 至 %2 的增益，未导入！")
                                   .arg(double(XvCalibrationFile::kMinGain))
                                   .arg(double(XvCalibrationFile::kMaxGain)),
                               2000);
        break;
    case Import::Empty:
    case Import::Failed:
        m_message->showMessage(tr("文件导入失败!"), 2000);
        break;
    }
    m_busy = false;
}

DbResult deviceconfig::store(bool readFailed)
{
    const QString type = m_ui->device_type->currentText(), mode = m_ui->device_mode->currentText(),
                  threshold = m_ui->device_Threshold->currentText();
    int changed = 0;
    const DbResult updated = m_localconfig->updateDeviceConfig(type, mode, threshold, &changed);
    if (!updated || changed > 0)
        return updated;
    // No row to update: only a table that could not be read may lack its row;
    // a readable one always has it, so an unchanged row there is a failure.
    if (!readFailed)
        return DbResult(StoreFailure::RowMissing);
    return m_localconfig->insertDeviceConfig(type, mode, threshold);
}

void deviceconfig::on_save_clicked()
{
    if (m_busy || m_unread)
        return;
    QScopedValueRollback<bool> busy(m_busy, true);
    // One click, one wait for a database another program holds; the status
    // says meanwhile that the save waits.
    const DbActionBudget budget;
    showStatus(tr("正在保存…"));
    m_ui->save_time->repaint();
    const bool readFailed = !m_localconfig->getDeviceConfig().done();
    const QString path = QString::fromLatin1(kWorkDirFile);
    QByteArray previous;
    bool existed = false;
    if (!DeviceSettings::replaceFile(path, DeviceSettings::workDirFor(m_ui->device_type->currentText()),
                                     &previous, &existed)) {
        DeviceSettings::restoreFile(path, previous, existed);
        refuseSave(tr("文件不存在，请重试！ ") + now());
        return;
    }
    const DbResult stored = store(readFailed);
    if (!stored) {
        if (!DeviceSettings::restoreFile(path, previous, existed))
            qWarning() << "device config: cannot restore" << path;
        refuseSave(StoreFailure::notSavedText(stored.reason()));
        return;
    }
    m_inUse = shownSettings();
    showStatus(tr("保存成功 ") + now());
    QEventLoop pause;
    QTimer::singleShot(1000, &pause, &QEventLoop::quit);
    pause.exec();
    m_ui->save_time->hide();
    emit device_change_signal();
}

void deviceconfig::refuseSave(const QString &cause)
{
    // The sensor keeps running on the stored settings: the window shows
    // those again, and the cause stays until the user changes a choice.
    showSettings(m_inUse);
    showStatus(cause);
    m_refusalShown = true;
}

deviceconfig::Settings deviceconfig::shownSettings() const
{
    return {m_ui->device_type->currentText(), m_ui->device_mode->currentText(),
            m_ui->device_Threshold->currentText()};
}

void deviceconfig::showSettings(const Settings &settings)
{
    const QSignalBlocker block(m_ui->device_mode);
    const int type = m_ui->device_type->findText(settings.type);
    if (type >= 0)
        m_ui->device_type->setCurrentIndex(type);
    const int mode = m_ui->device_mode->findText(settings.mode);
    if (mode >= 0)
        m_ui->device_mode->setCurrentIndex(mode);
    fill_doses(settings.mode, settings.threshold);
}

void deviceconfig::choiceChanged()
{
    if (!m_refusalShown || m_busy)
        return;
    m_refusalShown = false;
    m_ui->save_time->hide();
}
