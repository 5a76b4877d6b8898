#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include "DbResult.h"

#include <memory>
#include <vector>

class AskDialog;
class QApplication;
class Forget;
class Localconfig;
class Model;
class Reading;
class Register;
class StartSign;
class Ui_Login;

// The first window: a doctor logs in with phone and password. Building it
// builds the registration and recovery windows and the default account; once
// it is shown, the hidden main window (which opens the detector) follows. One instance for the run;
// it hides after every login check and shows again when the prompt is
// cancelled or a window it opened reports its closing.
//
// A remembered login stores a token derived from the account's password
// hash, never the password: the password field then holds a masked
// placeholder, and logging in with that field untouched checks the token.
// Any password change ends the remembered login.
//
// GUI thread only.
class Login : public QWidget
{
    Q_OBJECT

public:
    explicit Login(QWidget *parent = nullptr);
    ~Login() override;

    // Placed before its native window is made: moved once shown, it stood
    // at 0,0 for Qt under a window manager while the screen showed it
    // centred.
    void setVisible(bool visible) override;

    // The stored language's translation, then the login window, shown; both
    // live until the process ends.
    static Login *openAtStart(QApplication &app);

    // What the untouched password field holds when a login is remembered.
    static QString rememberedPlaceholder();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private slots:
    void doContinue();
    void doCancel();
    void on_close_clicked();
    void on_cancel_clicked();

private:
    void doLogin();
    // LoginResult of the typed phone and password, through the remembered
    // token while the placeholder is untouched.
    DbRead<int> checkTyped(const QString &phone, const QString &password);
    // Remembers the login of phone, or none for an empty one (unless the
    // remembered one could not be read: then it stays).
    void storeRemembered(const QString &phone);
    void loadRememberedLogin();
    void forgetRememberedField();
    void ensureDefaultAdmin();
    // The main window, built on first use or by the first pass of the event
    // loop, whichever comes first.
    void buildMainWindow();
    Reading *mainWindow();
    void alignToTexts();

    Model *m_model = nullptr;
    Localconfig *m_localconfig = nullptr;
    Reading *m_mainWindow = nullptr;
    bool m_mainWindowQueued = false;
    // Shown while the first start makes the default account; gone at the
    // first paint.
    std::unique_ptr<StartSign> m_startSign;
    AskDialog *m_askDialog = nullptr;
    QPoint m_dragStart;
    Ui_Login *m_ui = nullptr;

    Register *m_register = nullptr;
    Forget *m_forget = nullptr;
    // Registration windows opened from the "no such user" prompt.
    std::vector<std::unique_ptr<Register>> m_promptRegisters;

    // Remembered login while the password field shows the placeholder;
    // empty once the user edits either field.
    QString m_rememberedPhone;
    QString m_rememberedToken;
    // The remembered login could not be read when this window opened.
    bool m_rememberedUnread = false;
    // Set when a prompt button answered, so a prompt dismissed by its title
    // bar or Escape can act as its cancel button.
    bool m_promptAnswered = true;
};
