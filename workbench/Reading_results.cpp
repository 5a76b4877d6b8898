// Result list (thumbnails), viewer cells, full screen and the event filter
// of the main window.
#include "Reading.h"
#include "ui_Reading.h"

#include "CellGeometry.h"
#include "ImageOps.h"
#include "ParallelMap.h"
#include "ImageJob.h"
#include "ScreenFit.h"
#include "StoreFailure.h"
#include "ThumbnailStyle.h"
#include "Model.h"
#include "message.h"

#include <QDebug>
#include <QEvent>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <thread>

namespace
{

const char *const kSelectedStyle = "QLabel{border:2px solid #000000;}";
const char *const kDeselectedStyle = "QLabel{border:0px solid #000000;}";
// Marks full-screen views, so every one of them can be closed, not only the newest.
const char *const kFullScreenProperty = "workbenchFullScreen";
// The unscaled picture of a full-screen view, scaled again on each resize.
const char *const kFullScreenImageProperty = "workbenchFullScreenImage";

} // namespace

void Reading::set_record_and_reload(const QString &record_id)
{
    current_record_id = record_id;
    send_now_patient();
    reload_image_list(record_id);
}

void Reading::clear_layout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // Deferred: a slot further up the stack may still be using it.
            w->hide();
            w->deleteLater();
        }
        if (QLayout *child = item->layout())
            clear_layout(child);
        delete item;
    }
}

bool Reading::reload_image_list(const QString &record_id, bool reuse_thumbnails)
{
    const DbRead<QJsonArray> results =
        record_id.isEmpty() ? DbRead<QJsonArray>(QJsonArray()) : model->getRecordResults(record_id);
    const std::optional<QJsonArray> images = results.ifRead();
    if (!images) {
        message_dialog->showMessage(StoreFailure::notReadText(results.reason()), 3000);
        return false;
    }
    if (cell_labels[current_cell])
        cell_labels[current_cell]->hide();
    clear_layout(ui->picturewidget_2);
    thumbnail_labels.clear();
    caption_labels.clear();

    image_list = *images;
    const int n = image_list.size();
    thumbnail_labels.resize(n);
    caption_labels.resize(n);

    // Decoding and scaling dominate a reload; pool threads do them on their
    // own copies and the labels are made here.
    QHash<QString, QPixmap> previous;
    previous.swap(shown_thumbnails);
    if (!reuse_thumbnails)
        previous.clear();
    QVector<QString> paths(n);
    QVector<QString> to_decode;
    for (int k = 0; k < n; ++k) {
        paths[k] = image_list.at(k).toObject().value("img_url").toString();
        if (previous.value(paths[k]).isNull())
            to_decode.append(paths[k]);
    }
    // The new picture of the current cell is read meanwhile: a stored
    // exposure shows after the longer of the two, not after both.
    QVector<QImage> decoded;
    auto decode = [&decoded, &to_decode] {
        decoded = orderedParallelMap<QImage>(to_decode, [](const QString &path) {
            return ImageOps::thumbnail(ImageOps::readFile(path), QSize(200, 335));
        });
    };
    ImageJob decoding(decode);
    if (n > 0)
        show_list_image(n);
    decoding.finish();
    for (int k = 0; k < to_decode.size(); ++k)
        previous.insert(to_decode[k], decoded[k].isNull() ? QPixmap() : QPixmap::fromImage(decoded[k]));

    int row = 0;
    for (int k = n - 1; k >= 0; --k) {
        const QJsonObject entry = image_list.at(k).toObject();

        auto *thumbnail = new QLabel;
        thumbnail_labels[k] = thumbnail;
        thumbnail->setStyle(thumbnail_style);
        ui->picturewidget_2->addWidget(thumbnail, row++, 0);

        auto *caption = new QLabel;
        caption_labels[k] = caption;
        caption->setStyleSheet("QLabel{color:white;font-size:11pt;padding-left:5px;}");
        caption->setText(entry.value("created_at").toString() + "  " + QString::number(k + 1));
        ui->picturewidget_2->addWidget(caption, row++, 0);

        const QPixmap picture = previous.value(paths[k]);
        if (!picture.isNull())
            thumbnail->setPixmap(picture);
        shown_thumbnails.insert(paths[k], picture);
        thumbnail->installEventFilter(this);
    }
    // What the rows really need; the new labels are not shown yet, so the
    // layout's own hint would leave them out.
    int needed = 0;
    for (int k = 0; k < n; ++k)
        needed += thumbnail_labels[k]->sizeHint().height() + caption_labels[k]->sizeHint().height();
    if (n > 0)
        needed += ui->picturewidget_2->verticalSpacing() * (2 * n - 1);
    ui->scrollAreaWidgetContents->setFixedHeight(CellGeometry::thumbnailColumnHeight(n, needed));

    if (n > 0) {
        cell_list_index[current_cell] = n - 1;
        select_thumbnail(n - 1, true);
        ui->comboBox->setCurrentIndex(0);
    } else {
        for (int &index : cell_list_index)
            index = -1;
        release_history();
        // No image is left to calibrate.
        reset_measurement();
    }
    return true;
}

void Reading::select_thumbnail(int k, bool selected)
{
    if (k < 0 || k >= thumbnail_labels.size() || !thumbnail_labels[k])
        return;
    thumbnail_labels[k]->setStyleSheet(selected ? kSelectedStyle : kDeselectedStyle);
}

void Reading::reset_measurement()
{
    tools.resetMeasurement();
    emit setvalue(last_distance_mm);
}

void Reading::place_cell_label(QLabel *label)
{
    if (!label || !cell_widgets[0])
        return;
    label->move(
        CellGeometry::labelPosition(division, cell_widgets[0]->geometry(), display_width, display_height));
}

void Reading::build_cells(int n)
{
    // The cell being edited keeps its place, or trades places with cell 0
    // when the division leaves no room for it: a view change never changes
    // the picture or its history.
    if (current_cell >= n) {
        const bool edited = cell_loaded[current_cell] && !cell_images[current_cell].isNull();
        if (edited)
            swap_cells(0, current_cell);
        const int before = current_cell;
        current_cell = 0;
        // Nothing was being edited: cell 0's image starts its history.
        if (!edited && before != 0)
            start_cell_history(0);
    }
    for (int i = 0; i < 4; ++i) {
        if (cell_widgets[i]) {
            cell_widgets[i]->hide();
            cell_widgets[i]->deleteLater();
        }
        cell_widgets[i] = nullptr;
        cell_labels[i] = nullptr;
    }

    const int w = ui->widget_show->width();
    const int h = ui->widget_show->height();
    const QSize box = CellGeometry::displaySize(CellGeometry::cellRect(n, 0, w, h).size());
    display_width = box.width();
    display_height = box.height();
    for (int i = 0; i < n; ++i) {
        const QRect rect = CellGeometry::cellRect(n, i, w, h);
        auto *cell = new QWidget(ui->widget_show);
        cell_widgets[i] = cell;
        cell->setFixedSize(rect.size());
        cell->move(rect.topLeft());
        cell->show();
        cell->installEventFilter(this);
        cell->setMouseTracking(true);

        auto *label = new QLabel(cell);
        cell_labels[i] = label;
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::OpenHandCursor);
        label->setMouseTracking(true);
        label->setGeometry(-10, -10, 0, 0);

        if (i == current_cell || cell_images[i].isNull() || image_list.isEmpty() || !cell_loaded[i])
            continue;
        label->setPixmap(QPixmap::fromImage(
            cell_images[i].scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)));
        place_cell_label(label);
        label->adjustSize();
        label->show();
    }
    show_current_cell();
    for (int i = 0; i < n; ++i) {
        cell_display_width[i] = display_width;
        cell_display_height[i] = display_height;
    }
}

void Reading::show_current_cell()
{
    const int i = current_cell;
    if (cell_images[i].isNull() || image_list.isEmpty() || !cell_loaded[i] || working_image.isNull())
        return;
    // A picture turned from its file's orientation turns the box with it, as
    // the rotation did.
    const QSize file = cell_images[i].size();
    if (file.width() != file.height() && working_image.size() == file.transposed())
        std::swap(display_width, display_height);
    show_working_image();
    place_cell_label(cell_labels[i]);
    select_thumbnail(cell_list_index[i], true);
}

void Reading::swap_cells(int a, int b)
{
    std::swap(cell_list_index[a], cell_list_index[b]);
    std::swap(cell_images[a], cell_images[b]);
    std::swap(cell_loaded[a], cell_loaded[b]);
    std::swap(cell_tooth[a], cell_tooth[b]);
    std::swap(cell_image_path[a], cell_image_path[b]);
    std::swap(cell_display_width[a], cell_display_width[b]);
    std::swap(cell_display_height[a], cell_display_height[b]);
}

void Reading::sWindowDivision_1()
{
    if (division == 1)
        return;
    division = 1;
    for (int index : cell_list_index)
        select_thumbnail(index, false);
    build_cells(1);
    ui->widget_hide_H->hide();
    ui->widget_hide_V->hide();
}

void Reading::sWindowDivision_2()
{
    if (division == 2)
        return;
    division = 2;
    for (int index : cell_list_index)
        select_thumbnail(index, false);
    build_cells(2);
    ui->widget_hide_H->hide();
    ui->widget_hide_V->raise();
    ui->widget_hide_V->show();
}

void Reading::sWindowDivision_4()
{
    if (division == 4)
        return;
    division = 4;
    for (int index : cell_list_index)
        select_thumbnail(index, false);
    build_cells(4);
    ui->widget_hide_H->raise();
    ui->widget_hide_H->show();
    ui->widget_hide_V->raise();
    ui->widget_hide_V->show();
}

void Reading::on_division_1_clicked()
{
    sWindowDivision_1();
}

void Reading::on_division_2_clicked()
{
    sWindowDivision_2();
}

void Reading::on_division_4_clicked()
{
    sWindowDivision_4();
}

void Reading::resizeEvent(QResizeEvent *event)
{
    // The chart pages and the cells follow the widgets that hold them (see
    // eventFilter): when this window is resized its nested layouts have not
    // placed them yet.
    QMainWindow::resizeEvent(event);
    fit_minimum_to_screen();
}

void Reading::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // The frame is known only once the window manager has framed the window,
    // which moves it; a window already at its minimum size is not resized then.
    fit_minimum_to_screen();
}

void Reading::showEvent(QShowEvent *event)
{
    fit_minimum_to_screen();
    // Shown maximized, the window covers the screen's free area even where
    // no window manager acts on that state (it would keep its designed size
    // in a corner); a window manager maximizes it all the same.
    if (isMaximized() && !event->spontaneous())
        if (const QScreen *where = screen())
            setGeometry(where->availableGeometry());
    QMainWindow::showEvent(event);
}

void Reading::fit_minimum_to_screen()
{
    const QScreen *const where = screen();
    if (!where)
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize fitted = ScreenFit::minimumSize(designed_minimum, where->availableGeometry(), frame);
    if (fitted != minimumSize())
        setMinimumSize(fitted);
}

void Reading::layout_chart_pages()
{
    const QRect pages(QPoint(0, 0), ui->stackedWidget->size());
    ui->widget_6->setGeometry(pages);
    ui->widget_7->setGeometry(pages);
}

void Reading::layout_viewer()
{
    const int w = ui->widget_show->width();
    const int h = ui->widget_show->height();
    ui->widget_hide_H->setGeometry(0, h / 2 - 2, w, 5);
    ui->widget_hide_V->setGeometry(w / 2 - 2, 0, 5, h);

    if (division != 1)
        for (int index : cell_list_index)
            select_thumbnail(index, false);
    build_cells(division);
    if (division == 4)
        ui->widget_hide_H->raise();
    if (division != 1)
        ui->widget_hide_V->raise();
}

void Reading::on_fullscreen_clicked()
{
    if (refuse_without_patient_images())
        return;
    auto *view = new QLabel;
    full_screen_label = view;
    view->setProperty(kFullScreenProperty, true);
    view->setProperty(kFullScreenImageProperty, history.current());
    view->setWindowFlag(Qt::WindowStaysOnTopHint);
    view->setAlignment(Qt::AlignCenter);
    view->setStyleSheet(QStringLiteral("QLabel{background-color:black;}"));
    // The window system sizes the view only after showFullScreen() returns
    // (or never, without a window manager): the picture is scaled on every
    // resize of the view, not here. Covering this window's screen beforehand
    // keeps the view whole where nothing else would size it.
    view->installEventFilter(this);
    if (const QScreen *where = screen())
        view->setGeometry(where->geometry());
    fit_full_screen(view);
    view->showFullScreen();
}

void Reading::fit_full_screen(QLabel *view)
{
    const QImage step = view->property(kFullScreenImageProperty).value<QImage>();
    if (step.isNull() || view->width() <= 0 || view->height() <= 0)
        return;
    view->setPixmap(
        QPixmap::fromImage(step.scaled(view->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool Reading::full_screen_event(QObject *watched, QEvent *event)
{
    auto *view = qobject_cast<QLabel *>(watched);
    if (!view || !view->property(kFullScreenProperty).toBool())
        return false;
    if (event->type() == QEvent::Resize) {
        fit_full_screen(view);
        return true;
    }
    if (uploading.load(std::memory_order_acquire) || view->isHidden())
        return true;
    bool close = false;
    if (event->type() == QEvent::KeyRelease)
        close = static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    else if (event->type() == QEvent::MouseButtonDblClick)
        close = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (close) {
        view->hide();
        view->deleteLater();
    }
    return true;
}

bool Reading::thumbnail_event(QObject *watched, QEvent *event, bool *consumed)
{
    *consumed = false;
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    int k = 0;
    while (k < thumbnail_labels.size() && thumbnail_labels[k] != watched)
        ++k;
    if (k >= thumbnail_labels.size() || k >= image_list.size())
        return false;
    if (k == cell_list_index[current_cell]) {
        qDebug() << "点击当前图片，不操作";
        *consumed = true;
        return true;
    }
    qDebug() << "非当前图片";
    reset_measurement();
    if (cell_list_index[current_cell] != -1)
        select_thumbnail(cell_list_index[current_cell], false);
    cell_list_index[current_cell] = k;
    select_thumbnail(k, true);
    show_list_image(k + 1);
    ui->comboBox->setCurrentIndex(0);
    return true;
}

bool Reading::cell_event(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    int i = 0;
    while (i < division && cell_widgets[i] != watched)
        ++i;
    if (i == division)
        return false;
    if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    if (i == current_cell) {
        on_fullscreen_clicked();
        return true;
    }
    if (cell_list_index[current_cell] != -1)
        select_thumbnail(cell_list_index[current_cell], false);
    current_cell = i;
    if (cell_list_index[i] != -1)
        select_thumbnail(cell_list_index[i], true);
    start_cell_history(i);
    display_width = cell_display_width[i];
    display_height = cell_display_height[i];
    // Every tool starts afresh in the chosen cell, also an empty one: the
    // double-click chose it and is no click of a tool, nor is the release
    // that follows it.
    end_measurement(true);
    return true;
}

void Reading::start_cell_history(int i)
{
    if (!cell_images[i].isNull() && cell_loaded[i]) {
        original_image = cell_images[i];
        reset_history(original_image);
    } else {
        release_history();
    }
    ui->adjustcontrastBar->setValue(100);
    ui->adjustbrightnessBar->setValue(100);
    ui->adjustgamaBar->setValue(10);
    reset_measurement();
}

bool Reading::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == ui->stackedWidget)
            layout_chart_pages();
        else if (watched == ui->widget_show)
            layout_viewer();
    }
    if (tooth_event(watched, event) || full_screen_event(watched, event))
        return QMainWindow::eventFilter(watched, event);
    bool consumed = false;
    if (thumbnail_event(watched, event, &consumed))
        return consumed || QMainWindow::eventFilter(watched, event);
    if (cell_event(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}
