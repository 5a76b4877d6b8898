#pragma once

#include <QModelIndex>
#include <QWidget>

class QStandardItemModel;
class message;
namespace Ui
{
class Report_widget;
}

// The list of a patient's saved reports; a choice is sent as reportInfo
// (name, creation time, modification time). GUI thread only.
class Report_widget : public QWidget
{
    Q_OBJECT

public:
    explicit Report_widget(QWidget *parent = nullptr);
    ~Report_widget() override;

    // Appends a row after sorting the rows already listed by name.
    void setReportList(const QString &name, const QString &created, const QString &updated);
    // Removes every row; the column titles stay.
    void clearReportList();
    QStandardItemModel *model() const { return reportModel; }

signals:
    void reportInfo(QString name, QString created, QString updated);

public slots:
    void on_cancel_clicked();
    void on_confirm_clicked();
    void reportItem2(QModelIndex index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void emitRow(int row);

    Ui::Report_widget *ui = nullptr;
    QStandardItemModel *reportModel = nullptr;
    message *messageDialog = nullptr;
};
