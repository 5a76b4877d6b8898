#pragma once

#include <QWidget>

class Model;
class Ui_Forget;

// Password recovery by the two security answers. A match gives the account a
// fresh password, which is shown once in the result label; the old password
// stops working. Closing only hides the window and empties the answers;
// every close emits windowClose(). GUI thread only.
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
    void showResult(const QString &style, const QString &text);

    Model *model = nullptr;
    Ui_Forget *ui = nullptr;
};
