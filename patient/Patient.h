#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QRect>
#include <QWidget>
#include <functional>

#include "MainDatabase.h"
#include "PoolTask.h"

class QCloseEvent;
class QListView;
class QMessageBox;
class QNetworkReply;
class PatientListModel;
class UnreadNote;
class DeletepatientItem;
class Model;
class doctorname;
class message;

namespace Ui
{
class patient;
}

// The patient manager: filters, searches, stars, edits and deletes the
// logged-in doctor's patients and hands the chosen one to the main window.
// GUI thread only; the data archive tasks are the one exception.
class Patient : public QWidget
{
    Q_OBJECT

public:
    // Where the archive task's box is shown now; empty when it is not.
    QRect busyBoxGeometry() const;
    explicit Patient(QWidget *parent = nullptr);
    ~Patient() override;

    // Switches to the local database for good, then loads the doctor's
    // whole list and shows the first patient.
    void setDoctorPhone(const QString &phone);

    // Seams for the data archive's modal steps (its file choosers go through
    // DialogSeam). The restarter runs on the GUI thread after a successful
    // import (default: ask for a new instance after this one has ended, then
    // quit); the warning stands in for the modal warning box. Null restores
    // the program's own behaviour.
    using Restarter = std::function<void()>;
    using Warning = std::function<void(QMessageBox *box)>;
    static void setArchiveSeams(Restarter restarter, Warning warning);

signals:
    void windowEnable(bool);
    void readingPageEnable(bool);
    // id, name, phone, latest visit date, birthday.
    void selectPatientID(QString, QString, QString, QString, QString);
    // The patient with this number was deleted; whoever shows it lets go,
    // however it was chosen.
    void patientDeleted(int id);
    void restart_signal();
    // True from the start of a patient-data import, false when it is
    // refused; a successful import ends in the restart instead.
    void sensorHold(bool held);
    // The held sensor stays held until the restart: an import failed and
    // could not put the old data back.
    void sensorHeldUntilRestart();
    // From the archive task to this window, queued.
    void archive_progress(const QString &text, int percent);
    // reason: the import's PatientArchive::Refusal, or the failed export's
    // StoreFailure::Reason. keptFolder: where a failed import left the old
    // files, or the report file a failed export could not take.
    void archive_finished(bool import, bool ok, int reason, const QString &keptFolder);
    void archive_restart();

public slots:
    void classifyItem(QModelIndex index);
    void patientItem(QModelIndex index);
    void patientItem_2(QModelIndex index);
    void recordItem(QModelIndex index);
    void getPatientsByHttpFinish(QNetworkReply *reply);
    void getPatientInfoByHttpFinish(QNetworkReply *reply);
    void alterPatientByHttpFinish(QNetworkReply *reply);
    void commitFinish();
    void recoreChange();
    void updateWindowEnable(bool);
    void deleteIndexItem_clicked(bool sta);
    void deletepatientItem();
    void deletepatientdone();
    void setDoctorName(QString name, bool isdoctor);

private slots:
    void on_save_clicked();
    // The patient of the row whose delete button was pressed.
    void ClickdeleteButton_patient(const QModelIndex &index);
    void on_lineEdit_returnPressed();
    void on_doctor_clicked();
    void on_nurse_clicked();
    void on_SearchButton_clicked();
    void on_output_data_clicked();
    void on_input_data_clicked();
    void on_pushButton_3_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Steps of the constructor, in its order.
    void setUpDetails();
    void setUpPatientList();
    void setUpFilterList();
    void connectEvents();
    void setUpCalendar();
    void setUpArchiveTask();

    void getAllPatients();
    void getPatientsByTime(const QString &begin, const QString &end);
    void getStarPatients();
    void refreshPatients();
    void getPatientInfo(const QString &id);
    void showPatientInfo(const QJsonObject &info);
    // Blanks the details: what a patient that could not be read shows.
    void showNoPatient();
    // True when done (or sent, online).
    bool alterPatient(int mode);
    void setLanguageFont();
    void addRecordRow(const QJsonObject &record);

    // Web branches of the loaders and of alterPatient.
    void requestPatients(const QStringList &segments, const QList<QPair<QString, QString>> &query);
    void requestPatientInfo(const QString &id);
    void alterPatientByHttp(int mode);

    void setHeaderLabels(const char *source, bool inQObjectContext);
    void setColumnWidths();
    void clearList(const char *header, bool inQObjectContext);
    void appendPatientRows(const PatientRows &rows);
    void appendPatientRows(const DbRead<PatientRows> &read);
    bool isButtonColumn(int column) const;
    void setDetailEditable(bool editable);
    void showFirstRow();
    // Another window (or this one) wrote or deleted a patient: the list and
    // the pane show what is stored now.
    void patientChangedElsewhere(qint64 id);
    void patientDeletedElsewhere(qint64 id);
    void afterPatientChanged();
    void runSearch();
    // Makes again the list's read that failed: the opening list, the chosen
    // filter or the search.
    void readListAgain();
    int rowOfPatient(int id) const;
    void setStaysOnTop(bool onTop);

    enum class ArchiveTask { Export, Import };
    void startArchiveTask(ArchiveTask task, const QString &path);
    void showArchiveProgress(const QString &text, int percent);
    void finishArchiveTask(ArchiveTask task, bool ok, int reason, const QString &keptFolder);
    // The busy box has no button while a task runs: closing it would not
    // stop the task, and the result must stay readable after it.
    void showBusyButtons(bool shown);
    void restartAfterImport();
    // After an import whose old set could not be put back: text shown in a
    // box that blocks every window until its restart button is pressed.
    void holdUntilRestart(const QString &text);

    QString m_classifyCaptions[7];
    QString m_currentId;
    bool m_currentStar = false;
    int m_userId = 0;
    QString m_token;
    QString m_userPhone;
    message *m_message = nullptr;
    bool m_online = true;
    QString m_doctorPhone;
    Model *m_model = nullptr;
    int m_page = 1;
    int m_deleteRow = -1;
    QMessageBox *m_busyBox = nullptr;
    PatientListModel *m_tableModel = nullptr;
    QListView *m_classifyView = nullptr;
    QString m_nextPageUrl;
    DeletepatientItem *m_deleteDialog = nullptr;
    doctorname *m_nameDialog = nullptr;
    Ui::patient *m_ui = nullptr;

    // Number of the patient awaiting delete confirmation; the row may move
    // while the dialog is open, so the number decides what is deleted.
    int m_deleteId = -1;
    // Birthday text as loaded, kept so an unparsable stored value survives
    // a save that did not touch the date.
    QString m_loadedBirthday;
    // The stored record the pane was filled from; a save writes only over it.
    PatientFields m_loaded;
    bool m_birthdayEdited = false;
    // True while the pane is filled from the database, so that filling is
    // not taken for the user's edit.
    bool m_showingDetails = false;
    QModelIndex m_recordIndex;
    // The pane's last read of a patient: a double-click's choice takes it
    // from its own first click rather than waiting on the database again.
    int m_paneReadId = -1;
    DbRead<QJsonObject> m_paneRead;
    // Set from the first click of an archive button until its task has ended;
    // closing and further clicks are refused meanwhile.
    bool m_archiveBusy = false;
    // An import failed and could not put the old set back: the busy box
    // offers the restart and nothing dismisses it.
    bool m_heldUntilRestart = false;
    PoolTask m_archiveTask;
    // The list holds the doctor's whole list under the opening header, the
    // one a star or save reloads: only then can the changed line be replaced
    // in place.
    bool m_wholeListShown = false;
    // What the list shows, or was to show when its read failed.
    enum class ListShown { Whole, Filter, Search } m_listShown = ListShown::Whole;
    // Over the list while its rows could not be read.
    UnreadNote *m_listUnread = nullptr;
};
