#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class Localconfig;

// Device settings window: sensor type, trigger mode and trigger dose.
// GUI thread only.
class deviceconfig : public QWidget
{
    Q_OBJECT
public:
    explicit deviceconfig(QWidget *parent = nullptr);
    ~deviceconfig() override;

    // Fills the window from the stored device configuration.
    void load_device_config();

    // Content of "./workdir_path.txt" for a sensor type (empty for "XV").
    static QByteArray workDirFor(const QString &type);

signals:
    // Emitted after a save wrote the work-folder file and stored the settings.
    void device_change_signal();

private slots:
    void on_save_clicked();
    void on_device_mode_currentIndexChanged(const QString &mode);

private:
    void fill_thresholds(const QString &mode, const QString &wanted);

    Localconfig *m_localconfig = nullptr;
    QStringList m_doseListDC;
    QStringList m_doseListAC;
    QComboBox *m_type = nullptr;
    QComboBox *m_mode = nullptr;
    QComboBox *m_threshold = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_save = nullptr;
};
