#pragma once

#include <QWidget>

class Model;
class Ui_Register;

// Account creation: phone (the user name), password typed twice and the two
// security answers. Closing only hides the window and empties the form, so
// each showing starts clean; every close emits windowClose(). GUI thread only.
class Register : public QWidget
{
    Q_OBJECT

public:
    explicit Register(QWidget *parent = nullptr);
    ~Register() override;

    void register_clicked();
    void cancel_clicked();

    // How long the success text stays before the window closes (2000 ms).
    // Tests shorten it; the program never changes it.
    static void setSuccessPauseMs(int ms);

signals:
    void windowClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void clearForm();

    Model *model = nullptr;
    Ui_Register *ui = nullptr;
};
