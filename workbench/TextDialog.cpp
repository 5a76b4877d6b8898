#include "TextDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TextDialog::TextDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("TextDialog");
    setFixedSize(400, 250);
    setStyleSheet("background-color:rgb(26,26,26);");
    auto *label = new QLabel(tr("请输入标注内容"), this);
    label->setGeometry(50, 50, 341, 31);
    label->setStyleSheet("color:white;font-size:17px;");
    m_text = new QLineEdit(this);
    m_text->setObjectName("text");
    m_text->setGeometry(50, 100, 291, 31);
    m_text->setStyleSheet("color:white;background:#36223f;border-radius:3px;");
    const char *buttonStyle = "color:white;background:#36223f;border-radius:4px;font:14px \"微软雅黑\";";
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName("pushButton");
    ok->setGeometry(140, 170, 100, 28);
    ok->setCursor(Qt::PointingHandCursor);
    ok->setStyleSheet(buttonStyle);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName("pushButton_2");
    cancel->setGeometry(250, 170, 100, 28);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setStyleSheet(buttonStyle);
    setWindowTitle(tr("文字标注"));
    QMetaObject::connectSlotsByName(this);
    if (parent)
        connect(this, SIGNAL(setHint(QString)), parent, SLOT(setHint(QString)));
}

TextDialog::~TextDialog() = default;

void TextDialog::on_pushButton_clicked()
{
    emit setHint(m_text->text());
    m_text->clear();
    m_text->setFocus(Qt::OtherFocusReason);
    close();
}

void TextDialog::on_pushButton_2_clicked()
{
    m_text->clear();
    m_text->setFocus(Qt::OtherFocusReason);
    close();
}
