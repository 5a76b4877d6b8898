#pragma once

#include "DbResult.h"
#include "ReportDocument.h"
#include "print_file_manager.h"

#include <QDate>
#include <QDomNode>
#include <QJsonObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QVector>
#include <QWidget>

class AskDialog;
class CustomRectItemFactory;
class Model;
class MyGraphicsScene;
class MyGraphicsView;
class QLabel;
class QPainter;
class QLayout;
class QPrintPreviewDialog;
class QPrinter;
class QTextEdit;
class QVBoxLayout;
class Report_widget;
class SelectableProxyWidget;
class message;
namespace Ui
{
class Print_view;
}

// The report editor: a patient's images and texts laid out on A4 pages built
// from three templates; saved, reloaded, printed; templates redrawn.
// One instance for the whole run, hidden on close. GUI thread only.
class Print_view : public QWidget
{
    Q_OBJECT

    // The report's content and rules; the fixed names below refer into it,
    // so it is built first.
    ReportDocument m_document{*PRINT::FILEMANAGER::print_file_manager::get_instance()};

public:
    explicit Print_view(QWidget *parent = nullptr);
    ~Print_view() override;

    bool eventFilter(QObject *obj, QEvent *event) override;

    // Renders the boxes onto the pages and prints them one per sheet from the
    // top-left corner, the header as text from the record read now and the
    // time of printing; false when the record or the patient's images cannot
    // be read or the printer cannot start.
    bool printReport(QPrinter *target);
    // The pages as printed, the header drawn in; none when the record or the
    // patient's images cannot be read.
    QVector<QPixmap> render_report_pages(QPrinter *target);

    int calculate_age(const QString &birthday);
    // A patient is shown: she could be read and is stored.
    bool patientRead() const { return m_patientRead.done() && !patientInfo.isEmpty(); }
    // Test seam for the date that ages are counted to; null restores today.
    static void setTodayForTesting(const QDate &today);

    // Page images and boxes.
    void creat_currTempLatePixmap(int index);
    void creat_reportTempLatePixmap();
    QPixmap *creat_blankPagePixmap();
    void creat_edit_area();
    void update_scene_pages();
    void load_pixmap(const QVector<QPixmap *> &list);
    void add_page_pixmap(QPixmap *image);
    void reset_report_view();
    void update_report_list();

    // Read by the tests and the template editing; the window owns everything.
    Ui::Print_view *ui = nullptr;
    Model *model = nullptr;
    QVector<QLabel *> thumbnailLabels;
    Report_widget *reportWidget = nullptr;
    AskDialog *askDialog = nullptr;
    message *messageDialog = nullptr;
    QPrinter *printer = nullptr;
    QJsonObject patientInfo;
    // Whether the last patient handed over could be read.
    DbResult m_patientRead;
    MyGraphicsView *m_View = nullptr;
    MyGraphicsScene *m_Scene = nullptr;
    PRINT::FILEMANAGER::print_file_manager *fileManager = nullptr;
    bool firstShowFlag = true;
    bool editTemplateFlag = false;
    bool modifiedFlag = false;
    CustomRectItemFactory *rectFactory = nullptr;
    bool horizontalFlag = false;
    int &pageCount = m_document.pageCount;
    int lastPageItemCount = 0;
    int &tpIndex = m_document.templateIndex;
    QDomNode &reportXmlNode = m_document.storedLayout;
    QVector<QPixmap *> pixmapList;
    PRINT::FILEMANAGER::BoxPages &textBoxsArray = m_document.textBoxes;
    PRINT::FILEMANAGER::BoxPages &imageBoxsArray = m_document.imageBoxes;
    PRINT::FILEMANAGER::TextPages &textData = m_document.texts;
    PRINT::FILEMANAGER::TextPages &imageData = m_document.images;
    QString &currReportName = m_document.name;
    QString &createTime = m_document.created;
    QString &updataTime = m_document.updated;
    QVector<QVector<QTextEdit *>> textEditsArray;
    QVector<QVector<QLabel *>> imageLabelsArray;
    QVector<QVector<SelectableProxyWidget *>> textProxyArray;
    QVector<QVector<SelectableProxyWidget *>> imageProxyArray;

signals:
    void sig_template_change(QString template_name);
    void save_report_signals();
    void save_report_cancel();

public slots:
    // Shows the patient and her images; one that cannot be read or is not
    // stored is told and leaves the editor without a patient (patientRead()
    // then fails).
    void update_patient(QString patient_id);
    void init();
    void save_report_function();
    void save_report_cancel_function();
    void edit_template_function();
    void edit_template_newfunction();
    void on_load_report_clicked();
    void on_horizontal_adjust_clicked();
    void on_vertical_adjust_clicked();
    void on_print_clicked();
    void on_set_page_clicked();
    void paintRequestedHandler(QPrinter *printerPixmap);
    void ReviewDlgRequestedHandler(QPrinter *printerPixmap);
    void selection_item_handler();
    void on_add_page_clicked();
    void on_remove_page_clicked();
    void on_add_img_label_clicked();
    void on_add_text_label_clicked();
    void on_save_template_clicked();
    void on_edit_template_clicked();
    void on_new_report_clicked();
    void on_save_report_clicked();
    void on_comboBox_template_currentIndexChanged(int index);
    void select_report(QString reportName, QString createTime, QString updataTime);
    void get_report_content();
    void updataPrintPreView();
    void view_changed();
    void onSceneChanged();
    void scene_item_changed();
    void report_content_changed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void init_first_show();
    // Saves the report; true when the file was written.
    bool save_report();
    // Saves from the new-report prompt: a saved report makes way for a blank one.
    void save_and_start_new();
    void use_default_template(int index);
    // What the user is told of a report that was not saved.
    QString save_failure_text(ReportDocument::Refusal refusal) const;
    // A failed report or template write, with the disk's cause when it gave one.
    QString write_failure_text(StoreFailure::Reason cause, bool isTemplate) const;
    // The patient the editor shows, as the report document needs it: who
    // owns which folder and which images a report may show.
    // Failed when the patient or her images could not be read.
    DbRead<ReportDocument::Patient> report_patient() const;
    // The header and the fields a report takes from the patient's record.
    void show_patient_header(const QJsonObject &patient);
    // The editor without a patient: header, images and report list empty.
    void show_no_patient();
    // With no patient shown, says so and is false: nothing is saved, listed
    // or printed for nobody.
    bool patient_shown();
    // Reads the shown patient's record again for the header; a failed read
    // names its cause, and a patient no longer stored leaves the editor
    // without one.
    DbResult refresh_patient();
    // The patient's images beside the pages, newest last.
    void show_thumbnails(const QJsonArray &results);
    // The layout template index's pages are built from: the file's, or the
    // built-in one while the file's cannot be used.
    QDomNode template_layout(int index);
    // The size an image box's picture is decoded for.
    static QSize image_box_size(const QLabel *label);
    QPixmap missing_image_pixmap(const QSize &size) const;
    void paint_missing_image(QPainter &painter, const QRect &area) const;
    void clear_boxes();
    // A read report's pages: the template's, or its own stored layout.
    void build_report_pages(const ReportDocument::Report &report);
    void fill_report_texts();
    // Shows the report's pictures in their boxes; the paths that could not be shown.
    QStringList fill_report_images(const ReportDocument::Patient &patient);
    // Draw the report's contents onto its printed pages.
    void paint_page_texts(QPainter &painter, int page, const QSizeF &paper) const;
    void paint_report_images(QVector<QPixmap> &pages, const QSizeF &paper, const QStringList &imagePaths);
    void fit_panel_buttons();
    void clear_thumbnail_layout(QLayout *layout);
    void build_template_pages(int index);
    QPixmap *draw_page(int page, bool outlines, bool reportLabels);
    // A page picture: outlines of its boxes and, unless date is null, the
    // header from patientInfo.
    QPixmap page_picture(int page, bool outlines, bool reportLabels, const QString &date) const;
    void paint_header(QPainter &painter, const QSize &size, bool reportLabels, const QString &date) const;
    static QString header_date();
    // The pages shown again with the header as patientInfo holds it now.
    void redraw_pages();
    // The pages with the boxes' pictures, and their texts if asked; the
    // header too unless headerDate is null. None when the record or the
    // patient's images cannot be read.
    QVector<QPixmap> render_pages(QPrinter *target, const QString &headerDate, bool texts);
    QPointF view_centre() const;
    void fit_page(int index);
    void set_draw_mode(int mode);

    QVBoxLayout *thumbnailLayout = nullptr;
    QPrintPreviewDialog *previewDialog = nullptr;
    // Writes ignore repeats while a notice runs its own event loop.
    bool m_busy = false;
    // Whether pixmapList's headers are drawn with the report's labels.
    bool m_reportLabels = false;
    // Templates shown from the built-in layouts this run, because the file's
    // could not be used; each problem is announced once.
    QSet<int> m_defaultTemplates;
    QSet<QString> m_announced;
};
