// Storing, importing, exporting and deleting result images.
#include "Reading.h"
#include "ui_Reading.h"

#include "AskDialog.h"
#include "CellGeometry.h"
#include "AppSettings.h"
#include "DialogSeam.h"
#include "ImageFile.h"
#include "ImageOps.h"
#include "Localconfig.h"
#include "Model.h"
#include "ResultFiles.h"
#include "SensorCorrection.h"
#include "StoreFailure.h"
#include "UnrecordedFrame.h"
#include "message.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QThreadPool>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>

namespace
{

// Applies the sensor model's correction to the recorded file, replacing it
// whole or not at all. False when a correction was due but not written.
bool correct_sensor_image(const QString &path, const QString &type)
{
    const SensorCorrection correction = SensorCorrection::forType(type);
    if (correction.isNone())
        return true;
    QImage image = ImageOps::readFile(path);
    if (image.isNull()) {
        qWarning() << "sensor correction: cannot read" << path;
        return false;
    }
    if (correction.contrast != 0)
        image = ImageOps::adjustContrast(std::move(image), correction.contrast);
    if (correction.brightness != 0)
        image = ImageOps::adjustBrightness(std::move(image), correction.brightness);
    QString why;
    if (!ImageFile::saveWhole(image, path, "BMP", 100, {}, &why)) {
        qWarning() << "sensor correction not written:" << path << why;
        return false;
    }
    return true;
}

} // namespace

// Writes image as the next numbered result of the current record and adds its
// row. Either both exist afterwards or neither does, and the user is told.
bool Reading::store_new_result(const QImage &image)
{
    if (current_record_id.isEmpty() || image.isNull()) {
        message_dialog->showMessage(tr("结果新建失败"), 2000);
        return false;
    }
    // The same reasons as a failed exposure, so the user knows what to mend.
    const int number = model->allocateResultNumber();
    if (number < 0) {
        message_dialog->showMessage(StoreFailure::text(StoreFailure::DatabaseUnreadable), 2000);
        return false;
    }
    const QString path = ResultFiles::resultPath(number);
    QString why;
    if (!ImageFile::saveWhole(image, path, "BMP", 100, {}, &why)) {
        qWarning() << "result not written:" << path << why;
        message_dialog->showMessage(
            StoreFailure::text(StoreFailure::writeFailure(QStringLiteral("images"), image.sizeInBytes())),
            2000);
        return false;
    }
    if (!model->insertResult(current_record_id.toInt(), ResultFiles::toothText(tooth_choice.flags()), path)) {
        QFile::remove(path);
        message_dialog->showMessage(StoreFailure::text(StoreFailure::DatabaseUnreadable), 2000);
        return false;
    }
    return true;
}

void Reading::sAdd_result(int chose_tooth, QString iamge_url)
{
    // An image without a chosen tooth (0) is stored like an imported one, so
    // the user sees it and may delete it.
    qDebug() << "chose_tooth：" << chose_tooth << " imageurl:" << iamge_url;
    if (current_patient_id.isEmpty() || current_record_id.isEmpty() || !QFileInfo::exists(iamge_url)) {
        // The flat panel takes exposures whenever it is ready: a frame that
        // belongs to nobody is kept under a name that says so, not left as a
        // numbered file no row points to.
        QString kept;
        if (QFileInfo::exists(iamge_url)) {
            kept = UnrecordedFrame::keepFile(iamge_url);
            if (!kept.isEmpty())
                QFile::remove(iamge_url);
            qWarning() << "detector image" << iamge_url << "has no patient record, kept as" << kept;
        }
        const QString why = current_patient_id.isEmpty() ? tr("请先选择患者！") : tr("结果新建失败");
        if (kept.isEmpty() && !QFileInfo::exists(iamge_url))
            message_dialog->showMessage(why, 2000);
        else
            message_dialog->showMessage(why + QLatin1Char('\n') + unrecorded_text(kept), 3000);
        return;
    }
    if (!model->insertResult(current_record_id.toInt(), QString::number(chose_tooth), iamge_url)) {
        // A numbered file without a row would be taken for a stored image
        // by nobody: it goes under a name that says it was not recorded.
        const QString kept = UnrecordedFrame::keepFile(iamge_url);
        if (!kept.isEmpty())
            QFile::remove(iamge_url);
        qWarning() << "result row not inserted for" << iamge_url << "kept as" << kept;
        sStore_failed(StoreFailure::DatabaseUnreadable, kept);
        return;
    }
    // The corrected image is stored and shown before the notice, which holds
    // this slot for its whole time.
    const bool corrected =
        correct_sensor_image(iamge_url, localconfig->getDeviceConfig().value("type").toString());
    // Only the new file was written: the others keep their thumbnails.
    reload_image_list(current_record_id, true);
    if (corrected)
        message_dialog->showMessage(tr("结果新建成功"), 1000);
    else
        message_dialog->showMessage(
            tr("结果新建成功") + QLatin1Char('\n') + tr("传感器校正未能写入，图像未经校正保存"), 3000);
}

void Reading::sStore_failed(int reason, QString keptFile)
{
    const QString text = StoreFailure::text(StoreFailure::Reason(reason));
    ui->label_device->setText(text);
    qWarning() << "exposure not stored, reason" << reason << "frame kept as" << keptFile;
    message_dialog->showMessage(text + QLatin1Char('\n') + unrecorded_text(keptFile), 3000);
}

QString Reading::unrecorded_text(const QString &keptFile) const
{
    return keptFile.isEmpty() ? tr("原始图像也未能保存。")
                              : tr("原始图像已保存为：%1")
                                    .arg(QDir::toNativeSeparators(QFileInfo(keptFile).absoluteFilePath()));
}

bool Reading::refuse_without_patient_images()
{
    if (current_patient_id.isEmpty()) {
        message_dialog->showMessage(tr("请先选择患者！"), 2000);
        return true;
    }
    if (image_list.isEmpty()) {
        message_dialog->showMessage(tr("无影像！"), 2000);
        return true;
    }
    return false;
}

void Reading::on_input_photo_clicked()
{
    if (current_patient_id.isEmpty()) {
        message_dialog->showMessage(tr("请先选择患者！"), 2000);
        return;
    }
    if (current_record_id.isEmpty()) {
        message_dialog->showMessage(tr("结果新建失败"), 2000);
        return;
    }
    if (importing)
        return;
    const QString file = DialogSeam::getOpenFileName(this, tr("选择图片"), ".", "Image File(*.jpg *.bmp)");
    if (file.isEmpty())
        return;
    // Large images take seconds to decode: off the GUI thread, which keeps
    // painting and handling device signals but takes no clicks meanwhile.
    importing = true;
    const qint64 limit = AppSettings::maxImagePixels();
    ImageFile::ReadResult read;
    QEventLoop loop;
    const PoolTask task = PoolTask::start(*QThreadPool::globalInstance(), [&read, &loop, file, limit] {
        read = ImageFile::readStrict(file, limit);
        if (!read.image.isNull())
            read.image = read.image.convertToFormat(QImage::Format_RGB32);
        // The loop outlives the task: it is left only once this quit arrives.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QApplication::setOverrideCursor(Qt::BusyCursor);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    task.wait();
    importing = false;

    switch (read.error) {
    case ImageFile::ReadError::None:
        store_and_show(read.image);
        break;
    case ImageFile::ReadError::TooLarge:
        message_dialog->showMessage(tr("图片过大（%1 × %2 像素），最多允许 %3 百万像素")
                                        .arg(read.size.width())
                                        .arg(read.size.height())
                                        .arg(double(limit) / 1e6),
                                    2000);
        break;
    default:
        qWarning() << "import refused, damaged or unreadable:" << file;
        message_dialog->showMessage(tr("图片已损坏"), 2000);
        break;
    }
}

void Reading::store_and_show(const QImage &image)
{
    if (!store_new_result(image))
        return;
    apply_edit(image, EditEntry::ReplaceCurrent);
    reload_image_list(current_record_id);
}

void Reading::on_photo_save_clicked()
{
    if (refuse_without_patient_images())
        return;
    const QImage image = history.current();
    if (image.isNull())
        return;
    store_and_show(image);
}

void Reading::on_output_photo_clicked()
{
    if (refuse_without_patient_images())
        return;
    const QImage copy = working_image;
    QString filter;
    const QString chosen =
        DialogSeam::getSaveFileName(this, tr("另存为"), QString(), "JPG(*.jpg);;BMP(*.bmp)", &filter);
    if (chosen.isEmpty())
        return;
    const bool ok = copy.save(ResultFiles::exportFileName(chosen, filter));
    message_dialog->showMessage(ok ? tr("图片导出成功！") : tr("图片导出失败！"), 2000);
}

void Reading::on_dele_photo_clicked()
{
    centre_on_window(ask_dialog);
    ask_dialog->setAskInfo(tr("是否删除?"), true, "reading");
}

void Reading::dele_photo_fuction()
{
    if (refuse_without_patient_images())
        return;
    const int shown = cell_list_index[current_cell];
    const int id = ResultFiles::idFromPath(cell_image_path[current_cell]);
    if (shown < 0 || id < 0)
        return;

    // The newest row leaves a bare row behind so its number is never given
    // out again; when the largest id cannot be read, keep one to be safe.
    const int largest = model->getMaxResultId();
    model->deleteResult(id, largest < 0 || id >= largest);
    for (const QString &file : {ResultFiles::deletePath(id), ResultFiles::originalCompanionPath(id)})
        if (QFile::exists(file))
            QFile::remove(file);

    std::array<int, 4> indexes{cell_list_index[0], cell_list_index[1], cell_list_index[2],
                               cell_list_index[3]};
    const std::array<bool, 4> emptied = CellGeometry::shiftAfterDelete(indexes, shown);
    for (int i = 0; i < 4; ++i) {
        cell_list_index[i] = indexes[i];
        if (!emptied[i])
            continue;
        cell_loaded[i] = false;
        if (cell_labels[i]) {
            cell_labels[i]->setGeometry(-10, -10, 0, 0);
            cell_labels[i]->hide();
        }
    }
    reload_image_list(current_record_id);
    end_measurement();
}
