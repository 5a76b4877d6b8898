/*
 * Keeps the settings window's rules apart from any widget: the fixed dose lists, the work folder
 * for each flat-panel type and the import of calibration files. importFile reads the source whole
 * into memory and refuses empty or oversized sources, and .dat files that XvCalibrationFile
 * rejects. It then saves the current target as "<target>.previous", marks a fresh XV import with a
 * "<target>.untried" file, and only after that replaces the target through
 * FileWrite::replaceWhole. calibrationWorked deletes the marker, which lets the next import move
 * that file into ".previous". replaceFile reports the old content, and restoreFile puts it back.
 */
#include "DeviceSettings.h"

#include "FileWrite.h"
#include "XvCalibrationFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DeviceSettings
{

QStringList doseListDC()
{
    return {QStringLiteral("5uGy"), QStringLiteral("20uGy"), QStringLiteral("50uGy"),
            QStringLiteral("100uGy"), QStringLiteral("200uGy")};
}

QStringList doseListAC()
{
    return {QStringLiteral("50uGy"), QStringLiteral("100uGy"), QStringLiteral("200uGy")};
}

int doseIndex(const QStringList &list, const QString &wanted)
{
    const int index = list.indexOf(wanted);
    // A value the list lacks falls back to its first entry: doseIndex(doseListAC(), "5uGy") gives
    // 0, which is "50uGy".
    return index >= 0 ? index : 0;
}

QByteArray workDirFor(const QString &type)
{
    if (type == QLatin1String("K1"))
        return "./work_dir/Rodud0001X";
    if (type == QLatin1String("K1.5"))
        return "./work_dir/Rodud0015X";
    if (type == QLatin1String("K2"))
        return "./work_dir/Rodud0002X";
    return QByteArray();
}

QString importFolderFor(const QString &type)
{
    if (type == QLatin1String("XV"))
        return QStringLiteral("./Calibration/");
    if (type == QLatin1String("K1"))
        return QStringLiteral("./work_dir/Rodud0001X/");
    if (type == QLatin1String("K1.5"))
        return QStringLiteral("./work_dir/Rodud0015X/");
    // Unlike workDirFor, any other type, unknown ones included, gets the K2 folder.
    return QStringLiteral("./work_dir/Rodud0002X/");
}

namespace
{

// The source whole, read in pieces so the window can show how far it got.
bool readWithProgress(QFile &in, qint64 size, QByteArray *bytes, const std::function<void(int)> &progress)
{
    constexpr qint64 kPiece = 1024 * 1024;
    // int(size) fits because importFile rejects sources over kMaxImportBytes (64 MiB) before
    // reading.
    bytes->resize(int(size));
    qint64 done = 0;
    while (done < size) {
        const qint64 n = in.read(bytes->data() + done, qMin(kPiece, size - done));
        // A result of zero before size is reached means the file shrank; an error returns -1.
        if (n <= 0)
            return false;
        done += n;
        if (progress)
            progress(int(done * 100 / size));
    }
    // A file that grew meanwhile is not the one that was checked.
    char extra;
    // QFile::read returns 0 only at the end of the file, so a further byte (1) or an error (-1)
    // fails the read.
    return in.read(&extra, 1) == 0;
}

// What the import reports for a checked XV file.
Import importResult(XvCalibrationFile::Verdict verdict)
{
    using XvCalibrationFile::Verdict;
    switch (verdict) {
    case Verdict::Usable:
        return Import::Copied;
    case Verdict::Damaged:
        return Import::Damaged;
    case Verdict::LineEnd:
        return Import::LineEnd;
    case Verdict::GainsShort:
        return Import::GainsShort;
    case Verdict::TrailingBytes:
        return Import::TrailingBytes;
    case Verdict::NotANumber:
        return Import::NotANumber;
    case Verdict::NoGains:
        return Import::NoGains;
    case Verdict::OutOfRange:
        return Import::OutOfRange;
    }
    // Reached only for a verdict value outside the listed ones, which counts as damaged.
    return Import::Damaged;
}

bool isXvFile(const QFileInfo &file)
{
    return file.suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
}

QString untriedMarker(const QString &target)
{
    return target + QStringLiteral(".untried");
}

// "<target>.previous" is the last file the sensor worked with: the file at
// target goes there unless it came from an import no exposure has shown to
// work, which would push out the one file known to.
bool keepWorkingFile(const QString &target)
{
    const QString previous = target + QStringLiteral(".previous");
    // There is nothing to save when no target file exists, and an untried target must not
    // overwrite an existing .previous. An untried target that has no .previous yet is still copied
    // there.
    if (!QFileInfo(target).isFile() || (QFile::exists(untriedMarker(target)) && QFile::exists(previous)))
        return true;
    // If this copy fails, the whole import fails before the target is touched.
    const FileWrite::Result kept = FileWrite::copyWhole(target, previous);
    if (!kept.ok())
        qWarning() << "calibration file not kept:" << target << kept.text();
    return kept.ok();
}

} // namespace

QStringList removeImportLeftovers()
{
    QStringList folders;
    for (const char *type : {"XV", "K1", "K1.5", "K2"})
        folders << importFolderFor(QString::fromLatin1(type));
    QStringList removed;
    for (const QString &folder : folders)
        for (const QString &name : FileWrite::removeTemporaries(folder))
            removed << QDir(folder).filePath(name);
    for (const QString &path : removed)
        qWarning() << "removed the temporary file of an interrupted calibration import:" << path;
    return removed;
}

QString xvCalibrationFile()
{
    return importFolderFor(QStringLiteral("XV")) + QStringLiteral("xv_calibration.dat");
}

bool calibrationUntried(const QString &path)
{
    return QFile::exists(untriedMarker(path));
}

void calibrationWorked(const QString &path)
{
    const QString marker = untriedMarker(path);
    // A missing marker already means the worked state; a marker that cannot be removed is only
    // logged.
    if (QFile::exists(marker) && !QFile::remove(marker))
        qWarning() << "calibration file stays marked untried:" << marker;
}

Import importFile(const QString &source, const QString &folder, const std::function<void(int)> &progress)
{
    const QFileInfo from(source);
    const QString target = QDir(folder).filePath(from.fileName());
    // This is compared before any other check, so importing "./Calibration/a.dat" into
    // "./Calibration/" returns InPlace even when the file is missing.
    if (QFileInfo(target).absolutePath() == from.absolutePath())
        return Import::InPlace;
    if (!QFileInfo(folder).isDir())
        return Import::Failed;
    if (!from.isFile())
        return Import::Failed;
    if (from.size() == 0)
        return Import::Empty;
    if (from.size() > kMaxImportBytes)
        return Import::TooLarge;
    QFile in(source);
    QByteArray bytes;
    if (!in.open(QIODevice::ReadOnly) || !readWithProgress(in, from.size(), &bytes, progress)) {
        qWarning() << "calibration file not read:" << source << in.errorString();
        return Import::Failed;
    }
    // Only .dat sources are checked; other calibration files are copied as read.
    if (isXvFile(from)) {
        const XvCalibrationFile::Verdict verdict = XvCalibrationFile::check(bytes);
        if (verdict != XvCalibrationFile::Verdict::Usable)
            return importResult(verdict);
    }
    if (!keepWorkingFile(target))
        return Import::Failed;
    // Only an exposure through an XV file shows that it works.
    const bool wasUntried = QFile::exists(untriedMarker(target));
    // The marker is written before the target, so a failure to mark leaves the target unchanged
    // and a new XV file never sits there unmarked. A target that is already untried keeps its
    // marker.
    if (isXvFile(from) && !wasUntried) {
        const FileWrite::Result marked = FileWrite::replaceWhole(untriedMarker(target), QByteArray());
        if (!marked.ok()) {
            qWarning() << "calibration file not marked untried:" << target << marked.text();
            return Import::Failed;
        }
    }
    const FileWrite::Result copied = FileWrite::replaceWhole(target, bytes);
    if (!copied.ok()) {
        qWarning() << "calibration file not copied:" << target << copied.text();
        // The old file stays and with it what was known of it.
        if (!wasUntried)
            calibrationWorked(target);
        return Import::Failed;
    }
    return Import::Copied;
}

bool replaceFile(const QString &path, const QByteArray &content, QByteArray *previous, bool *existed)
{
    QFile file(path);
    *existed = file.exists();
    // Cleared so that an absent file reports empty content.
    previous->clear();
    if (*existed) {
        // An existing file that cannot be read is not written; the call returns false with existed
        // already true.
        if (!file.open(QIODevice::ReadOnly))
            return false;
        *previous = file.readAll();
        file.close();
    }
    const FileWrite::Result written = FileWrite::replaceWhole(path, content);
    if (!written.ok())
        qWarning() << "device file not written:" << path << written.text();
    return written.ok();
}

bool restoreFile(const QString &path, const QByteArray &previous, bool existed)
{
    if (!existed)
        return !QFile::exists(path) || QFile::remove(path);
    const FileWrite::Result written = FileWrite::replaceWhole(path, previous);
    if (!written.ok())
        qWarning() << "device file not put back:" << path << written.text();
    return written.ok();
}

} // namespace DeviceSettings
