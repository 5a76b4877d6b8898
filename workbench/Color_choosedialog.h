#pragma once

#include <QDialog>

namespace Ui
{
class Color_choosedialog;
}

// Picks which tool's colour to change and hands the index on through
// setChoose, which its owner connects. GUI thread only.
class Color_choosedialog : public QDialog
{
    Q_OBJECT

public:
    explicit Color_choosedialog(QWidget *parent = nullptr);
    ~Color_choosedialog() override;

signals:
    void setChoose(int index);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    void fitToTexts();

    Ui::Color_choosedialog *m_ui = nullptr;
};
