// The drawing and measuring tools of the current cell: tool buttons, mouse
// handling, previews and the strokes they push into the history.
#include "Reading.h"
#include "ui_Reading.h"

#include "Measurement.h"
#include "ToolPainter.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

using namespace ToolGeometry;

// ---- tool buttons ----

void Reading::select_tool(int mode)
{
    if (refuse_without_images())
        return;
    tool_mode = mode;
    if (QLabel *label = cell_labels[current_cell])
        label->setCursor(Qt::CrossCursor);
    end_measurement();
}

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
    return !image_list.isEmpty() && cell_list_index[current_cell] != -1;
}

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

QImage Reading::display_copy(const QImage &image) const
{
    if (image.isNull() || display_width <= 0 || display_height <= 0)
        return image;
    return image.scaled(QSize(display_width, display_height), Qt::KeepAspectRatioByExpanding,
                        Qt::SmoothTransformation);
}

QImage Reading::display_copy() const
{
    return display_copy(history.current());
}

void Reading::show_current_step()
{
    QLabel *label = cell_labels[current_cell];
    if (!label)
        return;
    label->setPixmap(QPixmap::fromImage(display_copy()));
    label->adjustSize();
}

QColor Reading::tool_color(const char *key) const
{
    return tool_colors.value(QString::fromLatin1(key), QColor("#ff0000"));
}

// ---- painting ----

void Reading::draw_line_annotation()
{
    ToolPainter::paintPolyline(working_image, freehand_points, tool_color("line"));
    show_working_image();
}

void Reading::draw_hint_text(const QString &text)
{
    std::optional<QColor> colour;
    if (tool_mode == ToolText)
        colour = tool_color("drawText");
    else if (tool_mode == ToolDistance)
        colour = tool_color("distance");
    else if (tool_mode == ToolAngle)
        colour = tool_color("drawArc");
    ToolPainter::paintText(working_image, press_point, text, colour);
    show_working_image();
    if (tool_mode == ToolText)
        apply_edit(working_image);
}

void Reading::setHint(QString hint)
{
    draw_hint_text(hint);
}

void Reading::draw_circle_annotation(QSizeF size)
{
    ToolPainter::paintEllipse(working_image,
                              shapeRect(press_point, press_point + QPointF(size.width(), size.height())),
                              tool_color("drawCircle"));
    show_working_image();
}

void Reading::draw_rect_annotation(QSizeF size)
{
    ToolPainter::paintRect(working_image,
                           shapeRect(press_point, press_point + QPointF(size.width(), size.height())),
                           tool_color("drawRect"));
    show_working_image();
}

void Reading::draw_loupe()
{
    if ((display_width == 0 || display_height == 0) && cell_widgets[current_cell]) {
        display_width = static_cast<int>(cell_widgets[current_cell]->width() * 0.35);
        display_height = static_cast<int>(cell_widgets[current_cell]->height() * 0.35);
    }
    const QImage source = working_image;
    ToolPainter::paintLoupe(working_image, source, current_point.toPoint());
    show_working_image();
}

void Reading::draw_line_preview()
{
    ToolPainter::paintLine(working_image, QLineF(press_point, current_point),
                           tool_color(tool_mode == ToolAngle ? "drawArc" : "distance"));
    show_working_image();
}

void Reading::draw_implant()
{
    ToolPainter::paintImplant(working_image, press_point, current_point, tool_color("Implant"));
    show_working_image();
}

// Each preview paints on a fresh display copy and shows it once.
void Reading::distance_preview()
{
    working_image = display_copy();
    const QColor colour = tool_color("distance");
    const int imageWidth = Measurement::orientedImageWidth(original_image.size(), history.current().size());
    live_distance_raw_mm =
        Measurement::distanceMm(press_point, current_point, 1.0, imageWidth, working_image.width());
    last_distance_line = QLineF(press_point, current_point);
    ToolPainter::paintLine(working_image, last_distance_line, colour);
    ToolPainter::paintText(working_image, press_point,
                           Measurement::lengthText(live_distance_raw_mm * mm_factor), colour);
    show_working_image();
}

void Reading::angle_preview()
{
    working_image = display_copy();
    if (angle_state == 1)
        ToolPainter::paintLine(working_image, QLineF(press_point, current_point), tool_color("drawArc"));
    else
        ToolPainter::paintAngle(working_image, press_point, angle_second_point, current_point,
                                tool_color("drawArc"));
    show_working_image();
}

void Reading::implant_preview()
{
    working_image = display_copy();
    draw_implant();
}

void Reading::redraw_distance_measure()
{
    // Only a stored earlier step can be drawn on again.
    if (!history.canUndo())
        return;
    QImage image = display_copy(history.slot(history_index - 1));
    const int imageWidth = Measurement::orientedImageWidth(original_image.size(), image.size());
    const double mm = Measurement::distanceMm(last_distance_line.p1(), last_distance_line.p2(), mm_factor,
                                              imageWidth, image.width());
    ToolPainter::paintDistanceLabel(image, last_distance_line, Measurement::lengthText(mm),
                                    tool_color("distance"));
    apply_edit(image, EditEntry::ReplaceCurrent);
    // The step still ends with that distance, so it can be calibrated again.
    last_is_distance = true;
}

// ---- mouse ----

void Reading::pan_to(const QPoint &screen)
{
    if (QLabel *label = cell_labels[current_cell])
        label->move(label_pos_at_press + (screen - press_screen_pos));
}

void Reading::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        left_press(event);
    else if (event->button() == Qt::RightButton)
        right_press(event);
    event->accept();
}

void Reading::left_press(QMouseEvent *event)
{
    const CellView view = current_view();
    if (!shows_image() || !onImage(event->localPos(), view))
        return;
    left_pressed = true;
    press_screen_pos = event->screenPos().toPoint();
    QLabel *label = cell_labels[current_cell];
    label_pos_at_press = label->pos();
    const QPointF pos = toImage(event->localPos(), view);

    switch (tool_mode) {
    case ToolPan:
        label->setCursor(Qt::ClosedHandCursor);
        break;
    case ToolText:
        working_image = display_copy();
        press_point = pos;
        // The chosen entry paints through its own action. The menu takes the
        // button's release, so the press ends here.
        if (hint_menu)
            hint_menu->exec(event->globalPos() + QPoint(6, 0));
        left_pressed = false;
        break;
    case ToolCircle:
    case ToolRect:
    case ToolDistance:
    case ToolImplant:
        press_point = pos;
        break;
    case ToolAngle:
        if (angle_state == 0) {
            press_point = pos;
            angle_state = 1;
        } else if (angle_state == 1) {
            angle_second_point = pos;
            apply_edit(display_copy(working_image));
            angle_state = 2;
        } else {
            apply_edit(display_copy(working_image));
            angle_state = 0;
        }
        break;
    case ToolLoupe:
        loupe_dragging = true;
        break;
    default:
        break;
    }
}

void Reading::right_press(QMouseEvent *event)
{
    if (!shows_image())
        return;
    right_pressed = true;
    right_press_pos = event->screenPos().toPoint();
    contrast_at_press = ui->adjustcontrastBar->value();
    brightness_at_press = ui->adjustbrightnessBar->value();
    if (tool_mode == ToolLine)
        freehand_points.clear();
    // The first ray's step stays reachable by redo.
    if (tool_mode == ToolAngle && angle_state == 2 && history.canUndo())
        history.undo();
    tool_mode = ToolPan;
    second_click_pending = false;
    if (QLabel *label = cell_labels[current_cell])
        label->setCursor(Qt::OpenHandCursor);
    show_current_step();
}

void Reading::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const CellView view = current_view();
    const QPointF pos = event->localPos();
    const bool on = onImage(pos, view);
    current_point = toImage(pos, view);
    const bool leftHeld = event->buttons() & Qt::LeftButton;

    if (left_pressed && (tool_mode == ToolDistance || tool_mode == ToolImplant))
        return; // the line waits for the release
    if (tool_mode == ToolLoupe) {
        if (shows_image() && loupeShown(pos, view)) {
            working_image = display_copy();
            draw_loupe();
        }
        if (loupe_dragging)
            pan_to(event->screenPos().toPoint());
        return;
    }
    if (leftHeld && left_pressed) {
        working_image = display_copy();
        if (tool_mode == ToolLine) {
            freehand_points.append(current_point);
            draw_line_annotation();
        } else if (tool_mode == ToolPan) {
            if (onCell(pos, view)) {
                pan_to(event->screenPos().toPoint());
                end_measurement();
            }
        } else if (tool_mode == ToolCircle) {
            const QPointF d = current_point - press_point;
            draw_circle_annotation(QSizeF(d.x(), d.y()));
        } else if (tool_mode == ToolRect) {
            const QPointF d = current_point - press_point;
            draw_rect_annotation(QSizeF(d.x(), d.y()));
        }
        return;
    }
    if (on && angle_state != 0 && !left_pressed) {
        if (tool_mode != ToolAngle)
            angle_state = 0;
        if (angle_state != 0)
            angle_preview();
        else
            working_image = display_copy();
        return;
    }
    if (on && second_click_pending && tool_mode == ToolDistance) {
        distance_preview();
        return;
    }
    if (on && second_click_pending && tool_mode == ToolImplant) {
        implant_preview();
        return;
    }
    if ((event->buttons() & Qt::RightButton) && right_pressed && shows_image())
        drag_adjust(event->screenPos().toPoint());
}

void Reading::drag_adjust(const QPoint &screen)
{
    const Adjustment a = dragAdjustment(right_press_pos, screen, contrast_at_press, brightness_at_press);
    // Each slider reprocesses and shows the image without a step.
    ui->adjustbrightnessBar->setValue(a.brightness);
    ui->adjustcontrastBar->setValue(a.contrast);
    end_measurement();
}

void Reading::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        left_release(event);
    } else if (event->button() == Qt::RightButton && right_pressed) {
        right_pressed = false;
        if (dragMoved(right_press_pos, event->screenPos().toPoint()) && shows_image())
            apply_edit(working_image);
    }
}

void Reading::left_release(QMouseEvent *)
{
    left_pressed = false;
    const bool image = shows_image();
    switch (tool_mode) {
    case ToolPan:
        if (QLabel *label = cell_labels[current_cell])
            label->setCursor(Qt::OpenHandCursor);
        break;
    case ToolLine:
        freehand_points.clear();
        if (image)
            apply_edit(working_image);
        break;
    case ToolText:
    case ToolCircle:
    case ToolRect:
        if (image)
            apply_edit(working_image);
        break;
    case ToolDistance:
    case ToolImplant:
        second_click_pending = !second_click_pending;
        if (second_click_pending) {
            // A second click without a move in between measures nothing,
            // not the previous distance.
            if (tool_mode == ToolDistance) {
                live_distance_raw_mm = 0;
                last_distance_line = QLineF(press_point, press_point);
            }
            break;
        }
        if (!image)
            break;
        apply_edit(working_image);
        if (tool_mode == ToolDistance) {
            last_distance_raw_mm = live_distance_raw_mm;
            last_distance_mm = live_distance_raw_mm * mm_factor;
            last_is_distance = true;
        }
        break;
    case ToolLoupe:
        loupe_dragging = false;
        break;
    default:
        break;
    }
}

void Reading::wheelEvent(QWheelEvent *event)
{
    if (!shows_image() || !onImage(event->position(), current_view())) {
        QMainWindow::wheelEvent(event);
        return;
    }
    event->accept();
    const QSize size = wheelStep(QSize(display_width, display_height), event->angleDelta().y());
    display_width = size.width();
    display_height = size.height();
    show_current_step();
    cell_display_width[current_cell] = display_width;
    cell_display_height[current_cell] = display_height;
    end_measurement();
}
