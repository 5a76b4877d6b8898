// The patient manager's data archive: export and import of the whole patient
// data set as a ZIP file, run on the global pool while the manager waits.

#include "Patient.h"

#include "DialogSeam.h"
#include "ImportJournal.h"
#include "PatientArchive.h"
#include "PathText.h"
#include "RestartRequest.h"
#include "ShowAbove.h"
#include "StoreFailure.h"
#include "message.h"
#include "print_file_manager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include "PatientListModel.h"
#include <QThread>
#include <QThreadPool>
#include <QTimer>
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

QString chooseFile(QWidget *parent, bool save, const QString &start = QString())
{
    const QString filter = Patient::tr("ZIP 压缩包") + QStringLiteral(" (*.zip)");
    return save ? DialogSeam::getSaveFileName(parent, Patient::tr("另存为"), start, filter)
                : DialogSeam::getOpenFileName(parent, Patient::tr("选择患者数据"), QString(), filter);
}

// What an export reads, to tell a full target from an unwritable one.
qint64 folderBytes(const QString &folder)
{
    qint64 total = 0;
    if (folder.isEmpty())
        return total;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// The data set's two folders: the images where the program works, the
// patients' report folders where the report editor keeps them.
struct DataFolders {
    QString images = QDir::current().absoluteFilePath(QStringLiteral("images"));
    QString reports = PRINT::FILEMANAGER::print_file_manager::reportsFolder();
};

// The export's target. A name typed without extension gets ".zip", so the
// import's chooser, which shows ZIP files, finds the archive again. When a
// file of that name exists, the dialog comes back with it chosen: the
// dialog, not the export, asks before an older archive is replaced.
QString chooseExportFile(QWidget *parent)
{
    QString path = chooseFile(parent, true);
    while (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        const QString zip = path + QStringLiteral(".zip");
        if (!QFileInfo::exists(zip))
            return zip;
        path = chooseFile(parent, true, zip);
    }
    return path;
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
    const QString path = chooseExportFile(this);
    if (path.isEmpty()) {
        m_archiveBusy = false;
        return;
    }
    qDebug() << "patient data export to" << path;
    m_busyBox->setText(tr("患者数据导出中，请勿操作！"));
    showAbove(m_busyBox);
    startArchiveTask(ArchiveTask::Export, path);
}

void Patient::on_input_data_clicked()
{
    if (m_archiveBusy)
        return;
    m_archiveBusy = true;
    m_busyBox->setText(tr("导入数据操作会覆盖原有数据，请谨慎操作！"));
    // Whatever the answer, the import goes on to the file choice. The box is
    // raised once its modal loop has shown it: under a window manager the
    // stay-on-top manager would otherwise cover it.
    QTimer::singleShot(0, m_busyBox, [box = m_busyBox] { showAbove(box); });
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
    m_busyBox->setText(tr("患者数据导入中，请勿操作！") + QLatin1Char('\n') +
                       tr("导入期间传感器已暂停，请勿曝光。"));
    m_busyBox->setModal(false);
    showAbove(m_busyBox);
    emit sensorHold(true);
    closeMainDatabase();
    startArchiveTask(ArchiveTask::Import, path);
}

QRect Patient::busyBoxGeometry() const
{
    return m_busyBox && m_busyBox->isVisible() ? m_busyBox->frameGeometry() : QRect();
}

void Patient::showBusyButtons(bool shown)
{
    // Taken away rather than hidden: the box lays its buttons out anew when
    // shown, which would bring a hidden one back.
    m_busyBox->setStandardButtons(shown ? QMessageBox::Ok : QMessageBox::NoButton);
}

void Patient::startArchiveTask(ArchiveTask task, const QString &path)
{
    setEnabled(false);
    showBusyButtons(false);
    const DataFolders at;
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
    m_archiveTask = PoolTask::start(*QThreadPool::globalInstance(), [self, task, path, at, progress] {
        bool ok = false;
        PatientArchive::Refusal refusal = PatientArchive::Refusal::None;
        StoreFailure::Reason cause = StoreFailure::None;
        QString error;
        QString kept;
        if (task == ArchiveTask::Export) {
            // A report it cannot take goes back in place of a kept folder.
            ok = PatientArchive::exportArchive(at.images, at.reports, path, &error, progress, &kept);
            // The archive is about as large as what it holds: radiographs
            // barely shrink.
            if (!ok && kept.isEmpty())
                cause = StoreFailure::writeFailure(QFileInfo(path).absolutePath(),
                                                   folderBytes(at.images) + folderBytes(at.reports));
        } else {
            const PatientArchive::ImportResult result = PatientArchive::importArchive(
                path, at.images, at.reports, QDateTime::currentDateTime(), progress);
            ok = result.ok();
            refusal = result.refusal;
            error = result.detail;
            kept = result.keptDir;
            if (ok && !result.backupDir.isEmpty())
                qInfo() << "patient data import: the replaced files are kept in" << result.backupDir;
        }
        if (!ok)
            qWarning() << (task == ArchiveTask::Export ? "patient data export failed:"
                                                       : "patient data import refused:")
                       << error;
        emit self->archive_finished(task == ArchiveTask::Import, ok,
                                    task == ArchiveTask::Import ? int(refusal) : int(cause), kept);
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
    // A line of digits alone has no direction of its own and would stand at
    // the left under right-aligned Arabic lines: the mark gives it the window's.
    const QChar mark(layoutDirection() == Qt::RightToLeft ? 0x200F : 0x200E);
    m_busyBox->setText(text + QLatin1Char('\n') + mark + QStringLiteral("%1%").arg(percent));
}

void Patient::finishArchiveTask(ArchiveTask task, bool ok, int reason, const QString &keptFolder)
{
    showBusyButtons(true);
    const int refusal = reason;
    QString text;
    if (task == ArchiveTask::Export) {
        if (ok)
            text = tr("患者数据导出成功");
        else if (!keptFolder.isEmpty())
            // The path alone on its line takes the window's direction from the mark.
            text = tr("患者数据导出失败：该报告文件的名称无法存入压缩包") + QLatin1Char('\n') +
                   QChar(layoutDirection() == Qt::RightToLeft ? 0x200F : 0x200E) +
                   PathText::shown(keptFolder);
        else if (reason == StoreFailure::DiskFull)
            text = tr("患者数据导出失败：磁盘已满");
        else if (reason == StoreFailure::FolderNotWritable)
            text = tr("患者数据导出失败：文件夹不可写");
        else
            text = tr("患者数据导出失败，请重试！");
    } else if (ok) {
        text = tr("患者数据导入成功，2秒后重启生效！");
    } else {
        const char *reason = PatientArchive::refusalText(PatientArchive::Refusal(refusal));
        const QString because =
            *reason ? QLatin1Char('\n') + QCoreApplication::translate("PatientArchive", reason) : QString();
        if (!keptFolder.isEmpty()) {
            // The old set is not back whole: nothing may write to it and no
            // exposure may be stored on it until a start settles it.
            qWarning() << "patient data import: the old data set is not back whole; sensor and data writes"
                       << "held until the restart";
            holdUntilRestart(tr("患者数据导入失败。") + because + QLatin1Char('\n') +
                             QCoreApplication::translate("ImportJournal", "原有数据未能全部恢复。") +
                             QLatin1Char('\n') + ImportJournal::keptFolderLine(keptFolder) +
                             QLatin1Char('\n') + tr("传感器和数据保存已暂停，请重新启动程序。"));
            return;
        }
        // Another try cannot help before the restart that settles the last one.
        const bool unsettled = PatientArchive::Refusal(refusal) == PatientArchive::Refusal::Unsettled;
        text = (unsettled ? tr("患者数据导入失败。") : tr("患者数据导入失败，请重试！")) + because;
    }
    m_busyBox->setText(text);
    showAbove(m_busyBox);
    // A successful import keeps the manager busy (and the sensor held)
    // until the restart.
    if (task == ArchiveTask::Import && ok)
        return;
    if (task == ArchiveTask::Import)
        emit sensorHold(false);
    m_archiveBusy = false;
    setEnabled(true);
}

void Patient::holdUntilRestart(const QString &text)
{
    // The manager stays busy and the sensor held; the box blocks every
    // window, so its one button, a restart, is the only way on.
    m_heldUntilRestart = true;
    m_busyBox->installEventFilter(this);
    m_busyBox->hide();
    m_busyBox->setText(text);
    m_busyBox->setWindowModality(Qt::ApplicationModal);
    m_busyBox->setStandardButtons(QMessageBox::NoButton);
    QPushButton *restart = m_busyBox->addButton(tr("重新启动"), QMessageBox::AcceptRole);
    connect(restart, &QPushButton::clicked, this, &Patient::restartAfterImport, Qt::QueuedConnection);
    // Before the box: an exposure refused meanwhile names this cause.
    emit sensorHeldUntilRestart();
    showAbove(m_busyBox);
}

void Patient::restartAfterImport()
{
    m_heldUntilRestart = false;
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
