#include "Forget.h"

#include "DbActionBudget.h"
#include "FixedLayoutMirror.h"
#include "Localconfig.h"
#include "Model.h"
#include "PasswordHash.h"
#include "ScreenFit.h"
#include "StoreFailure.h"
#include "TextFit.h"
#include "WindowOpening.h"
#include "ui_Forget.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QScreen>

namespace
{

constexpr int kMinQuestionPointSize = 8;
constexpr int kPasswordPointSize = 12;
constexpr int kResultPointSize = 11;
const QString kRefusedStyle = QStringLiteral("color: rgb(255, 0, 0);");
// Readable on the window's near-black background.
const QString kPasswordStyle = QStringLiteral("color: rgb(120, 220, 140);");

// Translations can be longer than a label's fixed box: they wrap, and shrink
// when wrapping is not enough.
void fitText(QLabel *label, const QString &text, int pointSize)
{
    QFont font = label->font();
    font.setPointSize(pointSize);
    const TextFit::Fit fit = TextFit::fit(text, font, label->contentsRect().size(), kMinQuestionPointSize);
    font.setPointSize(fit.pointSize);
    label->setFont(font);
    label->setText(fit.text);
}

// The password is copied by eye or by selection: a fixed-pitch font keeps
// its characters apart. It shrinks only when even the longest password in
// its widest letters would not fit the field whole.
QFont passwordFont(const QLineEdit *field)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    const QMargins margins = field->textMargins();
    // QLineEdit's own inner margin and cursor room on each side.
    const int room = field->contentsRect().width() - margins.left() - margins.right() - 2 * 4;
    for (int size = kPasswordPointSize; size > kMinQuestionPointSize; --size) {
        font.setPointSize(size);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (char c = '!'; c <= '~'; ++c)
            widest = qMax(widest, metrics.horizontalAdvance(QLatin1Char(c)));
        if (widest * PasswordHash::kLongestRandom <= room)
            break;
    }
    return font;
}

} // namespace

Forget::Forget(QWidget *parent)
    : QWidget(parent), model(new Model), localconfig(new Localconfig), ui(new Ui_Forget)
{
    ui->setupUi(this);
    setWindowTitle(tr("找回密码"));
    WindowOpening::closeOnEscape(this);
    connect(ui->cancel, &QPushButton::clicked, this, &Forget::cancel_clicked);
    connect(ui->do_2, &QPushButton::clicked, this, &Forget::checkAnswers);
    for (QLabel *question : {ui->label_phone, ui->label_4, ui->label_3})
        fitText(question, question->text(), question->font().pointSize());
    m_resultBox = ui->passwords->geometry();
    ui->passwords->setWordWrap(true);
    ui->passwords->hide();
    ui->newPassword->setFont(passwordFont(ui->newPassword));
    ui->newPassword->hide();
    ui->phone->setFocus();
    FixedLayoutMirror::install(this);
}

Forget::~Forget()
{
    delete ui;
    delete localconfig;
    delete model;
}

void Forget::checkAnswers()
{
    const DbActionBudget budget;
    // The password shown is the one in force: a second recovery would
    // replace it, so once it is shown the button only closes the window.
    if (m_recovered) {
        close();
        return;
    }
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
    const DbRead<RecoveryLock::State> read = localconfig->recoveryState(phone);
    const std::optional<RecoveryLock::State> lock = read.ifRead();
    if (!lock) {
        // The lock-out cannot be checked, so no answer is tried.
        showResult(kRefusedStyle, StoreFailure::databaseCause(read.reason()));
        return;
    }
    const RecoveryLock::State &state = *lock;
    if (RecoveryLock::isLocked(state, now)) {
        showResult(kRefusedStyle, tr("尝试次数过多，请15分钟后再试！"));
        return;
    }
    // A match resets the password; the fresh one is shown here and nowhere else.
    const DbRead<QString> reset = model->findPassword(phone, answer1, answer2);
    const std::optional<QString> fresh = reset.ifRead();
    if (!fresh) {
        // Not the answers' fault: nothing counts toward the lock-out.
        showResult(kRefusedStyle, StoreFailure::databaseCause(reset.reason()));
        return;
    }
    const QString &password = *fresh;
    if (password.isNull()) {
        const RecoveryLock::State next = RecoveryLock::afterFailure(state, now);
        const DbResult counted = localconfig->setRecoveryState(phone, next);
        if (!counted) {
            // An uncounted try must not look like one that counted.
            showResult(kRefusedStyle, StoreFailure::databaseCause(counted.reason()));
            return;
        }
        showResult(kRefusedStyle, RecoveryLock::isLocked(next, now) ? tr("尝试次数过多，请15分钟后再试！")
                                                                    : tr("回答错误！"));
        return;
    }
    // The new password is already stored: it is shown whatever happens to
    // the count of wrong answers, which a failed clear only leaves as it was.
    if (!localconfig->clearRecoveryState(phone))
        qWarning() << "recovery: the count of wrong answers was not cleared";
    showPassword(password);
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
    // The field holds a live password: do not leave it behind in the hidden form.
    ui->passwords->clear();
    ui->passwords->hide();
    ui->newPassword->clear();
    ui->newPassword->hide();
    for (QLineEdit *field : {ui->phone, ui->answer1, ui->answer2})
        field->setReadOnly(false);
    m_recovered = false;
    QWidget::closeEvent(event);
}

void Forget::showEvent(QShowEvent *event)
{
    // It replaces the centred login window: a window manager would otherwise
    // put it in the screen's corner, and without one it stays there.
    if (!testAttribute(Qt::WA_Moved)) {
        if (const QScreen *where = screen())
            move(ScreenFit::centred(frameGeometry().size(), where->availableGeometry()));
    }
    QWidget::showEvent(event);
}

void Forget::showResult(const QString &style, const QString &text)
{
    ui->newPassword->hide();
    ui->passwords->setGeometry(FixedLayoutMirror::visualRect(this, m_resultBox));
    ui->passwords->setAlignment(Qt::AlignCenter);
    ui->passwords->setStyleSheet(style);
    fitText(ui->passwords, text, kResultPointSize);
    ui->passwords->show();
}

void Forget::showPassword(const QString &password)
{
    m_recovered = true;
    for (QLineEdit *field : {ui->phone, ui->answer1, ui->answer2})
        field->setReadOnly(true);
    // The sentence takes the questions' column, the password the answers'.
    // Two lines of the questions' size fit beside the field.
    QRect sentence = m_resultBox.adjusted(0, -4, 0, 4);
    sentence.setWidth(ui->label_3->width());
    ui->passwords->setGeometry(FixedLayoutMirror::visualRect(this, sentence));
    ui->passwords->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->passwords->setStyleSheet(kPasswordStyle);
    fitText(ui->passwords, tr("您的新密码是："), kResultPointSize);
    ui->passwords->show();
    ui->newPassword->setText(password);
    ui->newPassword->setCursorPosition(0);
    ui->newPassword->show();
    ui->newPassword->setFocus();
    ui->newPassword->selectAll();
}
