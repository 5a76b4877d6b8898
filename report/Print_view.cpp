#include "Print_view.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

Print_view::Print_view(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(tr("报告"));
    resize(800, 600);
    auto *layout = new QVBoxLayout(this);
    m_header = new QLabel(this);
    m_header->setObjectName("patient_header");
    layout->addWidget(m_header);
    layout->addStretch(1);
}

Print_view::~Print_view() = default;

void Print_view::update_patient(QString id)
{
    m_patientId = id;
    m_header->setText(tr("患者编号") + ": " + id);
}

void Print_view::edit_template_newfunction()
{
    qDebug() << "Print_view: template pages rebuilt for" << m_patientId;
}
