#include "ReportFolder.h"

#include "DailyLog.h"
#include "FileWrite.h"
#include "ReportNames.h"
#include "ReportXml.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace ReportFolder
{

namespace
{

const QString kIdKey = QStringLiteral("id=");
const QString kCreatedKey = QStringLiteral("created_at=");
const QString kCopySuffix = QStringLiteral(".previous");

struct Marker {
    // Empty: a marker file with nothing in it (a write cut short).
    enum Kind { None, Empty, IdOnly, Full, Unreadable };
    Kind kind = None;
    QString id;
    QString created;
};

Marker readMarker(const QString &folder)
{
    Marker marker;
    QFile file(QDir(folder).filePath(markerName()));
    if (!file.exists())
        return marker;
    if (!file.open(QIODevice::ReadOnly)) {
        marker.kind = Marker::Unreadable;
        return marker;
    }
    const QString text = QString::fromUtf8(file.read(1024)).trimmed();
    if (text.isEmpty()) {
        marker.kind = Marker::Empty;
        return marker;
    }
    if (!text.contains('=')) {
        marker.kind = Marker::IdOnly;
        marker.id = text;
        return marker;
    }
    bool hasId = false;
    bool hasCreated = false;
    for (const QString &line : text.split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(kIdKey)) {
            marker.id = trimmed.mid(kIdKey.size());
            hasId = true;
        } else if (trimmed.startsWith(kCreatedKey)) {
            marker.created = trimmed.mid(kCreatedKey.size());
            hasCreated = true;
        }
    }
    marker.kind = hasId && hasCreated && !marker.created.isEmpty() ? Marker::Full : Marker::Unreadable;
    return marker;
}

bool marks(const Marker &marker, const QString &patientId, const QString &patientCreated)
{
    return marker.kind == Marker::Full && marker.id == patientId && marker.created == patientCreated;
}

bool writeMarker(const QString &folder, const QByteArray &bytes, QString *error)
{
    // Whole or not at all: the old marker stays until the new one reads back.
    const FileWrite::Result written = FileWrite::replaceWhole(QDir(folder).filePath(markerName()), bytes);
    if (!written.ok() && error)
        *error = QStringLiteral("folder marker not written (%1): %2").arg(written.text(), folder);
    return written.ok();
}

// What a report says of its patient.
struct StoredName {
    bool readable = false;
    QString name; // empty: the report names nobody
};

StoredName storedPatientName(const QString &path)
{
    // Read as the editor reads it, so that a report judged here is the one it opens.
    QDomDocument doc;
    if (!ReportXml::readStored(path, doc))
        return {};
    const QDomElement name = doc.documentElement().firstChildElement(QStringLiteral("patientName"));
    return {true, name.isNull() ? QString() : name.text()};
}

QFileInfoList reportFiles(const QString &folder)
{
    QFileInfoList reports;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : files) {
        if (!isBookkeeping(info.fileName()))
            reports << info;
    }
    return reports;
}

QStringList subfolders(const QDir &root)
{
    // Older versions named some folders with a leading dot.
    return root.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What the reports of a folder say about whose they are.
enum class Names { NoReports, Unnamed, Current, Other, Mixed };

Names storedNames(const QString &folder, const QString &patientName)
{
    const QFileInfoList reports = reportFiles(folder);
    if (reports.isEmpty())
        return Names::NoReports;
    bool current = false;
    bool other = false;
    for (const QFileInfo &info : reports) {
        const StoredName stored = storedPatientName(info.filePath());
        // A report that cannot be read may be anybody's.
        if (!stored.readable)
            return Names::Mixed;
        if (!stored.name.isEmpty())
            (stored.name == patientName ? current : other) = true;
    }
    if (current && other)
        return Names::Mixed;
    if (other)
        return Names::Other;
    return current ? Names::Current : Names::Unnamed;
}

// The rule for folders not yet settled. Legacy: no full marker, and the
// current name and id are all the evidence and agree (shown; marked on the
// next save). Free: no marker of another patient and no report. Shared: an
// unmarked folder of this name whose reports name this patient and another.
enum class Claim { Mine, Legacy, Free, Foreign, Shared };

Claim claimOf(const QString &folder, const QString &patientName, const QString &patientId,
              const QString &patientCreated, bool joined)
{
    const Marker marker = readMarker(folder);
    switch (marker.kind) {
    case Marker::Full:
        return marks(marker, patientId, patientCreated) ? Claim::Mine : Claim::Foreign;
    case Marker::Unreadable:
        return Claim::Foreign;
    case Marker::IdOnly:
        if (marker.id != patientId)
            return Claim::Foreign;
        break;
    case Marker::None:
    case Marker::Empty:
        // Without a marker the folder's name is the only tie to an id.
        if (!joined)
            return Claim::Foreign;
        break;
    }
    switch (storedNames(folder, patientName)) {
    case Names::NoReports:
        return Claim::Free;
    case Names::Current:
        return Claim::Legacy;
    case Names::Unnamed:
        return joined ? Claim::Legacy : Claim::Foreign;
    case Names::Mixed:
        return marker.kind == Marker::IdOnly ? Claim::Foreign : Claim::Shared;
    case Names::Other:
        break;
    }
    return Claim::Foreign;
}

// The first folder whose full marker names the patient.
QString markedFolder(const QDir &root, const QString &patientId, const QString &patientCreated)
{
    for (const QString &name : subfolders(root)) {
        if (marks(readMarker(root.filePath(name)), patientId, patientCreated))
            return root.filePath(name);
    }
    return QString();
}

// Makes a new folder for the patient with its full marker; empty on failure.
QString newFolder(const QDir &root, const QString &patientName, const QString &patientId,
                  const QString &patientCreated, QString *error)
{
    if (!QDir().mkpath(root.absolutePath())) {
        if (error)
            *error = QStringLiteral("reports folder not created: %1").arg(root.absolutePath());
        return QString();
    }
    QStringList taken = root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (;;) {
        const QString name = folderName(patientName, patientId, taken);
        // Made here or not at all: a folder that already exists under a name
        // the file system takes for this one (its case rule may differ from
        // ours) is another patient's, never opened as new.
        if (root.mkdir(name)) {
            const QString own = root.filePath(name);
            return writeMarker(own, markerText(patientId, patientCreated), error) ? own : QString();
        }
        if (!QFileInfo::exists(root.filePath(name))) {
            if (error)
                *error = QStringLiteral("folder not created: %1").arg(root.filePath(name));
            return QString();
        }
        taken << name;
    }
}

// Moves a report into folder, with the copy an interrupted save left beside
// it, which belongs to that report alone. A number taken there gives it an
// unused one. A move keeps the file, so its creation time too.
bool moveReport(const QFileInfo &report, const QString &folder, QString *error)
{
    const QDir to(folder);
    QString name = report.fileName();
    if (QFileInfo::exists(to.filePath(name)) || QFileInfo::exists(to.filePath(name + kCopySuffix)))
        name = unusedReportName(folder) + QStringLiteral(".xml");
    const QString target = to.filePath(name);
    if (!QFile::rename(report.filePath(), target)) {
        if (error)
            *error = QStringLiteral("report not moved: %1 to %2").arg(report.filePath(), target);
        return false;
    }
    const QString copy = report.filePath() + kCopySuffix;
    if (QFileInfo::exists(copy) && !QFile::rename(copy, target + kCopySuffix)) {
        if (error)
            *error = QStringLiteral("report copy not moved: %1 to %2").arg(copy, target + kCopySuffix);
        return false;
    }
    return true;
}

// Moves the reports of a shared folder that name patientName into the
// patient's own folder.
bool takeOwnReports(const QString &shared, const QString &own, const QString &patientName, QString *error)
{
    bool ok = true;
    for (const QFileInfo &info : reportFiles(shared)) {
        const StoredName stored = storedPatientName(info.filePath());
        if (stored.readable && stored.name == patientName && !moveReport(info, own, error))
            ok = false;
    }
    return ok;
}

QString joinedName(const QString &patientName, const QString &patientId)
{
    return pathComponent(patientName + patientId);
}

// The id of the one patient whose name and id join to folderName, trying
// each run of digits that ends it; empty when none or several do, nothing
// when the database could not be read.
std::optional<QString> onlyJoinedId(const QString &folderName, const PatientLookup &patientOf)
{
    QString found;
    for (int start = folderName.size() - 1; start > 0 && folderName.at(start).isDigit(); --start) {
        const QString id = folderName.mid(start);
        Patient patient;
        const std::optional<bool> held = patientOf(id, &patient);
        if (!held)
            return std::nullopt;
        if (!*held || joinedName(patient.name, id) != folderName)
            continue;
        if (!found.isEmpty())
            return QString();
        found = id;
    }
    return found;
}

QString flagPath(const QString &reportsFolder)
{
    return QDir(reportsFolder).filePath(QStringLiteral(".identity-markers"));
}

// Reports folders whose settling failed in this process: until one succeeds,
// their unsettled folders are shown to nobody, as after a settling.
QSet<QString> &failedSettlings()
{
    static QSet<QString> failed;
    return failed;
}

QString settlingKey(const QString &reportsFolder)
{
    return QDir::cleanPath(QFileInfo(reportsFolder).absoluteFilePath());
}

// Whether only full markers tie the folders below reportsFolder to patients.
bool markersAlone(const QString &reportsFolder)
{
    return isSettled(reportsFolder) || failedSettlings().contains(settlingKey(reportsFolder));
}

// At most length UTF-16 units of text, a character never cut in two.
QString leftWhole(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    const int end = length > 0 && text.at(length - 1).isHighSurrogate() ? length - 1 : length;
    return text.left(qMax(0, end));
}

QString windowsCaseKey(const QString &name)
{
    QString key = name;
    for (QChar &c : key) {
        if (!c.isSurrogate())
            c = QChar(QChar::toUpper(c.unicode()));
    }
    return key;
}

// Invisible marks that reorder the text around them: a right-to-left
// override makes "Wang\u202Efdp.exe" read as "Wangexe.pdf" in every listing.
bool isBidiControl(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

bool isReservedDeviceName(const QString &name)
{
    // Windows takes the part before the first dot, spaces at its end dropped.
    QString base = name.section('.', 0, 0);
    while (base.endsWith(' '))
        base.chop(1);
    base = windowsCaseKey(base);
    static const QSet<QString> plain = {"CON", "PRN", "AUX", "NUL"};
    if (plain.contains(base))
        return true;
    if (base.size() != 4 || !(base.startsWith("COM") || base.startsWith("LPT")))
        return false;
    // Windows takes the superscript digits for the port numbers they look like.
    const QChar digit = base.at(3);
    return (digit >= '0' && digit <= '9') || digit == QChar(0x00B9) || digit == QChar(0x00B2) ||
           digit == QChar(0x00B3);
}

} // namespace

QString markerName()
{
    return QStringLiteral(".patient-id");
}

bool isBookkeeping(const QString &fileName)
{
    return fileName == markerName() || fileName.endsWith(QStringLiteral(".saving")) ||
           fileName.endsWith(kCopySuffix);
}

QByteArray markerText(const QString &patientId, const QString &patientCreated)
{
    return (kIdKey + patientId + '\n' + kCreatedKey + patientCreated + '\n').toUtf8();
}

QString pathComponent(const QString &text)
{
    QString component = text;
    component.replace('/', '_');
    component.replace('\\', '_');
    if (component.isEmpty() || component == "." || component == "..")
        component.prepend('_');
    return component;
}

QString windowsSafeName(const QString &text, int maxLength)
{
    auto cut = [maxLength](const QString &s) { return leftWhole(s, maxLength); };
    auto clean = [](QString s) {
        static const QString forbidden = QStringLiteral(":*?\"<>|\\/");
        for (QChar &c : s) {
            if (c.unicode() < 0x20 || forbidden.contains(c) || isBidiControl(c))
                c = '_';
        }
        for (int i = s.size() - 1; i >= 0 && (s.at(i) == '.' || s.at(i) == ' '); --i)
            s[i] = '_';
        // Hidden on Linux, and "." and ".." are no folders of their own.
        for (int i = 0; i < s.size() && s.at(i) == '.'; ++i)
            s[i] = '_';
        if (s.isEmpty() || isReservedDeviceName(s))
            s.prepend('_');
        return s;
    };
    QString name = clean(cut(text));
    // The prefix may take it past the limit; cut again, and the name no
    // longer starts with a reserved one.
    if (name.size() > maxLength)
        name = clean(cut(name));
    return name;
}

QString folderName(const QString &patientName, const QString &patientId, const QStringList &taken)
{
    for (int n = 0;; ++n) {
        QString tail = n == 0 ? patientId : QStringLiteral("_") + patientId;
        if (n > 1)
            tail += QStringLiteral("_%1").arg(n);
        // The id and its number stay whole; the name gives way.
        const QString name = windowsSafeName(leftWhole(patientName, kMaxFolderName - tail.size()) + tail);
        const bool isTaken = std::any_of(taken.cbegin(), taken.cend(), [&name](const QString &other) {
            return sameOnWindows(name, other);
        });
        if (!isTaken)
            return name;
    }
}

bool sameOnWindows(const QString &a, const QString &b)
{
    return a.size() == b.size() && windowsCaseKey(a) == windowsCaseKey(b);
}

QString unusedReportName(const QString &folder)
{
    // The list's rule, then past every number a file uses: a copy a save left
    // keeps its number while its report is gone.
    QStringList reports;
    QSet<QString> used;
    for (const QString &file : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        used.insert(file.section('.', 0, 0));
        if (!isBookkeeping(file) && !file.startsWith('.'))
            reports << QFileInfo(file).baseName();
    }
    int n = ReportNames::nextReportName(reports).toInt();
    while (used.contains(QString::number(n)))
        ++n;
    return QString::number(n);
}

bool isSettled(const QString &reportsFolder)
{
    return QFileInfo::exists(flagPath(reportsFolder));
}

bool servesPatient(const QString &folder, const QString &patientName, const QString &patientId,
                   const QString &patientCreated)
{
    if (patientCreated.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    if (markersAlone(QFileInfo(folder).path()))
        return marks(readMarker(folder), patientId, patientCreated);
    const bool joined = QFileInfo(folder).fileName() == joinedName(patientName, patientId);
    const Claim claim = claimOf(folder, patientName, patientId, patientCreated, joined);
    return claim == Claim::Mine || claim == Claim::Legacy || (joined && claim == Claim::Free);
}

namespace
{

// One settling of a reports folder: the patients' database, and what went wrong.
struct Settling {
    QDir root;
    PatientLookup patientOf;
    QString *error = nullptr;
    bool ok = true;
    bool unread = false; // a lookup failed: no folder is given away on it
    QStringList nobodys; // folders left to no patient, for the log
};

// Whether the database holds the patient of id; a failed read holds nobody
// and stops the settling.
bool holds(Settling &s, const QString &id, Patient *patient)
{
    const std::optional<bool> held = s.patientOf(id, patient);
    s.unread = s.unread || !held;
    return held.value_or(false);
}

// The reports of a folder by the patient name they store.
struct StoredNames {
    QMap<QString, QFileInfoList> byName; // reports naming nobody are left out
    bool unreadable = false;             // a report whose name could not be read
};

StoredNames namesOf(const QFileInfoList &reports)
{
    StoredNames names;
    for (const QFileInfo &info : reports) {
        const StoredName stored = storedPatientName(info.filePath());
        if (!stored.readable)
            names.unreadable = true;
        else if (!stored.name.isEmpty())
            names.byName[stored.name] << info;
    }
    return names;
}

void write(Settling &s, const QString &folder, const QByteArray &marker)
{
    if (!writeMarker(folder, marker, s.error))
        s.ok = false;
}

void leaveToNobody(Settling &s, const QString &folder, const QString &id)
{
    // Unread is not nobody's: the folder waits for the next start.
    if (s.unread) {
        s.ok = false;
        return;
    }
    write(s, folder, markerText(id, QString()));
    s.nobodys << folder;
}

// The patient a stored name and the folder's name point at, when the
// database agrees: its id is what the folder name leaves after the name.
bool ownerOf(Settling &s, const QString &folderName, const QString &storedName, QString *id, Patient *patient)
{
    const QString prefix = pathComponent(storedName);
    if (storedName.isEmpty() || !folderName.startsWith(prefix))
        return false;
    *id = folderName.mid(prefix.size());
    return !id->isEmpty() && holds(s, *id, patient) && patient->name == storedName &&
           !patient->created.isEmpty();
}

// Moves reports into the patient's marked folder, made when there is none.
bool moveToPatient(Settling &s, const QFileInfoList &reports, const QString &id, const Patient &patient)
{
    QString own = markedFolder(s.root, id, patient.created);
    if (own.isEmpty())
        own = newFolder(s.root, patient.name, id, patient.created, s.error);
    if (own.isEmpty())
        return false;
    bool moved = true;
    for (const QFileInfo &info : reports)
        moved = moveReport(info, own, s.error) && moved;
    return moved;
}

// After reports moved out: an emptied folder goes, what is left is nobody's.
// A failed move leaves the folder as it is, for the next start.
void closeMovedFrom(Settling &s, const QString &folder, bool moved)
{
    if (!moved) {
        s.ok = false;
        return;
    }
    if (reportFiles(folder).isEmpty())
        QDir().rmdir(folder); // stays while a copy or a hidden file is left in it
    else
        leaveToNobody(s, folder, QString());
}

// A folder shared by patients whose names and ids join alike, or holding a
// report that may be anybody's: each patient takes their own reports.
void splitShared(Settling &s, const QString &name, const StoredNames &names)
{
    bool moved = true;
    for (auto group = names.byName.cbegin(); group != names.byName.cend(); ++group) {
        QString id;
        Patient patient;
        if (ownerOf(s, name, group.key(), &id, &patient))
            moved = moveToPatient(s, group.value(), id, patient) && moved;
    }
    closeMovedFrom(s, s.root.filePath(name), moved);
}

// The id an unmarked folder's name gives: what it leaves after a stored
// patient name, or else the one id whose patient's name joins to it.
QString idFromFolderName(Settling &s, const QString &name, const StoredNames &names)
{
    for (auto group = names.byName.cbegin(); group != names.byName.cend(); ++group) {
        const QString prefix = pathComponent(group.key());
        if (name.startsWith(prefix))
            return name.mid(prefix.size());
    }
    if (!names.byName.isEmpty())
        return QString();
    const std::optional<QString> joined = onlyJoinedId(name, s.patientOf);
    s.unread = s.unread || !joined;
    return joined.value_or(QString());
}

// Gives a whole folder to its patient. One that a failed settling left
// behind may meet a folder the patient was given since: the reports join it.
void giveToPatient(Settling &s, const QString &folder, const QString &id, const Patient &patient)
{
    if (markedFolder(s.root, id, patient.created).isEmpty())
        write(s, folder, markerText(id, patient.created));
    else
        closeMovedFrom(s, folder, moveToPatient(s, reportFiles(folder), id, patient));
}

void settleFolder(Settling &s, const QString &name)
{
    const QString folder = s.root.filePath(name);
    const Marker marker = readMarker(folder);
    const QFileInfoList reports = reportFiles(folder);
    if (marker.kind == Marker::Full || marker.kind == Marker::Unreadable || reports.isEmpty())
        return;
    const StoredNames names = namesOf(reports);
    if (marker.kind != Marker::IdOnly && (names.byName.size() > 1 || names.unreadable))
        return splitShared(s, name, names);
    const QString id = marker.kind == Marker::IdOnly ? marker.id : idFromFolderName(s, name, names);
    Patient patient;
    if (!id.isEmpty() && holds(s, id, &patient) && !patient.created.isEmpty() &&
        claimOf(folder, patient.name, id, patient.created, name == joinedName(patient.name, id)) ==
            Claim::Legacy)
        return giveToPatient(s, folder, id, patient);
    leaveToNobody(s, folder, id);
}

bool writeSettledFlag(const QString &reportsFolder, QString *error)
{
    const FileWrite::Result written =
        FileWrite::replaceWhole(flagPath(reportsFolder), QByteArrayLiteral("1\n"));
    if (!written.ok() && error)
        *error = QStringLiteral("flag not written (%1): %2").arg(written.text(), flagPath(reportsFolder));
    return written.ok();
}

} // namespace

bool settleLegacyFolders(const QString &reportsFolder, const PatientLookup &patientOf, QString *error)
{
    if (isSettled(reportsFolder))
        return true;
    Settling s{QDir(reportsFolder), patientOf, error, true, false, {}};
    if (!QDir().mkpath(reportsFolder)) {
        if (error)
            *error = QStringLiteral("reports folder not created: %1").arg(reportsFolder);
        s.ok = false;
    }
    for (const QString &name : s.ok ? subfolders(s.root) : QStringList()) {
        if (s.unread)
            break;
        settleFolder(s, name);
    }
    if (s.unread && error)
        *error = QStringLiteral("the patients could not be read");
    for (const QString &folder : qAsConst(s.nobodys)) {
        qInfo() << "report folder matches no patient, left to nobody:" << folder;
        DailyLog::record(QStringLiteral("report folder left to no patient: %1").arg(folder));
    }
    s.ok = s.ok && writeSettledFlag(reportsFolder, error);
    if (s.ok)
        failedSettlings().remove(settlingKey(reportsFolder));
    else
        failedSettlings().insert(settlingKey(reportsFolder));
    return s.ok;
}

QString resolve(const QString &reportsFolder, const QString &patientName, const QString &patientId,
                const QString &patientCreated, bool create, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    if (patientCreated.isEmpty())
        return fail(QStringLiteral("the patient's creation time, part of its identity, is not known"));
    const QDir root(reportsFolder);
    // The marker names the patient wherever the folder is and whatever it is called.
    const QString marked = markedFolder(root, patientId, patientCreated);
    if (!marked.isEmpty())
        return marked;
    if (markersAlone(reportsFolder))
        return create ? newFolder(root, patientName, patientId, patientCreated, error) : QString();

    const QString joined = root.filePath(joinedName(patientName, patientId));
    // Claims a folder for the patient on a save: a full marker before anything is written into it.
    auto take = [&](const QString &folder) {
        if (!create)
            return folder;
        QString why;
        return writeMarker(folder, markerText(patientId, patientCreated), &why) ? folder : fail(why);
    };
    bool joinedTaken = false;
    bool joinedShared = false;
    if (QFileInfo(joined).isDir()) {
        const Claim claim = claimOf(joined, patientName, patientId, patientCreated, true);
        if (claim == Claim::Legacy || claim == Claim::Free)
            return take(joined);
        joinedTaken = true;
        joinedShared = claim == Claim::Shared;
    }
    // An id-only marker of the patient's id finds a renamed patient's folder.
    for (const QString &name : subfolders(root)) {
        const QString folder = root.filePath(name);
        if (folder != joined &&
            claimOf(folder, patientName, patientId, patientCreated, false) == Claim::Legacy)
            return take(folder);
    }
    if (!create)
        return joinedTaken ? QString() : joined;
    QString why;
    const QString own = newFolder(root, patientName, patientId, patientCreated, &why);
    if (own.isEmpty())
        return fail(why);
    if (joinedShared && !takeOwnReports(joined, own, patientName, &why))
        qWarning() << "shared report folder not split whole:" << why;
    return own;
}

} // namespace ReportFolder
