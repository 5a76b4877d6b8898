#pragma once

#include <QString>
#include <QWidget>

class Model;
class QLabel;
class QPushButton;
class message;

// Clinic information of the logged-in doctor (name, number, address).
// GUI thread only.
class Doctor : public QWidget
{
    Q_OBJECT

public:
    explicit Doctor(QWidget *parent = nullptr);
    ~Doctor() override;

    void loadClinicInfo(const QString &phone);

signals:
    void alterDoctor();

public slots:
    void setClinicInfo(QString info, int isname);

private slots:
    void on_save_clicked();

private:
    message *m_message = nullptr;
    int m_userId = 0;
    QString m_token;
    QString m_userPhone;
    Model *m_model = nullptr;
    QString m_doctorPhone;
    QPushButton *m_clinicName = nullptr;
    QPushButton *m_clinicCode = nullptr;
    QLabel *m_address = nullptr;
    QLabel *m_saveTime = nullptr;
};
