// Rendering the box contents onto copies of the page images, and printing.
#include "Print_view.h"

#include "ReportLayout.h"
#include "message.h"

#include <QDebug>
#include <QImageReader>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>
#include <QTextOption>

QVector<QPixmap> Print_view::render_report_pages(QPrinter *target)
{
    get_report_content();
    QVector<QPixmap> pages;
    for (const QPixmap *page : qAsConst(pixmapList))
        pages.append(*page);
    const QSizeF paper = target->paperRect(QPrinter::DevicePixel).size();

    for (int i = 0; i < textBoxsArray.size() && i < pages.size(); ++i) {
        for (int j = 0; j < textBoxsArray[i].size(); ++j) {
            const QRectF box = ReportLayout::toPixels(textBoxsArray[i][j], paper);
            // Boxes without area have no editor; nothing is drawn into them.
            if (!ReportLayout::isPlaced(box))
                continue;
            QPainter painter(&pages[i]);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            QFont font("Microsoft YaHei");
            font.setPixelSize(24);
            painter.setFont(font);
            QTextOption option(Qt::AlignLeft);
            option.setWrapMode(QTextOption::WordWrap);
            const QRectF area = ReportLayout::textArea(box);
            painter.setClipRect(area);
            painter.drawText(area, textData.value(i).value(j), option);
        }
    }
    for (int i = 0; i < imageBoxsArray.size() && i < pages.size(); ++i) {
        for (int j = 0; j < imageBoxsArray[i].size(); ++j) {
            const QRectF box = ReportLayout::toPixels(imageBoxsArray[i][j], paper);
            const QString path = imageData.value(i).value(j);
            if (!ReportLayout::isPlaced(box) || path.isEmpty())
                continue;
            QImageReader reader(path);
            const QImage image = reader.read();
            if (image.isNull())
                continue;
            const ReportLayout::ImagePlacement placement = ReportLayout::imagePlacement(image.size(), box);
            const QImage scaled =
                image.transformed(QTransform().rotate(90), Qt::FastTransformation)
                    .scaled(placement.scaledRotated, Qt::KeepAspectRatio, Qt::FastTransformation);
            QPainter painter(&pages[i]);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.drawImage(placement.target, scaled);
        }
    }
    return pages;
}

bool Print_view::printReport(QPrinter *target)
{
    const QVector<QPixmap> pages = render_report_pages(target);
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
        if (i + 1 < pages.size())
            target->newPage();
    }
    return painter.end();
}

void Print_view::on_print_clicked()
{
    if (editTemplateFlag || m_busy)
        return;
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
