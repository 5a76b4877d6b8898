#include "Login.h"

#include "DbActionBudget.h"
#include "AskDialog.h"
#include "FixedLayoutMirror.h"
#include "Forget.h"
#include "Localconfig.h"
#include "Model.h"
#include "Reading.h"
#include "Register.h"
#include "ScreenFit.h"
#include "message.h"
#include "SqlStatement.h"
#include "StartSign.h"
#include "StoreFailure.h"
#include "Startup.h"
#include "WindowOpening.h"
#include "ui_Login.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

Login::Login(QWidget *parent) : QWidget(parent)
{
    m_model = new Model;
    m_localconfig = new Localconfig;
    m_askDialog = new AskDialog;

    m_ui = new Ui_Login;
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Velquin"));
    m_ui->hint->hide();

    m_register = new Register;
    m_forget = new Forget;

    connect(m_register, &Register::windowClose, this, &QWidget::show);
    connect(m_forget, &Forget::windowClose, this, &QWidget::show);
    connect(m_ui->login, &QPushButton::clicked, this, &Login::doLogin);
    connect(m_ui->register_2, &QPushButton::clicked, this, [this] {
        WindowOpening::openOver(m_register, this);
        close();
    });
    connect(m_ui->forget, &QPushButton::clicked, this, [this] {
        WindowOpening::openOver(m_forget, this);
        close();
    });
    connect(m_askDialog, &AskDialog::do_this, this, &Login::doContinue);
    connect(m_askDialog, &AskDialog::cancel, this, &Login::doCancel);
    // A prompt dismissed by its title bar or Escape answers as its cancel
    // button; otherwise no window would be left to continue from.
    connect(m_askDialog, &QDialog::finished, this, [this] {
        if (!m_promptAnswered)
            doCancel();
    });

    // Editing a field ends the remembered login shown in it.
    connect(m_ui->phone, &QLineEdit::textEdited, this, [this] {
        if (!m_rememberedToken.isEmpty())
            forgetRememberedField();
    });
    connect(m_ui->password, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_rememberedToken.isEmpty())
            return;
        // Keep what the user typed after the placeholder; a deletion inside it
        // leaves the field empty.
        const QString placeholder = rememberedPlaceholder();
        QString typed;
        if (text.startsWith(placeholder))
            typed = text.mid(placeholder.size());
        else if (!placeholder.startsWith(text))
            typed = text;
        forgetRememberedField();
        m_ui->password->setText(typed);
    });

    m_ui->phone->setFocus();
    m_ui->phone->setEchoMode(QLineEdit::Normal);
    m_ui->password->setEchoMode(QLineEdit::Password);

    loadRememberedLogin();
    setAttribute(Qt::WA_TranslucentBackground);
    alignToTexts();
    FixedLayoutMirror::install(this, m_ui->widget_3);

    const QString logDir = QDir::current().absoluteFilePath(QStringLiteral("log"));
    if (!QDir(logDir).exists())
        QDir().mkpath(logDir);

    ensureDefaultAdmin();
}

bool Login::event(QEvent *event)
{
    // The main window takes a while to build: it waits until this window has
    // been painted once (or until it is needed, if that comes first).
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint)
        m_startSign.reset();
    if (event->type() == QEvent::Paint && !m_mainWindow && !m_mainWindowQueued) {
        m_mainWindowQueued = true;
        QTimer::singleShot(0, this, [this] { buildMainWindow(); });
    }
    return handled;
}

void Login::setVisible(bool visible)
{
    // Centred on its screen unless placed already; once moved it reopens
    // where it was, which a window manager would otherwise choose anew (or,
    // without one, leave in the corner).
    if (visible && !testAttribute(Qt::WA_Moved)) {
        if (const QScreen *where = screen())
            move(ScreenFit::centred(size(), where->availableGeometry()));
    }
    QWidget::setVisible(visible);
}

void Login::buildMainWindow()
{
    if (m_mainWindow)
        return;
    // Builds every window of the main window and starts opening the detector,
    // so the sensor is ready before anybody logs in. Its image work needs
    // the pool's threads made while memory is plentiful.
    Startup::keepPoolThreads();
    m_mainWindow = new Reading;
}

Reading *Login::mainWindow()
{
    buildMainWindow();
    return m_mainWindow;
}

Login::~Login()
{
    delete m_forget;
    delete m_register;
    delete m_ui;
    delete m_askDialog;
    delete m_mainWindow;
    delete m_localconfig;
    delete m_model;
}

Login *Login::openAtStart(QApplication &app)
{
    auto *config = new Localconfig;
    Startup::installStoredTranslation(app, *config);
    auto *login = new Login;
    login->show();
    return login;
}

QString Login::rememberedPlaceholder()
{
    return QStringLiteral("********");
}

void Login::loadRememberedLogin()
{
    const DbRead<QString> phone = m_localconfig->getRememberedPhone();
    const DbRead<QString> token = phone ? m_localconfig->getRememberedPassword() : phone;
    // An unread login is not "nobody remembered": the box as it looks then
    // is no choice to forget it.
    m_rememberedUnread = !phone;
    if (!token) {
        const StoreFailure::Reason reason = token.reason();
        QTimer::singleShot(0, this, [reason] {
            message notice;
            notice.showMessage(StoreFailure::notReadText(reason), 3000);
        });
    }
    const std::optional<QString> rememberedPhone = phone.ifRead();
    if (!rememberedPhone || rememberedPhone->isEmpty())
        return;
    m_ui->phone->setText(*rememberedPhone);
    m_ui->checkBox->setChecked(true);
    // An unread token was told above: the password is typed again.
    const QString rememberedToken = token.valueOr(QString());
    // A token made before the last password change is worthless: the user
    // types the password again and the box re-remembers it. One that cannot
    // be checked now is checked again at login.
    const DbRead<bool> valid = rememberedToken.isEmpty()
                                   ? DbRead<bool>(false)
                                   : m_model->checkRememberToken(*rememberedPhone, rememberedToken);
    if (valid.valueOr(true)) {
        m_rememberedPhone = *rememberedPhone;
        m_rememberedToken = rememberedToken;
        m_ui->password->setText(rememberedPlaceholder());
    }
}

void Login::forgetRememberedField()
{
    m_rememberedPhone.clear();
    m_rememberedToken.clear();
    m_ui->password->clear();
}

void Login::ensureDefaultAdmin()
{
    // Created from the settings file only; an existing "admin" is left as it is.
    // Making it hashes three secrets, seconds before the first window: while
    // no password is stored for it, a sign and the busy pointer say that the
    // program is at work. A read that fails here fails the making too.
    if (m_model->rememberToken(QStringLiteral("admin")).valueOr(QString()).isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_startSign = std::make_unique<StartSign>();
        m_startSign->showNow();
    }
    const DbResult made = m_model->ensureDefaultAdmin();
    if (m_startSign)
        QApplication::restoreOverrideCursor();
    if (made)
        return;
    qWarning() << "default account not created:" << StoreFailure::logName(made.reason());
    // Told once the window is there, so the notice has a window to stand over.
    QTimer::singleShot(0, this, [reason = made.reason()] {
        message notice;
        notice.showMessage(StoreFailure::databaseText(reason, MainDatabase::filePath()), 3000);
    });
}

void Login::alignToTexts()
{
    // Translations differ in length: keep the login button left of cancel and
    // the labels flush right against their fields.
    QPushButton *login = m_ui->login;
    QPushButton *cancel = m_ui->cancel;
    login->resize(login->sizeHint().width(), cancel->height());
    login->move(cancel->x() - (login->width() - 1) - 56, cancel->y());

    const auto alignLabel = [](QLabel *label, QLineEdit *field) {
        label->resize(label->sizeHint().width(), field->height());
        label->move(field->x() - (label->width() - 1) - 11, field->y());
    };
    alignLabel(m_ui->label, m_ui->phone);
    alignLabel(m_ui->label_2, m_ui->password);

    // "Register" keeps its right edge beside "forgot password" and grows to
    // the left when its text needs it.
    QPushButton *registration = m_ui->register_2;
    const int needed = registration->fontMetrics().horizontalAdvance(registration->text());
    if (needed > registration->width())
        registration->setGeometry(registration->geometry().adjusted(registration->width() - needed, 0, 0, 0));

    // A long translation wraps rather than running under the register
    // button; it starts just past the box, which the form overlaps by one.
    QLabel *remember = m_ui->label_3;
    remember->move(m_ui->checkBox->geometry().right() + 1, remember->y());
    const int width = qMin(remember->sizeHint().width(), m_ui->register_2->x() - remember->x());
    remember->resize(width, qMax(remember->heightForWidth(width), remember->sizeHint().height()));
}

DbRead<int> Login::checkTyped(const QString &phone, const QString &password)
{
    const bool remembered =
        !m_rememberedToken.isEmpty() && phone == m_rememberedPhone && password == rememberedPlaceholder();
    if (!remembered)
        return m_model->checkLogin(phone, password);

    const DbRead<bool> read = m_model->checkRememberToken(phone, m_rememberedToken);
    const std::optional<bool> matches = read.ifRead();
    // A database that cannot be read now says nothing of the remembered login.
    if (!matches)
        return DbRead<int>::failed(read.result);
    if (*matches)
        return DbRead<int>(Model::PasswordMatch);
    // The password changed since the login was remembered (or the account
    // went away): the placeholder is no password, so drop it.
    forgetRememberedField();
    const DbRead<QString> tokenRead = m_model->rememberToken(phone);
    const std::optional<QString> token = tokenRead.ifRead();
    if (!token)
        return DbRead<int>::failed(tokenRead.result);
    return DbRead<int>(token->isEmpty() ? Model::UnknownPhone : Model::WrongPassword);
}

void Login::storeRemembered(const QString &phone)
{
    if (phone.isEmpty() && m_rememberedUnread)
        return;
    // The login goes on either way; a choice that was not kept is told.
    const DbRead<QString> token =
        phone.isEmpty() ? DbRead<QString>(QString()) : m_model->rememberToken(phone);
    const std::optional<QString> tokenText = token.ifRead();
    const DbResult stored =
        tokenText ? m_localconfig->updateRememberedPassword(phone, *tokenText) : token.result;
    if (!stored) {
        message notice;
        notice.showMessage(StoreFailure::notSavedText(stored.reason()), 3000);
    }
}

void Login::doLogin()
{
    const DbActionBudget budget;
    const QString phone = m_ui->phone->text();
    const QString password = m_ui->password->text();
    if (phone.isEmpty() || password.isEmpty())
        return;
    const bool remember = m_ui->checkBox->isChecked();

    // The check hashes the password and a match builds the patient manager:
    // seconds on a busy machine, so the pointer shows the program at work.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DbRead<int> read = checkTyped(phone, password);
    QApplication::restoreOverrideCursor();
    const std::optional<int> checked = read.ifRead();
    if (!checked) {
        // A lock or a fault is no unknown user: registering would not help.
        // The window stays for the next try once the cause is gone.
        message notice;
        notice.showMessage(StoreFailure::databaseText(read.reason(), MainDatabase::filePath()), 3000);
        return;
    }
    switch (*checked) {
    case Model::PasswordMatch:
        storeRemembered(remember ? phone : QString());
        m_ui->password->clear();
        m_rememberedPhone.clear();
        m_rememberedToken.clear();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        mainWindow()->setEnabled(false);
        mainWindow()->showMaximized();
        mainWindow()->init_doctor(phone);
        QApplication::restoreOverrideCursor();
        break;
    case Model::WrongPassword:
        m_promptAnswered = false;
        m_askDialog->setAskInfo(tr("密码错误！"), false, QStringLiteral("login"));
        break;
    default:
        m_promptAnswered = false;
        m_askDialog->setAskInfo(tr("用户名不存在，请注册！"), true, QStringLiteral("login"));
        break;
    }
    close();
}

void Login::doContinue()
{
    m_promptAnswered = true;
    auto *window = new Register;
    m_promptRegisters.emplace_back(window);
    connect(window, &Register::windowClose, this, &QWidget::show);
    close();
    window->show();
}

void Login::doCancel()
{
    m_promptAnswered = true;
    show();
}

void Login::on_close_clicked()
{
    // The main window's close runs the one shutdown, which ends the program.
    mainWindow()->close();
    close();
}

void Login::on_cancel_clicked()
{
    mainWindow()->close();
    close();
}

void Login::keyPressEvent(QKeyEvent *event)
{
    // Line edits pass Return on, so it arrives here from the fields too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        doLogin();
    else
        QWidget::keyPressEvent(event);
}

void Login::mousePressEvent(QMouseEvent *event)
{
    m_dragStart = event->globalPos();
}

void Login::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
}

void Login::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    move(pos() + (event->globalPos() - m_dragStart));
    m_dragStart = event->globalPos();
}
