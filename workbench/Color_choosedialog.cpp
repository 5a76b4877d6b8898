#include "Color_choosedialog.h"

#include <QComboBox>
#include <QPushButton>

Color_choosedialog::Color_choosedialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("Color_choosedialog");
    setFixedSize(300, 200);
    setStyleSheet("background-color:rgb(26,26,26);");
    m_combo = new QComboBox(this);
    m_combo->setObjectName("comboBox");
    m_combo->setGeometry(50, 50, 201, 31);
    m_combo->addItems({tr("长度测量"), tr("角度测量"), tr("画笔"), tr("文本标注"), tr("矩形标注"),
                       tr("圆形标注"), tr("种植体")});
    m_combo->setStyleSheet("QComboBox{color:white;background:#36223f;font-size:13pt;}"
                           "QComboBox::down-arrow{image:url(./images/icon/show_type_arrow.png);}");
    const char *buttonStyle = "background:rgb(54,34,63);color:white;border-radius:5px;";
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName("pushButton");
    ok->setGeometry(10, 120, 100, 31);
    ok->setStyleSheet(buttonStyle);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName("pushButton_2");
    cancel->setGeometry(180, 120, 100, 31);
    cancel->setStyleSheet(buttonStyle);
    setWindowTitle(tr("请选择修改颜色的功能"));
    QMetaObject::connectSlotsByName(this);
    if (parent)
        connect(this, SIGNAL(setChoose(int)), parent, SLOT(setChoose(int)));
}

Color_choosedialog::~Color_choosedialog() = default;

void Color_choosedialog::on_pushButton_clicked()
{
    emit setChoose(m_combo->currentIndex());
    close();
}

void Color_choosedialog::on_pushButton_2_clicked()
{
    close();
}
