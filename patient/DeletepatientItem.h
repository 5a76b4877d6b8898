#pragma once

#include <QString>
#include <QWidget>

class QCloseEvent;

namespace Ui
{
class DeletepatientItem;
}

// Confirmation before a patient is deleted. deleteEnsure reaches the owner
// directly, so the deletion is done before the dialog closes; every way of
// closing emits deletepatientclose. GUI thread only.
class DeletepatientItem : public QWidget
{
    Q_OBJECT

public:
    explicit DeletepatientItem(QWidget *parent = nullptr);
    ~DeletepatientItem() override;

    void setPatientName(const QString &name);
    QString prompt() const;

signals:
    void deleteEnsure();
    void deletepatientclose();

private slots:
    void on_cancel_clicked();
    void on_ensure_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::DeletepatientItem *m_ui = nullptr;
};
