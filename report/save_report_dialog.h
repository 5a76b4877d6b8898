#pragma once

#include <QDialog>

namespace Ui
{
class save_report_dialog;
}

// Asks whether the report on the pages is to be saved. The answer is the
// dialog's result: 1 save, 0 do not save, 2 the window was closed without an
// answer. GUI thread only.
class save_report_dialog : public QDialog
{
    Q_OBJECT

public:
    enum Answer { Cancel = 0, Confirm = 1, Closed = 2 };

    explicit save_report_dialog(QWidget *parent = nullptr);
    ~save_report_dialog() override;

public slots:
    void on_comfirm_clicked();
    void on_cancel_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::save_report_dialog *ui = nullptr;
};
