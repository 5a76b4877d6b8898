#include "DeletepatientItem.h"

#include "ui_DeletepatientItem.h"

#include <QCloseEvent>

DeletepatientItem::DeletepatientItem(QWidget *parent) : QWidget(parent), m_ui(new Ui::DeletepatientItem)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("删除"));
}

DeletepatientItem::~DeletepatientItem()
{
    delete m_ui;
}

void DeletepatientItem::setPatientName(const QString &name)
{
    m_ui->hint->setText(tr("  您确定删除 [") + name + tr("] 患者吗？"));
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
    emit deleteEnsure();
    close();
}

void DeletepatientItem::closeEvent(QCloseEvent *event)
{
    emit deletepatientclose();
    event->accept();
}
