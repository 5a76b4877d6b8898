// Page images, boxes and fitting of the report editor.
#include "Print_view.h"
#include "ui_Print_view.h"

#include "DatabaseCheck.h"
#include "PathText.h"
#include "MyGraphicsImageItem.h"
#include "MyGraphicsScene.h"
#include "MyGraphicsView.h"
#include "ReportDocument.h"
#include "ReportLayout.h"
#include "ReportText.h"
#include "ReportTextEdit.h"
#include "SelectableProxyWidget.h"
#include "TextFit.h"
#include "message.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTextEdit>

#include <utility>

namespace
{
// Size of an A4 page at screen resolution, as the platform reports it.
QSize a4PagePixels()
{
    QPrinter a4(QPrinter::ScreenResolution);
    // PDF output: same paper at the same resolution, without asking the
    // print system for its printers on every page.
    a4.setOutputFormat(QPrinter::PdfFormat);
    a4.setPageSize(QPageSize(QPageSize::A4));
    return a4.paperRect(QPrinter::DevicePixel).toRect().size();
}
} // namespace

// Returns a heap pixmap that the caller owns; pixmapList keeps these, and the creat_ methods free
// them with qDeleteAll before they build new ones. The header date is taken at the moment of the
// call.
QPixmap *Print_view::draw_page(int page, bool outlines, bool reportLabels)
{
    return new QPixmap(page_picture(page, outlines, reportLabels, header_date()));
}

// The leading space separates the stamp from whatever precedes it in the header; the time is given
// to the second.
QString Print_view::header_date()
{
    return " " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
}

// Every page picture is the A4 pixel size from a4PagePixels, and the box rects are mapped into it
// with ReportLayout::toPixels. Callers that pass page -1 for a blank sheet also pass outlines
// false, so the box lists are never indexed with it.
QPixmap Print_view::page_picture(int page, bool outlines, bool reportLabels, const QString &date) const
{
    const QSize size = a4PagePixels();
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (outlines) {
        // Text boxes and image boxes are outlined alike. A page past the end of either list simply
        // gets no outlines from that list.
        for (const auto *boxes : {&textBoxsArray, &imageBoxsArray}) {
            if (page >= boxes->size())
                continue;
            for (const QRectF &box : boxes->at(page)) {
                // Outlining stops at the first box for which endsOutlines holds; later boxes on
                // that page's list are not drawn.
                if (ReportLayout::endsOutlines(box))
                    break;
                painter.drawRect(ReportLayout::toPixels(box, size));
            }
        }
    }
    // A null date leaves the header off the picture. The print path uses this so it can paint the
    // header onto the sheet itself, as text.
    if (!date.isNull())
        paint_header(painter, size, reportLabels, date);
    return pixmap;
}

void Print_view::paint_header(QPainter &painter, const QSize &size, bool reportLabels,
                              const QString &date) const
{
    // The outer save/restore returns the caller's painter unchanged, because printReport goes on
    // to paint further sheets with the same painter.
    painter.save();
    // A line runs in the direction of its first letter, the label's: the same
    // on the page picture and on the sheet, whoever began the painter.
    painter.setLayoutDirection(Qt::LayoutDirectionAuto);
    painter.setPen(Qt::black);
    painter.setFont(QFont("Microsoft YaHei", 11, QFont::Normal, false));
    // Report pages and template pages use different header layouts; m_reportLabels records which
    // kind is currently shown.
    const auto style = reportLabels ? ReportLayout::HeaderStyle::Report : ReportLayout::HeaderStyle::Template;
    for (const ReportLayout::HeaderText &text : ReportLayout::headerTexts(size, style)) {
        // The "date" entry shows the stamp passed in. Every other entry joins its translated label
        // with the patientInfo field named by text.value, so a missing field gives an empty value
        // after the label.
        const QString value = text.value == "date"
                                  ? date
                                  : ReportText::headerLine(QCoreApplication::translate(
                                                               "Print_view", text.label.toUtf8().constData()),
                                                           patientInfo.value(text.value).toString());
        const int flags = text.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
        // The name identifies the patient on paper: a long one is made smaller
        // and wrapped rather than cut at its box.
        const QSize box(int(text.rect.width()), int(text.rect.height()));
        // The fitted point size is applied to a copy of the font, and the inner save/restore puts
        // the 11-point font back, so each header line starts fitting from the same size.
        const TextFit::Fit fit = TextFit::fit(value, painter.font(), box, 6);
        QFont font = painter.font();
        font.setPointSize(fit.pointSize);
        painter.save();
        painter.setFont(font);
        painter.drawText(text.rect, flags | Qt::TextWordWrap, fit.text);
        painter.restore();
    }
    painter.restore();
}

// Pixmaps are overwritten in place, so the pointers held in pixmapList stay valid. One date is
// used for all pages, so every page shows the same stamp.
void Print_view::redraw_pages()
{
    const QString date = header_date();
    for (int i = 0; i < pixmapList.size(); ++i)
        *pixmapList[i] = page_picture(i, true, m_reportLabels, date);
    // While a template is edited the pages show blank ones.
    const QPixmap blank = editTemplateFlag ? page_picture(-1, false, false, date) : QPixmap();
    // Page items beyond pixmapList keep their old picture unless a template is being edited, in
    // which case every item gets the blank page.
    for (int i = 0; i < m_Scene->m_ImageItemArray.size(); ++i) {
        MyGraphicsImageItem *item = m_Scene->m_ImageItemArray[i];
        if (editTemplateFlag)
            item->m_pixmap = blank;
        else if (i < pixmapList.size())
            item->m_pixmap = *pixmapList.at(i);
        item->update();
    }
}

// Called on a template change. The old pixmaps and boxes are discarded first. A successful read
// clears the index from m_defaultTemplates so template_layout returns the file's node; a failed
// read falls back to the built-in boxes.
void Print_view::creat_currTempLatePixmap(int index)
{
    const QString name = PRINT::FILEMANAGER::print_file_manager::templateDisplayName(index);
    qDeleteAll(pixmapList);
    pixmapList.clear();
    textBoxsArray.clear();
    imageBoxsArray.clear();
    if (fileManager->read_template_configuration(name, pageCount, textBoxsArray, imageBoxsArray))
        m_defaultTemplates.remove(index);
    else
        use_default_template(index);
    m_document.pageLayout = template_layout(index);
    m_reportLabels = false;
    for (int i = 0; i < pageCount; ++i)
        pixmapList.append(draw_page(i, true, false));
}

// An index listed in m_defaultTemplates takes the built-in node, and any other index takes the
// node from the file manager. Pages and saved reports compare against this.
QDomNode Print_view::template_layout(int index)
{
    return m_defaultTemplates.contains(index)
               ? PRINT::FILEMANAGER::print_file_manager::defaultTemplateNode(index)
               : fileManager->get_template_node(index);
}

// creat_edit_area sets a placed label's maximum size to its box, so that size is returned, for
// example 300x200. An unplaced label keeps QWidget's huge default maximum, which the cap reduces
// to 800x800.
QSize Print_view::image_box_size(const QLabel *label)
{
    return label->maximumSize().boundedTo(QSize(800, 800));
}

// Any problem not named in the switch is reported as a damaged file. The index is recorded as
// using the built-in template before parsing, so template_layout agrees with the boxes.
void Print_view::use_default_template(int index)
{
    using PRINT::FILEMANAGER::print_file_manager;
    const auto problem = fileManager->templateProblem();
    const QString path = fileManager->templateConfigurationPath();
    QString reason;
    switch (problem) {
    case print_file_manager::TemplateProblem::Missing:
        reason = tr("文件不存在");
        break;
    case print_file_manager::TemplateProblem::NotAFile:
        reason = tr("它是一个文件夹");
        break;
    case print_file_manager::TemplateProblem::Unreadable:
        reason = tr("文件无法读取");
        break;
    case print_file_manager::TemplateProblem::TooLarge:
        reason = tr("页面或框的数量过多");
        break;
    default:
        reason = tr("文件已损坏");
        break;
    }
    m_defaultTemplates.insert(index);
    textBoxsArray.clear();
    imageBoxsArray.clear();
    print_file_manager::parse_template_node(print_file_manager::defaultTemplateNode(index), pageCount,
                                            textBoxsArray, imageBoxsArray);
    // A damaged file stays as it is; one problem is announced once a run.
    const QString key =
        problem == print_file_manager::TemplateProblem::TooLarge ? path + "#" + QString::number(index) : path;
    if (m_announced.contains(key))
        return;
    m_announced.insert(key);
    QString copy;
    // A copy for the log folder is kept only when the path is a regular file; a folder or a
    // missing file gets none.
    if (QFileInfo(path).isFile())
        copy = DatabaseCheck::keepCopy(path, QDir::current().filePath("log"), QDateTime::currentDateTime());
    qWarning().noquote() << "template file unusable, built-in templates used:" << path << int(problem)
                         << "copy:" << copy;
    const QString text =
        tr("模板文件无法使用，本次使用默认模板") + "\n" + PathText::shown(path) + "\n" + reason;
    // After the pages are built: the notice runs its own event loop.
    QMetaObject::invokeMethod(
        this, [this, text] { messageDialog->showMessage(text, 3000); }, Qt::QueuedConnection);
}

// The boxes are left unchanged; only the pictures are rebuilt, with report header labels.
void Print_view::creat_reportTempLatePixmap()
{
    qDeleteAll(pixmapList);
    pixmapList.clear();
    m_reportLabels = true;
    for (int i = 0; i < pageCount; ++i)
        pixmapList.append(draw_page(i, true, true));
}

// Gives a white page with neither outlines nor header boxes; the caller owns it.
QPixmap *Print_view::creat_blankPagePixmap()
{
    return draw_page(-1, false, false);
}

// The first page item's bounding rect serves as the size of every page. With no page items nothing
// is built, and the box lists stay empty.
void Print_view::creat_edit_area()
{
    if (m_Scene->m_ImageItemArray.isEmpty())
        return;
    const QRectF first = m_Scene->m_ImageItemArray.first()->boundingRect();
    const QSizeF page(first.width(), first.height());
    auto place = [&](SelectableProxyWidget *proxy, const QRectF &box, int i) {
        const QRectF px = ReportLayout::toPixels(box, page);
        // Box positions are shifted back by half a page, which places the box relative to the page
        // item's centre.
        proxy->setPos(px.x() - page.width() / 2, px.y() - page.height() / 2);
        proxy->resize(px.width(), px.height());
        proxy->setParentItem(m_Scene->m_ImageItemArray.value(i));
        return px;
    };
    // An editor or label is created for every box, placed or not, so index [i][j] in the widget
    // lists matches the box lists and the stored textData and imageData.
    for (int i = 0; i < textBoxsArray.size(); ++i) {
        QVector<QTextEdit *> edits;
        QVector<QLabel *> labels;
        QVector<SelectableProxyWidget *> textProxies, imageProxies;
        const bool hasPage = i < m_Scene->m_ImageItemArray.size();
        for (const QRectF &box : textBoxsArray.at(i)) {
            auto *edit = new ReportTextEdit;
            edit->setStyleSheet(QStringLiteral("font-size: %1px;").arg(ReportLayout::TextPixelSize));
            edit->setTabStopDistance(ReportLayout::TabStopPixels);
            auto *proxy = new SelectableProxyWidget;
            proxy->setWidget(edit);
            proxy->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
            edits.append(edit);
            textProxies.append(proxy);
            // Only placed editors are attached to a page and report changes; unplaced ones stay
            // outside the scene until reset_report_view deletes them.
            if (hasPage && ReportLayout::isPlaced(box)) {
                place(proxy, box, i);
                connect(edit, &QTextEdit::textChanged, this, &Print_view::report_content_changed);
            }
        }
        if (i < imageBoxsArray.size()) {
            for (const QRectF &box : imageBoxsArray.at(i)) {
                auto *label = new QLabel;
                auto *proxy = new SelectableProxyWidget;
                proxy->setWidget(label);
                proxy->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
                labels.append(label);
                imageProxies.append(proxy);
                if (hasPage && ReportLayout::isPlaced(box)) {
                    const QRectF px = place(proxy, box, i);
                    // The label's maximum size records its box, which image_box_size later reads
                    // when decoding images.
                    label->setMaximumSize(qRound(px.width()), qRound(px.height()));
                }
            }
        }
        textEditsArray.append(edits);
        textProxyArray.append(textProxies);
        imageLabelsArray.append(labels);
        imageProxyArray.append(imageProxies);
    }
}

QPointF Print_view::view_centre() const
{
    return m_View->mapToScene(QPoint(m_View->width() / 2, m_View->height() / 2));
}

void Print_view::fit_page(int index)
{
    // QVector::value returns a null pointer for an index out of range, so a scene without pages is
    // ignored.
    MyGraphicsImageItem *page = m_Scene->m_ImageItemArray.value(index);
    if (!page)
        return;
    horizontalFlag ? page->RescaleImageFit2Width() : page->RescaleImage2View();
}

// Page items are added or removed until there is exactly one per pixmap, then every item is
// recentred on the view.
void Print_view::update_scene_pages()
{
    while (m_Scene->m_ImageItemArray.size() < pixmapList.size())
        m_Scene->addImageItem();
    while (m_Scene->m_ImageItemArray.size() > pixmapList.size())
        m_Scene->removeImageItem(m_Scene->m_ImageItemArray.last());
    const QPointF centre = view_centre();
    for (int i = 0; i < pixmapList.size(); ++i) {
        m_Scene->m_ImageItemArray[i]->m_pixmap = *pixmapList.at(i);
        m_Scene->m_ImageItemArray[i]->m_ptCenter = centre;
    }
    fit_page(0);
}

void Print_view::load_pixmap(const QVector<QPixmap *> &list)
{
    const QPointF centre = view_centre();
    // Only as many items are filled as both the list and the scene have; extra items keep their
    // pictures.
    for (int i = 0; i < list.size() && i < m_Scene->m_ImageItemArray.size(); ++i) {
        m_Scene->m_ImageItemArray[i]->m_pixmap = *list.at(i);
        m_Scene->m_ImageItemArray[i]->m_ptCenter = centre;
    }
    fit_page(0);
}

void Print_view::add_page_pixmap(QPixmap *image)
{
    if (m_Scene->m_ImageItemArray.isEmpty() || !image)
        return;
    m_Scene->m_ImageItemArray.last()->m_pixmap = *image;
    m_Scene->m_ImageItemArray.last()->m_ptCenter = view_centre();
    fit_page(0);
}

// view_centre is read afresh for each page and each pass, so the second pass uses whatever centre
// the first one left.
void Print_view::view_changed()
{
    for (int pass = 0; pass < 2; ++pass) {
        for (MyGraphicsImageItem *page : qAsConst(m_Scene->m_ImageItemArray)) {
            page->m_ptCenter = view_centre();
            horizontalFlag ? page->RescaleImageFit2Width() : page->RescaleImage2View();
        }
        m_Scene->update();
    }
}

void Print_view::on_horizontal_adjust_clicked()
{
    horizontalFlag = true;
    view_changed();
}

void Print_view::on_vertical_adjust_clicked()
{
    horizontalFlag = false;
    view_changed();
}

// The scene rect is reset only when the page count changes. For 3 pages it becomes 800 by 3600, at
// 1200 per page.
void Print_view::onSceneChanged()
{
    const int n = m_Scene->m_ImageItemArray.size();
    if (n == lastPageItemCount)
        return;
    m_Scene->setSceneRect(0, 0, 800, 1200 * n);
    m_Scene->update();
    lastPageItemCount = n;
    view_changed();
}

void Print_view::reset_report_view()
{
    // The lists are emptied before anything is deleted: removing a selected
    // box makes the scene report a selection change at once, and its handler
    // walks the lists.
    const auto textProxies = std::exchange(textProxyArray, {});
    const auto imageProxies = std::exchange(imageProxyArray, {});
    textEditsArray.clear();
    imageLabelsArray.clear();
    // The page items are deleted below with the rest of the scene, so both lists of them are
    // dropped first to leave no dangling pointers.
    m_Scene->m_ImageItemArray.clear();
    m_Scene->m_ImageItem = nullptr;
    // Proxies never placed on a page are no scene items; they go first,
    // while every pointer in the lists is still valid.
    for (const auto *arrays : {&textProxies, &imageProxies}) {
        for (const auto &page : *arrays) {
            for (SelectableProxyWidget *proxy : page) {
                if (!proxy->scene())
                    delete proxy;
            }
        }
    }
    const QList<QGraphicsItem *> items = m_Scene->items(Qt::DescendingOrder);
    // Children come before their parents, so each is deleted once.
    for (QGraphicsItem *item : items) {
        // Each item is taken out of the scene before it is deleted, so the scene is left holding
        // none of the deleted items.
        m_Scene->removeItem(item);
        delete item;
    }
    m_document.clear();
}
