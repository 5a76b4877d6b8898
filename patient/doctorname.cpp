/*
 * A reusable one-line input window. The set*Mode calls store a mode code and the matching prompt.
 * The confirm button emits the typed text through that mode's signal and then closes, and closing
 * clears both the text and the mode.
 */
#include "doctorname.h"

#include "ui_doctorname.h"

#include "FixedLayoutMirror.h"
#include "StoredTextEntry.h"
#include "WindowOpening.h"

#include <QCloseEvent>

doctorname::doctorname(QWidget *parent) : QWidget(parent), m_ui(new Ui::doctorname)
{
    m_ui->setupUi(this);
    StoredTextEntry::guard(this);
    setWindowTitle(tr("信息变更"));
    WindowOpening::closeOnEscape(this);
    m_ui->tips->hide();
    m_ui->name->setFocus();
    FixedLayoutMirror::install(this);
    FixedLayoutMirror::anchorText(m_ui->name);
}

doctorname::~doctorname()
{
    delete m_ui;
}

void doctorname::setNameMode(bool isDoctor)
{
    // Codes 1 and 2 are the name modes, and 3 to 5 are the clinic facts; on_sure_clicked reads
    // them back.
    m_inputMode = isDoctor ? 1 : 2;
    m_ui->hint->setText(isDoctor ? tr("请输入主治医师姓名：") : tr("请输入护士姓名："));
}

void doctorname::setClinicMode(int type)
{
    switch (type) {
    case 0:
        m_ui->hint->setText(tr("请输入诊所名："));
        break;
    case 1:
        m_ui->hint->setText(tr("请输入诊所号码："));
        break;
    case 2:
        m_ui->hint->setText(tr("请输入诊所地址:"));
        break;
    default:
        // An unknown type leaves the mode and the prompt as they were.
        return;
    }
    m_inputMode = 3 + type;
}

void doctorname::on_sure_clicked()
{
    const QString text = m_ui->name->text();
    // Blanks count as input; only a truly empty line is refused.
    if (text.isEmpty()) {
        m_ui->tips->show();
        return;
    }
    switch (m_inputMode) {
    case 1:
    case 2:
        emit changeName(text, m_inputMode == 1);
        break;
    case 3:
    case 4:
    case 5:
        emit changeClinic(text, m_inputMode - 3);
        break;
    // With no mode set (0 after a close, -1 before the first one), the text is dropped but the
    // window still closes.
    default:
        break;
    }
    close();
}

void doctorname::on_cancel_clicked()
{
    close();
}

void doctorname::closeEvent(QCloseEvent *event)
{
    m_ui->tips->hide();
    m_ui->name->clear();
    m_inputMode = 0;
    event->accept();
}
