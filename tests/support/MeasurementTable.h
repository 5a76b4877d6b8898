#pragma once
// Expected readings of the measuring tools, worked out independently of the
// program by tests/data/workbench/measurement/measurement.py.

#include <QFile>
#include <QString>
#include <QStringList>

namespace workbench_test
{

// One cell of the distance table, by row name and column; empty when missing.
inline QString distanceTable(const QString &row, const QString &column)
{
    QFile f(QStringLiteral(TEST_SOURCE_DIR "/tests/data/workbench/measurement/distances.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QStringList header = QString::fromUtf8(f.readLine()).trimmed().split(',');
    while (!f.atEnd()) {
        const QStringList cells = QString::fromUtf8(f.readLine()).trimmed().split(',');
        if (cells.first() == row)
            return cells.value(header.indexOf(column));
    }
    return QString();
}

} // namespace workbench_test
