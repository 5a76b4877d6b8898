#include "ReportFolder.h"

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

QString readMarker(const QString &folder)
{
    QFile file(QDir(folder).filePath(markerName()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(256)).trimmed();
}

bool writeMarker(const QString &folder, const QString &patientId)
{
    QFile file(QDir(folder).filePath(markerName()));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(patientId.toUtf8()) == patientId.toUtf8().size() && file.flush();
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

// The id that an unmarked folder's reports point to: the folder's name less
// their stored patient name. False when no report names a patient, or with
// conflict when they point to different ids (a folder two patients share).
bool derivedOwner(const QString &folder, QString &owner, bool &conflict)
{
    conflict = false;
    bool found = false;
    const QString folderName = QFileInfo(folder).fileName();
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : files) {
        if (isBookkeeping(info.fileName()))
            continue;
        const QString stored = storedPatientName(info.filePath());
        if (stored.isEmpty())
            continue;
        const QString prefix = pathComponent(stored);
        const QString id = folderName.mid(prefix.size());
        if (!folderName.startsWith(prefix) || (found && owner != id)) {
            conflict = true;
            return false;
        }
        owner = id;
        found = true;
    }
    return found;
}

// Shared: an unmarked folder whose reports name two patients.
enum class Claim { Mine, Free, Foreign, Shared };

// Whether folder serves patientId; an unmarked folder proven to be its own
// gets the marker now. Free: nothing tells whose it is.
Claim claimOf(const QString &folder, const QString &patientId)
{
    const QString marker = readMarker(folder);
    if (!marker.isEmpty())
        return marker == patientId ? Claim::Mine : Claim::Foreign;
    bool conflict = false;
    QString owner;
    if (!derivedOwner(folder, owner, conflict))
        return conflict ? Claim::Shared : Claim::Free;
    if (owner != patientId)
        return Claim::Foreign;
    writeMarker(folder, patientId);
    return Claim::Mine;
}

// Moves the reports of a shared folder that name patientName into the
// patient's own folder. A move keeps the file (and its creation time); a
// name already taken there gets the next free number.
void takeOwnReports(const QString &shared, const QString &own, const QString &patientName)
{
    const QFileInfoList files = QDir(shared).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : files) {
        if (isBookkeeping(info.fileName()) || storedPatientName(info.filePath()) != patientName)
            continue;
        QString target = QDir(own).filePath(info.fileName());
        for (int n = 1; QFileInfo::exists(target); ++n)
            target = QDir(own).filePath(QStringLiteral("%1.xml").arg(n));
        if (!QFile::rename(info.filePath(), target))
            qWarning() << "report not moved out of a shared folder" << info.filePath() << target;
    }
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

QString pathComponent(const QString &text)
{
    QString component = text;
    component.replace('/', '_');
    component.replace('\\', '_');
    if (component.isEmpty() || component == "." || component == "..")
        component.prepend('_');
    return component;
}

QString resolve(const QString &reportsFolder, const QString &patientName, const QString &patientId,
                bool create)
{
    const QDir root(reportsFolder);
    const QString joined = root.filePath(pathComponent(patientName + patientId));
    bool joinedIsForeign = false;
    bool joinedIsShared = false;
    if (QFileInfo(joined).isDir()) {
        const Claim claim = claimOf(joined, patientId);
        if (claim == Claim::Mine)
            return joined;
        // Nothing says whose it is: the name decides, as it always did.
        if (claim == Claim::Free) {
            if (create && !writeMarker(joined, patientId))
                return QString();
            return joined;
        }
        joinedIsForeign = true;
        joinedIsShared = claim == Claim::Shared;
    }
    // A renamed patient, or one whose joined name another patient has: its
    // folder still ends with its id.
    const QString idPart = pathComponent(patientId);
    QString own;
    const QStringList candidates = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : candidates) {
        const QString folder = root.filePath(name);
        if (name.endsWith(idPart) && folder != joined && claimOf(folder, patientId) == Claim::Mine) {
            own = folder;
            break;
        }
    }
    if (own.isEmpty()) {
        if (!joinedIsForeign && !create)
            return joined;
        // A folder two patients already share gives this one its reports now.
        if (!create && !joinedIsShared)
            return QString();
        own = joined;
        for (int n = 1; QFileInfo::exists(own); ++n) {
            const QString suffix = n == 1 ? QString() : QStringLiteral("_%1").arg(n);
            own = root.filePath(pathComponent(patientName) + "_" + idPart + suffix);
        }
        if (!QDir().mkpath(own) || !writeMarker(own, patientId))
            return QString();
    }
    if (joinedIsShared)
        takeOwnReports(joined, own, patientName);
    return own;
}

} // namespace ReportFolder
