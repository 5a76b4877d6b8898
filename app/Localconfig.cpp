#include "Localconfig.h"

#include "AppConstants.h"
#include "DbConnection.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace
{

const QString kConnection = QStringLiteral("qt_sql_vintrasol_config");
const QString kFile = QStringLiteral("VintrasolSQL_config") + QStringLiteral(".db");
const QString kDefaultColor = QStringLiteral("#ff0000");

const char *const kTables[][2] = {
    {"settinginfo",
     "CREATE TABLE settinginfo(id integer primary key autoincrement not NULL,phone varchar(11),language "
     "varchar(11));"},
    {"repassword",
     "CREATE TABLE repassword(id integer primary key autoincrement not NULL,phone varchar(11),password "
     "varchar(11),num varchar(11))"},
    {"colortable", "CREATE TABLE colortable( id integer primary key autoincrement not NULL,name "
                   "varchar(11),color varchar(11))"},
    {"device", "CREATE TABLE device(id integer primary key autoincrement not NULL,name varchar(25))"},
    {"device2", "CREATE TABLE device2(id integer primary key autoincrement not NULL,name varchar(25))"},
    {"deviceconfig",
     "CREATE TABLE deviceconfig(id integer primary key autoincrement not NULL,type varchar(11),mode "
     "varchar(11),threshold varchar(11));"},
};

QString key()
{
    return QString::fromLatin1(kInstallationKey);
}

// A null QString would be stored as NULL, which no text equals.
QVariant bound(const QVariant &v)
{
    return v.userType() == QMetaType::QString && v.isNull() ? QVariant(QStringLiteral("")) : v;
}

QString text(const QVariant &v)
{
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

// Runs one write statement with its bound values on a fresh query and closes
// the connection; the driver's error goes to the debug output when asked.
bool write(QSqlDatabase d, const QString &sql, const QVariantList &values, bool logError)
{
    d.open();
    bool ok = false;
    {
        QSqlQuery q(d);
        ok = q.prepare(sql);
        if (ok) {
            for (const QVariant &v : values)
                q.addBindValue(bound(v));
            ok = q.exec();
        }
        if (!ok && logError)
            qDebug() << q.lastError();
    }
    d.close();
    return ok;
}

// First value of a one-column read (lowest id); `found` tells a row from none.
QString readFirst(QSqlDatabase d, const QString &sql, const QVariantList &values, bool *found = nullptr,
                  bool *failed = nullptr)
{
    d.open();
    QString value;
    bool row = false;
    bool error = false;
    {
        QSqlQuery q(d);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(bound(v));
        if (!q.exec()) {
            error = true;
        } else if (q.next()) {
            row = true;
            value = text(q.value(0));
        }
    }
    d.close();
    if (found)
        *found = row;
    if (failed)
        *failed = error;
    return value;
}

} // namespace

Localconfig::Localconfig(QWidget *parent) : QWidget(parent)
{
    QSqlDatabase d = db();
    d.open();
}

Localconfig::~Localconfig() = default;

QSqlDatabase Localconfig::db()
{
    if (DbConnection::addShared(kConnection, kFile))
        createTables();
    return DbConnection::forCurrentThread(kConnection);
}

void Localconfig::createTables()
{
    for (const auto &table : kTables)
        createTableIfMissing(QString::fromLatin1(table[0]), QString::fromLatin1(table[1]));
}

bool Localconfig::createTableIfMissing(const QString &table, const QString &statement)
{
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    if (q.exec() && q.next())
        return false;
    return q.exec(statement);
}

QString Localconfig::getLanguage(const QString &phone)
{
    return readFirst(db(),
                     QStringLiteral("SELECT language FROM settinginfo WHERE phone = ? ORDER BY id LIMIT 1"),
                     {phone});
}

bool Localconfig::insertLanguage(const QString &language, const QString &phone)
{
    return write(db(), QStringLiteral("INSERT INTO settinginfo (phone, language) VALUES (?, ?)"),
                 {phone, language}, false);
}

bool Localconfig::updateLanguage(const QString &language, const QString &phone)
{
    return write(db(), QStringLiteral("UPDATE settinginfo SET language = ? WHERE phone = ?"),
                 {language, phone}, false);
}

bool Localconfig::insertrepassword(const QString &phone, const QString &password)
{
    return write(db(), QStringLiteral("INSERT INTO repassword (phone, password, num) VALUES (?, ?, ?)"),
                 {phone, password, key()}, false);
}

QString Localconfig::getRememberedPhone()
{
    bool found = false;
    const QString phone =
        readFirst(db(), QStringLiteral("SELECT phone FROM repassword WHERE num = ? ORDER BY id LIMIT 1"),
                  {key()}, &found);
    if (found)
        return phone;
    insertrepassword(QString(QLatin1String("")), QString(QLatin1String("")));
    qDebug() << "insertrepassword";
    return QString(QLatin1String(""));
}

QString Localconfig::getRememberedPassword()
{
    return readFirst(
        db(), QStringLiteral("SELECT password FROM repassword WHERE num = ? ORDER BY id LIMIT 1"), {key()});
}

bool Localconfig::updateRememberedPassword(const QString &phone, const QString &password)
{
    return write(db(), QStringLiteral("UPDATE repassword SET phone = ?, password = ? WHERE num = ?"),
                 {phone, password, key()}, true);
}

bool Localconfig::insertColor(const QString &name, const QString &color)
{
    return write(db(), QStringLiteral("INSERT INTO colortable (name, color) VALUES (?, ?)"), {name, color},
                 false);
}

QString Localconfig::getColor(const QString &name)
{
    bool found = false;
    const QString color =
        readFirst(db(), QStringLiteral("SELECT color FROM colortable WHERE name = ? ORDER BY id LIMIT 1"),
                  {name}, &found);
    if (found)
        return color;
    insertColor(name, kDefaultColor);
    return kDefaultColor;
}

bool Localconfig::updateColor(const QString &name, const QString &color)
{
    return write(db(), QStringLiteral("UPDATE colortable SET color = ? WHERE name = ?"), {color, name}, true);
}

bool Localconfig::insertDeviceConfig(const QString &type, const QString &mode, const QString &threshold)
{
    return write(db(), QStringLiteral("INSERT INTO deviceconfig (type, mode, threshold) VALUES (?, ?, ?)"),
                 {type, mode, threshold}, true);
}

QJsonObject Localconfig::getDeviceConfig()
{
    QSqlDatabase d = db();
    d.open();
    QJsonObject config;
    bool empty = false;
    {
        QSqlQuery q(d);
        // Updates address id 1, so reads take the lowest id as well.
        if (!q.exec(QStringLiteral("SELECT type, mode, threshold FROM deviceconfig ORDER BY id LIMIT 1"))) {
            d.close();
            return {};
        }
        if (q.next()) {
            config.insert(QStringLiteral("type"), text(q.value(0)));
            config.insert(QStringLiteral("mode"), text(q.value(1)));
            config.insert(QStringLiteral("threshold"), text(q.value(2)));
        } else {
            empty = true;
        }
    }
    d.close();
    if (empty) {
        const QString type = QStringLiteral("K1"), mode = QStringLiteral("DC"),
                      threshold = QStringLiteral("50uGy");
        insertDeviceConfig(type, mode, threshold);
        config.insert(QStringLiteral("type"), type);
        config.insert(QStringLiteral("mode"), mode);
        config.insert(QStringLiteral("threshold"), threshold);
    }
    return config;
}

bool Localconfig::updateDeviceConfig(const QString &type, const QString &mode, const QString &threshold)
{
    return write(db(),
                 QStringLiteral("UPDATE deviceconfig SET type = ?, mode = ?, threshold = ? WHERE id = 1"),
                 {type, mode, threshold}, true);
}

bool Localconfig::insertDevice(const QString &name)
{
    return write(db(), QStringLiteral("INSERT INTO device (name) VALUES (?)"), {name}, true);
}

bool Localconfig::insertDevice2(const QString &name)
{
    return write(db(), QStringLiteral("INSERT INTO device2 (name) VALUES (?)"), {name}, true);
}

QString Localconfig::getDevice()
{
    return readFirst(db(), QStringLiteral("SELECT name FROM device ORDER BY id LIMIT 1"), {});
}

QString Localconfig::getDevice2()
{
    return readFirst(db(), QStringLiteral("SELECT name FROM device2 ORDER BY id LIMIT 1"), {});
}
