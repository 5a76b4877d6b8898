#include "Forget.h"

#include "Model.h"
#include "ui_Forget.h"

#include <QCloseEvent>

Forget::Forget(QWidget *parent) : QWidget(parent), model(new Model), ui(new Ui_Forget)
{
    ui->setupUi(this);
    setWindowTitle(tr("找回密码"));
    connect(ui->cancel, &QPushButton::clicked, this, &Forget::cancel_clicked);
    connect(ui->do_2, &QPushButton::clicked, this, &Forget::checkAnswers);
    ui->passwords->hide();
    ui->answer1->setFocus();
}

Forget::~Forget()
{
    delete ui;
    delete model;
}

void Forget::checkAnswers()
{
    const QString answer1 = ui->answer1->text();
    const QString answer2 = ui->answer2->text();
    if (answer1.isEmpty() || answer2.isEmpty()) {
        showResult(QStringLiteral("color: rgb(255, 0, 0);"), tr("请完整填写答案！"));
        return;
    }
    // A match resets the password; the fresh one is shown here and nowhere else.
    const QString password = model->findPassword(answer1, answer2);
    if (password.isNull())
        showResult(QStringLiteral("color: rgb(255, 0, 0);"), tr("回答错误！"));
    else
        showResult(QStringLiteral("color: rgb(0, 0, 255);"), tr("您的密码是: ") + password);
}

void Forget::cancel_clicked()
{
    ui->passwords->hide();
    close();
}

void Forget::closeEvent(QCloseEvent *event)
{
    emit windowClose();
    ui->answer1->clear();
    ui->answer2->clear();
    // The label holds a live password: do not leave it behind in the hidden form.
    ui->passwords->clear();
    ui->passwords->hide();
    QWidget::closeEvent(event);
}

void Forget::showResult(const QString &style, const QString &text)
{
    ui->passwords->setStyleSheet(style);
    ui->passwords->setText(text);
    ui->passwords->show();
}
