#include "Distancesetting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QVBoxLayout>

Distancesetting::Distancesetting(QWidget *parent) : QWidget(parent)
{
    setObjectName("Distancesetting");
    setFixedSize(320, 100);
    setStyleSheet("background-color:rgb(26,26,26);");
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);

    auto *row1 = new QHBoxLayout;
    row1->setSpacing(5);
    auto *label = new QLabel(tr("测量长度："), this);
    label->setStyleSheet("color:white;font-size:16px;");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_distance = new QLineEdit(this);
    m_distance->setObjectName("distance");
    m_distance->setAlignment(Qt::AlignCenter);
    m_distance->setStyleSheet("color:white;background:#36223f;border-radius:5px;font-size:16px;");
    m_distance->setValidator(
        new QRegExpValidator(QRegExp("^(([0](\\.\\d{1,4})?)|[1-9][0-9]{0,4}(\\.\\d{1,4})?)$"), this));
    auto *unit = new QLabel("mm", this);
    unit->setStyleSheet("color:white;font-size:16px;");
    row1->addWidget(label, 2);
    row1->addWidget(m_distance, 2);
    row1->addWidget(unit, 1);
    column->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    row2->addStretch(1);
    m_status = new QLabel(this);
    m_status->setObjectName("save_time");
    m_status->setStyleSheet("color:white;font-size:12px;");
    m_status->hide();
    row2->addWidget(m_status);
    const char *buttonStyle = "background:rgb(54,34,63);color:white;border-radius:5px;";
    for (auto [name, text] : {std::pair{"save", tr("保存")}, std::pair{"cancel", tr("取消")}}) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFixedSize(70, 26);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(buttonStyle);
        row2->addWidget(b);
    }
    column->addLayout(row2);
    setWindowTitle(tr("长度校正"));
    QMetaObject::connectSlotsByName(this);
}

Distancesetting::~Distancesetting() = default;

void Distancesetting::getvalue(double i)
{
    m_distance->setText(QString("%1").arg(i));
    m_measuredLength = i;
}

void Distancesetting::on_save_clicked()
{
    // Nothing measured or a zero length gives no factor.
    const double real = m_distance->text().toDouble();
    if (m_measuredLength != 0.0 && !m_distance->text().isEmpty() && real != 0.0)
        emit changevalue(real);
    close();
}

void Distancesetting::on_cancel_clicked()
{
    close();
}
