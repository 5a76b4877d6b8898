// Template editing: blank pages, regions drawn with two clicks, saved as boxes.
#include "Print_view.h"
#include "ui_Print_view.h"

#include "CustomItemBase.h"
#include "CustomRectItemFactory.h"
#include "MyGraphicsImageItem.h"
#include "MyGraphicsScene.h"
#include "MyGraphicsView.h"
#include "ReportLayout.h"
#include "message.h"

#include <QDebug>
#include <QScopedValueRollback>

void Print_view::build_template_pages(int index)
{
    reset_report_view();
    creat_currTempLatePixmap(index);
    update_scene_pages();
    creat_edit_area();
}

void Print_view::edit_template_function()
{
    if (!editTemplateFlag) {
        editTemplateFlag = true;
        // At least one page to draw on, even after a layout without pages.
        const int pages = std::max(1, int(pixmapList.size()));
        QVector<QPixmap *> blanks;
        for (int i = 0; i < pages; ++i)
            blanks.append(creat_blankPagePixmap());
        reset_report_view();
        for (int i = 0; i < pages; ++i)
            m_Scene->addImageItem();
        load_pixmap(blanks);
        qDeleteAll(blanks);
        view_changed();
        return;
    }
    build_template_pages(ui->comboBox_template->currentIndex());
    editTemplateFlag = false;
    view_changed();
}

void Print_view::on_edit_template_clicked()
{
    edit_template_function();
}

void Print_view::set_draw_mode(int mode)
{
    if (!editTemplateFlag)
        return;
    for (MyGraphicsImageItem *page : qAsConst(m_Scene->m_ImageItemArray)) {
        page->m_nDrawMode = mode;
        page->m_pFactory = rectFactory;
    }
}

void Print_view::on_add_img_label_clicked()
{
    set_draw_mode(1);
}

void Print_view::on_add_text_label_clicked()
{
    set_draw_mode(2);
}

void Print_view::on_add_page_clicked()
{
    // No more pages than a template may hold, or the saved template is refused.
    if (editTemplateFlag &&
        m_Scene->m_ImageItemArray.size() < PRINT::FILEMANAGER::print_file_manager::MaxPages) {
        m_Scene->addImageItem();
        QPixmap *blank = creat_blankPagePixmap();
        add_page_pixmap(blank);
        delete blank;
    }
    view_changed();
}

void Print_view::on_remove_page_clicked()
{
    if (!editTemplateFlag || m_Scene->m_ImageItemArray.size() < 2)
        return;
    MyGraphicsImageItem *last = m_Scene->m_ImageItemArray.last();
    // Regions the user took out of the scene are still listed; deleteRegions frees them all.
    last->deleteRegions();
    m_Scene->removeImageItem(last);
    m_View->update();
    view_changed();
}

namespace
{
// Boxes in centimetres from the page's regions of one kind, in drawing order;
// regions the user removed from the scene are skipped, later ones kept.
QVector<QRectF> boxesOf(const MyGraphicsImageItem *page, const QVector<CustomItemBase *> &regions)
{
    QVector<QRectF> boxes;
    const QRectF bounds = page->boundingRect();
    const QPointF topLeft = page->mapToScene(bounds.topLeft());
    for (const CustomItemBase *region : regions) {
        if (!region->scene())
            continue;
        boxes.append(ReportLayout::regionToBox(region->m_rect, topLeft, bounds.size()));
    }
    return boxes;
}
} // namespace

void Print_view::on_save_template_clicked()
{
    if (m_busy)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    if (editTemplateFlag) {
        textBoxsArray.clear();
        imageBoxsArray.clear();
        const int index = ui->comboBox_template->currentIndex();
        const QString name =
            PRINT::FILEMANAGER::print_file_manager::templateDisplayName(index >= 0 && index <= 2 ? index : 0);
        for (const MyGraphicsImageItem *page : qAsConst(m_Scene->m_ImageItemArray))
            textBoxsArray.append(boxesOf(page, page->m_vecTextItems));
        for (const MyGraphicsImageItem *page : qAsConst(m_Scene->m_ImageItemArray))
            imageBoxsArray.append(boxesOf(page, page->m_vecImageItems));
        const bool saved = fileManager->save_template_configuration(name, textBoxsArray, imageBoxsArray);
        qDebug() << "save_template_configuration" << name << saved;
        if (!saved) {
            // The drawing stays so that nothing is lost; the user can retry.
            messageDialog->showMessage(write_failure_text(fileManager->lastWriteFailure().cause, true), 2000);
            return;
        }
        editTemplateFlag = false;
        build_template_pages(index);
    }
    view_changed();
}
