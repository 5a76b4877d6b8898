#pragma once

#include <QWidget>

class Model;
class QLabel;
class QLineEdit;
class QPushButton;
class QCloseEvent;
class QShowEvent;
class message;

namespace Ui
{
class Hint_Setting;
}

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
    // Opening the editor reloads the stored texts, so an edit left unsaved at
    // its close is dropped; a show after minimising keeps the typing.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *line(int i) const;
    // Fills the fields from the stored texts, or says in their place that
    // they could not be read and refuses Save.
    void reload_texts();
    // The seven fields, or in their place why they are not there.
    void showUnread(bool unread);

    Ui::Hint_Setting *m_ui = nullptr;
    Model *m_model = nullptr;
    message *m_message = nullptr;
    QLabel *m_unreadNote = nullptr;
    QPushButton *m_readAgain = nullptr;
    // The notice runs a nested event loop; a second save waits for the first.
    bool m_saving = false;
    bool m_reloadOnShow = true;
};
