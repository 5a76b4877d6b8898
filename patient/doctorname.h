#pragma once

#include <QWidget>

class QCloseEvent;

namespace Ui
{
class doctorname;
}

// One-line input for a doctor or nurse name or one clinic fact. The owner
// shows it, sets a mode and receives the confirmed text through the mode's
// signal; closing forgets the mode. GUI thread only.
class doctorname : public QWidget
{
    Q_OBJECT

public:
    explicit doctorname(QWidget *parent = nullptr);
    ~doctorname() override;

    void setNameMode(bool isDoctor);
    // 0 clinic name, 1 clinic number, 2 address; other values are ignored.
    void setClinicMode(int type);

    int inputMode() const { return m_inputMode; }

signals:
    void changeName(QString name, bool isdoctor);
    void changeClinic(QString name, int isname);
    void windowClose();

public slots:
    void on_sure_clicked();
    void on_cancel_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::doctorname *m_ui = nullptr;
    int m_inputMode = -1;
};
