#pragma once

#include <QColor>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineF>
#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QPointer>
#include <QVector>

#include "DbResult.h"
#include "DeviceStatus.h"
#include "DisplayMode.h"
#include "Exposure.h"
#include "ImageHistory.h"
#include "PatientChange.h"
#include "PoolTask.h"
#include "ToolGeometry.h"
#include "ToolSession.h"
#include "ToothChoice.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

class AskDialog;
class CalibrationWidget;
class Color_choosedialog;
class DeviceControl;
class Distancesetting;
class Doctor;
class Hint_Setting;
class Localconfig;
class Model;
class Patient;
class Print_view;
class QCloseEvent;
class QLabel;
class QLayout;
class QAction;
class QMenu;
class QNetworkReply;
class QPrinter;
class TextDialog;
class ThumbnailStyle;
class about;
class deviceconfig;
class editpatient;
class message;
class new_patient;

namespace Ui
{
class Reading;
}

// The workstation's one main window. Built hidden by the login window before
// anybody logs in; it builds every secondary window and service once and
// keeps them for the whole run (windows are hidden, never deleted).
//
// Everything here runs on the GUI thread except the exposure-hint task,
// which runs on the global pool and reads only the atomics below.
// Every way of ending the program goes through one shutdown (closeEvent).
class Reading : public QMainWindow
{
    Q_OBJECT

public:
    explicit Reading(QWidget *parent = nullptr);
    // Stops the hint task and the detector if the shutdown has not run;
    // owned windows and services are left alone.
    ~Reading() override;

signals:
    void open_device_signal();
    void close_device_signal();
    void expose_signal();
    void stop_expose_signal();
    void update_now_tooth_signal(int now_tooth);
    // The patient on show, whom the sensor's next exposure belongs to.
    void update_now_patient_signal(QString patientId, QString recordId, QString patientName);
    void close_exe_signal();
    void close_calb_device();
    void closedevice();
    void setvalue(double i);
    void updatePrintView(QString id);
    void edit_template_function_signals();
    // The hint task's text for the device area, with the epoch it was made in.
    void device_hint_signal(int epoch, const QString &text);
    // The sensor is held (true) while patient data is replaced: nothing it
    // delivers may be filed into the set being replaced.
    void hold_device_signal(bool held);

public slots:
    // ---- frame: opening secondary windows ----
    void sEnablePage(bool enable);
    void sMycenter();
    void sDevice();
    void sDeviceCalib();
    void alterResultByHttpFinish(QNetworkReply *reply);

private slots:
    void on_clinic_information_triggered();
    void on_device_set_triggered();
    void on_device_calibration_triggered();
    void on_about_triggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The shutdown proper: stop the hint task, end a calibration, close the
    // detector, quit the loop. Registered with AppShutdown so it runs once
    // whatever ends the program.
    void shutdown();
    // Steps of the shutdown that leave the event loop running; idempotent.
    void stop_tasks();
    void sync_calendar_year();
    void set_calendar_language(const QString &language);
    // Steps of the constructor, in its order.
    void make_windows();
    void prepare_patient_panel();
    void connect_dialogs();
    void build_view();
    void connect_tool_windows();
    void prepare_birth_field();
    void start_device();
    // The tool colours and the interface language as the clinic stored them.
    void read_stored_choices();
    void build_first_cell();
    void fit_patient_panel();
    // Lowers the minimum size to what the screen holds inside the frame.
    void fit_minimum_to_screen();

public:
    // ---- read access for the other windows, tools and tests ----
    AskDialog *askDialog() const { return ask_dialog; }
    Doctor *doctorWindow() const { return doctor_window; }
    new_patient *newPatientDialog() const { return new_patient_dialog; }
    deviceconfig *deviceConfigWindow() const { return device_config_window; }
    Distancesetting *distanceWindow() const { return distance_window; }
    CalibrationWidget *calibrationWindow() const { return calibration_window; }
    Hint_Setting *hintWindow() const { return hint_window; }
    Color_choosedialog *colorDialog() const { return color_dialog; }
    TextDialog *textDialog() const { return text_dialog; }
    Patient *patientWindow() const { return patient_window; }
    about *aboutWindow() const { return about_window; }
    message *noticeWindow() const { return message_dialog; }
    DeviceControl *deviceControl() const { return device_control; }

    const ImageHistory &imageHistory() const { return history; }
    const QImage &workingImage() const { return working_image; }
    QSize displaySize() const { return QSize(display_width, display_height); }
    int currentCell() const { return current_cell; }
    // The list entry cell i shows, -1 for none.
    int cellListIndex(int i) const { return cell_list_index[i]; }
    QWidget *cellWidget(int i) const { return cell_widgets[i]; }
    QLabel *cellLabel(int i) const { return cell_labels[i]; }
    QSize cellDisplaySize(int i) const { return QSize(cell_display_width[i], cell_display_height[i]); }
    bool cellLoaded(int i) const { return cell_loaded[i]; }
    const QImage &cellImage(int i) const { return cell_images[i]; }
    const QJsonArray &imageList() const { return image_list; }
    const QVector<QLabel *> &thumbnailLabels() const { return thumbnail_labels; }
    const QVector<QLabel *> &captionLabels() const { return caption_labels; }
    QLabel *fullScreenLabel() const;
    const QHash<QString, QColor> &toolColors() const { return tool_colors; }
    QMenu *hintMenu() const { return hint_menu; }
    QAction *customHintAction() const { return custom_hint_action; }
    QAction *hintAction(int i) const { return hint_actions[i]; }
    const ToothChoice &toothChoice() const { return tooth_choice; }
    bool isSensorHeld() const { return sensor_held; }

    const QString &currentDoctorPhone() const { return current_doctor_phone; }
    const QString &currentPatientId() const { return current_patient_id; }
    const QString &currentPatientName() const { return current_patient_name; }
    const QString &currentPatientPhone() const { return current_patient_phone; }
    const QString &currentTreatment() const { return current_treatment; }
    const QString &currentCheckdate() const { return current_checkdate; }
    const QString &currentBirthday() const { return current_birthday; }
    const QString &currentRecordId() const { return current_record_id; }
    const QString &currentLanguage() const { return current_language; }
    const QString &clinicTitle() const { return clinic_title; }
    const QString &clinicNumber() const { return clinic_number; }
    const QString &clinicAddress() const { return clinic_address; }

    // The flags the hint task reads, as it reads them.
    int sensorConnected() const { return sensor_connected.load(std::memory_order_acquire); }
    bool isExposing() const { return exposing.load(std::memory_order_acquire); }
    bool isClosing() const { return closing.load(std::memory_order_acquire); }
    bool isToothChosen() const { return tooth_chosen.load(std::memory_order_acquire); }
    bool isUploading() const { return uploading.load(std::memory_order_acquire); }
    bool isArmingWaiting() const { return arming_waits.load(std::memory_order_acquire); }
    // The running hint task; the shutdown waits for it.
    const PoolTask &hintTask() const { return hint_task; }

    // The hint task's pause: waits up to ms and returns at once when the
    // shutdown sets `closing`. Returns true while the task should go on.
    // Runs on the hint task's thread.
    bool hint_pause(int ms);

private:
    // ---- owned windows and services (built once, never deleted) ----
    Ui::Reading *ui = nullptr;
    AskDialog *ask_dialog = nullptr;
    message *message_dialog = nullptr;
    Doctor *doctor_window = nullptr;
    Model *model = nullptr;
    new_patient *new_patient_dialog = nullptr;
    editpatient *edit_patient_window = nullptr;
    deviceconfig *device_config_window = nullptr;
    Localconfig *localconfig = nullptr;
    Distancesetting *distance_window = nullptr;
    CalibrationWidget *calibration_window = nullptr;
    Print_view *print_window = nullptr;
    Hint_Setting *hint_window = nullptr;
    Color_choosedialog *color_dialog = nullptr;
    TextDialog *text_dialog = nullptr;
    DeviceControl *device_control = nullptr;
    Patient *patient_window = nullptr; // built by init_doctor at login
    about *about_window = nullptr;     // the newest about window

    // ---- shared state ----
    // The image history owns its steps; these design names refer to its state.
    ImageHistory history;
    static constexpr int kHistorySize = ImageHistory::kCapacity;
    int history_capacity = kHistorySize;
    QImage (&image_history)[kHistorySize] = history.images;
    int (&contrast_history)[kHistorySize] = history.contrast;
    int (&brightness_history)[kHistorySize] = history.brightness;
    int (&gamma_history)[kHistorySize] = history.gamma;
    int &history_index = history.stepIndex;
    int &history_count = history.stepCount;
    // The picture the sliders apply to: the current step's, under its strokes.
    QImage &slider_base = history.sliderPicture;

    QString current_doctor_phone;
    QString current_patient_id;
    QString current_patient_name;
    QString current_treatment;
    QString current_checkdate;
    QString current_birthday;
    QString current_record_id;
    QString current_language;

    int division = 1;
    int current_cell = 0;
    int cell_list_index[4] = {-1, -1, -1, -1};
    QString cell_tooth[4];
    QString cell_image_path[4];
    bool chose_tooth[85] = {};
    QString clinic_title;
    QString clinic_number;
    QString clinic_address;
    // The constructor builds cell 0; the cell code builds the others.
    QWidget *cell_widgets[4] = {};
    QLabel *cell_labels[4] = {};

    QJsonArray image_list;
    // Keyed by tool: "distance", "drawArc", "line", "drawText", "drawRect",
    // "drawCircle", "Implant".
    QHash<QString, QColor> tool_colors;

    // Read by the hint task on a pool thread.
    std::atomic<int> sensor_connected{0};
    std::atomic<bool> tooth_chosen{false};
    std::atomic<bool> exposing{false};
    std::atomic<bool> uploading{false};
    std::atomic<bool> closing{false};
    // The coordinator holds the arming back until an earlier frame in
    // flight is filed: the sensor is not ready yet.
    std::atomic<bool> arming_waits{false};
    // The task must not block on the GUI thread (queued hand-overs only).
    PoolTask hint_task;

    std::mutex hint_mutex;
    std::condition_variable hint_wake;
    bool tasks_stopped = false;

    // ---- patient, results, history, storage, tooth charts ----
public:
    void init_doctor(const QString &phone);

public slots:
    void sPatientInfo(QString id, QString name, QString treatment, QString checkdate, QString birthday);
    // The patient manager deleted this patient: the window lets go of it
    // when it is the one shown.
    void sPatientDeleted(int id);
    void sEditPatientName(QString name);
    void alterClinic();
    // Files and shows an image the coordinator stored whole, corrected for
    // its sensor model unless sResult_uncorrected named it first.
    void sAdd_result(int chose_tooth, QString iamge_url);
    void sResult_uncorrected(QString iamge_url);
    // The exposure the image sAdd_result files next belongs to.
    void sResult_exposure(QString iamge_url, Exposure exposure);
    // A finished exposure that was not stored (StoreFailure::Reason): says so
    // and where the frame was kept.
    void sStore_failed(int reason, QString keptFile);
    void dele_photo_fuction();
    void sWindowDivision_1();
    void sWindowDivision_2();
    void sWindowDivision_4();
    void sEndRead();
    // Holds the sensor from the start of a patient-data import to its
    // restart or refusal: the tooth choice ends, no exposure is armed and
    // no frame is filed meanwhile.
    void hold_sensor(bool held);

private slots:
    void on_manager_clicked();
    void on_new_patient_clicked();
    void on_pushButton_clicked();
    void on_pushButton_save_patient_clicked();
    void on_printer_clicked();
    void on_input_photo_clicked();
    void on_output_photo_clicked();
    void on_photo_save_clicked();
    void on_dele_photo_clicked();
    void on_fullscreen_clicked();
    void on_division_1_clicked();
    void on_division_2_clicked();
    void on_division_4_clicked();
    void on_adult_tooth_clicked();
    void on_children_tooth_clicked();
    void on_original_clicked();
    void on_back_clicked();
    void on_next_clicked();
    void on_rotate90_clicked();
    void on_rotate_up_clicked();
    void on_ratote_left_clicked();
    void on_opposition_clicked();
    void on_denoise_clicked();
    void on_sharpen_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_adjustcontrastBar_valueChanged(int value);
    void on_adjustbrightnessBar_valueChanged(int value);
    void on_adjustgamaBar_valueChanged(int value);
    void on_adjustcontrastBar_sliderReleased();
    void on_adjustbrightnessBar_sliderReleased();
    void on_adjustgamaBar_sliderReleased();

public:
    // Patient panel.
    // Shows a patient's stored fields ({} for nobody).
    void load_patient_info(const QJsonObject &info);
    // The shown patient's record read anew into the panel; false (the panel
    // as it was) when it cannot be read.
    bool reload_shown_patient();
    // What choosing patient id shows: her fields and first record (empty
    // for none), each read, her images readable too; unchanged on failure.
    DbResult read_patient_choice(const QString &id, QJsonObject *info, QString *record);
    // The clinic texts of the reports from the doctor's stored facts.
    void alter_clinic_texts(const QString &defaultTitle);
    void set_record_id(const QString &id);

    // Result list and cells. Thumbnails and captions are indexed like
    // image_list; replaced widgets go with deleteLater, since a notice's
    // nested event loop may run a reload in the middle of a slot.
    void set_record_and_reload(const QString &record_id);
    // Rebuilds the thumbnail column from the record's results. With
    // reuse_thumbnails, files already shown by the last reload are not
    // decoded again: only for callers that rewrote no file but new ones.
    // A list that cannot be read leaves the shown one as it is and is told;
    // false then.
    bool reload_image_list(const QString &record_id, bool reuse_thumbnails = false);
    void clear_layout(QLayout *layout);

    // History and adjustments of the current cell's image.
    void show_list_image(int n);
    void reload_original();
    void reset_history(const QImage &image);
    void show_working_image();
    static QImage adjust_brightness(QImage image, int amount);
    static QImage adjust_contrast(QImage image, int amount);
    static QImage adjust_gamma(QImage image, float gamma);

    // Tooth choice; its flags are chose_tooth.
    void clear_chose_tooth();
    void send_now_tooth();

private:
    QString current_patient_phone;
    QVector<QLabel *> thumbnail_labels;
    // Shared by the thumbnails, owned by the window.
    ThumbnailStyle *thumbnail_style = nullptr;
    QVector<QLabel *> caption_labels;
    // The thumbnails of the last reload by file path.
    QHash<QString, QPixmap> shown_thumbnails;
    QImage cell_images[4];
    bool cell_loaded[4] = {};
    int display_width = 0;
    int display_height = 0;
    int cell_display_width[4] = {};
    int cell_display_height[4] = {};
    QPointer<QLabel> full_screen_label;
    QImage working_image;
    QImage original_image;
    int image_width = 0;
    ToothChoice tooth_choice{chose_tooth};

    // The notice line that says where an unrecorded frame was kept.
    QString unrecorded_text(const QString &keptFile) const;
    // A notice about a frame kept aside; during an import it stands clear of
    // the import's box, whose progress and sensor line stay readable.
    void show_kept_frame_notice(const QString &text, int ms);
    void lock_patient_panel(bool locked);
    // The cells of a division; the picture being edited and its history
    // stay as they are.
    void build_cells(int n);
    // The current cell's label shows the history's current step.
    void show_current_cell();
    // Cell i's image (or none) starts the history, the sliders neutral.
    void start_cell_history(int i);
    // Cells a and b trade what they show.
    void swap_cells(int a, int b);
    // Chart pages and viewer cells sized from their holders' current size.
    void layout_chart_pages();
    void layout_viewer();
    void place_cell_label(QLabel *label);
    void select_thumbnail(int k, bool selected);
    void reset_measurement();
    bool thumbnail_event(QObject *watched, QEvent *event, bool *consumed);
    bool cell_event(QObject *watched, QEvent *event);
    bool full_screen_event(QObject *watched, QEvent *event);
    void fit_full_screen(QLabel *view);
    bool tooth_event(QObject *watched, QEvent *event);
    bool is_tooth_press(QObject *watched, QEvent *event) const;
    QLabel *tooth_label(int tooth) const;
    // The label whose press the chart took last, and when (the event's
    // clock): a double click is the second press of that one only.
    const QObject *last_tooth_press = nullptr;
    ulong last_tooth_press_ms = 0;
    void run_slider_pipeline(int contrast, int brightness, int gamma);
    bool refuse_without_images();
    // The form's minimum size; the window keeps it where the screen allows.
    QSize designed_minimum;
    // How the window follows an edit (apply_edit): Rotate also turns the display box.
    enum class EditEntry { Push, Rotate };
    // The one way a step enters the history: an edit the history refuses
    // leaves no trace; otherwise it is shown (a slider's is on screen
    // already) and any measurement in progress ends.
    bool apply_edit(ImageHistory::Edit edit, EditEntry entry = EditEntry::Push);
    static ImageHistory::Edit picture_edit(const QImage &image,
                                           ImageHistory::Kind kind = ImageHistory::Kind::Picture);
    SliderPositions slider_positions() const;
    // Sliders at the given positions without running the pipeline.
    void set_sliders_quietly(const SliderPositions &p);
    // Ends a finished distance's claim on the current step; with clicks also
    // forgets a half-made angle and a pending second click, for when the
    // steps they refer to are gone.
    void end_measurement(bool clicks = false);
    bool store_new_result(const QImage &image);
    // Keeps a detector frame that must not be filed under an "unrecorded"
    // name and tells the user why (the first line of the notice); logFirst
    // while the images folder is being replaced.
    void keep_unfiled_frame(const QString &path, const QString &why, bool logFirst = false);
    // Files a detector frame under its exposure; false when the row failed.
    bool file_detector_frame(const Exposure &exposure, const QString &path);
    // Tells the coordinator whom its next exposure belongs to.
    void send_now_patient();
    // The exposure of each stored image not filed yet, by path.
    QHash<QString, Exposure> result_exposures;
    // Stored without the sensor correction, until their filing says so.
    QSet<QString> uncorrected_results;
    // Set between the start of a patient-data import and its end.
    bool sensor_held = false;
    // The hold outlasts a failed import: refused frames name the restart.
    bool held_until_restart = false;
    // Why a frame was not filed, as the user is told it; a held sensor's
    // reason is the pause until the restart when the import failed.
    QString store_failure_text(int reason) const;
    // Stores the image as a new result, makes it the current step and reloads the list.
    void store_and_show(const QImage &image);
    // Set while an import decodes off the GUI thread; repeats are ignored.
    bool importing = false;
    // Birthday text of the loaded patient and the date shown for it, so an
    // unparsable stored birthday is written back unchanged.
    QString loaded_birthday;
    QDate shown_birthday;
    // The stored record the panel was filled from; a save writes only over it.
    PatientFields loaded_fields;
    // Some window wrote this patient: the panel shows what is stored now,
    // except for what is being typed into it, which stays and is told.
    void patient_changed_elsewhere(qint64 id);
    // The panel's fields as a save would store them.
    PatientFields panel_typed() const;
    void show_typing_over(const QJsonObject &info, const PatientFields &typed);
    PatientChange::Editors panel_editors() const;
    // The panel's own save: its answer, not the change it announces, decides
    // what the panel shows.
    bool saving_panel = false;
    bool new_patient_connected = false;

    // ---- device status ----
public slots:
    void device_state_changed(int state);
    void device_error_slot();
    // The coordinator's answer to an arming (an ExposureLedger::Arming).
    void device_arming_answered(int answer);
    // An exposure timed out: show it, unlock the chart, arm again for the
    // chosen tooth.
    void device_expose_failed(int cause);
    void calib_widget_close();
    void device_change_slot();

public:
    void device_hint_label();

private:
    // What the device area shows; GUI thread (its epoch is read by the hint task).
    DeviceStatus device_status;
    void apply_device_effect(const DeviceStatus::StateEffect &e);
    void device_progress_step(int generation);
    // A text from the hint task; dropped when a state change came after it.
    void device_hint_text(int epoch, const QString &text);

    // ---- annotation, colours, calibration, language, manuals, report page ----
public slots:
    void setHint(QString hint);
    void setChoose(int index);
    void update_hint_Menu();
    void distancechange(double i);
    void sLanguage_CH();
    void sLanguage_EN();
    void sLanguage_Spain();
    void sLanguage_French();
    void sLanguage_Arabic();
    void sLanguage_Portuguese();
    void sLanguage_Persian();
    void sLanguage_Russian();
    void sLanguage_Vietnamese();
    void sLanguage_Thai();
    void sLanguage_Turkish();
    void sLanguage_Japanese();
    void sUpdateSoftware();
    void sManualOpen();
    void Preview(QPrinter *printer);

public:
    // Stores the chosen language key for the next start (the running program
    // keeps its language) and tells the user the outcome. A choice made while
    // the outcome's notice waits is ignored.
    void switch_language(const QString &key);

private:
    bool language_switch_running = false;

private slots:
    void on_hint_line_clicked();
    void on_hint_text_clicked();
    void on_hint_rectangle_clicked();
    void on_hint_circle_clicked();
    void on_measure_distance_clicked();
    void on_measure_angle_clicked();
    void on_insert_implant_clicked();
    void on_loupe_clicked();
    void on_hint_text_setting_triggered();
    void on_color_setting_triggered();
    void on_distance_setting_triggered();
    void on_language_en_triggered();
    void on_language_ch_triggered();
    void on_language_spain_triggered();
    void on_language_french_triggered();
    void on_language_Arabic_triggered();
    void on_language_Portuguese_triggered();
    void on_language_Persian_triggered();
    void on_language_Russian_triggered();
    void on_language_Vietnamese_triggered();
    void on_language_Thai_triggered();
    void on_language_Turkish_triggered();
    void on_language_Japanese_triggered();
    void on_update_software_triggered();
    void on_manual_triggered();

private:
    void init_hint_menu();
    // Reads the presets into the menu; on a failed read it keeps what it had.
    DbResult refresh_hint_menu();

    // ---- drawing tools (mouse handling and painting) ----
public:
    // Paints a text at the last press with the active tool's pen; the text
    // tool makes it a step.
    void draw_hint_text(const QString &text);
    // Draws the last distance again at the current factor over the step
    // before the current one, replacing the current step.
    // False (and nothing changes) when the redrawn step cannot be shown.
    bool redraw_distance_measure();
    // The full-size picture behind the cell with its strokes, as it would be
    // stored; null when there is no memory to paint it on.
    QImage shown_picture() const;
    // Tells the user that what they asked for was not done: no memory.
    void tell_out_of_memory();
    // Releases every step, for a cell or patient without an image.
    void release_history();
    // The edit applied to the current step at full size, as the next step;
    // the user is told when memory runs out for it.
    void edit_current(const std::function<QImage(const QImage &)> &edit, EditEntry entry = EditEntry::Push);
    // apply_edit for an edit's result, which is null when memory ran out.
    bool apply_result(const QImage &result, EditEntry entry = EditEntry::Push);
    const ToolSession &toolSession() const { return tools; }

private:
    QMenu *hint_menu = nullptr;
    QAction *custom_hint_action = nullptr;
    QAction *hint_actions[7] = {};
    bool hint_menu_unread = false; // read again when the menu opens

    void select_tool(int mode);
    bool shows_image() const;
    // The current cell and its image label in this window's coordinates.
    ToolGeometry::CellView current_view() const;
    ToolSession::Frame tool_frame() const;
    // Carries out what the tool session asked for; menuAt is the press's
    // screen position, where the text menu opens.
    void apply_tool(const ToolSession::Effect &e, const QPoint &menuAt = QPoint());
    // The image scaled to the display size: what every preview starts from.
    QImage display_copy(const QImage &image) const;
    // Shows the current step without any unpushed drawing.
    void show_current_step();
    // An image already at the display size, in the current cell's label.
    void show_on_label(const QImage &shown);

    // The tools' session owns their state; these design names refer to it.
    ToolSession tools;
    const ToolSession::State &tool_state = tools.state();
    const int &tool_mode = tool_state.toolMode;
    const int &angle_state = tool_state.angleState;
    const bool &second_click_pending = tool_state.secondClickPending;
    const QPointF &press_point = tool_state.pressPoint;
    const QPointF &current_point = tool_state.currentPoint;
    const QPointF &angle_second_point = tool_state.angleSecondPoint;
    const bool &left_pressed = tool_state.leftPressed;
    const QPoint &press_screen_pos = tool_state.pressScreenPos;
    const QPoint &label_pos_at_press = tool_state.labelPosAtPress;
    const bool &loupe_dragging = tool_state.loupeDragging;
    const bool &right_pressed = tool_state.rightPressed;
    const QPoint &right_press_pos = tool_state.rightPressPos;
    const int &contrast_at_press = tool_state.contrastAtPress;
    const int &brightness_at_press = tool_state.brightnessAtPress;
    const QVector<QPointF> &freehand_points = tool_state.freehandPoints;
    const QLineF &last_distance_line = tool_state.lastDistanceLine;
    const double &live_distance_raw_mm = tool_state.liveDistanceRawMm;
    const double &last_distance_raw_mm = tool_state.lastDistanceRawMm;
    const double &last_distance_mm = tool_state.lastDistanceMm;
    const double &mm_factor = tool_state.mmFactor;
    const bool &last_is_distance = tool_state.lastIsDistance;

    // ---- tooth hand-over and shared guards ----
private:
    // Tells the coordinator that no tooth is chosen any more.
    void withdraw_tooth();
    // Says what is missing and returns true without a patient or without images.
    bool refuse_without_patient_images();
    // Undo (back) or redo (forward) one step of the current image's history.
    void step_history(bool forward);
    // The mode list names the mode of the current step's picture, quietly.
    void show_mode_of_current_step();
    // The display modes applied to the current image, for undo and redo.
    DisplayMode display_mode;
    // Shows a window of its own in front, holding the keyboard.
    void show_in_front(QWidget *window);
    // Shows a tool window in front of this one and keeps it above while open.
    void open_tool_window(QWidget *window);
    // A top-level window about to open goes over the middle of this one;
    // without a window manager it would open at the screen's corner, over
    // the menu bar. An open window stays where the user put it.
    void centre_on_window(QWidget *window);
    // The widest a preset text is shown in the text tool's menu, in pixels.
    static constexpr int kHintMenuTextWidth = 360;
};
