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

    // Shows it when hidden, and brings it in front of every other window
    // either way: a warning behind the main window tells nobody anything.
    void showOnTop();

private slots:
    void on_pushButton_clicked();

private:
    // The message in the size that fits its box in this language.
    void fitMessage();

    Ui::Dialog_Device *m_ui;
};
