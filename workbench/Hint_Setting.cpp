#include "Hint_Setting.h"

#include "Model.h"
#include "message.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Hint_Setting::Hint_Setting(QWidget *parent) : QWidget(parent)
{
    setObjectName("Hint_Setting");
    m_model = new Model;
    m_message = new message;
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setFixedSize(535, 270);
    setStyleSheet("background-color:rgb(26,26,26);");
    auto *grid = new QGridLayout(this);
    auto *heading = new QLabel(tr("预置文本"), this);
    heading->setStyleSheet("color:white;");
    grid->addWidget(heading, 0, 0, 1, 2);
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLabel(tr("预置%1").arg(i + 1), this);
        label->setStyleSheet("color:white;");
        m_lines[i] = new QLineEdit(this);
        m_lines[i]->setObjectName(QString("lineEdit_%1").arg(i + 1));
        m_lines[i]->setStyleSheet("border:1px solid grey;border-radius:5px;color:white;"
                                  "background:#36223f;padding-left:5px;");
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(m_lines[i], i + 1, 1);
    }
    const char *buttonStyle = "background:rgb(54,34,63);color:white;border-radius:5px;";
    auto *save = new QPushButton(tr("保存"), this);
    save->setObjectName("pushButton");
    save->setStyleSheet(buttonStyle);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName("pushButton_2");
    cancel->setStyleSheet(buttonStyle);
    grid->addWidget(save, 8, 0);
    grid->addWidget(cancel, 8, 1);
    setWindowTitle(tr("预置文本"));
    QMetaObject::connectSlotsByName(this);
}

Hint_Setting::~Hint_Setting()
{
    delete m_message;
    delete m_model;
}

void Hint_Setting::showEvent(QShowEvent *event)
{
    for (int i = 0; i < 7; ++i)
        m_lines[i]->setText(m_model->getHintText(i + 1));
    QWidget::showEvent(event);
}

void Hint_Setting::on_pushButton_clicked()
{
    // Stops at the first failure; the texts before it stay stored.
    for (int i = 0; i < 7; ++i) {
        if (!m_model->updateHintText(i + 1, m_lines[i]->text())) {
            m_message->showMessage(tr("保存失败,请重试！"), 2000);
            return;
        }
    }
    m_message->showMessage(tr("保存成功"), 2000);
    emit update_hint_text_signal();
    close();
}

void Hint_Setting::on_pushButton_2_clicked()
{
    close();
}
