/*
 * Keeps an import's progress beside the images folder, so that a later start can settle an import
 * cut short. begin writes the phase "staging"; startMoving writes the plan and then "moving";
 * setMoved and setFailed record the outcome; close removes the staging folder, plan and journal.
 * At start, recover reads the journal: staging is cleared, moved is finished, and moving or failed
 * is rolled back from the backup folder named in the plan. rollBack closes the journal only after
 * it checks that the old set is back whole. The notice functions word the outcome for the user.
 */
#include "ImportJournal.h"

#include "FileWrite.h"
#include "ImportBackup.h"
#include "PathText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iterator>

namespace ImportJournal
{

namespace
{

// Indexed by int(Phase), so this order must match the enum's.
const char *const kPhaseNames[] = {"staging", "moving", "moved", "failed"};

void setError(QString *error, const QString &text)
{
    // Callers may pass null when they do not need the text.
    if (error)
        *error = text;
}

QString imagesPath(const QString &imagesDir)
{
    return QDir::cleanPath(QFileInfo(imagesDir).absoluteFilePath());
}

QString besideImages(const QString &imagesDir, const QString &name)
{
    return QFileInfo(imagesPath(imagesDir)).absolutePath() + QLatin1Char('/') + name;
}

// Present also as a link that points nowhere.
bool present(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links, so a dangling link needs isSymLink.
    return info.exists() || info.isSymLink();
}

QByteArray encoded(const QString &text)
{
    // Tabs and line breaks in names become %09 and %0A, so they cannot split plan fields or lines.
    return text.toUtf8().toPercentEncoding();
}

QString decoded(const QByteArray &field)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field));
}

bool readAll(const QString &path, QByteArray *bytes)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    *bytes = in.readAll();
    // A read error after a good open also counts as failure.
    return in.error() == QFileDevice::NoError;
}

bool writePhase(const QString &imagesDir, Phase phase, QString *error)
{
    return writeWhole(journalPath(imagesDir),
                      QByteArray("phase=") + kPhaseNames[int(phase)] + QByteArray("\n"), error);
}

bool readPhase(const QString &imagesDir, Phase *phase)
{
    QByteArray bytes;
    if (!readAll(journalPath(imagesDir), &bytes))
        return false;
    // Only an exact line matches: "phase=moving" without its newline is unreadable.
    for (int i = 0; i < int(std::size(kPhaseNames)); ++i)
        if (bytes == QByteArray("phase=") + kPhaseNames[i] + QByteArray("\n")) {
            *phase = Phase(i);
            return true;
        }
    return false;
}

QByteArray planBytes(const Plan &plan)
{
    // Lines are "backup\tname", optionally "reports\tdir\t1", then "R\t2048\tname" for a replaced
    // file of 2048 bytes or "N\tname" for a new one.
    QByteArray out = "backup\t" + encoded(plan.backupName) + '\n';
    if (!plan.reportsDir.isEmpty())
        out += "reports\t" + encoded(plan.reportsDir) + '\t' + (plan.reportsExisted ? '1' : '0') + '\n';
    for (const Item &item : plan.items)
        out += item.replaced ? "R\t" + QByteArray::number(item.size) + '\t' + encoded(item.name) + '\n'
                             : "N\t" + encoded(item.name) + '\n';
    return out;
}

bool readPlan(const QString &imagesDir, Plan *plan)
{
    QByteArray bytes;
    // A plan without its final newline is taken as cut short and rejected.
    if (!readAll(planPath(imagesDir), &bytes) || !bytes.endsWith('\n'))
        return false;
    bytes.chop(1);
    for (const QByteArray &line : bytes.split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        bool ok = true;
        if (f.size() == 2 && f[0] == "backup") {
            plan->backupName = decoded(f[1]);
        } else if (f.size() == 3 && f[0] == "reports" && (f[2] == "0" || f[2] == "1")) {
            plan->reportsDir = decoded(f[1]);
            plan->reportsExisted = f[2] == "1";
        } else if (f.size() == 3 && f[0] == "R") {
            // A size that is not a number clears ok and rejects the whole plan.
            plan->items.append({decoded(f[2]), true, f[1].toLongLong(&ok)});
        } else if (f.size() == 2 && f[0] == "N") {
            plan->items.append({decoded(f[1]), false, 0});
        } else {
            // Any unknown line or wrong field count rejects the plan.
            ok = false;
        }
        if (!ok)
            return false;
    }
    // The backup folder is a sibling by name only: a plan cannot point the
    // moves anywhere else.
    const QString backup = plan->backupName;
    // Names with a separator, ".", ".." or nothing at all are refused.
    return !backup.isEmpty() && !backup.contains(QLatin1Char('/')) && !backup.contains(QLatin1Char('\\')) &&
           backup != QLatin1String("..") && backup != QLatin1String(".");
}

// Empty folders of the backup go; a file left in it keeps it.
void removeEmptyTree(const QString &folder)
{
    // Depth first; rmdir fails on a folder that still holds anything, so those folders stay.
    QDir dir(folder);
    for (const QString &sub :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
        removeEmptyTree(dir.filePath(sub));
    QDir().rmdir(folder);
}

// The write helper's leftovers of a killed journal or plan write.
void removeTemporaries(const QString &imagesDir)
{
    const QDir folder = QFileInfo(imagesPath(imagesDir)).dir();
    const QStringList ours = {QFileInfo(journalPath(imagesDir)).fileName(),
                              QFileInfo(planPath(imagesDir)).fileName()};
    // Only temporaries whose target is the journal or the plan are removed; others are left alone.
    for (const QString &name : folder.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden))
        if (ours.contains(FileWrite::temporaryTarget(name)))
            QFile::remove(folder.filePath(name));
}

} // namespace

QString journalPath(const QString &imagesDir)
{
    // The journal, plan and staging paths are the images path plus a suffix, so they sit beside
    // it.
    return imagesPath(imagesDir) + QStringLiteral(".import-journal");
}

QString planPath(const QString &imagesDir)
{
    return imagesPath(imagesDir) + QStringLiteral(".import-plan");
}

QString stagingDir(const QString &imagesDir)
{
    return imagesPath(imagesDir) + QStringLiteral(".import-staging");
}

QString keptReportsName()
{
    return QStringLiteral("reportInfo");
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    const FileWrite::Result written = FileWrite::replaceWhole(path, bytes);
    if (!written.ok())
        setError(error, QStringLiteral("%1: %2").arg(path, written.text()));
    return written.ok();
}

bool begin(const QString &imagesDir, QString *error)
{
    // Refused while any journal exists, even one that points nowhere; recover must settle it
    // first.
    if (present(journalPath(imagesDir))) {
        setError(error, QStringLiteral("an earlier import is not settled: %1").arg(journalPath(imagesDir)));
        return false;
    }
    return writePhase(imagesDir, Phase::Staging, error);
}

bool startMoving(const QString &imagesDir, const Plan &plan, QString *error)
{
    // The plan is written before the phase, so a journal that says moving has a plan behind it; if
    // the plan write fails, the phase stays staging.
    return writeWhole(planPath(imagesDir), planBytes(plan), error) &&
           writePhase(imagesDir, Phase::Moving, error);
}

bool setMoved(const QString &imagesDir, QString *error)
{
    return writePhase(imagesDir, Phase::Moved, error);
}

bool setFailed(const QString &imagesDir, QString *error)
{
    return writePhase(imagesDir, Phase::Failed, error);
}

bool unsettled(const QString &imagesDir)
{
    return present(journalPath(imagesDir));
}

void close(const QString &imagesDir)
{
    QDir(stagingDir(imagesDir)).removeRecursively();
    // The journal goes last; after that, unsettled() is false.
    for (const QString &file : {planPath(imagesDir), journalPath(imagesDir)}) {
        // An earlier version's temporary name.
        QFile::remove(file + QStringLiteral(".tmp"));
        QFile::remove(file);
    }
    removeTemporaries(imagesDir);
}

bool rollBack(const QString &imagesDir, const Plan &plan)
{
    const QString images = imagesPath(imagesDir);
    const QString backup = besideImages(imagesDir, plan.backupName);
    const QString staging = stagingDir(imagesDir);
    QDir dir;
    // Only an import that touched the reports folder recorded it.
    if (!plan.reportsDir.isEmpty()) {
        // The archive's reports go back to the staging folder (removed
        // below), then the kept folder returns.
        const QString kept = backup + QLatin1Char('/') + keptReportsName();
        const QString staged = staging + QStringLiteral("/reports");
        // The archive's reports are set aside only when the old folder can come back, or there was
        // none, and the staged name is free.
        if (present(plan.reportsDir) && (!plan.reportsExisted || present(kept)) && !present(staged)) {
            dir.mkpath(staging);
            dir.rename(plan.reportsDir, staged);
        }
        if (plan.reportsExisted && present(kept) && !present(plan.reportsDir))
            dir.rename(kept, plan.reportsDir);
    }
    // Reverse order undoes the moves in the opposite order to the plan.
    for (int i = plan.items.size() - 1; i >= 0; --i) {
        const Item &item = plan.items.at(i);
        const QString target = images + QLatin1Char('/') + item.name;
        if (item.replaced) {
            const QString kept = backup + QLatin1Char('/') + item.name;
            // A kept copy that is absent means the file was never moved, so the original is still
            // in place.
            if (!present(kept))
                continue; // never set aside: still in place
            if (present(target))
                QFile::remove(target); // the archive's copy
            dir.rename(kept, target);
        } else if (present(target) && !present(staging + QStringLiteral("/images/") + item.name)) {
            QFile::remove(target);
            // A folder the move made for it goes too, when nothing else is in it.
            if (item.name.contains(QLatin1Char('/')))
                dir.rmdir(QFileInfo(target).absolutePath());
        }
    }

    // The rollback counts as whole only if each replaced file is back at its recorded size with no
    // copy left behind, no new file remains, and the reports folder is as it was.
    bool whole = true;
    for (const Item &item : plan.items) {
        const QString target = images + QLatin1Char('/') + item.name;
        const QFileInfo info(target);
        if (item.replaced)
            whole = whole && info.isFile() && info.size() == item.size &&
                    !present(backup + QLatin1Char('/') + item.name);
        else
            whole = whole && !present(target);
    }
    if (!plan.reportsDir.isEmpty())
        whole = whole && (plan.reportsExisted ? QFileInfo(plan.reportsDir).isDir() &&
                                                    !present(backup + QLatin1Char('/') + keptReportsName())
                                              : !present(plan.reportsDir));
    // Staging goes either way; it holds only archive copies.
    QDir(staging).removeRecursively();
    // The backup folder and journal stay, so the next start can try again.
    if (!whole) {
        qWarning() << "patient data import: the old data set could not be put back whole; the replaced files"
                   << "are kept in" << QDir::toNativeSeparators(backup);
        return false;
    }
    removeEmptyTree(backup);
    close(imagesDir);
    return true;
}

namespace
{

// No journal: a staging folder or plan holds copies from an archive only.
Recovery recoverWithoutJournal(const QString &imagesDir)
{
    Recovery out;
    removeTemporaries(imagesDir);
    // No journal: nothing was moved yet, so the leftovers can go.
    if (present(stagingDir(imagesDir)) || present(planPath(imagesDir))) {
        qWarning() << "patient data import: removed the staging folder of an import cut short";
        close(imagesDir);
        out.state = Recovery::State::Cleared;
    }
    return out;
}

// A failed import's journal stays failed while its old set cannot be put back.
Recovery recoverFailed(const QString &imagesDir, const Plan &plan)
{
    Recovery out;
    // Marked so the notice says the import failed rather than that it was cut short.
    out.failed = true;
    if (rollBack(imagesDir, plan)) {
        out.state = Recovery::State::RolledBack;
        qWarning() << "patient data import: it had failed and its old data set was not back whole; now it is";
        return out;
    }
    out.state = Recovery::State::Incomplete;
    out.keptFolder = besideImages(imagesDir, plan.backupName);
    qWarning() << "patient data import: it had failed; its old data set can still not be put back";
    QString error;
    // Written again so that the next start retries the rollback.
    if (!setFailed(imagesDir, &error))
        qWarning() << "patient data import: journal not written:" << error;
    return out;
}

} // namespace

Recovery recover(const QString &imagesDir)
{
    if (!present(journalPath(imagesDir)))
        return recoverWithoutJournal(imagesDir);
    Recovery out;
    // Set before reading; it is used only when readPhase succeeds.
    Phase phase = Phase::Staging;
    Plan plan;
    // With an unreadable phase or plan, no file is touched; only the newest backup folder is
    // named.
    if (!readPhase(imagesDir, &phase) || (phase != Phase::Staging && !readPlan(imagesDir, &plan))) {
        const QStringList kept = ImportBackup::folders(imagesPath(imagesDir));
        out.state = Recovery::State::Incomplete;
        out.keptFolder = kept.isEmpty() ? QString() : kept.first();
        qWarning() << "patient data import: unreadable journal" << journalPath(imagesDir)
                   << "; newest kept folder:" << out.keptFolder;
        return out;
    }
    switch (phase) {
    case Phase::Staging:
        // Nothing was moved yet, so clearing restores the old state.
        close(imagesDir);
        out.state = Recovery::State::Cleared;
        qWarning() << "patient data import: cut short before any file moved; staging folder removed";
        break;
    case Phase::Moving:
        if (rollBack(imagesDir, plan)) {
            out.state = Recovery::State::RolledBack;
            qWarning() << "patient data import: cut short while moving files; the old data set is back";
        } else {
            out.state = Recovery::State::Incomplete;
            out.keptFolder = besideImages(imagesDir, plan.backupName);
        }
        break;
    case Phase::Failed:
        return recoverFailed(imagesDir, plan);
    case Phase::Moved:
        // Every file is in place, so only the bookkeeping is removed.
        close(imagesDir);
        out.state = Recovery::State::Finished;
        qWarning() << "patient data import: cut short after its files were in place; finished";
        break;
    }
    return out;
}

QString noticeTitle()
{
    return QCoreApplication::translate("ImportJournal", "患者数据导入未完成");
}

QString keptFolderLine(const QString &folder)
{
    return QCoreApplication::translate("ImportBackup", "导入前被替换的患者数据保存在：%1")
        .arg(PathText::shown(folder));
}

QString noticeText(const Recovery &recovery)
{
    // The first line says failed or interrupted, the next that the old data is not all back, then
    // the kept folder if known, and last the exit line.
    QString text =
        (recovery.failed ? QCoreApplication::translate("ImportJournal", "上次患者数据导入失败。")
                         : QCoreApplication::translate("ImportJournal", "上次患者数据导入被中断。")) +
        QLatin1Char('\n') + QCoreApplication::translate("ImportJournal", "原有数据未能全部恢复。");
    if (!recovery.keptFolder.isEmpty())
        text += QLatin1Char('\n') + keptFolderLine(recovery.keptFolder);
    return text + QStringLiteral("\n\n") +
           QCoreApplication::translate("ImportJournal", "请联系技术支持。程序将退出。");
}

} // namespace ImportJournal
