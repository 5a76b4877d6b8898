// The drawing and measuring tools of the current cell: tool buttons, mouse
// handling, previews and the strokes they push into the history.
#include "Reading.h"
#include "ui_Reading.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include <optional>

using namespace ToolGeometry;

// ---- tool buttons ----

void Reading::select_tool(int mode)
{
    // When refuse_without_images reports true, the tool stays as it was; otherwise the choice goes
    // to the tool session, and only the current cell's label gets the cross cursor.
    if (refuse_without_images())
        return;
    tools.select(mode);
    if (QLabel *label = cell_labels[current_cell])
        label->setCursor(Qt::CrossCursor);
}

// Each tool button passes its own tool constant to select_tool, so the image check and the cursor
// change live in one place.
void Reading::on_hint_line_clicked()
{
    select_tool(ToolLine);
}

void Reading::on_hint_text_clicked()
{
    select_tool(ToolText);
}

void Reading::on_hint_rectangle_clicked()
{
    select_tool(ToolRect);
}

void Reading::on_hint_circle_clicked()
{
    select_tool(ToolCircle);
}

void Reading::on_measure_distance_clicked()
{
    select_tool(ToolDistance);
}

void Reading::on_measure_angle_clicked()
{
    select_tool(ToolAngle);
}

void Reading::on_insert_implant_clicked()
{
    select_tool(ToolImplant);
}

void Reading::on_loupe_clicked()
{
    select_tool(ToolLoupe);
}

// ---- helpers ----

bool Reading::shows_image() const
{
    // A cell index of -1 marks an empty cell, so an image list that is not empty still shows
    // nothing in such a cell.
    return !image_list.isEmpty() && cell_list_index[current_cell] != -1;
}

// Both rectangles are in this window's coordinates; a hidden cell, a hidden label or a label
// without a pixmap leaves its rectangle as a default empty QRect.
CellView Reading::current_view() const
{
    CellView view;
    const QWidget *cell = cell_widgets[current_cell];
    const QLabel *label = cell_labels[current_cell];
    if (cell && cell->isVisibleTo(this))
        view.cell = QRect(cell->mapTo(this, QPoint()), cell->size());
    if (label && label->isVisibleTo(this) && !label->pixmap(Qt::ReturnByValue).isNull())
        view.image = QRect(label->mapTo(this, QPoint()), label->size());
    return view;
}

// Built again for every event, so the sizes, slider values, undo state and colours the tool
// session sees are those of this moment.
ToolSession::Frame Reading::tool_frame() const
{
    ToolSession::Frame f;
    f.showsImage = shows_image();
    f.view = current_view();
    f.step = history.base();
    f.display = QSize(display_width, display_height);
    f.shown = history.shownAt(f.display);
    f.original = original_image.size();
    if (const QWidget *cell = cell_widgets[current_cell])
        f.cell = cell->size();
    if (const QLabel *label = cell_labels[current_cell])
        f.labelPos = label->pos();
    f.contrast = ui->adjustcontrastBar->value();
    f.brightness = ui->adjustbrightnessBar->value();
    f.canUndo = history.canUndo();
    f.colours = tool_colors;
    return f;
}

QImage Reading::display_copy(const QImage &image) const
{
    return ToolSession::displayCopy(image, QSize(display_width, display_height));
}

// A null render while the history has a base is taken as running out of memory, and the label
// keeps its old pixmap; with no base the null image is shown.
void Reading::show_current_step()
{
    const QImage shown = history.shownAt(QSize(display_width, display_height));
    if (shown.isNull() && !history.base().isNull()) {
        tell_out_of_memory();
        return;
    }
    show_on_label(shown);
}

void Reading::show_on_label(const QImage &shown)
{
    QLabel *label = cell_labels[current_cell];
    if (!label)
        return;
    label->setPixmap(QPixmap::fromImage(shown));
    // The label is sized to its pixmap, and that size is what current_view later reports as the
    // image rectangle.
    label->adjustSize();
}

// Runs an effect in a fixed order: undo, cursor, position and size first, then showing, then the
// history push, and the text menu last, since exec does not return until the menu closes.
void Reading::apply_tool(const ToolSession::Effect &e, const QPoint &menuAt)
{
    QLabel *label = cell_labels[current_cell];
    if (e.undo)
        step_history(false);
    if (e.cursor && label)
        label->setCursor(*e.cursor);
    if (e.labelPos && label)
        label->move(*e.labelPos);
    // Stored before show_current_step below, which renders at display_width and display_height.
    if (e.display) {
        display_width = e.display->width();
        display_height = e.display->height();
    }
    if (e.sliders) {
        // Each slider reprocesses and shows the image without a step.
        ui->adjustbrightnessBar->setValue(e.sliders->brightness);
        ui->adjustcontrastBar->setValue(e.sliders->contrast);
    }
    if (e.showStep)
        show_current_step();
    if (e.showPreview)
        show_on_label(tools.preview());
    if (e.outOfMemory) {
        // The stroke is not kept, so it must not stay on screen either.
        show_current_step();
        tell_out_of_memory();
    }
    // A right drag moved the sliders: the picture under the strokes changed.
    if (e.push == ToolSession::Push::Working)
        apply_edit(picture_edit(working_image, ImageHistory::Kind::Adjustment));
    if (e.push == ToolSession::Push::Stroke) {
        ImageHistory::Edit edit;
        edit.kind = ImageHistory::Kind::Stroke;
        edit.stroke = e.stroke;
        edit.shown = e.strokeShown;
        apply_edit(edit);
    }
    if (e.distanceFinished) {
        tools.finishDistance();
        // An open calibration window offers the length just measured.
        emit setvalue(last_distance_mm);
    }
    if (e.textMenu && hint_menu)
        hint_menu->exec(menuAt + QPoint(6, 0));
}

// ---- painting ----

void Reading::draw_hint_text(const QString &text)
{
    apply_tool(tools.text(text, tool_frame()));
}

void Reading::setHint(QString hint)
{
    draw_hint_text(hint);
}

// Returns false with no strokes or when apply_edit refuses the edit; the new stroke replaces the
// last one, drawn again on the same picture it was first drawn on.
bool Reading::redraw_distance_measure()
{
    if (history.strokes().isEmpty())
        return false;
    ImageHistory::Edit edit;
    edit.kind = ImageHistory::Kind::RedrawnStroke;
    edit.stroke = tools.redrawnDistance(tool_frame(), history.strokes().last().drawnOn);
    if (!apply_edit(edit))
        return false;
    // The step still ends with that distance, so it can be calibrated again.
    tools.finishDistance();
    return true;
}

// ---- mouse ----

namespace
{
// Packs the local position, the screen position rounded to whole pixels, the button that changed
// and the buttons held.
ToolSession::Pointer pointer(const QMouseEvent *event)
{
    return {event->localPos(), event->screenPos().toPoint(), event->button(), event->buttons()};
}
} // namespace

// Accepted so the press does not go on to the parent; the global position anchors the text menu a
// press may open.
void Reading::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    apply_tool(tools.press(pointer(event), tool_frame()), event->globalPos());
}

void Reading::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    apply_tool(tools.move(pointer(event), tool_frame()));
}

void Reading::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    apply_tool(tools.release(pointer(event), tool_frame()));
}

// An empty result means the tool takes no wheel, so the base class gets the event; a size becomes
// the display size and is kept for this cell in cell_display_width and cell_display_height.
void Reading::wheelEvent(QWheelEvent *event)
{
    const std::optional<QSize> size = tools.wheel(event->position(), event->angleDelta().y(), tool_frame());
    if (!size) {
        QMainWindow::wheelEvent(event);
        return;
    }
    event->accept();
    display_width = size->width();
    display_height = size->height();
    show_current_step();
    cell_display_width[current_cell] = display_width;
    cell_display_height[current_cell] = display_height;
}
