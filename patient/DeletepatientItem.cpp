/*
 * Confirmation dialog for deleting a patient: setPatientName fits the quoted name into the prompt,
 * confirming emits deleteEnsure and then closes, and closeEvent emits deletepatientclose on each
 * close, whether confirmed or cancelled.
 */
#include "DeletepatientItem.h"

#include "ui_DeletepatientItem.h"

#include "FixedLayoutMirror.h"
#include "ScriptFont.h"
#include "TextFit.h"
#include "WindowOpening.h"

#include <QCloseEvent>

namespace
{
constexpr int kPromptPointSize = 12;
constexpr int kMinPromptPointSize = 8;
} // namespace

DeletepatientItem::DeletepatientItem(QWidget *parent) : QWidget(parent), m_ui(new Ui::DeletepatientItem)
{
    m_ui->setupUi(this);
    m_ui->hint->setTextFormat(Qt::PlainText); // it quotes the stored name
    setWindowFlags(Qt::WindowStaysOnTopHint);
    WindowOpening::closeOnEscape(this);
    setWindowTitle(tr("删除"));
    QFont font = m_ui->hint->font();
    font.setFamily(ScriptFont::family(font.family(), layoutDirection()));
    m_ui->hint->setFont(font);
    FixedLayoutMirror::install(this);
}

DeletepatientItem::~DeletepatientItem()
{
    delete m_ui;
}

void DeletepatientItem::setPatientName(const QString &name)
{
    // A long name in a long translation wraps, and shrinks when three
    // lines are not enough.
    QFont font = m_ui->hint->font();
    // Starts from the full size on each call, so a short name shown after a long one grows back
    // instead of keeping the last shrunk size.
    font.setPointSize(kPromptPointSize);
    const TextFit::Fit fit = TextFit::fit(tr("  您确定删除 [") + name + tr("] 患者吗？"), font,
                                          m_ui->hint->contentsRect().size(), kMinPromptPointSize);
    font.setPointSize(fit.pointSize);
    m_ui->hint->setFont(font);
    // The fitted text is shown instead of the raw prompt, so prompt() returns what the fit
    // produced.
    m_ui->hint->setText(fit.text);
}

QString DeletepatientItem::prompt() const
{
    return m_ui->hint->text();
}

void DeletepatientItem::on_cancel_clicked()
{
    close();
}

void DeletepatientItem::on_ensure_clicked()
{
    // Emitted before close so the owner acts while the dialog is still open; close then emits
    // deletepatientclose.
    emit deleteEnsure();
    close();
}

void DeletepatientItem::closeEvent(QCloseEvent *event)
{
    emit deletepatientclose();
    event->accept();
}
