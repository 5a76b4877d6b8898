/*
 * Lists saved reports in a three-column table and sends the chosen row's texts through reportInfo,
 * then closes. Rows come one at a time from setReportList and all go at once in clearReportList. A
 * double-click or the confirm button chooses a row, and both hand it to emitRow.
 */
#include "Report_widget.h"
#include "ui_Report_widget.h"

#include "message.h"
#include "WindowOpening.h"

#include <QDebug>
#include <QHeaderView>
#include <QStandardItemModel>

Report_widget::Report_widget(QWidget *parent) : QWidget(parent)
{
    ui = new Ui::Report_widget;
    reportModel = new QStandardItemModel(this);
    messageDialog = new message;
    ui->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::WindowModal);
    WindowOpening::closeOnEscape(this);
    // The title string is split at its commas, giving one title per column.
    reportModel->setHorizontalHeaderLabels(tr("名称,创建日期,更新日期").simplified().split(","));
    ui->tableView_report->setModel(reportModel);
    ui->tableView_report->horizontalHeader()->setVisible(true);
    ui->tableView_report->verticalHeader()->setVisible(false);
    ui->tableView_report->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView_report->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    ui->tableView_report->horizontalHeader()->setHighlightSections(true);
    // The sections are fixed, so the widths set in showEvent are the ones shown.
    ui->tableView_report->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->tableView_report->setShowGrid(false);
    connect(ui->tableView_report, &QTableView::doubleClicked, this, &Report_widget::reportItem2);
}

Report_widget::~Report_widget()
{
    delete ui;
}

void Report_widget::setReportList(const QString &name, const QString &created, const QString &updated)
{
    qDebug() << "setReportList" << name << created << updated;
    // The sort runs before the append, so the newest row stays last until the next call. Calling
    // with "b" and then "a" leaves the order b, a.
    reportModel->sort(0, Qt::AscendingOrder);
    QList<QStandardItem *> row;
    for (const QString &text : {name, created, updated}) {
        auto *item = new QStandardItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        row.append(item);
    }
    reportModel->appendRow(row);
}

void Report_widget::clearReportList()
{
    reportModel->removeRows(0, reportModel->rowCount());
}

void Report_widget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The widths are set again on every show, and the first row starts out selected.
    ui->tableView_report->setColumnWidth(0, 132);
    ui->tableView_report->setColumnWidth(1, 197);
    ui->tableView_report->setColumnWidth(2, 197);
    if (reportModel->rowCount() > 0)
        ui->tableView_report->selectRow(0);
}

void Report_widget::emitRow(int row)
{
    // The row must exist in the model; both callers pass one taken from the view.
    emit reportInfo(reportModel->item(row, 0)->text(), reportModel->item(row, 1)->text(),
                    reportModel->item(row, 2)->text());
}

void Report_widget::reportItem2(QModelIndex index)
{
    if (!index.isValid())
        return;
    emitRow(index.row());
    close();
}

void Report_widget::on_confirm_clicked()
{
    const int row = ui->tableView_report->currentIndex().row();
    // currentIndex() is invalid, with row -1, when nothing is current.
    if (reportModel->rowCount() > 0 && row >= 0) {
        qInfo() << "on_confirm_clicked";
        emitRow(row);
        close();
        return;
    }
    // With no row chosen, the window still closes after the message.
    messageDialog->showMessage(tr("未选择报告！"), 2000);
    close();
}

void Report_widget::on_cancel_clicked()
{
    close();
}
