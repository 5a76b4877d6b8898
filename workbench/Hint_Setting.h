#pragma once

#include <QWidget>

class Model;
class QLineEdit;
class QShowEvent;
class message;

// Editor of the seven preset annotation texts. GUI thread only.
class Hint_Setting : public QWidget
{
    Q_OBJECT

public:
    explicit Hint_Setting(QWidget *parent = nullptr);
    ~Hint_Setting() override;

signals:
    // The preset texts were saved; the main window rereads its menu.
    void update_hint_text_signal();

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

protected:
    // Reloads the stored texts each time, so an unsaved edit is dropped.
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_lines[7] = {};
    Model *m_model = nullptr;
    message *m_message = nullptr;
};
