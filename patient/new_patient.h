#pragma once

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QString>

class AskDialog;
class Model;
class QCloseEvent;
class QHideEvent;
class QShowEvent;
class QKeyEvent;
class message;

namespace Ui
{
class new_patient;
}

// Registers a patient and opens the first record for the logged-in doctor,
// then hands the new patient to the main window. GUI thread only.
class new_patient : public QDialog
{
    Q_OBJECT

public:
    explicit new_patient(QWidget *parent = nullptr);
    ~new_patient() override;

    void setDoctorPhone(const QString &phone);
    void setPhone(const QString &phone);

signals:
    void sPageEnable(bool);
    // new id (not padded), name, empty phone, today's date, birthday
    void selectPatientID(QString, QString, QString, QString, QString);
    void addPatient(QString);

public slots:
    void docreate();
    void donotcreate();

private slots:
    void on_commit_clicked(bool checked);
    void on_cancel_clicked(bool checked);
    void on_name_returnPressed();
    void on_phone_returnPressed();
    void on_allergic_returnPressed();
    void on_star_stateChanged(int state);
    void on_birthday_dateChanged(QDate date);

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void commitInput();
    // False when the patient could not be stored (the user was told why).
    bool createPatient(const QString &name, const QString &phone, const QString &allergic,
                       const QString &birthday, unsigned star, unsigned gender, const QString &doctor,
                       const QString &nurse);
    void clearInput();
    // Empty texts, no gender, no birth date, no star: nothing of the patient
    // entered before.
    void startBlank();
    bool birthdayChosen() const;
    bool createFromFields();
    void createOnce();

    Ui::new_patient *m_ui = nullptr;
    int m_userId = 0;
    QString m_token;
    QString m_userPhone;
    QString m_doctorPhone;
    message *m_message = nullptr;
    Model *m_model = nullptr;
    AskDialog *m_askDialog = nullptr;
    // Guards against sending the closing twice when close() is followed by
    // the hide it causes.
    bool m_closingReported = false;
    bool m_creating = false; // a create is under way (its notices may be showing)
};
