#pragma once

// Rows for the patient tests, written straight into the main database so a
// test can give a patient any latest-visit time or stored value.

#include "Model.h"
#include "ReadValue.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QtTest>

namespace PatientTestData
{

inline const QString kDoctor = QStringLiteral("13800000001");
inline const QString kOtherDoctor = QStringLiteral("13900000002");

inline QString stamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Runs one statement on the shared main connection; false on failure.
inline bool exec(const QString &sql, const QVariantList &values = {})
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"));
    bool ok = false;
    {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        ok = q.exec();
        if (!ok)
            qWarning() << sql << q.lastError().text();
    }
    db.close();
    return ok;
}

inline QVariant scalar(const QString &sql, const QVariantList &values = {})
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"));
    QVariant out;
    {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (q.exec() && q.next())
            out = q.value(0);
    }
    db.close();
    return out;
}

// A patient of `doctor` whose latest visit is `lateTime` ("" keeps now).
inline int addPatient(Model &model, const QString &name, const QString &phone = QString(""),
                      const QString &doctor = kDoctor, const QString &lateTime = QString(),
                      const QString &star = QStringLiteral("0"))
{
    const int id =
        readValue(model.insertPatient(phone, doctor, name, QStringLiteral("1"), QStringLiteral("1990-02-03"),
                                      QString(), star, QString(), QString()));
    if (id > 0 && !lateTime.isEmpty())
        exec(QStringLiteral("UPDATE patients SET late_time = ? WHERE id = ?"), {lateTime, id});
    return id;
}

} // namespace PatientTestData
