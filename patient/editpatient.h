#pragma once

#include "MainDatabase.h"

#include <QJsonObject>
#include <QString>
#include <QWidget>

class QCloseEvent;
class Model;
class doctorname;
class message;

namespace Ui
{
class editpatient;
}

// Edit window of one patient's details and star. GUI thread only.
class editpatient : public QWidget
{
    Q_OBJECT

public:
    explicit editpatient(QWidget *parent = nullptr);
    ~editpatient() override;

    // Shows patient `id`; `extra` stands in for an empty doctor or nurse.
    void setPatient(const QString &id, const QString &extra);
    void loadPatient(const QString &id);
    void showPatientInfo(const QJsonObject &info);
    // 0 toggles the star, 1 saves the editors. True when nothing was written
    // because the stored record had changed since it was loaded (the window
    // shows the stored one now).
    bool alterPatient(int mode);

signals:
    void sPageEnable(bool);
    void selectPatientName(QString);

private slots:
    void on_save_clicked();
    void on_doctor_clicked();
    void on_nurse_clicked();

public slots:
    void setDoctorName(QString name, bool isdoctor);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showSaved();

    message *m_message = nullptr;
    Model *m_model = nullptr;
    doctorname *m_nameDialog = nullptr;
    QString m_patientId;
    QString m_patientExtra;
    bool m_star = false;
    Ui::editpatient *m_ui = nullptr;

    // False when the last load found no stored patient: nothing may be
    // written for it then.
    bool m_loaded = false;
    // Birthday text as loaded, so a stored value the editor cannot show
    // survives a save that did not touch the date.
    QString m_loadedBirthday;
    // The stored record the window was filled from; a save writes only over it.
    PatientFields m_loadedFields;
    bool m_birthdayEdited = false;
    bool m_showing = false;
    bool m_saving = false; // a save and its notices run; repeats are ignored
};
