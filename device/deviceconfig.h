#pragma once

#include "PoolTask.h"
#include "DbResult.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

class Localconfig;
class message;

namespace Ui
{
class deviceconfig;
}

// Device settings: sensor model, trigger mode and dose, the import of
// calibration files for the chosen model, and the save the main window
// reopens the device on. GUI thread only; the import copies on a pool task
// and reports back through queued calls.
class deviceconfig : public QWidget
{
    Q_OBJECT
public:
    explicit deviceconfig(QWidget *parent = nullptr);
    // Waits for an import in progress: its files are half-way replaced.
    ~deviceconfig() override;

    // Fills the window from the stored device configuration; one that cannot
    // be read is told and leaves Save off until a read succeeds.
    void load_device_config();

signals:
    // After a save wrote "./workdir_path.txt" and stored the row; a failed
    // save leaves the sensor as it was.
    void device_change_signal();

private slots:
    void on_save_clicked();
    void on_device_mode_currentIndexChanged(const QString &text);
    void on_calibration_clicked();

private:
    void set_language_font();
    // Shows the save status, fitted into its place.
    void showStatus(const QString &text);
    void fill_doses(const QString &mode, const QString &wanted);
    // Stores the current choice; false when nothing was stored.
    DbResult store(bool readFailed);

    struct Settings {
        QString type;
        QString mode;
        QString threshold;
    };
    Settings shownSettings() const;
    // Sets the three choices, the dose list following the mode.
    void showSettings(const Settings &settings);
    // A save that stored nothing: the window shows the settings in use
    // again, with cause in the status until a choice changes.
    void refuseSave(const QString &cause);
    void choiceChanged();
    // The import task reaches these by name through a queued call with a
    // plain argument (the threads rule in docs/architecture.md).
    Q_INVOKABLE void importProgress(int percent);
    // The import's end: the buttons back and one notice for all its files.
    Q_INVOKABLE void importFinished(int result);

    Localconfig *m_localconfig;
    QStringList m_doseListDC;
    QStringList m_doseListAC;
    message *m_message;
    Ui::deviceconfig *m_ui;
    QFont m_statusFont;
    // Notices and the save's pause run nested event loops; a second click
    // meanwhile is ignored.
    bool m_busy = false;
    // The shown settings are not the stored ones: their read failed.
    bool m_unread = false;
    // What the sensor runs on: the settings last read or stored.
    Settings m_inUse;
    // The status holds a refused save's cause.
    bool m_refusalShown = false;
    // The language that decides the Save button's font has been read.
    bool m_languageRead = false;
    PoolTask m_import;
};
