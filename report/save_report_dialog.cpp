#include "save_report_dialog.h"
#include "ui_save_report_dialog.h"

#include <QCloseEvent>

save_report_dialog::save_report_dialog(QWidget *parent) : QDialog(parent)
{
    ui = new Ui::save_report_dialog;
    ui->setupUi(this);
}

save_report_dialog::~save_report_dialog()
{
    delete ui;
}

void save_report_dialog::on_comfirm_clicked()
{
    done(Confirm);
}

void save_report_dialog::on_cancel_clicked()
{
    done(Cancel);
}

void save_report_dialog::closeEvent(QCloseEvent *event)
{
    // done() hides the window without a close event, so this is only reached
    // when the window itself is closed.
    event->accept();
    done(Closed);
}
