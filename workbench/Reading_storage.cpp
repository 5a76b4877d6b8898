// Storing, importing, exporting and deleting result images.
#include "Reading.h"
#include "ui_Reading.h"

#include "AskDialog.h"
#include "CellGeometry.h"
#include "DialogSeam.h"
#include "ImageOps.h"
#include "Localconfig.h"
#include "Model.h"
#include "ResultFiles.h"
#include "message.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>

namespace
{

// The sensor model's correction of a new detector image.
QImage sensor_correction(QImage image, const QString &type)
{
    if (type == "K1")
        return ImageOps::adjustBrightness(ImageOps::adjustContrast(std::move(image), 120), 26);
    if (type == "K1.5")
        return ImageOps::adjustContrast(std::move(image), 120);
    return image;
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
    const int number = model->allocateResultNumber();
    if (number < 0) {
        message_dialog->showMessage(tr("结果新建失败"), 2000);
        return false;
    }
    const QString path = ResultFiles::resultPath(number);
    if (!image.save(path, "BMP", 100)) {
        message_dialog->showMessage(tr("结果新建失败"), 2000);
        return false;
    }
    if (!model->insertResult(current_record_id.toInt(), ResultFiles::toothText(tooth_choice.flags()), path)) {
        QFile::remove(path);
        message_dialog->showMessage(tr("结果新建失败"), 2000);
        return false;
    }
    return true;
}

void Reading::sAdd_result(int chose_tooth, QString iamge_url)
{
    if (!tooth_chosen.load(std::memory_order_acquire))
        return;
    qDebug() << "chose_tooth：" << chose_tooth << " imageurl:" << iamge_url;
    if (current_patient_id.isEmpty()) {
        message_dialog->showMessage(tr("请先选择患者！"), 2000);
        return;
    }
    if (current_record_id.isEmpty() || !QFileInfo::exists(iamge_url) ||
        !model->insertResult(current_record_id.toInt(), QString::number(chose_tooth), iamge_url)) {
        message_dialog->showMessage(tr("结果新建失败"), 2000);
        return;
    }
    // Further results or a patient change may be handled while this waits;
    // everything below reads the members afresh.
    message_dialog->showMessage(tr("结果新建成功"), 1000);
    set_record_and_reload(current_record_id);

    QImage image = ImageOps::readFile(iamge_url);
    if (image.isNull())
        return;
    const QJsonObject config = localconfig->getDeviceConfig();
    if (!config.isEmpty())
        image = sensor_correction(std::move(image), config.value("type").toString());
    if (!image.save(iamge_url, "BMP", 100))
        qDebug() << "sensor correction not written:" << iamge_url;
    apply_edit(image, EditEntry::ReplaceCurrent);
    reload_image_list(current_record_id);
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
    const QString file = DialogSeam::getOpenFileName(this, tr("选择图片"), ".", "Image File(*.jpg *.bmp)");
    if (file.isEmpty())
        return;
    const QImage image = ImageOps::readFile(file);
    store_and_show(image);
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
    if (current_patient_id.isEmpty()) {
        message_dialog->showMessage(tr("请先选择患者！"), 2000);
        return;
    }
    if (image_list.isEmpty()) {
        message_dialog->showMessage(tr("无影像！"), 2000);
        return;
    }
    const QImage image = history.current();
    if (image.isNull())
        return;
    store_and_show(image);
}

void Reading::on_output_photo_clicked()
{
    if (current_patient_id.isEmpty()) {
        message_dialog->showMessage(tr("请先选择患者！"), 2000);
        return;
    }
    if (image_list.isEmpty()) {
        message_dialog->showMessage(tr("无影像！"), 2000);
        return;
    }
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
    ask_dialog->setAskInfo(tr("是否删除?"), true, "reading");
}

void Reading::dele_photo_fuction()
{
    if (current_patient_id.isEmpty()) {
        message_dialog->showMessage(tr("请先选择患者！"), 2000);
        return;
    }
    if (image_list.isEmpty()) {
        message_dialog->showMessage(tr("无影像！"), 2000);
        return;
    }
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
