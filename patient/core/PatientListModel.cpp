/*
 * Table model over a PatientRows vector, in which data() formats each cell from the stored row
 * when the view asks for it. setRows, appendRows, removeRowAt and updateRow change the vector
 * inside the reset, insert, remove or dataChanged notifications that Qt's views need to stay in
 * step. Rows are found by index, or by patient id through a linear scan.
 */
#include "PatientListModel.h"

#include "PatientRules.h"

int PatientListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int PatientListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PatientListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const PatientListRow &row = m_rows.at(index.row());
    const int column = index.column();
    // The star column answers only StarRole and the delete column answers nothing, so neither cell
    // carries text. Only the remaining columns get the centred text below.
    if (column == StarColumn)
        return role == StarRole ? QVariant(row.star) : QVariant();
    if (column == DeleteColumn)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // A name too long for its column still reads in full.
    if (role == Qt::ToolTipRole)
        return column == NameColumn ? QVariant(row.name) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (column) {
    case IdColumn:
        return PatientRules::paddedId(row.id);
    case NameColumn:
        return row.name;
    case PhoneColumn:
        return row.phone;
    case TimeColumn:
        // The stored late_time starts with "yyyy-MM-dd", so its first ten characters are the visit
        // date.
        return row.lateTime.left(10);
    default:
        return {};
    }
}

QVariant PatientListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_header.size())
        return m_header.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void PatientListModel::setHeaderLabels(const QStringList &labels)
{
    m_header = labels;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void PatientListModel::setRows(PatientRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void PatientListModel::appendRows(const PatientRows &rows)
{
    if (rows.isEmpty())
        return;
    // With 5 rows shown and 3 appended, rows 5 to 7 are announced as inserted before the vector
    // grows.
    beginInsertRows({}, m_rows.size(), m_rows.size() + rows.size() - 1);
    m_rows += rows;
    endInsertRows();
}

void PatientListModel::clear()
{
    setRows({});
}

void PatientListModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.remove(row);
    endRemoveRows();
}

bool PatientListModel::updateRow(const PatientListRow &row)
{
    const int at = rowOfId(row.id);
    if (at < 0)
        return false;
    m_rows[at] = row;
    // Every column of the replaced line is announced, since any field may have changed.
    emit dataChanged(index(at, 0), index(at, ColumnCount - 1));
    return true;
}

int PatientListModel::idAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : -1;
}

int PatientListModel::rowOfId(int id) const
{
    // The scan stops at the first match, so a duplicated id reports its first line.
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).id == id)
            return row;
    return -1;
}
