// Language menu, manuals, update page and the fixed-layout examination page.
#include "Reading.h"

#include "AppConstants.h"
#include "AppSettings.h"
#include "DbActionBudget.h"
#include "PathText.h"
#include "LanguageSwitch.h"
#include "Localconfig.h"
#include "StoreFailure.h"
#include "ManualList.h"
#include "Model.h"
#include "ReportPage.h"
#include "message.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QJsonObject>
#include <QPainter>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QUrl>

namespace
{

const QString kManualFolder = QStringLiteral("./manual");

// Stores the key and reads it back: only a key that is really stored counts.
// Without a language row (or with an empty one) a row is written first.
DbResult readBack(Localconfig &config, const QString &key)
{
    const DbRead<QString> read = config.getLanguage(QString::fromLatin1(kInstallationKey));
    const std::optional<QString> stored = read.ifRead();
    if (!stored)
        return read.result;
    return *stored == key ? DbResult() : DbResult(StoreFailure::WriteNotKept);
}

DbResult storeLanguage(Localconfig &config, const QString &key, const QString &stored)
{
    const QString installation = QString::fromLatin1(kInstallationKey);
    const DbResult updated = config.updateLanguage(key, installation);
    if (!updated)
        return updated;
    const DbResult first = readBack(config, key);
    // Only a row that is really missing is added; an unread one is not.
    if (first || first.reason() != StoreFailure::WriteNotKept || !stored.isEmpty())
        return first;
    const DbResult inserted = config.insertLanguage(key, installation);
    if (!inserted)
        return inserted;
    return readBack(config, key);
}

// A refused or dropped write says nothing of the file: only a lock, a
// read-only or damaged file or a full disk is named.
StoreFailure::Reason languageCause(StoreFailure::Reason reason)
{
    return reason == StoreFailure::DatabaseUnreadable ? StoreFailure::None : reason;
}

} // namespace

void Reading::switch_language(const QString &key)
{
    // The notice's event loop lets the menu be used again before this ends.
    if (language_switch_running)
        return;
    const QScopedValueRollback<bool> running(language_switch_running, true);
    const DbActionBudget budget;
    // Without the stored choice there is nothing to compare with, and an
    // unread one is not an empty one that a second row would fill.
    const DbRead<QString> read = localconfig->getLanguage(QString::fromLatin1(kInstallationKey));
    const std::optional<QString> choice = read.ifRead();
    if (!choice) {
        message_dialog->showMessage(StoreFailure::withCause(tr("语言切换失败！"), read.reason()), 3000);
        return;
    }
    const QString &stored = *choice;
    switch (LanguageSwitch::decide(key, stored)) {
    case LanguageSwitch::Step::Ignore:
        return;
    case LanguageSwitch::Step::AlreadyStored:
        message_dialog->showMessage(tr("无需进行语言切换！"), 3000);
        return;
    case LanguageSwitch::Step::Store:
        break;
    }
    const DbResult written = storeLanguage(*localconfig, key, stored);
    if (written)
        message_dialog->showMessage(tr("语言切换成功，重启软件后生效"), 3000);
    else
        message_dialog->showMessage(
            StoreFailure::withCause(tr("语言切换失败！"), languageCause(written.reason())), 3000);
}

void Reading::sLanguage_CH()
{
    switch_language(QStringLiteral("ch"));
}
void Reading::sLanguage_EN()
{
    switch_language(QStringLiteral("en"));
}
void Reading::sLanguage_Spain()
{
    switch_language(QStringLiteral("spain"));
}
void Reading::sLanguage_French()
{
    switch_language(QStringLiteral("french"));
}
void Reading::sLanguage_Arabic()
{
    switch_language(QStringLiteral("Arabic"));
}
void Reading::sLanguage_Portuguese()
{
    switch_language(QStringLiteral("Portuguese"));
}
void Reading::sLanguage_Persian()
{
    switch_language(QStringLiteral("Persian"));
}
void Reading::sLanguage_Russian()
{
    switch_language(QStringLiteral("Russian"));
}
void Reading::sLanguage_Vietnamese()
{
    switch_language(QStringLiteral("Vietnamese"));
}
void Reading::sLanguage_Thai()
{
    switch_language(QStringLiteral("Thai"));
}
void Reading::sLanguage_Turkish()
{
    switch_language(QStringLiteral("Turkish"));
}
void Reading::sLanguage_Japanese()
{
    switch_language(QStringLiteral("Japanese"));
}

void Reading::on_language_en_triggered()
{
    sLanguage_EN();
}
void Reading::on_language_ch_triggered()
{
    sLanguage_CH();
}
void Reading::on_language_spain_triggered()
{
    sLanguage_Spain();
}
void Reading::on_language_french_triggered()
{
    sLanguage_French();
}
void Reading::on_language_Arabic_triggered()
{
    sLanguage_Arabic();
}
void Reading::on_language_Portuguese_triggered()
{
    sLanguage_Portuguese();
}
void Reading::on_language_Persian_triggered()
{
    sLanguage_Persian();
}
void Reading::on_language_Russian_triggered()
{
    sLanguage_Russian();
}
void Reading::on_language_Vietnamese_triggered()
{
    sLanguage_Vietnamese();
}
void Reading::on_language_Thai_triggered()
{
    sLanguage_Thai();
}
void Reading::on_language_Turkish_triggered()
{
    sLanguage_Turkish();
}
void Reading::on_language_Japanese_triggered()
{
    sLanguage_Japanese();
}

void Reading::on_manual_triggered()
{
    sManualOpen();
}

void Reading::sManualOpen()
{
    const QStringList manuals = ManualList::manualFiles(kManualFolder);
    if (manuals.isEmpty()) {
        message_dialog->showMessage(tr("无产品说明书！"), 3000);
        return;
    }
    // Without a PDF viewer nothing opens; the notice then says where the
    // files are, so that they can be copied or opened elsewhere.
    QStringList unopened;
    for (const QString &path : manuals) {
        const QString absolute = QDir(path).absolutePath();
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(absolute)))
            unopened << PathText::shown(absolute);
    }
    if (!unopened.isEmpty())
        message_dialog->showMessage(tr("无法打开用户手册：本机没有打开 PDF 文件的程序。手册文件在：") +
                                        QLatin1Char('\n') + unopened.join(QLatin1Char('\n')),
                                    15000);
}

void Reading::on_update_software_triggered()
{
    sUpdateSoftware();
}

void Reading::sUpdateSoftware()
{
    // The address is a site setting; only a secure page is handed to the browser.
    const QString address = AppSettings::updateUrl().trimmed();
    if (address.isEmpty()) {
        qDebug() << "update page: no address set in" << AppSettings::filePath();
        message_dialog->showMessage(tr("未设置软件更新地址"), 3000);
        return;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qDebug() << "update page: no https address set in" << AppSettings::filePath();
        message_dialog->showMessage(tr("软件更新地址无效，只能打开 https 地址"), 3000);
        return;
    }
    QDesktopServices::openUrl(url);
}

void Reading::Preview(QPrinter *printer)
{
    // A page without its doctor would pass for one that has none.
    const DbRead<QJsonObject> read = model->getPatientInfo(current_patient_id.toInt());
    const std::optional<QJsonObject> info = read.ifRead();
    if (!info) {
        message_dialog->showMessage(StoreFailure::notReadText(read.reason()), 3000);
        return;
    }
    QPainter painter;
    if (!printer || !painter.begin(printer)) {
        qDebug() << "examination page: the printer cannot begin painting";
        return;
    }
    ReportPage::Content c;
    c.labels = {tr("编号："), tr("姓名："),     tr("检查日期："), tr("生日："), tr("影像信息："),
                tr("牙位："), tr("检查诊断："), tr("医生电话："), tr("地址："), tr("医生姓名：")};
    c.clinicTitle = clinic_title;
    c.clinicNumber = clinic_number;
    c.clinicAddress = clinic_address;
    c.patientId = current_patient_id;
    c.patientName = current_patient_name;
    c.checkDate = current_checkdate;
    c.birthday = current_birthday;
    c.doctorName = info->value("doctor").toString();
    c.division = division;
    if (division == 1) {
        // With its strokes, at full size; none when memory ran out.
        c.images[0] = history.current();
    } else {
        // The stored files, as they are on disk: adjustments are not printed.
        for (int i = 0; i < division && i < 4; ++i) {
            if (cell_list_index[i] != -1)
                c.images[i] = QImage(cell_image_path[i]);
        }
    }
    c.recordedTooth = cell_tooth[current_cell];
    for (int t = 1; t <= 85; ++t) {
        if (chose_tooth[t - 1])
            c.chosenTooth = t;
    }
    ReportPage::paint(painter, c);
    painter.end();
}
