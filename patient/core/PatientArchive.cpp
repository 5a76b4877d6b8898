#include "PatientArchive.h"

#include "DatabaseCheck.h"
#include "FileWrite.h"
#include "ImportBackup.h"
#include "ImportJournal.h"
#include "ImportedSchema.h"
#include "MainDatabase.h"
#include "ReportFileLimit.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QVector>

#include <limits>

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

ImportResult refused(Refusal refusal, const QString &detail)
{
    ImportResult r;
    r.refusal = refusal;
    r.detail = detail;
    return r;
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

// One file entry to restore: its index, its path in the archive, and where it
// is staged (below the staging folder: "images/..." or "reports/...").
struct FileEntry {
    zip_uint64_t index;
    QString path;
    qint64 size;
    QString staged;
};

StepHook &stepHook()
{
    static StepHook hook;
    return hook;
}

void step(const QString &point)
{
    if (stepHook())
        stepHook()(point);
}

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

// A report entry: "reportInfo/", a folder "reportInfo/<folder>/" or a file
// "reportInfo/<folder>/<file>"; nothing deeper or shallower. The staged path
// of a file, empty for the folders; false for any other shape.
bool reportEntryShape(const QString &path, QString *staged)
{
    const QStringList parts = path.mid(reportsEntry().size() + 1).split(QLatin1Char('/'));
    for (const QString &part : parts.mid(0, parts.size() - 1))
        if (part.isEmpty() || part == QLatin1String("."))
            return false;
    const QString last = parts.last();
    if (parts.size() == 1 && last.isEmpty())
        return true; // "reportInfo/"
    if (parts.size() == 2 && last.isEmpty())
        return true; // a patient folder
    if (parts.size() != 2 || last.isEmpty() || last == QLatin1String("."))
        return false;
    *staged = QStringLiteral("reports/") + parts.join(QLatin1Char('/'));
    return true;
}

// A folder's own name as one component of a path here and on Windows.
bool isFolderName(const QString &name, const QByteArray &utf8)
{
    if (name.isEmpty() || name.toUtf8() != utf8 || utf8.size() > 255 || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0)
            return false;
#ifdef Q_OS_WIN
    if (name.contains(QLatin1Char(':')))
        return false;
#endif
    return true;
}

// A patient folder's entry "reportInfo/<carried>/" whose comment holds the
// folder's own name (an export's carriedFolderName); false for a comment that
// is no single folder name.
bool noteFolderName(zip_t *za, zip_uint64_t index, const QString &path, QHash<QString, QString> *renamed)
{
    zip_uint32_t length = 0;
    const char *comment = zip_file_get_comment(za, index, &length, ZIP_FL_ENC_RAW);
    if (!comment || length == 0)
        return true;
    const QByteArray utf8(comment, int(length));
    const QString own = QString::fromUtf8(utf8);
    if (!isFolderName(own, utf8))
        return false;
    const QString carried = path.mid(reportsEntry().size() + 1).chopped(1);
    renamed->insert(carried, own);
    return true;
}

// Stages the report files of renamed folders under the folders' own names;
// false when two folders of the archive would become one.
bool restoreFolderNames(const QHash<QString, QString> &renamed, QVector<FileEntry> *files)
{
    const QString prefix = QStringLiteral("reports/");
    QHash<QString, QString> source; // restored folder -> folder in the archive
    for (FileEntry &entry : *files) {
        if (!entry.staged.startsWith(prefix))
            continue;
        const QString carried = entry.staged.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
        const QString own = renamed.value(carried, carried);
        if (source.value(own, carried) != carried)
            return false;
        source.insert(own, carried);
        entry.staged = prefix + own + entry.staged.mid(prefix.size() + carried.size());
    }
    return true;
}

// Every entry checked before anything is written; folders are left to the
// paths of the files. The database's side files are passed over: beside a
// restored database they would be read as its own journal.
ImportResult collectEntries(zip_t *za, QVector<FileEntry> *files, QStringList *folders, bool *carriesReports)
{
    const QString reportsPrefix = reportsEntry() + QLatin1Char('/');
    const zip_int64_t count = zip_get_num_entries(za, 0);
    // A name given twice would restore whichever entry came last.
    QSet<QString> seen;
    QHash<QString, QString> renamed;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        const char *raw = zip_get_name(za, index, ZIP_FL_ENC_RAW);
        const char *decoded = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
        if (!raw || !decoded)
            return refused(Refusal::CannotRead, QStringLiteral("entry %1: %2").arg(i).arg(zipErrorText(za)));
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
        if (problem != EntryProblem::None)
            return refused(Refusal::Unsafe,
                           QStringLiteral("entry %1 refused (kind %2)").arg(i).arg(int(problem)));
        const QString path = QString::fromUtf8(decodedName);
        QString key = path;
        while (key.endsWith(QLatin1Char('/')))
            key.chop(1);
        if (seen.contains(key))
            return refused(Refusal::CannotRead,
                           QStringLiteral("entry %1 repeats the name %2").arg(i).arg(path));
        seen.insert(key);
        QString staged = QStringLiteral("images/") + path;
        const bool report = path.startsWith(reportsPrefix);
        if (report) {
            *carriesReports = true;
            staged.clear();
            if (!reportEntryShape(path, &staged))
                return refused(Refusal::Unsafe, QStringLiteral("entry %1 is no report file").arg(i));
            if (staged.isEmpty()) {
                if (!noteFolderName(za, index, path, &renamed))
                    return refused(Refusal::Unsafe, QStringLiteral("entry %1 names no folder").arg(i));
                continue;
            }
        } else if (path.endsWith(QLatin1Char('/'))) {
            folders->append(path);
            continue;
        }
        if (!report && isDatabaseSideFile(path))
            continue;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            st.size > zip_uint64_t(std::numeric_limits<qint64>::max() / 2))
            return refused(Refusal::CannotRead, QStringLiteral("entry %1: %2").arg(i).arg(zipErrorText(za)));
        if (report && st.size > zip_uint64_t(ReportFileLimit::MaxBytes))
            return refused(Refusal::CannotRead,
                           QStringLiteral("entry %1: a report of %2 bytes").arg(i).arg(st.size));
        files->append({index, path, qint64(st.size), staged});
    }
    if (!restoreFolderNames(renamed, files))
        return refused(Refusal::Unsafe, QStringLiteral("two report folders would be restored as one"));
    const QString database = databaseFileName();
    for (const FileEntry &entry : qAsConst(*files))
        if (entry.path == database)
            return {};
    if (files->isEmpty())
        return refused(Refusal::NotPatientData, QStringLiteral("the archive holds no files"));
    return refused(Refusal::NotPatientData, QStringLiteral("the archive holds no %1").arg(database));
}

// The staged main database, opened read-only: its integrity check, then
// whether it holds the program's objects alone and the tables it reads. An
// empty or missing file fails.
ImportResult checkStagedDatabase(const QString &file)
{
    const DatabaseCheck::Outcome outcome = DatabaseCheck::check(file, true);
    if (outcome.state != DatabaseCheck::State::Sound)
        return refused(Refusal::DatabaseUnusable,
                       QStringLiteral("staged database: %1")
                           .arg(outcome.detail.isEmpty() ? QStringLiteral("missing") : outcome.detail));
    static QAtomicInt counter;
    const QString connection = QStringLiteral("archive_check_%1").arg(counter.fetchAndAddRelaxed(1));
    ImportResult result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            result = refused(Refusal::DatabaseUnusable, db.lastError().text());
        } else {
            const QString foreign = ImportedSchema::foreignObject(db);
            const QString missing = foreign.isEmpty() ? ImportedSchema::missingTable(db) : QString();
            if (!foreign.isEmpty())
                result = refused(Refusal::DatabaseForeign, QStringLiteral("staged database: ") + foreign);
            else if (!missing.isEmpty())
                result =
                    refused(Refusal::DatabaseUnusable, QStringLiteral("staged database lacks ") + missing);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

bool insideFolder(const QString &folder, const QString &path)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

// Reads one entry to its end, so that libzip compares the stored checksum.
// A failure to write the file is told apart (writeFailed) from a damaged entry.
bool extractEntry(zip_t *za, const FileEntry &entry, const QString &target, qint64 *done, qint64 total,
                  const Progress &progress, QString *error, bool *writeFailed)
{
    *writeFailed = true;
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        setError(error, QStringLiteral("cannot create the folder of %1").arg(entry.path));
        return false;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, QStringLiteral("%1: %2").arg(entry.path, out.errorString()));
        return false;
    }
    *writeFailed = false;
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
        // An entry that inflates beyond its stated size is not written out:
        // the free-space check counted the stated size only.
        if (n > entry.size - written) {
            setError(error, QStringLiteral("%1: larger than the archive states").arg(entry.path));
            ok = false;
            break;
        }
        if (out.write(buffer.constData(), n) != n) {
            setError(error, QStringLiteral("%1: %2").arg(entry.path, out.errorString()));
            *writeFailed = true;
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
        *writeFailed = true;
        ok = false;
    }
    out.close();
    return ok;
}

bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// What the moves will do, before any of them runs: the live database's side
// files leave with it, each archive file replaces the file of its name or
// lands beside the others. A folder where a file should go stops the import
// here.
bool planMoves(const QVector<FileEntry> &files, const QString &imagesDir, const QString &reportsDir,
               bool carriesReports, ImportJournal::Plan *plan, QString *error)
{
    QSet<QString> planned;
    auto add = [&](const QString &name) {
        const QFileInfo existing(imagesDir + QLatin1Char('/') + name);
        if (existing.isDir() && !existing.isSymLink()) {
            setError(error, QStringLiteral("cannot put %1 in place").arg(name));
            return false;
        }
        const bool replaced = existing.exists() || existing.isSymLink();
        plan->items.append({name, replaced, replaced ? existing.size() : 0});
        planned.insert(name);
        return true;
    };
    for (const FileEntry &entry : files) {
        if (!entry.staged.startsWith(QLatin1String("images/")) || planned.contains(entry.path))
            continue;
        // The old database's journal would be read as the new one's and
        // "rolled back" into it.
        if (entry.path == databaseFileName())
            for (const char *suffix : {"-journal", "-wal", "-shm"})
                if (present(imagesDir + QLatin1Char('/') + entry.path + QLatin1String(suffix)) &&
                    !add(entry.path + QLatin1String(suffix)))
                    return false;
        if (!add(entry.path))
            return false;
    }
    if (carriesReports) {
        plan->reportsDir = reportsDir;
        plan->reportsExisted = present(reportsDir);
    }
    return true;
}

// Runs the plan: each replaced file goes to the backup folder, the staged
// file takes its place; then the reports folder is swapped whole. The journal
// says "moving" throughout, so a process that dies here is undone at the
// next start; a failure here is undone now.
bool runMoves(const ImportJournal::Plan &plan, const QString &staging, const QString &backup,
              const QString &imagesDir, QString *error)
{
    QDir dir;
    int moved = 0;
    for (const ImportJournal::Item &item : plan.items) {
        const QString target = imagesDir + QLatin1Char('/') + item.name;
        const QString source = staging + QStringLiteral("/images/") + item.name;
        const QString kept = backup + QLatin1Char('/') + item.name;
        bool ok = true;
        if (item.replaced)
            ok = dir.mkpath(QFileInfo(kept).absolutePath()) && dir.rename(target, kept);
        if (ok && present(source))
            ok = dir.mkpath(QFileInfo(target).absolutePath()) && dir.rename(source, target);
        if (!ok) {
            setError(error, QStringLiteral("cannot put %1 in place").arg(item.name));
            return false;
        }
        step(QStringLiteral("moved %1").arg(++moved));
    }
    if (!plan.reportsDir.isEmpty()) {
        const QString kept = backup + QLatin1Char('/') + ImportJournal::keptReportsName();
        if ((plan.reportsExisted && !(dir.mkpath(backup) && dir.rename(plan.reportsDir, kept))) ||
            !dir.mkpath(QFileInfo(plan.reportsDir).absolutePath()) ||
            !dir.rename(staging + QStringLiteral("/reports"), plan.reportsDir)) {
            setError(error, QStringLiteral("cannot put the reports folder in place"));
            return false;
        }
        step(QStringLiteral("reports moved"));
    }
    return true;
}

// Copies the main database through SQLite into `target`: a transaction's
// half-written pages never reach the copy, whatever writes meanwhile.
bool snapshotDatabase(const QString &file, const QString &target, QString *error)
{
    static QAtomicInt counter;
    const QString connection = QStringLiteral("archive_snapshot_%1").arg(counter.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        // A writer holds its lock for one statement or transaction at most.
        // Not read-only: a journal left by a crash must be rolled back first,
        // as any connection of the program would.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        if (!db.open()) {
            setError(error, QStringLiteral("database snapshot: ") + db.lastError().text());
        } else {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("VACUUM INTO ?"));
            q.addBindValue(target);
            ok = q.exec();
            if (!ok)
                setError(error, QStringLiteral("database snapshot: ") + q.lastError().text());
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Adds one file of the reports folder under `name`; false with the reason.
bool addFile(zip_t *za, const QString &path, const QByteArray &name, QString *error)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t *source = zip_source_file_create(QFile::encodeName(path).constData(), 0, -1, &err);
    if (!source) {
        setError(error, path + QStringLiteral(": ") + zipErrorText(&err));
        zip_error_fini(&err);
        return false;
    }
    zip_error_fini(&err);
    const zip_int64_t index = zip_file_add(za, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        setError(error, path + QStringLiteral(": ") + zipErrorText(za));
        return false;
    }
    zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, kDeflateLevel);
    return true;
}

// A folder name an entry can carry: older versions made names from pasted
// text, with control characters or a colon, which no entry may hold. Those
// bytes are written as "%XX", and a number is added while the result is
// taken; the folder entry's comment keeps the name itself for the import.
QString carriedFolderName(const QString &folder, const QSet<QString> &taken)
{
    const QByteArray root = reportsEntry().toUtf8() + '/';
    const QByteArray utf8 = folder.toUtf8();
    if (checkEntryName(root + utf8 + '/') == EntryProblem::None && !taken.contains(folder))
        return folder;
    QByteArray escaped;
    for (const char c : utf8) {
        if (uchar(c) < 0x20 || c == 0x7f || c == ':')
            escaped += '%' + QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
        else
            escaped += c;
    }
    QString name = QString::fromUtf8(escaped);
    for (int n = 2; taken.contains(name); ++n)
        name = QString::fromUtf8(escaped) + QStringLiteral("_%1").arg(n);
    return name;
}

// A folder going under another name: the entry "reportInfo/<carried>/",
// whose comment holds the folder's own name, byte for byte (libzip would
// refuse its control characters as UTF-8; the import reads the raw bytes).
bool addRenamedFolder(zip_t *za, const QString &folder, const QString &carried, QString *error)
{
    const QByteArray name = reportsEntry().toUtf8() + '/' + carried.toUtf8() + '/';
    const QByteArray own = folder.toUtf8();
    const zip_int64_t index = zip_dir_add(za, name.constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0 || own.size() > 0xFFFF ||
        zip_file_set_comment(za, zip_uint64_t(index), own.constData(), zip_uint16_t(own.size()), 0) != 0) {
        setError(error, QStringLiteral("report folder %1: %2").arg(folder, zipErrorText(za)));
        return false;
    }
    return true;
}

// "reportInfo/" and every file of every patient folder (their markers too).
// Every report goes in or the export fails: a folder whose name no entry can
// hold goes under a name it can (carriedFolderName); a file of such a name,
// which no version made, fails the export and is named.
bool addReports(zip_t *za, const QString &reportsDir, QString *error, QString *unstorable)
{
    const QByteArray root = reportsEntry().toUtf8() + '/';
    if (zip_dir_add(za, root.constData(), ZIP_FL_ENC_UTF_8) < 0) {
        setError(error, zipErrorText(za));
        return false;
    }
    const QDir reports(reportsDir);
    const auto sorted = QDir::Name | QDir::IgnoreCase;
    const QStringList folders =
        reports.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, sorted);
    QSet<QString> taken(folders.cbegin(), folders.cend());
    for (const QString &folder : folders) {
        taken.remove(folder);
        const QString carried = carriedFolderName(folder, taken);
        taken.insert(carried);
        if (carried != folder && !addRenamedFolder(za, folder, carried, error))
            return false;
        const QDir patient(reports.filePath(folder));
        for (const QString &file : patient.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, sorted)) {
            const QByteArray name = root + carried.toUtf8() + '/' + file.toUtf8();
            if (checkEntryName(name) != EntryProblem::None) {
                setError(error, QStringLiteral("a report file name no archive entry can hold: ") +
                                    patient.filePath(file));
                setError(unstorable, patient.filePath(file));
                return false;
            }
            if (!addFile(za, patient.filePath(file), name, error))
                return false;
        }
    }
    return true;
}

// Beside the images folder, like the snapshot: the next start finds it
// whatever drive the archive went to.
QString exportRecordPath(const QString &imagesDir)
{
    return QDir::cleanPath(QFileInfo(imagesDir).absoluteFilePath()) + QStringLiteral(".export-partial");
}

// Names the partial archive while the export runs, so that a kill's leftover
// on the target drive is known at the next start.
class ExportRecord
{
public:
    ExportRecord(const QString &imagesDir, const QString &partial) : m_path(exportRecordPath(imagesDir))
    {
        const FileWrite::Result written =
            FileWrite::replaceWhole(m_path, QFileInfo(partial).absoluteFilePath().toUtf8());
        if (!written.ok())
            qWarning() << "patient data export: partial archive not recorded:" << m_path << written.text();
    }
    ~ExportRecord()
    {
        if (QFile::exists(m_path) && !QFile::remove(m_path))
            qWarning() << "patient data export: record of the partial archive not removed:" << m_path;
    }
    ExportRecord(const ExportRecord &) = delete;
    ExportRecord &operator=(const ExportRecord &) = delete;

private:
    QString m_path;
};

// The partial archive and the temporary file libzip writes it through
// ("<partial>.XXXXXX"); false when one stays.
bool removePartialArchive(const QString &partial, QStringList *removed)
{
    const QFileInfo info(partial);
    const QRegularExpression ours(QLatin1Char('^') + QRegularExpression::escape(info.fileName()) +
                                  QStringLiteral("(\\.[A-Za-z0-9]{6})?$"));
    bool all = true;
    const QDir dir = info.dir();
    for (const QString &name :
         dir.entryList({info.fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        if (!ours.match(name).hasMatch())
            continue;
        if (QFile::remove(dir.filePath(name))) {
            qWarning() << "removed the partial archive of an interrupted export:" << dir.filePath(name);
            *removed << dir.filePath(name);
        } else {
            qWarning() << "partial archive of an interrupted export not removed:" << dir.filePath(name);
            all = false;
        }
    }
    return all;
}

// The record stays while its drive is away or a file there stays.
void removeRecordedPartialArchive(const QString &imagesDir, QStringList *removed)
{
    QFile record(exportRecordPath(imagesDir));
    if (!record.exists())
        return;
    if (!record.open(QIODevice::ReadOnly)) {
        qWarning() << "record of an interrupted export not read:" << record.fileName()
                   << record.errorString();
        return;
    }
    const QString partial = QString::fromUtf8(record.readAll());
    record.close();
    // Only a name the export gives its partial archive is ever removed.
    const QFileInfo info(partial);
    if (info.isAbsolute() && !FileWrite::temporaryTarget(info.fileName()).isEmpty()) {
        if (!info.dir().exists()) {
            qWarning() << "folder of an interrupted export not there; looked for again at the next start:"
                       << info.absolutePath();
            return;
        }
        if (!removePartialArchive(partial, removed))
            return;
    } else {
        qWarning() << "record of an interrupted export names no partial archive:" << record.fileName();
    }
    if (!record.remove())
        qWarning() << "record of an interrupted export not removed:" << record.fileName();
}

} // namespace

const char *refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return "";
    case Refusal::CannotRead:
        return QT_TRANSLATE_NOOP("PatientArchive", "文件不是可读取的ZIP压缩包，或已损坏。");
    case Refusal::Unsafe:
        return QT_TRANSLATE_NOOP("PatientArchive", "压缩包中有指向数据文件夹之外的条目或链接。");
    case Refusal::NotPatientData:
        return QT_TRANSLATE_NOOP("PatientArchive", "压缩包中没有患者数据库，不是患者数据备份。");
    case Refusal::DatabaseUnusable:
        return QT_TRANSLATE_NOOP("PatientArchive", "压缩包中的患者数据库已损坏或不完整。");
    case Refusal::DatabaseForeign:
        return QT_TRANSLATE_NOOP("PatientArchive",
                                 "压缩包中的患者数据库含有本程序不会建立的表、视图或触发器。");
    case Refusal::TooLarge:
        return QT_TRANSLATE_NOOP("PatientArchive", "磁盘剩余空间不足，无法导入该压缩包。");
    case Refusal::NotWritable:
        return QT_TRANSLATE_NOOP("PatientArchive", "无法写入患者数据文件夹。");
    case Refusal::Unsettled:
        return QT_TRANSLATE_NOOP("PatientArchive", "之前的患者数据导入尚未了结，请先重新启动程序。");
    }
    return "";
}

QString exportCopySuffix()
{
    return QStringLiteral(".export-");
}

QString databaseFileName()
{
    return QFileInfo(MainDatabase::filePath()).fileName();
}

bool isDatabaseSideFile(const QString &name)
{
    const QString database = databaseFileName();
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        if (name == database + QLatin1String(suffix))
            return true;
    return false;
}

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
        if (isDatabaseSideFile(info.fileName()))
            continue;
        out << info.fileName();
    }
    return out;
}

bool exportArchive(const QString &imagesDir, const QString &reportsDir, const QString &zipPath,
                   QString *error, const Progress &progress, QString *unstorable)
{
    const QStringList files = dataSetFiles(imagesDir, zipPath);
    if (files.isEmpty()) {
        setError(error, QStringLiteral("no files to export"));
        return false;
    }
    // The snapshot lives beside the data set, where there is room for it,
    // until the archive is closed.
    QTemporaryDir snapshotDir(QDir::cleanPath(QFileInfo(imagesDir).absoluteFilePath()) + exportCopySuffix() +
                              QStringLiteral("XXXXXX"));
    const QString database = databaseFileName();
    QString snapshot;
    if (files.contains(database)) {
        if (!snapshotDir.isValid()) {
            setError(error, QStringLiteral("database snapshot: ") + snapshotDir.errorString());
            return false;
        }
        snapshot = snapshotDir.filePath(database);
        if (!snapshotDatabase(QDir(imagesDir).filePath(database), snapshot, error))
            return false;
    }
    // Written under the write helper's temporary name and renamed only when
    // whole: a kill leaves no partial archive under the chosen name.
    const QString partial = FileWrite::temporaryPath(zipPath);
    const ExportRecord record(imagesDir, partial);
    int code = 0;
    zip_t *za = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_EXCL, &code);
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
        const QString path = name == database ? snapshot : dir.filePath(name);
        zip_source_t *source = zip_source_file_create(QFile::encodeName(path).constData(), 0, -1, &err);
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
    if (!reportsDir.isEmpty() && !addReports(za, reportsDir, error, unstorable)) {
        zip_discard(za);
        return false;
    }
    // The files are read and the archive written here, into a temporary file
    // beside the target that replaces it only at the end.
    if (progress)
        zip_register_progress_callback_with_state(za, 0.005, reportProgress, nullptr,
                                                  const_cast<Progress *>(&progress));
    if (zip_close(za) != 0) {
        setError(error, zipErrorText(za));
        zip_discard(za);
        QFile::remove(partial);
        return false;
    }
    const FileWrite::Result placed = FileWrite::commitTemporary(partial, zipPath);
    if (!placed.ok()) {
        setError(error, placed.text());
        QFile::remove(partial);
        return false;
    }
    return true;
}

QStringList removeExportLeftovers(const QString &imagesDir)
{
    const QFileInfo images(QDir::cleanPath(QFileInfo(imagesDir).absoluteFilePath()));
    const QDir beside = images.dir();
    QStringList removed;
    for (const QString &name : beside.entryList({images.fileName() + exportCopySuffix() + QLatin1Char('*')},
                                                QDir::Dirs | QDir::Hidden)) {
        if (QDir(beside.filePath(name)).removeRecursively()) {
            qWarning() << "removed the database copy of an interrupted export:" << beside.filePath(name);
            removed << beside.filePath(name);
        } else {
            qWarning() << "database copy of an interrupted export not removed:" << beside.filePath(name);
        }
    }
    removeRecordedPartialArchive(imagesDir, &removed);
    return removed;
}

QString reportsEntry()
{
    return QStringLiteral("reportInfo");
}

void setStepHookForTesting(StepHook hook)
{
    stepHook() = std::move(hook);
}

QString stagingDir(const QString &imagesDir)
{
    return ImportJournal::stagingDir(imagesDir);
}

ImportResult importArchive(const QString &zipPath, const QString &imagesDir, const QString &reportsDir,
                           const QDateTime &now, const Progress &progress)
{
    // Only a start settles an earlier import; a second one on top of it would
    // bury its way back.
    if (ImportJournal::unsettled(imagesDir))
        return refused(Refusal::Unsettled, QStringLiteral("an earlier import is not settled: %1")
                                               .arg(ImportJournal::journalPath(imagesDir)));
    Reader reader(zipPath);
    if (!reader.get())
        return refused(Refusal::CannotRead, reader.openError());
    QVector<FileEntry> files;
    QStringList folders;
    bool carriesReports = false;
    ImportResult result = collectEntries(reader.get(), &files, &folders, &carriesReports);
    if (!result.ok())
        return result;
    if (carriesReports && reportsDir.isEmpty())
        carriesReports = false; // a caller without reports restores the images alone

    const QString images = QDir::cleanPath(QFileInfo(imagesDir).absoluteFilePath());
    const QString reports =
        carriesReports ? QDir::cleanPath(QFileInfo(reportsDir).absoluteFilePath()) : QString();
    qint64 total = 0;
    for (const FileEntry &entry : files)
        if (carriesReports || entry.staged.startsWith(QLatin1String("images/")))
            total += entry.size;
    // The staging folder and the images folder share the working folder's
    // disk with the database and the exposures still to come.
    const QStorageInfo disk(QFileInfo(images).absolutePath());
    if (!disk.isValid() || total > disk.bytesAvailable() - kFreeSpaceReserve)
        return refused(Refusal::TooLarge,
                       QStringLiteral("%1 bytes to extract, %2 free").arg(total).arg(disk.bytesAvailable()));

    QString error;
    if (!ImportJournal::begin(images, &error))
        return refused(Refusal::NotWritable, error);
    // From here on every way out closes the journal or leaves it to the next
    // start.
    auto refuse = [&](Refusal refusal, const QString &detail) {
        ImportJournal::close(images);
        return refused(refusal, detail);
    };
    const QString staging = stagingDir(images);
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging + QStringLiteral("/images")) ||
        (carriesReports && !QDir().mkpath(staging + QStringLiteral("/reports"))))
        return refuse(Refusal::NotWritable, QStringLiteral("cannot create the staging folder"));
    qint64 done = 0;
    int staged = 0;
    for (const FileEntry &entry : files) {
        if (!carriesReports && !entry.staged.startsWith(QLatin1String("images/")))
            continue;
        const QString target = staging + QLatin1Char('/') + entry.staged;
        bool writeFailed = false;
        if (!insideFolder(staging, target))
            return refuse(Refusal::Unsafe, QStringLiteral("%1 leaves the folder").arg(entry.path));
        if (!extractEntry(reader.get(), entry, target, &done, total, progress, &error, &writeFailed))
            return refuse(writeFailed ? Refusal::NotWritable : Refusal::CannotRead, error);
        step(QStringLiteral("staged %1").arg(++staged));
    }
    step(QStringLiteral("staged"));
    result = checkStagedDatabase(staging + QStringLiteral("/images/") + databaseFileName());
    if (!result.ok())
        return refuse(result.refusal, result.detail);
    step(QStringLiteral("checked"));

    ImportJournal::Plan plan;
    const QString backup = ImportBackup::newFolder(images, now);
    plan.backupName = QFileInfo(backup).fileName();
    if (!planMoves(files, images, reports, carriesReports, &plan, &error))
        return refuse(Refusal::NotWritable, error);
    if (!ImportJournal::startMoving(images, plan, &error))
        return refuse(Refusal::NotWritable, error);
    step(QStringLiteral("moving"));
    if (!runMoves(plan, staging, backup, images, &error)) {
        result = refused(Refusal::NotWritable, error);
        if (!ImportJournal::rollBack(images, plan)) {
            result.keptDir = backup;
            if (!ImportJournal::setFailed(images, &error))
                qWarning() << "patient data import: journal not written:" << error;
        }
        return result;
    }
    // Every file is in place: from here a start finishes the import.
    if (!ImportJournal::setMoved(images, &error))
        qWarning() << "patient data import: journal not advanced:" << error;
    step(QStringLiteral("moved"));
    ImportJournal::close(images);
    step(QStringLiteral("closed"));
    for (const QString &folder : folders)
        QDir().mkpath(images + QLatin1Char('/') + folder);
    if (QDir(backup).isEmpty())
        QDir().rmdir(backup);
    else if (QFileInfo::exists(backup))
        result.backupDir = backup;
    return result;
}

bool importArchive(const QString &zipPath, const QString &imagesDir, const QString &reportsDir,
                   QString *error, const Progress &progress)
{
    const ImportResult result =
        importArchive(zipPath, imagesDir, reportsDir, QDateTime::currentDateTime(), progress);
    if (!result.ok())
        setError(error, result.detail);
    return result.ok();
}

} // namespace PatientArchive
