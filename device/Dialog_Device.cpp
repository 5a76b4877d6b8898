#include "Dialog_Device.h"

#include "ui_Dialog_Device.h"

Dialog_Device::Dialog_Device(QWidget *parent) : QDialog(parent), m_ui(new Ui::Dialog_Device)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("提示"));
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

Dialog_Device::~Dialog_Device()
{
    delete m_ui;
}

void Dialog_Device::on_pushButton_clicked()
{
    close();
}
