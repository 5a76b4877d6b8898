/*
 * Editor for the seven preset texts that Model stores under the indexes 1 to 7. A show reloads
 * them whenever m_reloadOnShow is set; it starts true, and a close or a failed read sets it again.
 * A failed read puts a note and a reread button in place of the fields, and Save's enabled state
 * follows read.done(). Save writes the texts in order, and on success it emits
 * update_hint_text_signal and closes. m_saving guards against a second save while the message is
 * up.
 */
#include "Hint_Setting.h"
#include "ui_Hint_Setting.h"

#include "DbActionBudget.h"
#include "Model.h"
#include "StoreFailure.h"
#include "message.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>

Hint_Setting::Hint_Setting(QWidget *parent) : QWidget(parent), m_ui(new Ui::Hint_Setting)
{
    // Both are created without a parent; the destructor deletes them.
    m_model = new Model;
    m_message = new message;
    m_ui->setupUi(this);
    // One translated text for the seven row names.
    QLabel *const names[7] = {m_ui->label_1, m_ui->label_2, m_ui->label_3, m_ui->label_4,
                              m_ui->label_5, m_ui->label_6, m_ui->label_7};
    for (int i = 0; i < 7; ++i)
        names[i]->setText(tr("预置%1").arg(i + 1));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // Shown over the fields' rows while they are hidden.
    m_unreadNote = new QLabel(m_ui->frame);
    m_unreadNote->setObjectName(QStringLiteral("unreadNote"));
    m_unreadNote->setStyleSheet(QStringLiteral("color:white;font-size:14px;"));
    m_unreadNote->setAlignment(Qt::AlignCenter);
    m_unreadNote->setWordWrap(true);
    m_unreadNote->hide();
    // The note spans rows 2 to 8 in both columns, which covers the name and field rows.
    m_ui->gridLayout->addWidget(m_unreadNote, 2, 0, 7, 2);
    m_readAgain = new QPushButton(tr("重新读取"), this);
    m_readAgain->setObjectName(QStringLiteral("readAgain"));
    m_readAgain->setMinimumSize(m_ui->pushButton->minimumSize());
    m_readAgain->setCursor(Qt::PointingHandCursor);
    m_readAgain->hide();
    // Inserted at position 1, right after the layout's first item.
    m_ui->horizontalLayout->insertWidget(1, m_readAgain);
    connect(m_readAgain, &QPushButton::clicked, this, &Hint_Setting::reload_texts);
}

Hint_Setting::~Hint_Setting()
{
    delete m_ui;
    delete m_message;
    delete m_model;
}

QLineEdit *Hint_Setting::line(int i) const
{
    QLineEdit *const lines[7] = {m_ui->lineEdit_1, m_ui->lineEdit_2, m_ui->lineEdit_3, m_ui->lineEdit_4,
                                 m_ui->lineEdit_5, m_ui->lineEdit_6, m_ui->lineEdit_7};
    // The index is 1-based and valid from 1 to 7, so line(1) is lineEdit_1.
    return lines[i - 1];
}

void Hint_Setting::showEvent(QShowEvent *event)
{
    if (m_reloadOnShow)
        reload_texts();
    QWidget::showEvent(event);
}

void Hint_Setting::reload_texts()
{
    // Texts that could not be read are never shown as empty ones: Save would
    // write the blanks over the stored texts. Opening the window again or
    // the button reads again.
    const DbActionBudget budget;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList texts;
    DbResult read;
    // The loop goes on only while every read so far has succeeded; a failure at i=3 ends it with
    // three entries in texts.
    for (int i = 1; i <= 7 && read; ++i) {
        const DbRead<QString> text = m_model->getHintText(i);
        read = text.result;
        texts << text.valueOr(QString());
    }
    QApplication::restoreOverrideCursor();
    // After a failed read, the next show tries again.
    m_reloadOnShow = !read;
    m_ui->pushButton->setEnabled(read.done());
    if (!read) {
        m_unreadNote->setText(StoreFailure::withCause(tr("未能读取预置文本。"), read.reason()));
        showUnread(true);
        return;
    }
    // Reached only when all seven reads succeeded, so texts holds seven entries.
    for (int i = 1; i <= 7; ++i)
        line(i)->setText(texts.at(i - 1));
    showUnread(false);
}

void Hint_Setting::showUnread(bool unread)
{
    QLabel *const names[7] = {m_ui->label_1, m_ui->label_2, m_ui->label_3, m_ui->label_4,
                              m_ui->label_5, m_ui->label_6, m_ui->label_7};
    for (int i = 1; i <= 7; ++i) {
        names[i - 1]->setVisible(!unread);
        line(i)->setVisible(!unread);
        if (unread)
            line(i)->clear();
    }
    m_unreadNote->setVisible(unread);
    m_readAgain->setVisible(unread);
}

void Hint_Setting::closeEvent(QCloseEvent *event)
{
    m_reloadOnShow = true;
    QWidget::closeEvent(event);
}

void Hint_Setting::on_pushButton_clicked()
{
    if (m_saving)
        return;
    m_saving = true;
    DbResult saved;
    // Stops at the first failure; the texts before it stay stored.
    for (int i = 1; i <= 7 && saved; ++i)
        saved = m_model->updateHintText(i, line(i)->text());
    if (!saved) {
        m_message->showMessage(StoreFailure::withCause(tr("保存失败,请重试！"), saved.reason()), 3000);
        // Cleared on failure as well, so the user can press Save again to retry.
        m_saving = false;
        return;
    }
    m_message->showMessage(tr("保存成功"), 2000);
    emit update_hint_text_signal();
    close();
    m_saving = false;
}

void Hint_Setting::on_pushButton_2_clicked()
{
    close();
}
