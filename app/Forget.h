#pragma once

#include <QWidget>

class Localconfig;
class Model;
class Ui_Forget;

// Password recovery by phone number and the two security answers. A match
// gives that account a fresh password, which is shown once in the result
// label; the old password stops working. Five wrong attempts lock the phone
// out for a while (kept in the configuration database). Closing only hides the window and empties the
// answers; every close emits windowClose(). GUI thread only.
class Forget : public QWidget
{
    Q_OBJECT

public:
    explicit Forget(QWidget *parent = nullptr);
    ~Forget() override;

    void checkAnswers();
    void cancel_clicked();

signals:
    void windowClose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showResult(const QString &style, const QString &text, bool password = false);

    Model *model = nullptr;
    Localconfig *localconfig = nullptr;
    Ui_Forget *ui = nullptr;
};
