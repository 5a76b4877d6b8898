#pragma once

#include <QDialog>
#include <QString>

namespace Ui
{
class TextDialog;
}

// Asks for a custom annotation text and hands it on through setHint, which
// its owner connects. Modeless. GUI thread only.
class TextDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TextDialog(QWidget *parent = nullptr);
    ~TextDialog() override;

signals:
    void setHint(QString hint);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    Ui::TextDialog *m_ui = nullptr;
};
