#include "DatabaseCheck.h"

#include "FileWrite.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace DatabaseCheck
{

Outcome check(const QString &file, bool emptyIsDamaged)
{
    const QFileInfo info(file);
    if (!info.exists())
        return {State::Missing, QString()};
    if (!info.isFile())
        return {State::Damaged, QStringLiteral("not a file")};
    if (info.size() == 0)
        return emptyIsDamaged ? Outcome{State::Damaged, QStringLiteral("empty file")}
                              : Outcome{State::Sound, QString()};

    static QAtomicInt counter;
    const QString name = QStringLiteral("database_check_%1").arg(counter.fetchAndAddRelaxed(1));
    Outcome outcome{State::Damaged, QString()};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // A hot journal needs a writable connection to be rolled back; without
        // one the file reads as sound but unreadable.
        const QFileInfo journal(file + QStringLiteral("-journal"));
        if (!(journal.exists() && journal.size() > 0))
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            outcome.detail = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
                outcome.detail = query.lastError().text();
            } else if (!query.next()) {
                outcome.detail = QStringLiteral("no answer");
            } else {
                const QString first = query.value(0).toString();
                if (first == QLatin1String("ok"))
                    outcome = {State::Sound, QString()};
                else
                    outcome.detail = first;
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return outcome;
}

QString keepCopy(const QString &file, const QString &folder, const QDateTime &when)
{
    if (!QDir().mkpath(folder))
        return QString();
    const QString copy = QDir(folder).filePath(QFileInfo(file).fileName() + QStringLiteral(".damaged-") +
                                               when.toString(QStringLiteral("yyyyMMdd-hhmmss")));
    const FileWrite::Result copied = FileWrite::copyWhole(file, copy);
    if (!copied.ok())
        qWarning() << "damaged database not kept:" << copy << copied.text();
    return copied.ok() ? copy : QString();
}

bool hasNumberedImages(const QString &folder)
{
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\.bmp$"));
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files))
        if (numbered.match(name).hasMatch())
            return true;
    return false;
}

} // namespace DatabaseCheck
