#include "message.h"
#include "ui_message.h"

#include "ShowAbove.h"
#include "TextFit.h"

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
    // The text takes its column's width whatever it holds; a long text must
    // not widen the column past the notice's edge.
    m_ui->message_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Notices quote names, paths and clinic texts as stored: never markup.
    m_ui->message_text->setTextFormat(Qt::PlainText);
    // The picture is scaled to its cell; at its own size (400 x 220) it would
    // take the text's room.
    m_ui->label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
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
    // The notice has a fixed size: shrink the font until the text fits its
    // column in width and height, then break long words.
    QLabel *label = m_ui->message_text;
    QFont font = label->font();
    font.setPointSize(kNoticePointSize);
    label->setFont(font);
    label->setText(text);
    if (!isVisible())
        return; // laid out only once shown; showMessage fits again then
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    // What of the label its parent really shows.
    const QRect shown = label->geometry().intersected(label->parentWidget()->rect());
    const QRect area = label->contentsRect().intersected(shown.translated(-label->pos()));
    const TextFit::Fit fit = TextFit::fit(text, font, area.size(), kMinNoticePointSize);
    font.setPointSize(fit.pointSize);
    label->setFont(font);
    label->setText(fit.text);
}

void message::showMessage(const QString &text, int ms)
{
    // Successes end after kSuccessMs; only warnings carry the warning sign.
    m_ui->label_2->setVisible(ms != kSuccessMs);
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
    m_waits.append({&loop, text, ms});
    // Raised as well: without a window manager a notice shown again keeps
    // its old place in the stack, below a window raised since.
    showAboveQuietly(this);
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
        m_ui->label_2->setVisible(m_waits.last().ms != kSuccessMs);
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
