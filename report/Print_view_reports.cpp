// New, save, list and load of reports, and the template choice.
#include "Print_view.h"
#include "ui_Print_view.h"

#include "AskDialog.h"
#include "ReportNames.h"
#include "Report_widget.h"
#include "message.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QLabel>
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
    if (m_busy)
        return;
    m_busy = true;
    if (pixmapList.isEmpty() || textEditsArray.isEmpty()) {
        // A report without a page holds nothing and could not be shown again.
        messageDialog->showMessage(tr("保存失败"), 1000);
        m_busy = false;
        return;
    }
    const QString name = patientInfo.value("name").toString();
    const QString id = patientInfo.value("id").toString();
    const QString created = patientInfo.value("created_at").toString();
    const int index = ui->comboBox_template->currentIndex();
    updataTime = QDateTime::currentDateTime().toString("yyyy/MM/dd hh:mm:ss");
    if (currReportName.isEmpty()) {
        qDebug() << "currReportName.isEmpty()";
        QStringList names;
        for (const QStringList &entry : fileManager->get_report_list(name, id, created))
            names << entry.value(0);
        currReportName = ReportNames::nextReportName(names);
        createTime = updataTime;
    }
    get_report_content();
    // The layout the pages were built from, also when it is the built-in one.
    const QDomNode layout = m_defaultTemplates.contains(index)
                                ? PRINT::FILEMANAGER::print_file_manager::defaultTemplateNode(index)
                                : fileManager->get_template_node(index);
    if (fileManager->save_patient_report(currReportName, id, name, index, textData, imageData, layout,
                                         created)) {
        reportWidget->setReportList(currReportName, createTime, updataTime);
        messageDialog->showMessage(tr("保存成功"), 1000);
    } else {
        messageDialog->showMessage(tr("保存失败"), 1000);
    }
    update_report_list();
    m_busy = false;
}

void Print_view::get_report_content()
{
    textData.clear();
    imageData.clear();
    for (const auto &page : qAsConst(textEditsArray)) {
        QVector<QString> texts;
        for (const QTextEdit *edit : page)
            texts.append(edit->toPlainText());
        textData.append(texts);
    }
    for (const auto &page : qAsConst(imageLabelsArray)) {
        QVector<QString> paths;
        for (const QLabel *label : page)
            paths.append(label->toolTip());
        imageData.append(paths);
    }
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
    if (!editTemplateFlag)
        reportWidget->show();
}

void Print_view::select_report(QString reportName, QString createTime, QString updataTime)
{
    if (reportName == currReportName) {
        qDebug() << "currReportName == id";
        return;
    }
    qWarning() << reportName << createTime << updataTime << "1111";
    QDomNode layout;
    const QJsonObject report = fileManager->read_patient_report(
        patientInfo.value("name").toString(), patientInfo.value("id").toString(), reportName, layout,
        patientInfo.value("created_at").toString());
    if (report.isEmpty()) {
        // An unreadable report leaves the pages as they are.
        messageDialog->showMessage(tr("报告读取失败"), 2000);
        return;
    }
    // A stored layout beyond the limits is refused before anything is built.
    {
        int pages = 0;
        PRINT::FILEMANAGER::BoxPages text, image;
        if (!PRINT::FILEMANAGER::print_file_manager::parse_template_node(layout, pages, text, image)) {
            qWarning() << "report layout too large" << reportName;
            messageDialog->showMessage(tr("报告读取失败"), 2000);
            return;
        }
    }
    reportXmlNode = layout;
    qInfo() << "json" << report << reportXmlNode.nodeType();
    const QString templateName = report.value("templateName").toString();
    tpIndex = templateName == QStringLiteral("模板A") ? 0 : templateName == QStringLiteral("模板B") ? 1 : 2;
    if (tpIndex != ui->comboBox_template->currentIndex()) {
        qInfo() << "tpIndextpIndex" << tpIndex;
        ui->comboBox_template->setCurrentIndex(tpIndex);
    }
    qInfo() << "node内容" << reportXmlNode.toElement().tagName() << reportXmlNode.toElement().text();
    const QDomNode current = m_defaultTemplates.contains(tpIndex)
                                 ? PRINT::FILEMANAGER::print_file_manager::defaultTemplateNode(tpIndex)
                                 : fileManager->get_template_node(ui->comboBox_template->currentIndex());
    // A report without a stored layout keeps the template's pages.
    if (reportXmlNode.isNull() ||
        PRINT::FILEMANAGER::print_file_manager::isSameDomNode(reportXmlNode, current)) {
        qInfo() << "domNodeisSame";
    } else {
        qInfo() << "!domNodeisSame";
        reset_report_view();
        PRINT::FILEMANAGER::print_file_manager::parse_template_node(reportXmlNode, pageCount, textBoxsArray,
                                                                    imageBoxsArray);
        creat_reportTempLatePixmap();
        qDebug() << "TEXTBOSX" << textBoxsArray.size() << imageBoxsArray.size();
        update_scene_pages();
        creat_edit_area();
    }
    currReportName = reportName;
    this->createTime = createTime;
    this->updataTime = updataTime;

    // Boxes the report has no entry for are emptied too, or the previous
    // report's content would show and be saved into this one.
    clear_boxes();
    textData.clear();
    const QJsonArray texts = report.value("textData").toArray();
    for (int g = 0; g < texts.size(); ++g) {
        QVector<QString> page;
        const QJsonArray entries = texts.at(g).toArray();
        for (int i = 0; i < entries.size(); ++i) {
            page.append(entries.at(i).toString());
            if (g < textEditsArray.size() && i < textEditsArray[g].size())
                textEditsArray[g][i]->setText(entries.at(i).toString());
        }
        textData.append(page);
    }
    imageData.clear();
    QStringList unusable;
    const QJsonArray images = report.value("imageData").toArray();
    for (int g = 0; g < images.size(); ++g) {
        QVector<QString> page;
        const QJsonArray entries = images.at(g).toArray();
        for (int i = 0; i < entries.size(); ++i) {
            const QString path = entries.at(i).toString();
            page.append(path);
            if (g >= imageLabelsArray.size() || i >= imageLabelsArray[g].size())
                continue;
            QLabel *label = imageLabelsArray[g][i];
            // The path stays with the box, so a save keeps what the report names.
            label->setToolTip(path);
            label->setMargin(10);
            label->setScaledContents(true);
            label->setAlignment(Qt::AlignCenter);
            const QImage picture = report_image(path, &unusable);
            if (!picture.isNull())
                label->setPixmap(
                    QPixmap::fromImage(picture).transformed(QTransform().rotate(90), Qt::FastTransformation));
            else if (!path.isEmpty())
                label->setPixmap(missing_image_pixmap(label->maximumSize().boundedTo(QSize(800, 800))));
        }
        imageData.append(page);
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
