// The image history of the current cell and the adjustments that feed it.
#include "Reading.h"
#include "ui_Reading.h"

#include "CellGeometry.h"
#include "ImageOps.h"
#include "message.h"

#include <QDebug>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

#include <exception>
#include <utility>

QImage Reading::adjust_brightness(QImage image, int amount)
{
    return ImageOps::adjustBrightness(std::move(image), amount);
}

QImage Reading::adjust_contrast(QImage image, int amount)
{
    return ImageOps::adjustContrast(std::move(image), amount);
}

QImage Reading::adjust_gamma(QImage image, float gamma)
{
    return ImageOps::adjustGamma(std::move(image), gamma);
}

QLabel *Reading::fullScreenLabel() const
{
    return full_screen_label;
}

SliderPositions Reading::slider_positions() const
{
    return {ui->adjustcontrastBar->value(), ui->adjustbrightnessBar->value(), ui->adjustgamaBar->value()};
}

void Reading::set_sliders_quietly(const SliderPositions &p)
{
    const QSignalBlocker c(ui->adjustcontrastBar);
    const QSignalBlocker b(ui->adjustbrightnessBar);
    const QSignalBlocker g(ui->adjustgamaBar);
    ui->adjustcontrastBar->setValue(p.contrast);
    ui->adjustbrightnessBar->setValue(p.brightness);
    ui->adjustgamaBar->setValue(p.gamma);
}

ImageHistory::Edit Reading::picture_edit(const QImage &image, ImageHistory::Kind kind)
{
    ImageHistory::Edit edit;
    edit.kind = kind;
    edit.image = image;
    return edit;
}

void Reading::reset_history(const QImage &image)
{
    history.reset(image);
    display_mode.forget();
    working_image = image;
    // The steps a half-made angle or a pending second click drew on are gone.
    end_measurement(true);
    // A length calibration holds for the image it was made on only; an open
    // calibration window offers this image's length, none yet.
    if (tools.showImage(cell_image_path[current_cell]))
        emit setvalue(last_distance_mm);
}

void Reading::release_history()
{
    history.clear();
    display_mode.forget();
    working_image = QImage();
    end_measurement(true);
}

QImage Reading::shown_picture() const
{
    // A slider moved by the keyboard shows an image not yet a step, under
    // the current step's strokes.
    if (working_image.cacheKey() != history.base().cacheKey())
        return history.withStrokes(working_image);
    return history.current();
}

void Reading::tell_out_of_memory()
{
    message_dialog->showMessage(tr("内存不足，操作未完成"), 2000);
}

void Reading::edit_current(const std::function<QImage(const QImage &)> &edit, EditEntry entry)
{
    if (refuse_without_images() || history.base().isNull())
        return;
    QImage result;
    // The full-size picture and the edit's own buffers may not fit: the
    // allocator and OpenCV throw, Qt hands back a null image.
    try {
        const QImage image = history.current();
        if (!image.isNull())
            result = edit(image);
    } catch (const std::exception &e) {
        qWarning() << "edit refused:" << e.what();
    }
    apply_result(result, entry);
}

bool Reading::apply_result(const QImage &result, EditEntry entry)
{
    if (result.isNull()) {
        tell_out_of_memory();
        return false;
    }
    return apply_edit(picture_edit(result), entry);
}

void Reading::show_working_image()
{
    QLabel *label = cell_labels[current_cell];
    if (!label)
        return;
    // Scaling the image before making the pixmap gives the same pixels and
    // converts far fewer of them.
    // Expanding a long thin image into a box of the other orientation (after
    // a rotation is undone) would make a copy of billions of pixels: past a
    // sane size the display copy fits the box instead.
    constexpr int kMaxDisplaySide = 16384;
    const QSize box(display_width, display_height);
    QSize target = working_image.size().scaled(box, Qt::KeepAspectRatioByExpanding);
    const bool fits = target.width() <= kMaxDisplaySide && target.height() <= kMaxDisplaySide;
    if (!fits)
        target = working_image.size().scaled(box, Qt::KeepAspectRatio);
    // A step with strokes is shown from its display copy, made once; a
    // slider's preview gets the strokes painted over its display copy.
    const bool strokes = !history.strokes().isEmpty();
    const bool step = working_image.cacheKey() == history.base().cacheKey();
    QImage shown;
    if (strokes && step && fits)
        shown = history.shownAt(box);
    else if (strokes && step)
        shown = history.current().scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
        shown = working_image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (strokes && !step && !shown.isNull())
        for (const Stroke &stroke : history.strokes())
            stroke.paintOn(shown);
    // An empty box (no display size yet) scales to nothing; that is no
    // shortage.
    if (shown.isNull() && !working_image.isNull() && !target.isEmpty()) {
        tell_out_of_memory();
        return;
    }
    label->setPixmap(QPixmap::fromImage(shown));
    label->adjustSize();
    label->show();
}

void Reading::show_list_image(int n)
{
    if (n < 1 || n > image_list.size())
        return;
    {
        // The history is reset below; running the pipeline on the old one
        // for each slider would only be thrown away.
        const QSignalBlocker c(ui->adjustcontrastBar);
        const QSignalBlocker b(ui->adjustbrightnessBar);
        const QSignalBlocker g(ui->adjustgamaBar);
        ui->adjustcontrastBar->setValue(100);
        ui->adjustbrightnessBar->setValue(100);
        ui->adjustgamaBar->setValue(10);
    }
    tools.select(ToolGeometry::ToolPan);

    const QJsonObject entry = image_list.at(n - 1).toObject();
    cell_image_path[current_cell] = entry.value("img_url").toString();
    cell_tooth[current_cell] = entry.value("tooth").toString();

    original_image = ImageOps::readFile(cell_image_path[current_cell]);
    cell_images[current_cell] = original_image;
    cell_loaded[current_cell] = true;

    reset_history(original_image);
    image_width = working_image.width();

    QWidget *cell = cell_widgets[current_cell];
    if (!cell)
        return;
    const QSize display = CellGeometry::displaySize(cell->size());
    display_width = display.width();
    display_height = display.height();
    cell_display_width[current_cell] = display_width;
    cell_display_height[current_cell] = display_height;

    show_working_image();
    place_cell_label(cell_labels[current_cell]);
}

void Reading::reload_original()
{
    if (image_list.isEmpty())
        return;
    show_list_image(cell_list_index[current_cell] + 1);
    ui->adjustcontrastBar->setValue(100);
    ui->adjustbrightnessBar->setValue(100);
    ui->adjustgamaBar->setValue(10);
    if (cell_labels[current_cell])
        cell_labels[current_cell]->setCursor(Qt::OpenHandCursor);
}

void Reading::on_original_clicked()
{
    reload_original();
    ui->comboBox->setCurrentIndex(0);
    end_measurement();
}

bool Reading::refuse_without_images()
{
    if (!image_list.isEmpty())
        return false;
    message_dialog->showMessage(tr("无影像!"), 2000);
    return true;
}

void Reading::on_back_clicked()
{
    step_history(false);
}

void Reading::on_next_clicked()
{
    step_history(true);
}

void Reading::step_history(bool forward)
{
    if (refuse_without_images())
        return;
    // Undo stopped short of the image as loaded: the user hears why.
    if (!forward && history.stepsLetGo()) {
        message_dialog->showMessage(tr("更早的步骤已释放以节省内存"), 2000);
        return;
    }
    if (!(forward ? history.redo() : history.undo()))
        return;
    const QSize before = working_image.size();
    working_image = history.base();
    // Stepping over a rotation turns the display box with the image, as the
    // rotation itself did; otherwise the image would be shown at the other
    // orientation's size.
    if (before.width() != before.height() && working_image.size() == before.transposed())
        std::swap(display_width, display_height);
    const SliderPositions p = history.currentPositions();
    // A slider that really moves reruns the pipeline from the slider base.
    ui->adjustgamaBar->setSliderPosition(p.gamma);
    ui->adjustcontrastBar->setSliderPosition(p.contrast);
    ui->adjustbrightnessBar->setSliderPosition(p.brightness);
    show_working_image();
    show_mode_of_current_step();
    end_measurement();
}

void Reading::run_slider_pipeline(int contrast, int brightness, int gamma)
{
    const QImage out = ImageOps::sliderPipeline(slider_base, contrast, brightness, gamma);
    if (out.isNull()) {
        qDebug() << "Error: Could not load image";
        return;
    }
    working_image = out;
    const QSize fallback = CellGeometry::displaySize(working_image.size());
    if (display_width == 0)
        display_width = fallback.width();
    if (display_height == 0)
        display_height = fallback.height();
    show_working_image();
    end_measurement();
}

void Reading::on_adjustcontrastBar_valueChanged(int value)
{
    if (cell_images[current_cell].isNull() || refuse_without_images())
        return;
    run_slider_pipeline(value, ui->adjustbrightnessBar->value(), ui->adjustgamaBar->value());
}

void Reading::on_adjustbrightnessBar_valueChanged(int value)
{
    if (refuse_without_images() || cell_images[current_cell].isNull())
        return;
    run_slider_pipeline(ui->adjustcontrastBar->value(), value, ui->adjustgamaBar->value());
}

void Reading::on_adjustgamaBar_valueChanged(int value)
{
    if (refuse_without_images() || cell_images[current_cell].isNull())
        return;
    run_slider_pipeline(ui->adjustcontrastBar->value(), ui->adjustbrightnessBar->value(), value);
}

void Reading::on_adjustcontrastBar_sliderReleased()
{
    if (refuse_without_images() || working_image.isNull())
        return;
    apply_edit(picture_edit(working_image, ImageHistory::Kind::Adjustment));
}

void Reading::on_adjustbrightnessBar_sliderReleased()
{
    on_adjustcontrastBar_sliderReleased();
}

void Reading::on_adjustgamaBar_sliderReleased()
{
    on_adjustcontrastBar_sliderReleased();
}

bool Reading::apply_edit(ImageHistory::Edit edit, EditEntry entry)
{
    using Kind = ImageHistory::Kind;
    edit.positions = slider_positions();
    edit.display = QSize(display_width, display_height);
    if (!history.apply(edit)) {
        qDebug() << "edit refused: nothing to apply";
        return false;
    }
    if (entry == EditEntry::Rotate)
        std::swap(display_width, display_height);
    working_image = history.base();
    // A new picture has the sliders' work in it: they start again from neutral.
    const bool picture = edit.kind == Kind::Picture || edit.kind == Kind::Underlay;
    if (picture)
        set_sliders_quietly(SliderPositions{});
    if (picture || edit.kind == Kind::Replacement)
        show_working_image();
    else if (edit.kind == Kind::Stroke && !edit.shown.isNull())
        show_on_label(edit.shown);
    else if (edit.kind != Kind::Adjustment)
        show_current_step();
    if (entry == EditEntry::Rotate) {
        // The display copy of a rotated image keeps its own expanded size.
        if (QLabel *label = cell_labels[current_cell]) {
            display_width = label->width();
            display_height = label->height();
        }
    }
    end_measurement();
    return true;
}

void Reading::end_measurement(bool clicks)
{
    tools.endMeasurement(clicks);
}

void Reading::on_denoise_clicked()
{
    edit_current([](const QImage &image) { return ImageOps::denoise(image); });
}

void Reading::on_sharpen_clicked()
{
    edit_current([](const QImage &image) { return ImageOps::sharpen(image); });
}

void Reading::on_rotate90_clicked()
{
    edit_current([](const QImage &image) { return ImageOps::rotate90(image); }, EditEntry::Rotate);
}

void Reading::on_rotate_up_clicked()
{
    edit_current([](const QImage &image) { return ImageOps::mirror(image, false, true); });
}

void Reading::on_ratote_left_clicked()
{
    edit_current([](const QImage &image) { return ImageOps::mirror(image, true, false); });
}

void Reading::on_opposition_clicked()
{
    edit_current([](const QImage &image) { return ImageOps::invert(image); });
}

void Reading::on_comboBox_currentIndexChanged(int index)
{
    if (ImageOps::presetGamma(index) < 0 || refuse_without_images() || history.base().isNull())
        return;
    // The mode changes the picture under the marks, as the sliders do, and
    // keeps the zoom and placement.
    const QImage picture = history.base();
    QImage result;
    try {
        result = display_mode.apply(index, picture);
    } catch (const std::exception &e) {
        qWarning() << "display mode refused:" << e.what();
    }
    if (result.isNull()) {
        tell_out_of_memory();
        show_mode_of_current_step();
        return;
    }
    if (apply_edit(picture_edit(result, ImageHistory::Kind::Underlay)))
        display_mode.applied(index, picture, result);
}

void Reading::show_mode_of_current_step()
{
    const QSignalBlocker quiet(ui->comboBox);
    ui->comboBox->setCurrentIndex(display_mode.indexOf(history.base()));
}
