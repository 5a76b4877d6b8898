// Rendering the box contents onto copies of the page images, and printing.
#include "Print_view.h"

#include "Model.h"
#include "ReportDocument.h"
#include "ReportLayout.h"
#include "ReportText.h"
#include "StoreFailure.h"
#include "message.h"

#include <QDebug>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

DbRead<ReportDocument::Patient> Print_view::report_patient() const
{
    if (!m_patientRead)
        return DbRead<ReportDocument::Patient>::failed(m_patientRead);
    const QString id = patientInfo.value("id").toString();
    // Unread, the images a report may show are not "none": a report saved or
    // printed on that would lose every picture.
    const DbRead<QStringList> read = model->patientImagePaths(id.toInt());
    const std::optional<QStringList> images = read.ifRead();
    if (!images)
        return DbRead<ReportDocument::Patient>::failed(read.result);
    return DbRead<ReportDocument::Patient>(
        {patientInfo.value("name").toString(), id, patientInfo.value("created_at").toString(), *images});
}

void Print_view::paint_missing_image(QPainter &painter, const QRect &area) const
{
    painter.save();
    painter.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(area.adjusted(1, 1, -1, -1));
    painter.setPen(QColor(90, 90, 90));
    QFont font("Microsoft YaHei");
    font.setPixelSize(qBound(10, area.height() / 8, 28));
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("图片缺失"));
    painter.restore();
}

QPixmap Print_view::missing_image_pixmap(const QSize &size) const
{
    QPixmap pixmap(size.isEmpty() ? QSize(200, 150) : size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    paint_missing_image(painter, pixmap.rect());
    return pixmap;
}

QVector<QPixmap> Print_view::render_report_pages(QPrinter *target)
{
    return render_pages(target, header_date(), true);
}

QVector<QPixmap> Print_view::render_pages(QPrinter *target, const QString &headerDate, bool texts)
{
    get_report_content();
    // The header names the patient as she is stored now, whatever the pages
    // were drawn with.
    const DbResult read = refresh_patient();
    const std::optional<ReportDocument::Patient> patient = read ? report_patient().ifRead() : std::nullopt;
    // A patient deleted meanwhile is printed for nobody.
    if (!patient || !patientRead())
        return {};
    QVector<QPixmap> pages;
    for (int i = 0; i < pixmapList.size(); ++i)
        pages.append(page_picture(i, true, m_reportLabels, headerDate));
    const QSizeF paper = target->paperRect(QPrinter::DevicePixel).size();
    for (int i = 0; texts && i < pages.size(); ++i) {
        QPainter painter(&pages[i]);
        paint_page_texts(painter, i, paper);
    }
    paint_report_images(pages, paper, patient->imagePaths);
    return pages;
}

void Print_view::paint_page_texts(QPainter &painter, int page, const QSizeF &paper) const
{
    const QVector<QRectF> boxes = textBoxsArray.value(page);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    QFont font("Microsoft YaHei");
    font.setPixelSize(ReportLayout::TextPixelSize);
    for (int j = 0; j < boxes.size(); ++j) {
        const QRectF box = ReportLayout::toPixels(boxes[j], paper);
        // Boxes without area have no editor; nothing is drawn into them.
        if (ReportLayout::isPlaced(box))
            ReportText::paint(painter, ReportLayout::textArea(box), textData.value(page).value(j), font);
    }
    painter.restore();
}

void Print_view::paint_report_images(QVector<QPixmap> &pages, const QSizeF &paper,
                                     const QStringList &imagePaths)
{
    // One rule for screen and paper: the same check, each different image
    // decoded once at the size of its largest box, the patient asked once.
    QHash<QString, QVector<QSize>> boxSizes;
    for (int i = 0; i < imageBoxsArray.size() && i < pages.size(); ++i) {
        for (int j = 0; j < imageBoxsArray[i].size(); ++j) {
            const QRectF box = ReportLayout::toPixels(imageBoxsArray[i][j], paper);
            const QString path = imageData.value(i).value(j);
            if (ReportLayout::isPlaced(box) && !path.isEmpty())
                boxSizes[path].append(ReportLayout::imagePlacement(QSize(1, 1), box).target.size());
        }
    }
    const QHash<QString, QImage> pictures = m_document.pictures(boxSizes, imagePaths);
    for (int i = 0; i < imageBoxsArray.size() && i < pages.size(); ++i) {
        for (int j = 0; j < imageBoxsArray[i].size(); ++j) {
            const QRectF box = ReportLayout::toPixels(imageBoxsArray[i][j], paper);
            const QString path = imageData.value(i).value(j);
            if (!ReportLayout::isPlaced(box) || path.isEmpty())
                continue;
            QPainter painter(&pages[i]);
            const QImage picture = pictures.value(path);
            if (picture.isNull()) {
                // Missing on paper as on screen: a marked box, not a blank one.
                paint_missing_image(painter, ReportLayout::imagePlacement(QSize(1, 1), box).target);
                continue;
            }
            // The picture comes quarter-turned; the placement is of the upright one.
            const ReportLayout::ImagePlacement placement =
                ReportLayout::imagePlacement(picture.size().transposed(), box);
            const QImage scaled =
                picture.scaled(placement.scaledRotated, Qt::KeepAspectRatio, Qt::FastTransformation);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.drawImage(placement.target, scaled);
        }
    }
}

bool Print_view::printReport(QPrinter *target)
{
    // One time for every sheet: when it was printed.
    const QString date = header_date();
    // The header and the boxes' texts go onto the sheet as text, not as part
    // of the picture.
    const QVector<QPixmap> pages = render_pages(target, QString(), false);
    if (pages.isEmpty())
        return false;
    // The job's title in the print queue: whose page is printing.
    const QString patient = patientInfo.value("name").toString();
    target->setDocName(currReportName.isEmpty() ? patient : patient + " - " + currReportName);
    // Zero margins before painting starts, or the first sheet is offset.
    target->setFullPage(true);
    target->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(target)) {
        qWarning() << "printer did not start" << target->outputFileName();
        return false;
    }
    for (int i = 0; i < pages.size(); ++i) {
        painter.drawPixmap(0, 0, pages.at(i));
        paint_page_texts(painter, i, pages.at(i).size());
        paint_header(painter, pages.at(i).size(), m_reportLabels, date);
        if (i + 1 < pages.size())
            target->newPage();
    }
    return painter.end();
}

void Print_view::on_print_clicked()
{
    if (editTemplateFlag || m_busy || !patient_shown())
        return;
    // Told before the printer is chosen: without the patient's images every
    // picture would print as missing.
    if (const DbRead<ReportDocument::Patient> patient = report_patient(); !patient) {
        messageDialog->showMessage(StoreFailure::withCause(tr("打印失败"), patient.reason()), 2000);
        return;
    }
    m_busy = true;
    QPrintDialog dialog(printer);
    if (dialog.exec() == QDialog::Accepted && !printReport(printer))
        messageDialog->showMessage(tr("打印失败"), 2000);
    m_busy = false;
}

void Print_view::on_set_page_clicked()
{
    if (editTemplateFlag)
        return;
    auto *dialog = new QPageSetupDialog(printer);
    qDebug() << printer->pageLayout();
    qDebug() << dialog->printer()->pageLayout();
    dialog->exec();
    delete dialog;
}

void Print_view::paintRequestedHandler(QPrinter *) {}

void Print_view::ReviewDlgRequestedHandler(QPrinter *) {}
