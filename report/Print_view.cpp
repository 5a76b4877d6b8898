/*
 * Builds and drives the report editor: the constructor creates the model, dialogs, printer, scene
 * and thumbnail layout, then wires patient events, prompts, the report list, the scene and the
 * view to their handlers. update_patient reads the patient, her record id and the record's results
 * in that order, and either fills the header, thumbnails and report list or falls back to
 * show_no_patient. show_patient_header stores what it shows in patientInfo and redraws the pages,
 * so page headers follow the labels. The thumbnail labels are filtered here, and a click on one
 * fills or empties the selected image boxes. The first show or init() builds template 0's pages,
 * and only once.
 */
#include "Print_view.h"
#include "PatientEvents.h"
#include "ui_Print_view.h"

#include "AskDialog.h"
#include "FixedLayoutMirror.h"
#include "CustomRectItemFactory.h"
#include "DbActionBudget.h"
#include "Model.h"
#include "MyGraphicsImageItem.h"
#include "MyGraphicsScene.h"
#include "MyGraphicsView.h"
#include "ReportDocument.h"
#include "ReportLayout.h"
#include "StoreFailure.h"
#include "Report_widget.h"
#include "SelectableProxyWidget.h"
#include "TextFit.h"
#include "message.h"

#include <QDebug>
#include <QGridLayout>
#include <QPushButton>
#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTransform>
#include <QVBoxLayout>

namespace
{
// A function-local static QDate that starts null, so ages count to today until a test sets a valid
// date.
QDate &todayOverride()
{
    static QDate today;
    return today;
}
} // namespace

Print_view::Print_view(QWidget *parent) : QWidget(parent)
{
    model = new Model;
    thumbnailLayout = new QVBoxLayout;
    reportWidget = new Report_widget;
    askDialog = new AskDialog;
    ui = new Ui::Print_view;
    messageDialog = new message;
    ui->setupUi(this);
    // Stored texts: a name holding markup shows as typed.
    for (QLabel *label : {ui->patient_id, ui->patient_name, ui->patient_gender, ui->patient_age}) {
        label->setTextFormat(Qt::PlainText);
        FixedLayoutMirror::anchorText(label);
    }
    // Only the patient shown, with a positive id, is refreshed; the refresh result is dropped on
    // purpose.
    connect(&PatientEvents::instance(), &PatientEvents::patientChanged, this, [this](qint64 id) {
        if (patientInfo.value("id").toString().toLongLong() != id || id <= 0)
            return;
        // A record that cannot be read now keeps the header as it is; the
        // print reads it again.
        const DbResult read = refresh_patient();
        Q_UNUSED(read)
    });
    // Deleting the shown patient empties the editor; other ids are ignored.
    connect(&PatientEvents::instance(), &PatientEvents::patientDeleted, this, [this](qint64 id) {
        if (patientInfo.value("id").toString().toLongLong() == id && id > 0)
            show_no_patient();
    });

    m_Scene = new MyGraphicsScene;
    ui->comboBox_template->setView(new QListView);
    thumbnailLayout->setDirection(QBoxLayout::TopToBottom);
    thumbnailLayout->setAlignment(Qt::AlignTop);

    // A4 at screen resolution; the preview dialog asks ReviewDlgRequestedHandler to paint.
    printer = new QPrinter(QPrinter::ScreenResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFormat(QPrinter::NativeFormat);
    previewDialog = new QPrintPreviewDialog(printer);
    connect(previewDialog, &QPrintPreviewDialog::paintRequested, this,
            &Print_view::ReviewDlgRequestedHandler);

    m_View = ui->graphicsView;
    m_View->setScene(m_Scene);
    connect(askDialog, &AskDialog::save_report_signals, this, &Print_view::save_and_start_new);
    connect(askDialog, &AskDialog::save_report_cancel, this, &Print_view::save_report_cancel_function);

    rectFactory = new CustomRectItemFactory;
    fileManager = PRINT::FILEMANAGER::print_file_manager::get_instance();

    connect(reportWidget, &Report_widget::reportInfo, this, &Print_view::select_report);
    connect(m_Scene, &QGraphicsScene::selectionChanged, this, &Print_view::selection_item_handler);
    connect(m_Scene, &QGraphicsScene::changed, this, &Print_view::onSceneChanged);
    connect(m_View, &MyGraphicsView::SigResize, this, &Print_view::view_changed);

    // The template configuration is loaded once per instance; its result is only logged.
    qDebug() << "初始化fm" << fileManager->init_template_configuration();
    fit_panel_buttons();
}

void Print_view::fit_panel_buttons()
{
    // Each button has the panel's narrowest width to itself; a translation
    // that is longer at the form's size is drawn smaller instead of clipped.
    QGridLayout *grid = qobject_cast<QGridLayout *>(ui->gridWidget1->layout());
    // Without a grid layout the margins count as zero.
    const QMargins margins = grid ? grid->contentsMargins() : QMargins();
    const int padding = 2 * 4 + 2; // the style sheet's padding and a pixel of border each side
    // For example, a minimum width of 120 with 5-pixel margins leaves 120 - 5 - 5 - 10 = 100
    // pixels per button.
    const int width = ui->gridWidget1->minimumWidth() - margins.left() - margins.right() - padding;
    for (QPushButton *button : {ui->edit_template, ui->save_template, ui->save_report, ui->load_report}) {
        // One line's height: a size at which the text would wrap does not fit.
        QFont font = button->font();
        const QSize line(width, QFontMetrics(font).height());
        // Only the point size TextFit settles on is taken; the rest of the button's font stays.
        font.setPointSize(TextFit::fit(button->text(), font, line, 8).pointSize);
        button->setFont(font);
    }
}

Print_view::~Print_view()
{
    delete ui;
    delete printer;
}

void Print_view::setTodayForTesting(const QDate &today)
{
    todayOverride() = today;
}

int Print_view::calculate_age(const QString &birthday)
{
    // A null override means today.
    const QDate today = todayOverride().isValid() ? todayOverride() : QDate::currentDate();
    const int age = ReportLayout::ageOn(birthday, today);
    // ageOn's result is returned as is; the log fires only when it is negative and the text is not
    // a yyyy-MM-dd date.
    if (age < 0 && !QDate::fromString(birthday, "yyyy-MM-dd").isValid())
        qDebug() << "Invalid birth date";
    return age;
}

void Print_view::show_patient_header(const QJsonObject &patient)
{
    const QString name = patient.value("name").toString();
    ui->patient_name->setText(name);
    patientInfo["name"] = name;
    // With the id, what tells this patient's report folder from that of
    // another patient given the same id by a restored or imported database.
    patientInfo["created_at"] = patient.value("created_at").toString();
    // Only "1" reads as 男; any other value, empty included, shows as 女.
    const QString gender = patient.value("gender").toString() == "1" ? tr("男") : tr("女");
    ui->patient_gender->setText(gender);
    patientInfo["gender"] = gender;
    const QString age = QString::number(calculate_age(patient.value("birthday").toString()));
    ui->patient_age->setText(age);
    patientInfo["age"] = age;
    // Redrawn after patientInfo is updated, so the page headers carry the new name, gender and
    // age.
    redraw_pages();
}

DbResult Print_view::refresh_patient()
{
    // An empty or non-numeric id becomes 0, which is taken as no patient and reported as success.
    const qint64 id = patientInfo.value("id").toString().toLongLong();
    if (id <= 0)
        return DbResult();
    const DbRead<QJsonObject> read = model->getPatientInfo(int(id));
    const std::optional<QJsonObject> info = read.ifRead();
    if (!info)
        return read.result;
    // A record whose id differs from the one asked for, for example 0, means the patient is no
    // longer stored.
    if (info->value("id").toInt() != id)
        show_no_patient();
    else
        show_patient_header(*info);
    return DbResult();
}

bool Print_view::patient_shown()
{
    // patientRead needs both a successful last read and a non-empty patientInfo.
    if (patientRead())
        return true;
    messageDialog->showMessage(tr("请先选择患者！"), 2000);
    return false;
}

void Print_view::update_patient(QString patient_id)
{
    const DbActionBudget budget;
    const DbRead<QJsonObject> patient = model->getPatientInfo(patient_id.toInt());
    const std::optional<QJsonObject> info = patient.ifRead();
    // Starts as the patient read's failure; later reads run only when the earlier one succeeded,
    // so results holds the first failure met.
    DbRead<QJsonArray> results = DbRead<QJsonArray>::failed(patient.result);
    if (info) {
        const DbRead<QString> record = model->getRecordId(patient_id);
        const std::optional<QString> recordId = record.ifRead();
        results = recordId ? model->getRecordResults(*recordId) : DbRead<QJsonArray>::failed(record.result);
    }
    // Set before any early return, so patientRead always reflects this call.
    m_patientRead = results.result;
    const std::optional<QJsonArray> images = results.ifRead();
    if (!info || !images) {
        // Nobody rather than a patient without data or images: no report is
        // filed under a patient that could not be read.
        show_no_patient();
        messageDialog->showMessage(StoreFailure::notReadText(results.reason()), 3000);
        return;
    }
    // No patient chosen, or one deleted meanwhile: not a woman of age -1.
    if (info->value("id").toInt() <= 0) {
        show_no_patient();
        messageDialog->showMessage(tr("请先选择患者！"), 2000);
        return;
    }
    // The id is stored before the header is drawn, so redraw_pages sees the full patientInfo.
    patientInfo["id"] = patient_id;
    ui->patient_id->setText(patient_id);
    show_patient_header(*info);
    show_thumbnails(*images);
    update_report_list();
}

void Print_view::show_no_patient()
{
    // Clearing patientInfo alone makes patientRead false, whatever m_patientRead holds.
    patientInfo = QJsonObject();
    for (QLabel *label : {ui->patient_id, ui->patient_name, ui->patient_gender, ui->patient_age})
        label->clear();
    show_thumbnails(QJsonArray());
    reportWidget->clearReportList();
    redraw_pages();
}

void Print_view::show_thumbnails(const QJsonArray &results)
{
    // Old labels are deleted first, so thumbnailLabels never points at a freed label.
    clear_thumbnail_layout(thumbnailLayout);
    thumbnailLabels.clear();
    thumbnailLabels.resize(results.size());
    // Labels are added from the last result to the first, so the last result sits at the top;
    // thumbnailLabels[i] still matches results[i], e.g. three results are laid out as 2, 1, 0.
    for (int i = results.size() - 1; i >= 0; --i) {
        const QString path = results.at(i).toObject().value("img_url").toString();
        qDebug() << path;
        const QImage image(path);
        auto *label = new QLabel(this);
        thumbnailLabels[i] = label;
        thumbnailLayout->addWidget(label);
        label->setToolTip(path);
        // An unreadable image still gets a label, with its path as tooltip.
        if (!image.isNull())
            label->setPixmap(
                QPixmap::fromImage(image).scaled(220, 335, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The filter below turns presses on this label into box edits.
        label->installEventFilter(this);
    }
    // The layout is attached once; later calls refill the same layout.
    if (!ui->scrollAreaWidgetContents->layout())
        ui->scrollAreaWidgetContents->setLayout(thumbnailLayout);
}

void Print_view::clear_thumbnail_layout(QLayout *layout)
{
    // Items are taken from the front until none remain; nested layouts are emptied the same way
    // before their item is deleted.
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        if (item->layout())
            clear_thumbnail_layout(item->layout());
        delete item;
    }
}

void Print_view::edit_template_newfunction()
{
    reset_report_view();
    // Unlike the first show, the template comes from the combo box's current entry.
    creat_currTempLatePixmap(ui->comboBox_template->currentIndex());
    update_scene_pages();
    creat_edit_area();
    // Only the first page is placed above; the others would lie over it.
    view_changed();
}

void Print_view::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // init() and the first show share init_first_show; the flag makes the second caller do
    // nothing.
    if (firstShowFlag)
        init_first_show();
}

void Print_view::init()
{
    if (firstShowFlag)
        init_first_show();
}

void Print_view::init_first_show()
{
    reset_report_view();
    creat_currTempLatePixmap(0);
    update_scene_pages();
    creat_edit_area();
    // The flag is cleared before view_changed, which fits the first page into the view.
    firstShowFlag = false;
    view_changed();
}

bool Print_view::eventFilter(QObject *obj, QEvent *event)
{
    auto *thumbnail = qobject_cast<QLabel *>(obj);
    // Objects other than this editor's thumbnails go to the normal filter.
    if (!thumbnail || !thumbnailLabels.contains(thumbnail))
        return QWidget::eventFilter(obj, event);
    // Non-press events on thumbnails return false so the label still handles them.
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    qDebug() << "event->type() == QEvent::MouseButtonPress"
             << "事件转换";
    const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return false;
    // imageProxyArray and imageLabelsArray are indexed in step; every selected image box on every
    // page gets the same change.
    for (int page = 0; page < imageProxyArray.size(); ++page) {
        for (int box = 0; box < imageProxyArray[page].size(); ++box) {
            if (!imageProxyArray[page][box]->isSelected())
                continue;
            QLabel *label = imageLabelsArray[page][box];
            if (button == Qt::LeftButton) {
                label->setScaledContents(true);
                label->setMargin(10);
                label->setAlignment(Qt::AlignCenter);
                // The thumbnail's pixmap is rotated 90 degrees; the tooltip carries its file path
                // into the box.
                label->setPixmap(thumbnail->pixmap(Qt::ReturnByValue).transformed(QTransform().rotate(90)));
                label->setToolTip(thumbnail->toolTip());
                modifiedFlag = true;
            } else if (!label->pixmap(Qt::ReturnByValue).isNull()) {
                label->setPixmap(QPixmap());
                label->setToolTip(QString());
                modifiedFlag = true;
            }
        }
    }
    qDebug() << "点击了label";
    // The press is consumed even when no box was selected.
    return true;
}

void Print_view::report_content_changed()
{
    modifiedFlag = true;
}

void Print_view::scene_item_changed()
{
    // Logs the last image item's scene position, if any image item exists.
    if (!m_Scene->m_ImageItemArray.isEmpty())
        qDebug() << m_Scene->m_ImageItemArray.last()->scenePos();
}

void Print_view::updataPrintPreView() {}

void Print_view::selection_item_handler()
{
    // Only logs which proxies are selected; the selection itself is not changed.
    for (const auto &page : qAsConst(imageProxyArray)) {
        for (SelectableProxyWidget *proxy : page) {
            if (proxy->isSelected())
                qDebug() << "proxy可以被选中";
        }
    }
}
