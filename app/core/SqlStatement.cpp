#include "SqlStatement.h"

#include "DbActionBudget.h"
#include "SqlTransaction.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QUrl>

#include <algorithm>

namespace
{

int codeOf(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && code != 0 ? code : -1;
}

constexpr int kDriverLockWaitMs = 5000;
const QString kUriOption = QStringLiteral("QSQLITE_OPEN_URI");

// The file of a connection named by path or by URI ("file:...?mode=rw").
QString filePathOf(const QSqlDatabase &db)
{
    const QString name = db.databaseName();
    return name.startsWith(QLatin1String("file:")) ? QUrl(name).toLocalFile() : name;
}

void open(QSqlDatabase &db)
{
    // A name given as a URI only means one with the option; whoever set
    // other options since (a shorter lock wait) must not lose it.
    if (db.databaseName().startsWith(QLatin1String("file:")) && !db.connectOptions().contains(kUriOption)) {
        const QString options = db.connectOptions();
        db.setConnectOptions(options.isEmpty() ? kUriOption : options + QLatin1Char(';') + kUriOption);
    }
    db.open();
}

// The lock wait the connection was opened with.
int connectionLockWaitMs(const QSqlDatabase &db)
{
    static const QRegularExpression option(QStringLiteral("QSQLITE_BUSY_TIMEOUT=(\\d+)"));
    const QRegularExpressionMatch m = option.match(db.connectOptions());
    return m.hasMatch() ? m.captured(1).toInt() : kDriverLockWaitMs;
}

QSqlQuery openAndQuery(QSqlDatabase &db)
{
    if (!db.isOpen())
        open(db);
    // Inside a user action only what is left of its wait.
    const int budget = DbActionBudget::remainingMs();
    if (budget >= 0 && db.isOpen()) {
        QSqlQuery wait(db);
        wait.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(std::min(budget, connectionLockWaitMs(db))));
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    return q;
}

} // namespace

QVariant SqlStatement::bindable(const QVariant &value)
{
    return value.userType() == QMetaType::QString && value.isNull() ? QVariant(QStringLiteral("")) : value;
}

SqlStatement::SqlStatement(const QSqlDatabase &db, const char *name, const QString &sql,
                           const QVariantList &values)
    : m_db(db), m_query(openAndQuery(m_db))
{
    m_ok = m_query.prepare(sql);
    if (m_ok) {
        for (const QVariant &v : values)
            m_query.addBindValue(bindable(v));
        m_ok = m_query.exec();
    }
    if (!m_ok) {
        // SQLite's own words and code: Qt's part of the text is translated
        // into the interface language, and the log is read in English.
        const QSqlError error = m_query.lastError();
        qWarning().noquote() << "database:" << name << "failed:" << error.databaseText() << "(SQLite code"
                             << error.nativeErrorCode() + QLatin1Char(')');
        m_code = codeOf(m_query.lastError());
        if (m_code < 0)
            m_code = codeOf(m_db.lastError());
    }
}

DbResult SqlStatement::result() const
{
    if (m_ok)
        return DbResult();
    // The folder decides whether an I/O error was a full disk.
    const QString folder = QFileInfo(filePathOf(m_db)).absolutePath();
    return DbResult(StoreFailure::databaseFailure(m_code, folder));
}

SqlStatement::~SqlStatement()
{
    // The query must let go of the connection before it closes.
    m_query = QSqlQuery();
    if (!SqlTransaction::holdsOpen(m_db.connectionName()))
        m_db.close();
}

bool SqlStatement::next()
{
    return m_ok && m_query.next();
}

QVariant SqlStatement::value(int column) const
{
    return m_query.value(column);
}

QString SqlStatement::text(int column) const
{
    const QVariant v = m_query.value(column);
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

int SqlStatement::number(int column) const
{
    return m_query.value(column).toInt();
}

QVariant SqlStatement::lastInsertId() const
{
    return m_query.lastInsertId();
}

int SqlStatement::numRowsAffected() const
{
    return m_query.numRowsAffected();
}

DbResult execSql(const QSqlDatabase &db, const char *name, const QString &sql, const QVariantList &values)
{
    return SqlStatement(db, name, sql, values).result();
}
