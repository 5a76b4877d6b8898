#include "ReportFolder.h"

#include "FileWrite.h"
#include "ReportXml.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace ReportFolder
{

namespace
{

const QString kIdKey = QStringLiteral("id=");
const QString kCreatedKey = QStringLiteral("created_at=");

struct Marker {
    enum Kind { None, IdOnly, Full, Unreadable };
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
    // A marker emptied by a write cut short says nothing, like none.
    if (text.isEmpty())
        return marker;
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

bool writeMarker(const QString &folder, const QString &patientId, const QString &patientCreated,
                 QString *error)
{
    // Whole or not at all: the old marker stays until the new one reads back.
    const FileWrite::Result written =
        FileWrite::replaceWhole(QDir(folder).filePath(markerName()), markerText(patientId, patientCreated));
    if (!written.ok() && error)
        *error = QStringLiteral("folder marker not written (%1): %2").arg(written.text(), folder);
    return written.ok();
}

QString storedPatientName(const QString &path)
{
    QByteArray bytes;
    QDomDocument doc;
    // Another patient's damaged file must not bring this patient's editor down.
    if (!ReportXml::readFile(path, bytes) || !ReportXml::parse(bytes, doc))
        return QString();
    const QDomElement name = doc.documentElement().firstChildElement(QStringLiteral("patientName"));
    return name.isNull() ? QString() : name.text();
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
        const QString stored = storedPatientName(info.filePath());
        if (stored.isEmpty())
            continue;
        (stored == patientName ? current : other) = true;
    }
    if (current && other)
        return Names::Mixed;
    if (other)
        return Names::Other;
    return current ? Names::Current : Names::Unnamed;
}

// Mine: the full marker names this patient. Legacy: no full marker, and the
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
        return marker.id == patientId && marker.created == patientCreated ? Claim::Mine : Claim::Foreign;
    case Marker::Unreadable:
        return Claim::Foreign;
    case Marker::IdOnly:
        if (marker.id != patientId)
            return Claim::Foreign;
        break;
    case Marker::None:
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
        return marker.kind == Marker::None ? Claim::Shared : Claim::Foreign;
    case Names::Other:
        break;
    }
    return Claim::Foreign;
}

// Moves the reports of a shared folder that name patientName into the
// patient's own folder. A move keeps the file (and its creation time); a
// name already taken there gets the next free number.
void takeOwnReports(const QString &shared, const QString &own, const QString &patientName)
{
    for (const QFileInfo &info : reportFiles(shared)) {
        if (storedPatientName(info.filePath()) != patientName)
            continue;
        QString target = QDir(own).filePath(info.fileName());
        for (int n = 1; QFileInfo::exists(target); ++n)
            target = QDir(own).filePath(QStringLiteral("%1.xml").arg(n));
        if (!QFile::rename(info.filePath(), target))
            qWarning() << "report not moved out of a shared folder" << info.filePath() << target;
    }
}

QString joinedName(const QString &patientName, const QString &patientId)
{
    return pathComponent(patientName + patientId);
}

} // namespace

QString markerName()
{
    return QStringLiteral(".patient-id");
}

bool isBookkeeping(const QString &fileName)
{
    return fileName == markerName() || fileName.endsWith(QStringLiteral(".saving")) ||
           fileName.endsWith(QStringLiteral(".previous"));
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

bool servesPatient(const QString &folder, const QString &patientName, const QString &patientId,
                   const QString &patientCreated)
{
    if (patientCreated.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    const bool joined = QFileInfo(folder).fileName() == joinedName(patientName, patientId);
    const Claim claim = claimOf(folder, patientName, patientId, patientCreated, joined);
    return claim == Claim::Mine || claim == Claim::Legacy || (joined && claim == Claim::Free);
}

bool settleLegacyFolders(const QString &reportsFolder, const PatientLookup &patientOf, QString *error)
{
    const QDir root(reportsFolder);
    const QString flag = root.filePath(QStringLiteral(".identity-markers"));
    if (!root.exists() || QFileInfo::exists(flag))
        return true;
    bool ok = true;
    auto write = [&](const QString &folder, const QByteArray &bytes) {
        const FileWrite::Result written = FileWrite::replaceWhole(QDir(folder).filePath(markerName()), bytes);
        if (!written.ok()) {
            ok = false;
            if (error)
                *error = QStringLiteral("folder marker not written (%1): %2").arg(written.text(), folder);
        }
    };
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = root.filePath(name);
        const Marker marker = readMarker(folder);
        if (marker.kind == Marker::Full || marker.kind == Marker::Unreadable || reportFiles(folder).isEmpty())
            continue;
        // The id: the marker's, or what the folder name leaves after a stored patient name.
        QString id = marker.id;
        if (marker.kind == Marker::None) {
            for (const QFileInfo &info : reportFiles(folder)) {
                const QString prefix = pathComponent(storedPatientName(info.filePath()));
                if (prefix != "_" && name.startsWith(prefix)) {
                    id = name.mid(prefix.size());
                    break;
                }
            }
        }
        Patient patient;
        if (!id.isEmpty() && patientOf(id, &patient) && !patient.created.isEmpty()) {
            const bool joined = name == joinedName(patient.name, id);
            const Claim claim = claimOf(folder, patient.name, id, patient.created, joined);
            if (claim == Claim::Shared)
                continue;
            if (claim == Claim::Legacy) {
                write(folder, markerText(id, patient.created));
                continue;
            }
        }
        write(folder, markerText(id, QString()));
        qInfo() << "report folder matches no patient, left to nobody:" << folder;
    }
    if (ok) {
        const FileWrite::Result written = FileWrite::replaceWhole(flag, QByteArrayLiteral("1\n"));
        if (!written.ok() && error)
            *error = QStringLiteral("flag not written (%1): %2").arg(written.text(), flag);
        ok = written.ok();
    }
    return ok;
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
    const QString joined = root.filePath(joinedName(patientName, patientId));
    // Claims a folder for the patient on a save: a full marker before anything is written into it.
    auto take = [&](const QString &folder, Claim claim) {
        if (!create || claim == Claim::Mine)
            return folder;
        QString why;
        return writeMarker(folder, patientId, patientCreated, &why) ? folder : fail(why);
    };
    bool joinedTaken = false;
    bool joinedShared = false;
    if (QFileInfo(joined).isDir()) {
        const Claim claim = claimOf(joined, patientName, patientId, patientCreated, true);
        if (claim == Claim::Mine || claim == Claim::Legacy || claim == Claim::Free)
            return take(joined, claim);
        joinedTaken = true;
        joinedShared = claim == Claim::Shared;
    }
    // A renamed patient, or one whose joined name another patient has: its
    // marker finds its folder.
    const QStringList candidates = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : candidates) {
        const QString folder = root.filePath(name);
        if (folder == joined)
            continue;
        const Claim claim = claimOf(folder, patientName, patientId, patientCreated, false);
        if (claim == Claim::Mine || claim == Claim::Legacy)
            return take(folder, claim);
    }
    if (!create)
        return joinedTaken ? QString() : joined;
    QString own = joined;
    for (int n = 1; QFileInfo::exists(own); ++n) {
        const QString suffix = n == 1 ? QString() : QStringLiteral("_%1").arg(n);
        own = root.filePath(pathComponent(patientName) + "_" + pathComponent(patientId) + suffix);
    }
    if (!QDir().mkpath(own))
        return fail(QStringLiteral("folder not created: %1").arg(own));
    QString why;
    if (!writeMarker(own, patientId, patientCreated, &why))
        return fail(why);
    if (joinedShared)
        takeOwnReports(joined, own, patientName);
    return own;
}

} // namespace ReportFolder
