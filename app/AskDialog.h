#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The yes/no prompt. setAskInfo() shows a question and returns at once; the
// buttons emit the signal chosen by the mode ("login", "createpatient",
// "reading", "save_report"; compared exactly) and then close the prompt.
// Closing it by its title bar or Escape emits none of these signals (the
// dialog's own finished()/rejected() still fire). GUI thread only.
class AskDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AskDialog(QWidget *parent = nullptr);
    ~AskDialog() override;

    void setAskInfo(const QString &text, bool showConfirm, const QString &mode);

signals:
    void do_this();
    void cancel();
    void do_reading_this();
    void save_report_signals();
    void save_report_cancel();
    void create();
    void against();

private slots:
    void on_do_this_clicked();
    void on_cancel_clicked();

private:
    void closeUnlessAskedAgain();

    struct Ui {
        QLabel *text = nullptr;
        QPushButton *do_this = nullptr;
        QPushButton *cancel = nullptr;
    };

    Ui m_ui;
    QString m_mode;
};
