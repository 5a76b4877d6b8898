/*
 * Checks the registration form in a fixed order: both passwords equal, then every field filled,
 * then the phone not yet an account. Only after all three does it insert the doctor. Each failed
 * check shows one message and returns with the form kept. Success empties the form, shows the
 * success text for the pause, then closes. Closing by any route hides every message and empties
 * the form.
 */
#include "Register.h"

#include "Model.h"
#include "WindowOpening.h"
#include "ui_Register.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>

namespace
{
// Shared by every Register instance, so the setter changes the pause for all of them.
int successPauseMs = 2000;
}

Register::Register(QWidget *parent) : QWidget(parent), model(new Model), ui(new Ui_Register)
{
    ui->setupUi(this);
    setWindowTitle(tr("注册"));
    WindowOpening::closeOnEscape(this);
    ui->hint->hide();
    ui->register_ok->hide();
    ui->tip->hide();
    connect(ui->register_2, &QPushButton::clicked, this, &Register::register_clicked);
    connect(ui->cancel, &QPushButton::clicked, this, &Register::cancel_clicked);
}

Register::~Register()
{
    delete ui;
    delete model;
}

void Register::setSuccessPauseMs(int ms)
{
    successPauseMs = ms;
}

void Register::register_clicked()
{
    const QString phone = ui->phone->text();
    const QString password = ui->password->text();
    const QString password2 = ui->password2->text();
    const QString answer1 = ui->answer1->text();
    const QString answer2 = ui->answer2->text();

    if (password != password2) {
        ui->hint->show();
        return;
    }
    ui->hint->hide();

    // Blanks count as content: what is typed is what is stored.
    if (phone.isEmpty() || password.isEmpty() || password2.isEmpty() || answer1.isEmpty() ||
        answer2.isEmpty()) {
        ui->tip->setText(tr("请完善注册信息！"));
        ui->tip->show();
        return;
    }

    ui->tip->hide();
    // The typed password does not matter here: checkLogin serves as an existence test, and a
    // failed read shows the same text as a failed insert.
    const DbRead<int> read = model->checkLogin(phone, password);
    const std::optional<int> checked = read.ifRead();
    if (!checked) {
        ui->tip->setText(tr("数据库更新失败，请稍后重试！"));
        ui->tip->show();
        return;
    }
    if (*checked != Model::UnknownPhone) {
        ui->tip->setText(tr("用户名已存在！"));
        ui->tip->show();
        return;
    }

    ui->tip->hide();
    if (!model->insertDoctor(phone, password, answer1, answer2)) {
        ui->tip->setText(tr("数据库更新失败，请稍后重试！"));
        ui->tip->show();
        return;
    }

    clearForm();
    ui->register_ok->show();
    // The user reads the success text while every window keeps working.
    QEventLoop pause;
    QTimer::singleShot(successPauseMs, &pause, &QEventLoop::quit);
    pause.exec();
    ui->register_ok->hide();
    // close() then runs closeEvent, which emits windowClose as well, hides the messages and
    // empties the form.
    emit windowClose();
    close();
}

void Register::cancel_clicked()
{
    ui->hint->hide();
    ui->register_ok->hide();
    ui->tip->hide();
    clearForm();
    close();
}

void Register::closeEvent(QCloseEvent *event)
{
    emit windowClose();
    ui->hint->hide();
    ui->register_ok->hide();
    ui->tip->hide();
    clearForm();
    QWidget::closeEvent(event);
}

void Register::clearForm()
{
    ui->password->clear();
    ui->password2->clear();
    ui->phone->clear();
    ui->answer1->clear();
    ui->answer2->clear();
}
