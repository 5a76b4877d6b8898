#include "editpatient.h"

#include <QCloseEvent>

editpatient::editpatient(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(tr("编辑患者"));
}

editpatient::~editpatient() = default;

void editpatient::setPatient(const QString &id, const QString &extra)
{
    m_patientId = id;
    m_patientExtra = extra;
}

void editpatient::setDoctorName(QString, bool) {}

void editpatient::closeEvent(QCloseEvent *event)
{
    emit sPageEnable(true);
    event->accept();
}
