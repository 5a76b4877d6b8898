#include "DeviceSettings.h"

#include "FileWrite.h"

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

QStringList doseListFor(const QString &mode)
{
    return mode == QLatin1String("AC") ? doseListAC() : doseListDC();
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

bool isXvCalibration(const QByteArray &bytes)
{
    static const QByteArray magic("XVCAL1 ");
    const int end = bytes.indexOf('\n');
    if (!bytes.startsWith(magic) || end < 0)
        return false;
    const QByteArray digits = bytes.mid(magic.size(), end - magic.size());
    bool ok = false;
    const qulonglong pixels = digits.toULongLong(&ok);
    // The library takes at most 2^26 gains; digits only, as it writes them.
    if (!ok || pixels == 0 || pixels > (1ULL << 26) || digits.startsWith('+'))
        return false;
    // The library reads the gains it announced and ignores what follows.
    return qulonglong(bytes.size()) >= qulonglong(end) + 1 + pixels * 4;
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

} // namespace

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
    if (from.suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0 && !isXvCalibration(bytes))
        return Import::Damaged;
    // The file it replaces may be the only working one; it stays beside it.
    if (QFileInfo(target).isFile()) {
        const FileWrite::Result kept = FileWrite::copyWhole(target, target + QStringLiteral(".previous"));
        if (!kept.ok()) {
            qWarning() << "calibration file not kept:" << target << kept.text();
            return Import::Failed;
        }
    }
    const FileWrite::Result copied = FileWrite::replaceWhole(target, bytes);
    if (!copied.ok()) {
        qWarning() << "calibration file not copied:" << target << copied.text();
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
