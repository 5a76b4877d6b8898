#include "message.h"
#include "ui_message.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLayout>
#include <QKeyEvent>
#include <QTimer>

namespace
{

message::ShowHook &showHook()
{
    static message::ShowHook hook;
    return hook;
}

} // namespace

message::message(QWidget *parent) : QDialog(parent), m_ui(new Ui::message)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("提示"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Wrapped labels report a narrow size hint; keep the text in its whole column.
    m_ui->message_text->setMinimumWidth(kNoticeTextWidth);
}

message::~message()
{
    delete m_ui;
}

void message::setShowHook(ShowHook hook)
{
    showHook() = std::move(hook);
}

void message::setNoticeText(const QString &text)
{
    // The notice has a fixed size; a long translation would wrap past its
    // bottom edge, so shrink the font until the whole text fits.
    QLabel *label = m_ui->message_text;
    label->setText(text);
    if (!isVisible())
        return; // laid out only once shown; showMessage fits again then
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = label->font();
    for (int size = kNoticePointSize; size >= kMinNoticePointSize; --size) {
        font.setPointSize(size);
        label->setFont(font);
        // The label's room depends on its font through the layout.
        if (layout()) {
            layout()->invalidate();
            layout()->activate();
        }
        const QRect area = label->contentsRect();
        if (area.isEmpty() || QFontMetrics(font).boundingRect(area, flags, text).height() <= area.height())
            break;
    }
}

void message::showMessage(const QString &text, int ms)
{
    setNoticeText(text);
    if (showHook()) {
        showHook()(text, ms);
        return;
    }

    QEventLoop loop;
    // The timer belongs to this wait only: a notice closed early cannot end a
    // later wait with a stale timeout.
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_waits.append({&loop, text});
    show();
    setNoticeText(text);
    timer.start(ms);
    loop.exec();
    timer.stop();
    m_waits.removeLast();

    if (m_waits.isEmpty()) {
        if (isVisible()) {
            m_closingSelf = true;
            close();
            m_closingSelf = false;
        }
    } else if (isVisible()) {
        // An outer wait goes on: show its text again for the rest of it.
        setNoticeText(m_waits.last().text);
    }
}

void message::closeEvent(QCloseEvent *event)
{
    if (!m_closingSelf) {
        // Closed by the user or from elsewhere: every caller continues.
        for (const Wait &wait : qAsConst(m_waits))
            wait.loop->quit();
    }
    QDialog::closeEvent(event);
}

void message::keyPressEvent(QKeyEvent *event)
{
    // Escape would only hide the dialog; make it a close so the caller
    // continues at once.
    if (event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void message::on_pushButton_clicked()
{
    close();
}
