/*
 * Collects one line of annotation text. Confirming emits it through setHint and cancelling drops
 * it; both clear the field and refocus it before closing, so the next opening starts empty.
 */
#include "TextDialog.h"
#include "ui_TextDialog.h"

#include "FixedLayoutMirror.h"

TextDialog::TextDialog(QWidget *parent) : QDialog(parent), m_ui(new Ui::TextDialog)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("文字标注"));
    FixedLayoutMirror::install(this);
    FixedLayoutMirror::anchorText(m_ui->text);
}

TextDialog::~TextDialog()
{
    delete m_ui;
}

void TextDialog::on_pushButton_clicked()
{
    // The signal goes out before the field is cleared, so receivers get the typed text.
    emit setHint(m_ui->text->text());
    m_ui->text->clear();
    m_ui->text->setFocus(Qt::OtherFocusReason);
    close();
}

void TextDialog::on_pushButton_2_clicked()
{
    m_ui->text->clear();
    m_ui->text->setFocus(Qt::OtherFocusReason);
    close();
}
