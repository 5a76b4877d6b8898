#include "AskDialog.h"

#include "FixedLayoutMirror.h"
#include "ScriptFont.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace
{

const char *const kButtonStyle = "background-color:rgb(54,34,63);\ncolor:white;\nborder-radius:5px;";

} // namespace

AskDialog::AskDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AskDialog"));
    // Fixed, as its controls sit at fixed places; a window manager then draws
    // no resize handle (a light bar) under the dark dialog.
    setFixedSize(400, 200);
    setStyleSheet(QStringLiteral("background-color:  rgb(26,26,26);"));

    m_ui.text = new QLabel(this);
    m_ui.text->setObjectName(QStringLiteral("text"));
    m_ui.text->setGeometry(10, 50, 371, 51);
    m_ui.text->setStyleSheet(
        QStringLiteral("font: 75 12pt \"%1\";\ncolor:white;")
            .arg(ScriptFont::family(QStringLiteral("Microsoft JhengHei UI"), layoutDirection())));
    m_ui.text->setAlignment(Qt::AlignCenter);
    m_ui.text->setWordWrap(true);
    // A question quotes stored texts: never markup.
    m_ui.text->setTextFormat(Qt::PlainText);

    m_ui.do_this = new QPushButton(this);
    m_ui.do_this->setObjectName(QStringLiteral("do_this"));
    m_ui.do_this->setGeometry(140, 150, 100, 26);
    m_ui.do_this->setCursor(Qt::PointingHandCursor);
    m_ui.do_this->setStyleSheet(QString::fromLatin1(kButtonStyle));
    m_ui.do_this->setText(tr("确定"));

    m_ui.cancel = new QPushButton(this);
    m_ui.cancel->setObjectName(QStringLiteral("cancel"));
    m_ui.cancel->setGeometry(270, 150, 100, 26);
    m_ui.cancel->setCursor(Qt::PointingHandCursor);
    m_ui.cancel->setStyleSheet(QString::fromLatin1(kButtonStyle));
    m_ui.cancel->setText(tr("取消"));

    // Neither button may act as the default: Enter must not answer the question.
    m_ui.do_this->setAutoDefault(false);
    m_ui.cancel->setAutoDefault(false);

    QMetaObject::connectSlotsByName(this);
    setWindowTitle(tr("提示"));
    // Right to left the confirm button comes first from the right.
    FixedLayoutMirror::install(this);
}

AskDialog::~AskDialog() = default;

void AskDialog::setAskInfo(const QString &text, bool showConfirm, const QString &mode)
{
    m_mode = mode;
    show();
    // Above every window, also without a window manager to put it there.
    raise();
    activateWindow();
    m_ui.text->setText(text);
    m_ui.do_this->setVisible(showConfirm);
}

void AskDialog::on_do_this_clicked()
{
    // Hidden before the answer is reported: the receiver may run a notice's
    // nested loop, in which a second click must find no button to press.
    hide();
    if (m_mode == QLatin1String("login"))
        emit do_this();
    else if (m_mode == QLatin1String("createpatient"))
        emit create();
    else if (m_mode == QLatin1String("reading"))
        emit do_reading_this();
    else if (m_mode == QLatin1String("save_report"))
        emit save_report_signals();
    closeUnlessAskedAgain();
}

void AskDialog::on_cancel_clicked()
{
    hide();
    if (m_mode == QLatin1String("login"))
        emit cancel();
    else if (m_mode == QLatin1String("createpatient"))
        emit against();
    else if (m_mode == QLatin1String("save_report"))
        emit save_report_cancel();
    closeUnlessAskedAgain();
}

void AskDialog::closeUnlessAskedAgain()
{
    // A receiver that asked a new question has shown the prompt again.
    if (!isVisible())
        close();
}
