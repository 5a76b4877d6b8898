#pragma once

#include "ClinicWebRequest.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class Model;
class QNetworkReply;
class doctorname;
class message;

namespace Ui
{
class Doctor;
}

// Clinic information of one doctor: clinic name, number and address, kept in
// the main database and, when a web user is set, read from and sent to the
// clinic web service. GUI thread only.
class Doctor : public QWidget
{
    Q_OBJECT

public:
    explicit Doctor(QWidget *parent = nullptr);
    ~Doctor() override;

    // Fills the window for `phone`, the key of every later local save.
    void loadClinicInfo(const QString &phone);

    // Web client: takes the service's user and asks for the doctor's details.
    void setUserInfo(const ClinicWebRequest::UserInfo &info);
    void getDoctorInfoByHttp();
    void loadPictureByHttp(const QString &url);
    // Sends the details with the picture file at `path`; nothing when the
    // file cannot be read.
    void alterDoctorInfoByHttp(const QString &path);

signals:
    void alterDoctor();

public slots:
    void setClinicInfo(QString info, int isname);
    void getDoctorInfoByHttpFinish(QNetworkReply *reply);
    void loadPictureByHttpFinish(QNetworkReply *reply);
    void createResultByHttpFinish(QNetworkReply *reply);

private slots:
    void on_save_clicked();
    void on_clinic_name_clicked();
    void on_clinic_code_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void askClinicFact(int type);
    // Right-aligns the address for a right-to-left language.
    void alignToLanguage();

    message *m_message = nullptr;
    int m_userId = 0;
    QString m_token;
    QString m_userPhone;
    doctorname *m_nameDialog = nullptr;
    Model *m_model = nullptr;
    QString m_doctorPhone;
    Ui::Doctor *m_ui = nullptr;

    bool m_saving = false; // a save and its wait run; further saves are ignored
    bool m_inputConnected = false;
    bool m_languageRead = false; // the address alignment follows a read language
    QPixmap m_avatar;            // fetched, not shown
};
