// Storing, importing, exporting and deleting result images.
#include "Reading.h"
#include "ui_Reading.h"

#include "AskDialog.h"
#include "PathText.h"
#include "CellGeometry.h"
#include "DbActionBudget.h"
#include "AppSettings.h"
#include "DialogSeam.h"
#include "FrameFiling.h"
#include "ImageFile.h"
#include "ImageOps.h"
#include "Localconfig.h"
#include "Model.h"
#include "Patient.h"
#include "PatientRules.h"
#include "ResultFiles.h"
#include "ScreenFit.h"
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
#include <QScreen>

// Writes image as the next numbered result of the current record and adds its
// row. Either both exist afterwards or neither does, and the user is told.
bool Reading::store_new_result(const QImage &image)
{
    if (current_record_id.isEmpty() || image.isNull()) {
        message_dialog->showMessage(tr("结果新建失败"), 2000);
        return false;
    }
    // The same reasons as a failed exposure, so the user knows what to mend.
    const DbRead<int> allocated = model->allocateResultNumber();
    const std::optional<int> given = allocated.ifRead();
    if (!given) {
        message_dialog->showMessage(StoreFailure::text(allocated.reason()), 2000);
        return false;
    }
    const int number = *given;
    const QString path = ResultFiles::resultPath(number);
    QString why;
    if (!ImageFile::saveWhole(image, path, "BMP", 100, {}, &why)) {
        qWarning() << "result not written:" << path << why;
        message_dialog->showMessage(
            StoreFailure::text(
                why == ImageFile::outOfMemoryError()
                    ? StoreFailure::OutOfMemory
                    : StoreFailure::writeFailure(QStringLiteral("images"), image.sizeInBytes())),
            2000);
        return false;
    }
    const DbResult inserted =
        model->insertResult(current_record_id.toInt(), ResultFiles::toothText(tooth_choice.flags()), path);
    if (!inserted) {
        QFile::remove(path);
        message_dialog->showMessage(StoreFailure::text(inserted.reason()), 2000);
        return false;
    }
    return true;
}

void Reading::keep_unfiled_frame(const QString &path, const QString &why, bool logFirst)
{
    // The flat panel takes exposures whenever it is ready: a frame that
    // belongs to nobody is kept under a name that says so, not left as a
    // numbered file no row points to.
    QString kept;
    if (QFileInfo::exists(path)) {
        kept = UnrecordedFrame::keepFile(path, QDateTime::currentDateTime(),
                                         logFirst ? UnrecordedFrame::LogFirst : UnrecordedFrame::ImagesFirst);
        if (!kept.isEmpty())
            QFile::remove(path);
        qWarning() << "detector image" << path << "not filed (" << why << "), kept as" << kept;
    }
    if (kept.isEmpty() && !QFileInfo::exists(path))
        show_kept_frame_notice(why, 2000);
    else
        show_kept_frame_notice(why + QLatin1Char('\n') + unrecorded_text(kept), 3000);
}

void Reading::show_kept_frame_notice(const QString &text, int ms)
{
    const QRect importBox = patient_window ? patient_window->busyBoxGeometry() : QRect();
    if (importBox.isEmpty()) {
        message_dialog->showMessage(text, ms);
        return;
    }
    const QScreen *where = QGuiApplication::screenAt(importBox.center());
    const QRect available = where ? where->availableGeometry() : importBox;
    message_dialog->move(ScreenFit::clearOf(message_dialog->frameGeometry().size(), importBox, available));
    message_dialog->showMessage(text, ms);
    // Later notices are centred again.
    message_dialog->setAttribute(Qt::WA_Moved, false);
}

bool Reading::file_detector_frame(const Exposure &exposure, const QString &path)
{
    const DbResult inserted =
        model->insertResult(exposure.recordId.toInt(), QString::number(exposure.tooth), path);
    if (inserted)
        return true;
    const StoreFailure::Reason reason = inserted.reason();
    // A numbered file without a row would be taken for a stored image
    // by nobody: it goes under a name that says it was not recorded.
    const QString kept = UnrecordedFrame::keepFile(path);
    if (!kept.isEmpty())
        QFile::remove(path);
    qWarning() << "result row not inserted for" << path << "kept as" << kept;
    sStore_failed(reason, kept);
    return false;
}

void Reading::sAdd_result(int chose_tooth, QString iamge_url)
{
    // An image without a chosen tooth (0) is stored like an imported one, so
    // the user sees it and may delete it.
    qDebug() << "chose_tooth：" << chose_tooth << " imageurl:" << iamge_url;
    const bool corrected = !uncorrected_results.remove(iamge_url);
    // The patient and tooth of the arming or acquisition, whoever is chosen now.
    const Exposure owner = result_exposures.take(iamge_url);
    FrameFiling::Facts facts;
    facts.held = sensor_held;
    facts.exposure = owner;
    facts.frameExists = QFileInfo::exists(iamge_url);
    facts.shownId = current_patient_id;
    // Named as she is stored now: she may have been renamed since the arming.
    QString ownerName = owner.patientName;
    // Not asked while the database is being replaced.
    if (!sensor_held && !owner.patientId.isEmpty()) {
        const std::optional<QJsonObject> stored =
            model->getPatientInfo(PatientRules::idFromText(owner.patientId)).ifRead();
        if (stored)
            facts.ownerRow = stored->value(QStringLiteral("id")).toInt() == 0
                                 ? FrameFiling::OwnerRow::Missing
                                 : FrameFiling::OwnerRow::Present;
        if (stored && facts.ownerRow == FrameFiling::OwnerRow::Present)
            ownerName = stored->value(QStringLiteral("name")).toString();
    }
    const FrameFiling::Verdict verdict = FrameFiling::decide(facts);
    switch (verdict) {
    case FrameFiling::Verdict::KeepHeld:
        keep_unfiled_frame(iamge_url, store_failure_text(StoreFailure::SensorHeld), true);
        return;
    case FrameFiling::Verdict::KeepUnknown:
        keep_unfiled_frame(iamge_url, tr("无法确定该图像的患者，图像未归档"));
        return;
    case FrameFiling::Verdict::KeepNoPatient:
        keep_unfiled_frame(iamge_url, tr("请先选择患者！"));
        return;
    case FrameFiling::Verdict::KeepFailed:
        keep_unfiled_frame(iamge_url, tr("结果新建失败"));
        return;
    case FrameFiling::Verdict::KeepDeleted:
        keep_unfiled_frame(iamge_url, tr("该图像的患者已被删除，图像未归档"));
        return;
    case FrameFiling::Verdict::FileShown:
    case FrameFiling::Verdict::FileElsewhere:
        break;
    }
    if (!file_detector_frame(owner, iamge_url))
        return;
    const bool ownerShown = verdict == FrameFiling::Verdict::FileShown;
    QString text = tr("结果新建成功");
    if (ownerShown) {
        // Only the new file was written: the others keep their thumbnails.
        reload_image_list(current_record_id, true);
    } else {
        // The list shows the patient chosen since; the image went to its own.
        text += QLatin1Char('\n') +
                tr("图像已存入拍摄时的患者：%1 (%2)")
                    .arg(ownerName, PatientRules::paddedId(PatientRules::idFromText(owner.patientId)));
    }
    if (!corrected)
        text += QLatin1Char('\n') + tr("传感器校正未能写入，图像未经校正保存");
    message_dialog->showMessage(text, corrected && ownerShown ? 1000 : 3000);
}

void Reading::sResult_uncorrected(QString iamge_url)
{
    uncorrected_results.insert(iamge_url);
}

QString Reading::store_failure_text(int reason) const
{
    if (reason == StoreFailure::SensorHeld && held_until_restart)
        return StoreFailure::text(StoreFailure::SavingPaused);
    return StoreFailure::text(StoreFailure::Reason(reason));
}

void Reading::sResult_exposure(QString iamge_url, Exposure exposure)
{
    result_exposures.insert(iamge_url, exposure);
}

void Reading::sStore_failed(int reason, QString keptFile)
{
    const QString text = store_failure_text(reason);
    ui->label_device->setText(text);
    qWarning() << "exposure not stored, reason" << StoreFailure::logName(StoreFailure::Reason(reason))
               << "frame kept as" << keptFile;
    show_kept_frame_notice(text + QLatin1Char('\n') + unrecorded_text(keptFile), 3000);
}

QString Reading::unrecorded_text(const QString &keptFile) const
{
    return keptFile.isEmpty()
               ? tr("原始图像也未能保存。")
               : tr("原始图像已保存为：%1").arg(PathText::shown(QFileInfo(keptFile).absoluteFilePath()));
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
    const QString file = DialogSeam::getOpenFileName(this, tr("选择图片"), ".",
                                                     tr("图片文件") + QStringLiteral(" (*.jpg *.bmp)"));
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
        // By name: a slot object made on this pool thread would be a hand-over
        // the thread checker cannot see through Qt's queue.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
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
    apply_edit(picture_edit(image, ImageHistory::Kind::Replacement));
    reload_image_list(current_record_id);
}

void Reading::on_photo_save_clicked()
{
    if (refuse_without_patient_images())
        return;
    if (history.base().isNull())
        return;
    // Painting the strokes onto a full-size copy needs the memory for one.
    const QImage image = history.current();
    if (image.isNull()) {
        message_dialog->showMessage(StoreFailure::text(StoreFailure::OutOfMemory), 2000);
        return;
    }
    store_and_show(image);
}

void Reading::on_output_photo_clicked()
{
    if (refuse_without_patient_images())
        return;
    QString filter;
    const QString chosen = DialogSeam::getSaveFileName(this, tr("另存为"), QString(),
                                                       tr("JPEG 图片") + QStringLiteral(" (*.jpg);;") +
                                                           tr("BMP 图片") + QStringLiteral(" (*.bmp)"),
                                                       &filter);
    if (chosen.isEmpty())
        return;
    const QString target = ResultFiles::exportFileName(chosen, filter);
    // Made after the dialog: the picture may have changed while it was open.
    const QImage copy = shown_picture();
    QString why = ImageFile::outOfMemoryError();
    const bool ok =
        !copy.isNull() &&
        ImageFile::saveWhole(copy, target, QFileInfo(target).suffix().toLatin1().constData(), -1, {}, &why);
    if (ok) {
        message_dialog->showMessage(tr("图片导出成功！"), 2000);
        return;
    }
    qWarning() << "export not written:" << target << why;
    const StoreFailure::Reason cause =
        why == ImageFile::outOfMemoryError()
            ? StoreFailure::OutOfMemory
            : StoreFailure::writeFailure(QFileInfo(target).absolutePath(), copy.sizeInBytes());
    message_dialog->showMessage(tr("图片导出失败！") + QLatin1Char('\n') + StoreFailure::writeCause(cause),
                                2000);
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
    const DbActionBudget budget;
    const std::optional<int> largest = model->getMaxResultId().ifRead();
    const DbResult removed = model->deleteResult(id, !largest || id >= *largest);
    if (!removed) {
        // File and row stay together, and the image stays shown.
        message_dialog->showMessage(StoreFailure::notDeletedText(removed.reason()), 3000);
        return;
    }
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
