#pragma once

#include <QString>
#include <QWidget>

class QCloseEvent;

// Edit window of one patient's details. GUI thread only.
class editpatient : public QWidget
{
    Q_OBJECT

public:
    explicit editpatient(QWidget *parent = nullptr);
    ~editpatient() override;

    void setPatient(const QString &id, const QString &extra);

signals:
    void sPageEnable(bool);
    void selectPatientName(QString);

public slots:
    void setDoctorName(QString name, bool isdoctor);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_patientId;
    QString m_patientExtra;
    bool m_star = false;
};
