#pragma once

#include "MainDatabase.h"

#include <QAbstractTableModel>
#include <QStringList>

// The patient list as the manager shows it: number (zero-padded), star, name,
// phone, date of the latest visit, delete. Cells are formatted when the view
// asks for them, so a list of 100,000 patients costs one compact row each
// rather than six items.
class PatientListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { IdColumn = 0, StarColumn, NameColumn, PhoneColumn, TimeColumn, DeleteColumn, ColumnCount };
    // Star state (int 0/1) of the star column.
    static constexpr int StarRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setHeaderLabels(const QStringList &labels);
    void setRows(PatientRows rows);
    void appendRows(const PatientRows &rows);
    void clear();
    void removeRowAt(int row);
    // Replaces the line with this row's id; false when none shows it.
    bool updateRow(const PatientListRow &row);

    const PatientRows &rows() const { return m_rows; }
    int idAt(int row) const;
    // First line showing this patient, or -1.
    int rowOfId(int id) const;

private:
    PatientRows m_rows;
    QStringList m_header;
};
