#pragma once

#include <QDialog>
#include <QString>
#include <QVector>
#include <functional>

class QEventLoop;
namespace Ui
{
class message;
}

// The timed notice. showMessage() shows a text for ms milliseconds and holds
// its caller in a local event loop (events keep flowing) until the notice
// times out or is closed (its button, a close from elsewhere, or Escape).
// A nested showMessage() on the same notice waits in a loop of its own; when
// it times out the outer text comes back for the rest of the outer wait.
// GUI thread only.
class message : public QDialog
{
    Q_OBJECT

public:
    // The duration every caller gives a success; such a notice shows no
    // warning sign.
    static constexpr int kSuccessMs = 1000;

    explicit message(QWidget *parent = nullptr);
    ~message() override;

    void showMessage(const QString &text, int ms);

    // Test seam: while set, showMessage() puts the text into the label, hands
    // text and ms to the hook and returns at once without showing anything.
    // The program never sets it (see NoticeRecorder in the tests).
    using ShowHook = std::function<void(const QString &text, int ms)>;
    static void setShowHook(ShowHook hook);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_pushButton_clicked();

private:
    static constexpr int kNoticePointSize = 16;
    static constexpr int kMinNoticePointSize = 10;

    void setNoticeText(const QString &text);

    struct Wait {
        QEventLoop *loop;
        QString text;
        int ms;
    };

    Ui::message *m_ui = nullptr;
    QVector<Wait> m_waits; // innermost last
    bool m_closingSelf = false;
};
