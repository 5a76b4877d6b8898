// New, save, list and load of reports, and the template choice.
#include "Print_view.h"
#include "ui_Print_view.h"

#include "AskDialog.h"
#include "ReportDocument.h"
#include "Report_widget.h"
#include "ScreenFit.h"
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
    const ReportDocument::Patient patient = report_patient();
    const int index = ui->comboBox_template->currentIndex();
    if (m_document->isNew())
        qDebug() << "currReportName.isEmpty()";
    get_report_content();
    // The layout the pages were built from, also when it is the built-in one.
    const QDomNode layout = m_defaultTemplates.contains(index)
                                ? PRINT::FILEMANAGER::print_file_manager::defaultTemplateNode(index)
                                : fileManager->get_template_node(index);
    const auto refusal = m_document->save(patient, index, layout, QDateTime::currentDateTime());
    const bool saved = refusal == ReportDocument::Refusal::None;
    if (saved) {
        reportWidget->setReportList(currReportName, createTime, updataTime);
        messageDialog->showMessage(tr("保存成功"), 1000);
    } else {
        qWarning() << "report not saved" << currReportName << int(refusal);
        messageDialog->showMessage(tr("保存失败"), 1000);
    }
    update_report_list();
    return saved;
}

void Print_view::get_report_content()
{
    PRINT::FILEMANAGER::TextPages texts, paths;
    for (const auto &page : qAsConst(textEditsArray)) {
        QVector<QString> entries;
        for (const QTextEdit *edit : page)
            entries.append(edit->toPlainText());
        texts.append(entries);
    }
    for (const auto &page : qAsConst(imageLabelsArray)) {
        QVector<QString> entries;
        for (const QLabel *label : page)
            entries.append(label->toolTip());
        paths.append(entries);
    }
    m_document->setContent(texts, paths);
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
    if (editTemplateFlag)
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
    qWarning() << reportName << createTime << updataTime << "1111";
    // Judged whole before anything is built: a report that cannot be read or
    // would cost too much leaves the pages as they are.
    const ReportDocument::Patient patient = report_patient();
    const auto report = m_document->read(patient, reportName);
    if (!report) {
        messageDialog->showMessage(tr("报告读取失败"), 2000);
        return;
    }
    qInfo() << "json" << reportName << report->layout.nodeType();
    if (report->templateIndex != ui->comboBox_template->currentIndex()) {
        qInfo() << "tpIndextpIndex" << report->templateIndex;
        ui->comboBox_template->setCurrentIndex(report->templateIndex);
    }
    qInfo() << "node内容" << report->layout.toElement().tagName() << report->layout.toElement().text();
    const int index = report->templateIndex;
    const QDomNode current = m_defaultTemplates.contains(index)
                                 ? PRINT::FILEMANAGER::print_file_manager::defaultTemplateNode(index)
                                 : fileManager->get_template_node(ui->comboBox_template->currentIndex());
    // A report without a stored layout keeps the template's pages.
    if (report->layout.isNull() ||
        PRINT::FILEMANAGER::print_file_manager::isSameDomNode(report->layout, current)) {
        qInfo() << "domNodeisSame";
    } else {
        qInfo() << "!domNodeisSame";
        reset_report_view();
        PRINT::FILEMANAGER::print_file_manager::parse_template_node(report->layout, pageCount, textBoxsArray,
                                                                    imageBoxsArray);
        creat_reportTempLatePixmap();
        qDebug() << "TEXTBOSX" << textBoxsArray.size() << imageBoxsArray.size();
        update_scene_pages();
        creat_edit_area();
    }
    m_document->adopt(*report, reportName, createTime, updataTime);

    // Boxes the report has no entry for are emptied too, or the previous
    // report's content would show and be saved into this one.
    clear_boxes();
    for (int g = 0; g < textData.size() && g < textEditsArray.size(); ++g) {
        for (int i = 0; i < textData[g].size() && i < textEditsArray[g].size(); ++i)
            textEditsArray[g][i]->setText(textData[g][i]);
    }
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
            const QSize box = label->maximumSize().boundedTo(QSize(800, 800));
            // The box's own size, not the file's: a large image costs a
            // screen's worth of pixels, however often the report names it.
            const QImage picture = m_document->displayCopy(path, box, patient.imagePaths);
            if (!picture.isNull()) {
                label->setPixmap(QPixmap::fromImage(picture));
            } else if (!path.isEmpty()) {
                if (!unusable.contains(path))
                    unusable.append(path);
                label->setPixmap(missing_image_pixmap(box));
            }
        }
    }
    view_changed();
    if (!unusable.isEmpty())
        messageDialog->showMessage(tr("报告中的图片无法显示：") + "\n" + unusable.join(", "), 3000);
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
