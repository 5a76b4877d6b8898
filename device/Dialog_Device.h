#pragma once

#include <QDialog>

namespace Ui
{
class Dialog_Device;
}

// Modeless warning: the XV sensor has no usable calibration file.
// GUI thread only.
class Dialog_Device : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog_Device(QWidget *parent = nullptr);
    ~Dialog_Device() override;

private slots:
    void on_pushButton_clicked();

private:
    Ui::Dialog_Device *m_ui;
};
