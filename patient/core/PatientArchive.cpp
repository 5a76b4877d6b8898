#include "PatientArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <sys/stat.h>
#include <zip.h>

namespace PatientArchive
{

namespace
{

constexpr qint64 kChunk = 1 << 20;
constexpr zip_uint32_t kDeflateLevel = 1;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString zipErrorText(zip_error_t *err)
{
    return QString::fromLocal8Bit(zip_error_strerror(err));
}

QString zipErrorText(zip_t *za)
{
    return QString::fromLocal8Bit(zip_strerror(za));
}

void reportProgress(zip_t *, double fraction, void *state)
{
    const auto *progress = static_cast<const Progress *>(state);
    if (progress && *progress)
        (*progress)(fraction);
}

QString absoluteClean(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// One file entry to restore: its index and its relative path.
struct FileEntry {
    zip_uint64_t index;
    QString path;
    qint64 size;
};

class Reader
{
public:
    explicit Reader(const QString &path)
    {
        int code = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
        if (!m_zip) {
            zip_error_t err;
            zip_error_init_with_code(&err, code);
            m_openError = zipErrorText(&err);
            zip_error_fini(&err);
        }
    }
    ~Reader()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    zip_t *get() const { return m_zip; }
    QString openError() const { return m_openError; }

private:
    zip_t *m_zip = nullptr;
    QString m_openError;
};

// Every entry checked before anything is written; folders are left to the
// paths of the files.
bool collectEntries(zip_t *za, QVector<FileEntry> *files, QStringList *folders, QString *error)
{
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        const char *raw = zip_get_name(za, index, ZIP_FL_ENC_RAW);
        const char *decoded = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
        if (!raw || !decoded) {
            setError(error, QStringLiteral("entry %1: %2").arg(i).arg(zipErrorText(za)));
            return false;
        }
        const QByteArray rawName(raw);
        const QByteArray decodedName(decoded);
        EntryProblem problem = checkEntryName(rawName);
        if (problem == EntryProblem::None)
            problem = checkEntryName(decodedName);
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (problem == EntryProblem::None &&
            zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK)
            problem = EntryProblem::Symlink;
        if (problem != EntryProblem::None) {
            setError(error, QStringLiteral("entry %1 refused (kind %2)").arg(i).arg(int(problem)));
            return false;
        }
        const QString path = QString::fromUtf8(decodedName);
        if (path.endsWith(QLatin1Char('/'))) {
            folders->append(path);
            continue;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            setError(error, QStringLiteral("entry %1: %2").arg(i).arg(zipErrorText(za)));
            return false;
        }
        files->append({index, path, qint64(st.size)});
    }
    if (files->isEmpty()) {
        setError(error, QStringLiteral("the archive holds no files"));
        return false;
    }
    return true;
}

bool insideFolder(const QString &folder, const QString &path)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

// Reads one entry to its end, so that libzip compares the stored checksum.
bool extractEntry(zip_t *za, const FileEntry &entry, const QString &target, qint64 *done, qint64 total,
                  const Progress &progress, QString *error)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        setError(error, QStringLiteral("cannot create the folder of %1").arg(entry.path));
        return false;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, QStringLiteral("%1: %2").arg(entry.path, out.errorString()));
        return false;
    }
    zip_file_t *in = zip_fopen_index(za, entry.index, 0);
    if (!in) {
        setError(error, QStringLiteral("%1: %2").arg(entry.path, zipErrorText(za)));
        return false;
    }
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    qint64 written = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(in, buffer.data(), zip_uint64_t(buffer.size()));
        if (n < 0) {
            setError(error,
                     QStringLiteral("%1: %2").arg(
                         entry.path, QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(in)))));
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n) {
            setError(error, QStringLiteral("%1: %2").arg(entry.path, out.errorString()));
            ok = false;
            break;
        }
        written += n;
        *done += n;
        if (progress && total > 0)
            progress(double(*done) / double(total));
    }
    zip_fclose(in);
    if (ok && written != entry.size) {
        setError(error, QStringLiteral("%1: size differs from the archive").arg(entry.path));
        ok = false;
    }
    if (ok && !out.flush()) {
        setError(error, QStringLiteral("%1: %2").arg(entry.path, out.errorString()));
        ok = false;
    }
    out.close();
    return ok;
}

struct Move {
    QString target;
    QString backup; // empty when nothing stood at the target
};

void rollBack(const QVector<Move> &moves, const QString &staging)
{
    for (int i = moves.size() - 1; i >= 0; --i) {
        const Move &m = moves.at(i);
        QFile::remove(m.target);
        if (!m.backup.isEmpty())
            QDir().rename(m.backup, m.target);
    }
    QDir(staging).removeRecursively();
}

// Moves the staged files in; the replaced files wait in the backup folder
// until every move has succeeded, so a failure can put them back.
bool moveIntoPlace(const QVector<FileEntry> &files, const QString &staging, const QString &backup,
                   const QString &imagesDir, QString *error)
{
    QDir(backup).removeRecursively();
    QVector<Move> moves;
    QDir dir;
    for (const FileEntry &entry : files) {
        const QString source = staging + QLatin1Char('/') + entry.path;
        const QString target = imagesDir + QLatin1Char('/') + entry.path;
        if (!QFileInfo::exists(source))
            continue; // a later entry of the same name was moved already
        Move move{target, QString()};
        const QFileInfo existing(target);
        bool ok = true;
        if (existing.exists() || existing.isSymLink()) {
            if (existing.isDir() && !existing.isSymLink()) {
                ok = false;
            } else {
                move.backup = backup + QLatin1Char('/') + entry.path;
                ok = dir.mkpath(QFileInfo(move.backup).absolutePath()) && dir.rename(target, move.backup);
            }
        }
        if (ok) {
            ok = dir.mkpath(QFileInfo(target).absolutePath()) && dir.rename(source, target);
            if (!ok && !move.backup.isEmpty())
                dir.rename(move.backup, target);
        }
        if (!ok) {
            setError(error, QStringLiteral("cannot put %1 in place").arg(entry.path));
            rollBack(moves, staging);
            QDir(backup).removeRecursively();
            return false;
        }
        moves.append(move);
    }
    QDir(staging).removeRecursively();
    QDir(backup).removeRecursively();
    return true;
}

} // namespace

EntryProblem checkEntryName(const QByteArray &rawName)
{
    if (rawName.isEmpty())
        return EntryProblem::Empty;
    for (const char c : rawName)
        if (uchar(c) < 0x20 || c == 0x7f)
            return EntryProblem::ControlChar;
    if (rawName.startsWith('/') || rawName.startsWith('\\'))
        return EntryProblem::Absolute;
    if (rawName.contains(':'))
        return EntryProblem::DrivePart;
    QByteArray unified = rawName;
    unified.replace('\\', '/');
    for (const QByteArray &part : unified.split('/'))
        if (part == "..")
            return EntryProblem::ParentStep;
    return EntryProblem::None;
}

QStringList dataSetFiles(const QString &folder, const QString &exclude)
{
    const QDir dir(folder);
    const QString excluded = exclude.isEmpty() ? QString() : absoluteClean(exclude);
    QStringList out;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : entries) {
        if (!excluded.isEmpty() && absoluteClean(info.absoluteFilePath()) == excluded)
            continue;
        out << info.fileName();
    }
    return out;
}

bool exportArchive(const QString &imagesDir, const QString &zipPath, QString *error, const Progress &progress)
{
    const QStringList files = dataSetFiles(imagesDir, zipPath);
    if (files.isEmpty()) {
        setError(error, QStringLiteral("no files to export"));
        return false;
    }
    int code = 0;
    zip_t *za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) {
        zip_error_t err;
        zip_error_init_with_code(&err, code);
        setError(error, zipErrorText(&err));
        zip_error_fini(&err);
        return false;
    }
    const QDir dir(imagesDir);
    for (const QString &name : files) {
        zip_error_t err;
        zip_error_init(&err);
        zip_source_t *source =
            zip_source_file_create(QFile::encodeName(dir.filePath(name)).constData(), 0, -1, &err);
        if (!source) {
            setError(error, name + QStringLiteral(": ") + zipErrorText(&err));
            zip_error_fini(&err);
            zip_discard(za);
            return false;
        }
        zip_error_fini(&err);
        const QByteArray entryName = name.toUtf8();
        const zip_int64_t index =
            zip_file_add(za, entryName.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            setError(error, name + QStringLiteral(": ") + zipErrorText(za));
            zip_discard(za);
            return false;
        }
        // Radiographs carry sensor noise that the stronger levels barely
        // shrink further; the fastest level keeps a large backup short.
        zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, kDeflateLevel);
    }
    // The files are read and the archive written here, into a temporary file
    // beside the target that replaces it only at the end.
    if (progress)
        zip_register_progress_callback_with_state(za, 0.005, reportProgress, nullptr,
                                                  const_cast<Progress *>(&progress));
    if (zip_close(za) != 0) {
        setError(error, zipErrorText(za));
        zip_discard(za);
        return false;
    }
    return true;
}

QString stagingDir(const QString &imagesDir)
{
    return QDir::cleanPath(QFileInfo(imagesDir).absoluteFilePath()) + QStringLiteral(".import-staging");
}

QString backupDir(const QString &imagesDir)
{
    return QDir::cleanPath(QFileInfo(imagesDir).absoluteFilePath()) + QStringLiteral(".import-replaced");
}

bool importArchive(const QString &zipPath, const QString &imagesDir, QString *error, const Progress &progress)
{
    Reader reader(zipPath);
    if (!reader.get()) {
        setError(error, reader.openError());
        return false;
    }
    QVector<FileEntry> files;
    QStringList folders;
    if (!collectEntries(reader.get(), &files, &folders, error))
        return false;

    const QString images = QDir::cleanPath(QFileInfo(imagesDir).absoluteFilePath());
    const QString staging = stagingDir(images);
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging)) {
        setError(error, QStringLiteral("cannot create the staging folder"));
        return false;
    }
    qint64 total = 0;
    for (const FileEntry &entry : files)
        total += entry.size;
    qint64 done = 0;
    for (const FileEntry &entry : files) {
        const QString target = staging + QLatin1Char('/') + entry.path;
        if (!insideFolder(staging, target) ||
            !extractEntry(reader.get(), entry, target, &done, total, progress, error)) {
            if (!insideFolder(staging, target))
                setError(error, QStringLiteral("%1 leaves the folder").arg(entry.path));
            QDir(staging).removeRecursively();
            return false;
        }
    }
    if (!moveIntoPlace(files, staging, backupDir(images), images, error))
        return false;
    for (const QString &folder : folders)
        QDir().mkpath(images + QLatin1Char('/') + folder);
    return true;
}

} // namespace PatientArchive
