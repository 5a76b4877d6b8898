#pragma once

#include <QRect>
#include <QWidget>

class Localconfig;
class Model;
class Ui_Forget;

// Password recovery by phone number and the two security answers. A match
// gives that account a fresh password, which is shown once, whole and
// selectable, in its own field; the old password stops working. From then
// on the answers are read-only and OK closes the window, so the password
// shown stays the one in force until the next showing. Five wrong attempts lock the phone
// out for a while (kept in the configuration database). Closing only hides the window and empties the
// answers; every close emits windowClose(). It opens centred on its screen, where
// the login window was, until the user moves it. GUI thread only.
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
    void showEvent(QShowEvent *event) override;

private:
    void showResult(const QString &style, const QString &text);
    void showPassword(const QString &password);

    Model *model = nullptr;
    Localconfig *localconfig = nullptr;
    Ui_Forget *ui = nullptr;
    // The result label's place in the form, as if left to right.
    QRect m_resultBox;
    bool m_recovered = false;
};
