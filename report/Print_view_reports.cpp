// New, save, list and load of reports, and the template choice.
#include "Print_view.h"

#include "StoreFailure.h"
#include "ui_Print_view.h"

#include "AskDialog.h"
#include "ReportDocument.h"
#include "Report_widget.h"
#include "ScreenFit.h"
#include "ReportTextEdit.h"
#include "StoredText.h"
#include "message.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTextEdit>

void Print_view::on_new_report_clicked()
{
    // Leaves editing the way "编辑" does, so the prompt's answer meets ordinary pages.
    if (editTemplateFlag)
        edit_template_function();
    askDialog->setAskInfo(tr("是否保存当前报告?"), true, "save_report");
}

void Print_view::save_report_cancel_function()
{
    build_template_pages(ui->comboBox_template->currentIndex());
    view_changed();
}

void Print_view::on_comboBox_template_currentIndexChanged(int index)
{
    // The chosen template's boxes are no regions: staying in editing would
    // let "保存模板" store the blank drawing over them.
    editTemplateFlag = false;
    build_template_pages(index);
    qDebug() << "TEXTBOSX" << textBoxsArray.size() << imageBoxsArray.size();
    currReportName.clear();
    createTime.clear();
    updataTime.clear();
    view_changed();
}

void Print_view::on_save_report_clicked()
{
    save_report_function();
}

void Print_view::save_report_function()
{
    save_report();
}

void Print_view::save_and_start_new()
{
    // The user asked for a new report: once the current one is on the disk,
    // the pages make way for a blank one, so the next save cannot overwrite
    // it. A failed save keeps the pages for another try.
    if (save_report())
        save_report_cancel_function();
}

bool Print_view::save_report()
{
    if (m_busy)
        return false;
    const QScopedValueRollback<bool> busy(m_busy, true);
    if (!patient_shown())
        return false;
    // The pages stay for another try: a save without the patient's images
    // would drop every picture from the report.
    const DbRead<ReportDocument::Patient> read = report_patient();
    const std::optional<ReportDocument::Patient> found = read.ifRead();
    if (!found) {
        messageDialog->showMessage(StoreFailure::withCause(tr("保存失败"), read.reason()), 2000);
        return false;
    }
    const ReportDocument::Patient &patient = *found;
    const int index = ui->comboBox_template->currentIndex();
    if (m_document.isNew())
        qDebug() << "currReportName.isEmpty()";
    get_report_content();
    // Stored with the layout the pages show: a loaded report keeps its own,
    // whatever the template became since.
    const auto refusal = m_document.save(patient, index, QDateTime::currentDateTime());
    const bool saved = refusal == ReportDocument::Refusal::None;
    if (saved) {
        reportWidget->setReportList(currReportName, createTime, updataTime);
        messageDialog->showMessage(tr("保存成功"), 1000);
    } else {
        qWarning() << "report not saved" << currReportName << int(refusal);
        messageDialog->showMessage(save_failure_text(refusal), 2000);
    }
    update_report_list();
    return saved;
}

QString Print_view::save_failure_text(ReportDocument::Refusal refusal) const
{
    switch (refusal) {
    case ReportDocument::Refusal::TooLong:
        return tr("保存失败：一个文本框中的文字超过 %1 个字符").arg(m_document.limits().textLength);
    case ReportDocument::Refusal::TooLarge:
        return tr("保存失败：报告过大，无法再次打开");
    case ReportDocument::Refusal::WriteFailed:
        return write_failure_text(fileManager->lastWriteFailure().cause, false);
    default:
        return tr("保存失败");
    }
}

QString Print_view::write_failure_text(StoreFailure::Reason cause, bool isTemplate) const
{
    switch (cause) {
    case StoreFailure::DiskFull:
        return isTemplate ? tr("模板保存失败：磁盘已满") : tr("保存失败：磁盘已满");
    case StoreFailure::FolderNotWritable:
        return isTemplate ? tr("模板保存失败：文件夹不可写") : tr("保存失败：文件夹不可写");
    default:
        return isTemplate ? tr("模板保存失败") : tr("保存失败");
    }
}

void Print_view::get_report_content()
{
    PRINT::FILEMANAGER::TextPages texts, paths;
    for (const auto &page : qAsConst(textEditsArray)) {
        QVector<QString> entries;
        for (const QTextEdit *edit : page)
            entries.append(StoredText::storable(ReportTextEdit::typedText(edit)));
        texts.append(entries);
    }
    for (const auto &page : qAsConst(imageLabelsArray)) {
        QVector<QString> entries;
        for (const QLabel *label : page)
            entries.append(label->toolTip());
        paths.append(entries);
    }
    m_document.setContent(texts, paths);
}

void Print_view::update_report_list()
{
    reportWidget->clearReportList();
    const auto entries =
        fileManager->get_report_list(patientInfo.value("name").toString(), patientInfo.value("id").toString(),
                                     patientInfo.value("created_at").toString());
    for (const QStringList &entry : entries)
        reportWidget->setReportList(entry.value(0), entry.value(1), entry.value(2));
}

void Print_view::on_load_report_clicked()
{
    if (editTemplateFlag || !patient_shown())
        return;
    // Over the editor it belongs to; left to itself it opens in the screen's
    // corner or at the screen's edge.
    if (reportWidget->isHidden())
        reportWidget->move(ScreenFit::centred(reportWidget->frameGeometry().size(), frameGeometry()));
    reportWidget->show();
    // Without a window manager a window shown again keeps its old place in
    // the stack, which may be below the editor.
    reportWidget->raise();
    reportWidget->activateWindow();
}

void Print_view::select_report(QString reportName, QString createTime, QString updataTime)
{
    if (reportName == currReportName) {
        qDebug() << "currReportName == id";
        return;
    }
    if (!patient_shown())
        return;
    // Judged whole before anything is built: a report that cannot be read or
    // would cost too much leaves the pages as they are.
    const DbRead<ReportDocument::Patient> read = report_patient();
    const std::optional<ReportDocument::Patient> found = read.ifRead();
    if (!found) {
        messageDialog->showMessage(StoreFailure::notReadText(read.reason()), 2000);
        return;
    }
    const ReportDocument::Patient &patient = *found;
    const auto report = m_document.read(patient, reportName);
    if (!report) {
        messageDialog->showMessage(tr("报告读取失败"), 2000);
        return;
    }
    qInfo() << "json" << reportName << report->layout.nodeType();
    build_report_pages(*report);
    m_document.adopt(*report, reportName, createTime, updataTime);

    // Boxes the report has no entry for are emptied too, or the previous
    // report's content would show and be saved into this one.
    clear_boxes();
    fill_report_texts();
    const QStringList unusable = fill_report_images(patient);
    view_changed();
    if (!unusable.isEmpty())
        messageDialog->showMessage(tr("报告中的图片无法显示：") + "\n" + unusable.join(", "), 3000);
}

void Print_view::build_report_pages(const ReportDocument::Report &report)
{
    // The combo's change builds fresh pages of the template.
    bool fresh = false;
    if (report.templateIndex != ui->comboBox_template->currentIndex()) {
        qInfo() << "tpIndextpIndex" << report.templateIndex;
        ui->comboBox_template->setCurrentIndex(report.templateIndex);
        fresh = true;
    }
    qDebug() << "report layout" << report.layout.toElement().tagName() << report.layout.toElement().text();
    const int index = report.templateIndex;
    // Pages are always built anew, from the template or the report's own
    // layout: pages left by the report shown before would otherwise decide
    // which boxes this one gets.
    if (report.layout.isNull() ||
        PRINT::FILEMANAGER::print_file_manager::isSameDomNode(report.layout, template_layout(index))) {
        qInfo() << "domNodeisSame";
        if (!fresh)
            build_template_pages(index);
        return;
    }
    qInfo() << "!domNodeisSame";
    reset_report_view();
    PRINT::FILEMANAGER::print_file_manager::parse_template_node(report.layout, pageCount, textBoxsArray,
                                                                imageBoxsArray);
    m_document.pageLayout = report.layout;
    creat_reportTempLatePixmap();
    qDebug() << "TEXTBOSX" << textBoxsArray.size() << imageBoxsArray.size();
    update_scene_pages();
    creat_edit_area();
}

void Print_view::fill_report_texts()
{
    for (int g = 0; g < textData.size() && g < textEditsArray.size(); ++g) {
        // Plain text: what looks like markup is what the doctor wrote.
        for (int i = 0; i < textData[g].size() && i < textEditsArray[g].size(); ++i)
            textEditsArray[g][i]->setPlainText(textData[g][i]);
    }
}

QStringList Print_view::fill_report_images(const ReportDocument::Patient &patient)
{
    // The box's own size, not the file's, and each different image decoded
    // once, however often the report names it.
    QHash<QString, QVector<QSize>> boxSizes;
    for (int g = 0; g < imageData.size() && g < imageLabelsArray.size(); ++g) {
        for (int i = 0; i < imageData[g].size() && i < imageLabelsArray[g].size(); ++i) {
            if (!imageData[g][i].isEmpty())
                boxSizes[imageData[g][i]].append(image_box_size(imageLabelsArray[g][i]));
        }
    }
    const QHash<QString, QImage> pictures = m_document.pictures(boxSizes, patient.imagePaths);
    QHash<QString, QPixmap> pixmaps;
    QStringList unusable;
    for (int g = 0; g < imageData.size() && g < imageLabelsArray.size(); ++g) {
        for (int i = 0; i < imageData[g].size() && i < imageLabelsArray[g].size(); ++i) {
            const QString path = imageData[g][i];
            QLabel *label = imageLabelsArray[g][i];
            // The path stays with the box, so a save keeps what the report names.
            label->setToolTip(path);
            label->setMargin(10);
            label->setScaledContents(true);
            label->setAlignment(Qt::AlignCenter);
            const QImage picture = pictures.value(path);
            if (!picture.isNull()) {
                auto shown = pixmaps.find(path);
                if (shown == pixmaps.end())
                    shown = pixmaps.insert(path, QPixmap::fromImage(picture));
                label->setPixmap(*shown);
            } else if (!path.isEmpty()) {
                if (!unusable.contains(path))
                    unusable.append(path);
                label->setPixmap(missing_image_pixmap(image_box_size(label)));
            }
        }
    }
    return unusable;
}

void Print_view::clear_boxes()
{
    for (const auto &page : qAsConst(textEditsArray)) {
        for (QTextEdit *edit : page)
            edit->clear();
    }
    for (const auto &page : qAsConst(imageLabelsArray)) {
        for (QLabel *label : page) {
            label->clear();
            label->setToolTip(QString());
        }
    }
}
