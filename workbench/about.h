#pragma once

#include <QWidget>

class QCloseEvent;

// Product title and version; the main window stays disabled while it is open.
// GUI thread only.
class about : public QWidget
{
    Q_OBJECT

public:
    explicit about(QWidget *parent = nullptr);
    ~about() override;

signals:
    // Sent with true whenever the window closes.
    void sPageEnable(bool);

private slots:
    void on_confirm_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
};
