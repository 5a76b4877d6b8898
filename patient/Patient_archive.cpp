// The patient manager's data archive: export and import of the whole patient
// data set as a ZIP file, run on the global pool while the manager waits.

#include "Patient.h"

#include "DialogSeam.h"
#include "PatientArchive.h"
#include "RestartRequest.h"
#include "message.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QSqlDatabase>
#include "PatientListModel.h"
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace
{

// Restart notice stays up this long before the program ends.
constexpr unsigned long kRestartDelayMs = 2000;

struct ArchiveSeams {
    Patient::Restarter restarter;
    Patient::Warning warning;
};

ArchiveSeams &seams()
{
    static ArchiveSeams s;
    return s;
}

QString chooseFile(QWidget *parent, bool save)
{
    const QString filter = QStringLiteral("ZIP(*.zip)");
    return save ? DialogSeam::getSaveFileName(parent, Patient::tr("另存为"), QString(), filter)
                : DialogSeam::getOpenFileName(parent, Patient::tr("选择患者数据"), QString(), filter);
}

QString imagesFolder()
{
    return QDir::current().absoluteFilePath(QStringLiteral("images"));
}

// Releases the open files of the main database before they are replaced; the
// data-access objects open the connection again on their next statement.
void closeMainDatabase()
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false);
    if (db.isValid())
        db.close();
}

} // namespace

void Patient::setArchiveSeams(Restarter restarter, Warning warning)
{
    seams() = {std::move(restarter), std::move(warning)};
}

void Patient::on_output_data_clicked()
{
    if (m_archiveBusy)
        return;
    if (m_tableModel->rowCount() == 0) {
        m_archiveBusy = true;
        m_message->showMessage(tr("无患者数据！"), 2000);
        m_archiveBusy = false;
        return;
    }
    m_archiveBusy = true;
    const QString path = chooseFile(this, true);
    if (path.isEmpty()) {
        m_archiveBusy = false;
        return;
    }
    qDebug() << "patient data export to" << path;
    m_busyBox->setText(tr("患者数据导出中，请勿操作！"));
    m_busyBox->show();
    startArchiveTask(ArchiveTask::Export, path);
}

void Patient::on_input_data_clicked()
{
    if (m_archiveBusy)
        return;
    m_archiveBusy = true;
    m_busyBox->setText(tr("导入数据操作会覆盖原有数据，请谨慎操作！"));
    // Whatever the answer, the import goes on to the file choice.
    if (seams().warning)
        seams().warning(m_busyBox);
    else
        m_busyBox->exec();
    const QString path = chooseFile(this, false);
    if (path.isEmpty()) {
        m_archiveBusy = false;
        return;
    }
    qDebug() << "patient data import from" << path;
    m_busyBox->setText(tr("患者数据导入中，请勿操作！"));
    m_busyBox->setModal(false);
    m_busyBox->show();
    closeMainDatabase();
    startArchiveTask(ArchiveTask::Import, path);
}

void Patient::startArchiveTask(ArchiveTask task, const QString &path)
{
    setEnabled(false);
    const QString images = imagesFolder();
    const QString waitText = m_busyBox->text();
    // The destructor waits for the task, so `this` outlives it; signals queued
    // to a destroyed manager are dropped.
    Patient *self = this;
    // Progress reaches the box only when the whole percent changes.
    auto lastPercent = std::make_shared<std::atomic<int>>(-1);
    auto progress = [self, waitText, lastPercent](double fraction) {
        const int percent = qBound(0, int(fraction * 100), 100);
        if (lastPercent->exchange(percent) == percent)
            return;
        emit self->archive_progress(waitText, percent);
    };
    m_archiveTask = PoolTask::start(*QThreadPool::globalInstance(), [self, task, path, images, progress] {
        QString error;
        const bool ok = task == ArchiveTask::Export
                            ? PatientArchive::exportArchive(images, path, &error, progress)
                            : PatientArchive::importArchive(path, images, &error, progress);
        if (!ok)
            qWarning() << (task == ArchiveTask::Export ? "patient data export failed:"
                                                       : "patient data import failed:")
                       << error;
        emit self->archive_finished(task == ArchiveTask::Import, ok);
        if (ok && task == ArchiveTask::Import) {
            // The success text stays readable while the GUI keeps running.
            QThread::msleep(kRestartDelayMs);
            emit self->archive_restart();
        }
    });
}

void Patient::showArchiveProgress(const QString &text, int percent)
{
    if (!m_archiveBusy)
        return;
    m_busyBox->setText(text + QStringLiteral("\n%1%").arg(percent));
}

void Patient::finishArchiveTask(ArchiveTask task, bool ok)
{
    QString text;
    if (task == ArchiveTask::Export)
        text = ok ? tr("患者数据导出成功") : tr("患者数据导出失败，请重试！");
    else
        text = ok ? tr("患者数据导入成功，2秒后重启生效！") : tr("患者数据导入失败，请重试！");
    m_busyBox->setText(text);
    m_busyBox->show();
    // A successful import keeps the manager busy until the restart.
    if (task == ArchiveTask::Import && ok)
        return;
    m_archiveBusy = false;
    setEnabled(true);
}

void Patient::restartAfterImport()
{
    m_archiveBusy = false;
    setEnabled(true);
    emit restart_signal();
    if (seams().restarter) {
        seams().restarter();
        return;
    }
    RestartRequest::request();
    QCoreApplication::quit();
}
