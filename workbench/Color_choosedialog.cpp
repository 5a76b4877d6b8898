#include "Color_choosedialog.h"
#include "ui_Color_choosedialog.h"

Color_choosedialog::Color_choosedialog(QWidget *parent) : QDialog(parent), m_ui(new Ui::Color_choosedialog)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("请选择修改颜色的功能"));
}

Color_choosedialog::~Color_choosedialog()
{
    delete m_ui;
}

void Color_choosedialog::on_pushButton_clicked()
{
    emit setChoose(m_ui->comboBox->currentIndex());
    close();
}

void Color_choosedialog::on_pushButton_2_clicked()
{
    close();
}
