#include "DeviceSettings.h"

#include "FileWrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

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
    return QStringLiteral("./work_dir/Rodud0002X/");
}

XvCheck checkXvCalibration(const QByteArray &bytes)
{
    static const QByteArray magic("XVCAL1 ");
    if (!bytes.startsWith(magic))
        return XvCheck::Damaged;
    // The library reads the count, then takes exactly one byte as the line's
    // end: a CR or a blank before the LF shifts every gain by a byte.
    int end = magic.size();
    while (end < bytes.size() && end - magic.size() < 20 && bytes.at(end) >= '0' && bytes.at(end) <= '9')
        ++end;
    if (end == magic.size() || end >= bytes.size())
        return XvCheck::Damaged;
    if (bytes.at(end) != '\n')
        return QByteArrayLiteral("\r \t").contains(bytes.at(end)) ? XvCheck::LineEnd : XvCheck::Damaged;
    bool ok = false;
    const qulonglong pixels = bytes.mid(magic.size(), end - magic.size()).toULongLong(&ok);
    // The library takes at most 2^26 gains.
    if (!ok || pixels == 0 || pixels > (1ULL << 26))
        return XvCheck::Damaged;
    // It reads the gains it announced and ignores what follows.
    const qulonglong first = qulonglong(end) + 1;
    if (qulonglong(bytes.size()) < first + pixels * 4)
        return XvCheck::Damaged;
    // A copy cut short into a file made at full size leaves zeros: every
    // pixel would come out black.
    const char *gains = bytes.constData() + first;
    for (qulonglong i = 0; i < pixels; ++i) {
        float gain;
        std::memcpy(&gain, gains + i * 4, 4);
        if (gain != 0.0f)
            return XvCheck::Usable;
    }
    return XvCheck::NoGains;
}

bool isXvCalibration(const QByteArray &bytes)
{
    return checkXvCalibration(bytes) == XvCheck::Usable;
}

namespace
{

// The source whole, read in pieces so the window can show how far it got.
bool readWithProgress(QFile &in, qint64 size, QByteArray *bytes, const std::function<void(int)> &progress)
{
    constexpr qint64 kPiece = 1024 * 1024;
    bytes->resize(int(size));
    qint64 done = 0;
    while (done < size) {
        const qint64 n = in.read(bytes->data() + done, qMin(kPiece, size - done));
        if (n <= 0)
            return false;
        done += n;
        if (progress)
            progress(int(done * 100 / size));
    }
    // A file that grew meanwhile is not the one that was checked.
    char extra;
    return in.read(&extra, 1) == 0;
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
// target goes there unless it came from an import the sensor never loaded,
// which would push out the one file known to work.
bool keepWorkingFile(const QString &target)
{
    const QString previous = target + QStringLiteral(".previous");
    if (!QFileInfo(target).isFile() || (QFile::exists(untriedMarker(target)) && QFile::exists(previous)))
        return true;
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

void calibrationLoaded(const QString &path)
{
    const QString marker = untriedMarker(path);
    if (QFile::exists(marker) && !QFile::remove(marker))
        qWarning() << "calibration file stays marked untried:" << marker;
}

Import importFile(const QString &source, const QString &folder, const std::function<void(int)> &progress)
{
    const QFileInfo from(source);
    const QString target = QDir(folder).filePath(from.fileName());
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
    if (isXvFile(from)) {
        const XvCheck check = checkXvCalibration(bytes);
        if (check != XvCheck::Usable)
            return check == XvCheck::NoGains   ? Import::NoGains
                   : check == XvCheck::LineEnd ? Import::LineEnd
                                               : Import::Damaged;
    }
    if (!keepWorkingFile(target))
        return Import::Failed;
    // The sensor shows whether it loads an XV file only when it arms with it.
    const bool wasUntried = QFile::exists(untriedMarker(target));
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
            calibrationLoaded(target);
        return Import::Failed;
    }
    return Import::Copied;
}

bool replaceFile(const QString &path, const QByteArray &content, QByteArray *previous, bool *existed)
{
    QFile file(path);
    *existed = file.exists();
    previous->clear();
    if (*existed) {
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
