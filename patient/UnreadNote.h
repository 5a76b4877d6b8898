#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Covers a view whose content could not be read, so that its emptiness is
// not taken for "nothing there": says why, and offers to read again. Fills
// its parent and follows its size. GUI thread only.
class UnreadNote : public QWidget
{
    Q_OBJECT
public:
    explicit UnreadNote(QWidget *parent);

    // Shows the note with this text over the parent.
    void showText(const QString &text);

signals:
    void readAgain();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_text;
    QPushButton *m_button;
};
