#include "Forget.h"

#include "Localconfig.h"
#include "Model.h"
#include "TextFit.h"
#include "ui_Forget.h"

#include <QCloseEvent>
#include <QDateTime>

namespace
{

constexpr int kMinQuestionPointSize = 8;
const QString kRefusedStyle = QStringLiteral("color: rgb(255, 0, 0);");
// Readable on the window's near-black background.
const QString kPasswordStyle = QStringLiteral("color: rgb(120, 220, 140);");

// Translations can be longer than the question's fixed box.
void fitQuestion(QLabel *label)
{
    const TextFit::Fit fit =
        TextFit::fit(label->text(), label->font(), label->contentsRect().size(), kMinQuestionPointSize);
    QFont font = label->font();
    font.setPointSize(fit.pointSize);
    label->setFont(font);
    label->setText(fit.text);
}

} // namespace

Forget::Forget(QWidget *parent)
    : QWidget(parent), model(new Model), localconfig(new Localconfig), ui(new Ui_Forget)
{
    ui->setupUi(this);
    setWindowTitle(tr("找回密码"));
    connect(ui->cancel, &QPushButton::clicked, this, &Forget::cancel_clicked);
    connect(ui->do_2, &QPushButton::clicked, this, &Forget::checkAnswers);
    for (QLabel *question : {ui->label_phone, ui->label_4, ui->label_3})
        fitQuestion(question);
    ui->passwords->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ui->passwords->hide();
    ui->phone->setFocus();
}

Forget::~Forget()
{
    delete ui;
    delete localconfig;
    delete model;
}

void Forget::checkAnswers()
{
    const QString phone = ui->phone->text();
    const QString answer1 = ui->answer1->text();
    const QString answer2 = ui->answer2->text();
    if (phone.isEmpty() || answer1.isEmpty() || answer2.isEmpty()) {
        showResult(kRefusedStyle, tr("请完整填写答案！"));
        return;
    }
    // The second answer is part of the phone number: without a limit the
    // answers could simply be tried out. Unknown phones count like known ones.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const RecoveryLock::State state = localconfig->recoveryState(phone);
    if (RecoveryLock::isLocked(state, now)) {
        showResult(kRefusedStyle, tr("尝试次数过多，请15分钟后再试！"));
        return;
    }
    // A match resets the password; the fresh one is shown here and nowhere else.
    const QString password = model->findPassword(phone, answer1, answer2);
    if (password.isNull()) {
        const RecoveryLock::State next = RecoveryLock::afterFailure(state, now);
        localconfig->setRecoveryState(phone, next);
        showResult(kRefusedStyle, RecoveryLock::isLocked(next, now) ? tr("尝试次数过多，请15分钟后再试！")
                                                                    : tr("回答错误！"));
        return;
    }
    localconfig->clearRecoveryState(phone);
    showResult(kPasswordStyle, tr("您的密码是: ") + password, true);
}

void Forget::cancel_clicked()
{
    ui->passwords->hide();
    close();
}

void Forget::closeEvent(QCloseEvent *event)
{
    emit windowClose();
    ui->phone->clear();
    ui->answer1->clear();
    ui->answer2->clear();
    // The label holds a live password: do not leave it behind in the hidden form.
    ui->passwords->clear();
    ui->passwords->hide();
    QWidget::closeEvent(event);
}

void Forget::showResult(const QString &style, const QString &text, bool password)
{
    // The password is copied by eye or by selection: a fixed-pitch font keeps
    // its characters apart.
    QFont font;
    if (password) {
        font.setFamilies(
            {QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
        font.setPointSize(12);
    }
    ui->passwords->setFont(font);
    ui->passwords->setStyleSheet(style);
    ui->passwords->setText(text);
    ui->passwords->show();
}
