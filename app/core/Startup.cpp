#include "Startup.h"

#include "AppConstants.h"
#include "ConfigDatabase.h"
#include "DatabaseCheck.h"
#include "LanguageLocale.h"
#include "MainDatabase.h"
#include "PathText.h"
#include "PoolThreads.h"
#include "PrivateFiles.h"
#include "StoreFailure.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLockFile>
#include <QSharedMemory>
#include <QThreadPool>
#include <QTranslator>

namespace
{

QString shownPath(const QString &path)
{
    return PathText::shown(path);
}

} // namespace

void Startup::prepareFramework()
{
    QThreadPool::globalInstance()->setMaxThreadCount(100);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
}

void Startup::keepPoolThreads()
{
    PoolThreads::keepAll(*QThreadPool::globalInstance());
}

void Startup::createWorkFolders()
{
    QDir().mkpath(QStringLiteral("./log/"));
    QDir().mkpath(QStringLiteral("./Calibration/"));
}

bool Startup::acquireSingleInstance(QSharedMemory &segment)
{
    // On Unix a segment outlives a crashed process; attaching and detaching
    // destroys it when nobody else holds it, and leaves a live holder alone.
    if (segment.attach(QSharedMemory::ReadOnly))
        segment.detach();
    return segment.create(4, QSharedMemory::ReadOnly);
}

QString Startup::lockFilePath()
{
    return QStringLiteral("./dentalxray.lock");
}

Startup::Lock Startup::lockWorkingDirectory(QLockFile &lock)
{
    // A folder of the lock's name can never be locked; it is no instance.
    const QFileInfo existing(lockFilePath());
    if (existing.exists() && !existing.isFile())
        return Lock::FileBlocked;
    // Age alone never makes a lock stale: a week-long session keeps it.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return Lock::Taken;
    if (lock.error() == QLockFile::LockFailedError)
        return Lock::HeldByOther;
    // The lock file is a few bytes: a disk without them is full.
    return StoreFailure::writeFailure(QStringLiteral("."), 4096) == StoreFailure::DiskFull
               ? Lock::DiskFull
               : Lock::FolderNotWritable;
}

Startup::Problems Startup::checkWorkingFolder(const QDateTime &now, int lockWaitMs,
                                              const std::function<bool()> &stop)
{
    const QString main = MainDatabase::filePath();
    const QString config = ConfigDatabase::filePath();
    const QString images = QFileInfo(main).path();
    const bool mainHasContent = QFileInfo(main).size() > 0;
    const bool configHasContent = QFileInfo(config).size() > 0;
    Problems problems;
    const bool imagesExist = DatabaseCheck::hasNumberedImages(images);
    if (!QFileInfo(images).isDir()) {
        if (configHasContent) {
            problems.missingFolder = QFileInfo(images).absoluteFilePath();
            qWarning() << "images folder missing:" << problems.missingFolder;
        } else {
            QDir().mkpath(images);
        }
    } else if (!QFileInfo::exists(main)) {
        // A new database would hand out the numbers of the patients and
        // images that exist (and their report folders) once more.
        if (configHasContent || imagesExist) {
            problems.missingDatabase = QFileInfo(main).absoluteFilePath();
            qWarning() << "main database missing:" << problems.missingDatabase;
        }
    }
    // A fresh installation gets its main database before the configuration
    // takes content, so the one never stands without the other.
    if (problems.missingFolder.isEmpty() && problems.missingDatabase.isEmpty() && !QFileInfo::exists(main))
        PrivateFiles::restrict(main);
    // An emptied file beside data that needs it would be recreated empty:
    // the images lose their rows, the installation its settings and locks.
    for (const auto &file : {std::make_pair(main, imagesExist), std::make_pair(config, mainHasContent)}) {
        const DatabaseCheck::Outcome outcome =
            DatabaseCheck::check(file.first, file.second, lockWaitMs, stop);
        if (outcome.state == DatabaseCheck::State::InUse) {
            qWarning() << "database in use by another program" << file.first << outcome.detail;
            problems.inUse << QFileInfo(file.first).absoluteFilePath();
            continue;
        }
        if (outcome.state != DatabaseCheck::State::Damaged)
            continue;
        qWarning() << "damaged database" << file.first << outcome.detail;
        problems.damaged << QFileInfo(file.first).absoluteFilePath();
        const QString copy = DatabaseCheck::keepCopy(file.first, QStringLiteral("log"), now);
        problems.copies << (copy.isEmpty() ? QString() : QFileInfo(copy).absoluteFilePath());
        if (file.first == config)
            problems.configUnreadable = true;
    }
    return problems;
}

QString Startup::noticeTitle(const Problems &problems)
{
    const bool database =
        !problems.damaged.isEmpty() || !problems.inUse.isEmpty() || !problems.missingDatabase.isEmpty();
    return database ? QCoreApplication::translate("Startup", "数据库错误")
                    : QCoreApplication::translate("Startup", "文件夹错误");
}

QString Startup::noticeText(const Problems &problems)
{
    if (problems.isEmpty())
        return QString();
    QStringList parts;
    if (!problems.missingFolder.isEmpty())
        parts << QCoreApplication::translate("Startup", "图像文件夹不存在：%1")
                     .arg(shownPath(problems.missingFolder));
    if (!problems.missingDatabase.isEmpty())
        parts << QCoreApplication::translate("Startup", "数据库文件不存在：%1")
                     .arg(shownPath(problems.missingDatabase));
    for (const QString &file : problems.inUse)
        parts << StoreFailure::databaseText(StoreFailure::DatabaseInUse, file);
    for (int i = 0; i < problems.damaged.size(); ++i) {
        QString part = QCoreApplication::translate("Startup", "数据库文件已损坏：%1")
                           .arg(shownPath(problems.damaged.at(i))) +
                       QLatin1Char('\n') + QCoreApplication::translate("Startup", "文件未做任何改动。");
        if (!problems.copies.at(i).isEmpty())
            part += QLatin1Char('\n') + QCoreApplication::translate("Startup", "副本已保存到：%1")
                                            .arg(shownPath(problems.copies.at(i)));
        parts << part;
    }
    // A lock alone is the user's to end; everything else needs support.
    const bool onlyInUse =
        problems.damaged.isEmpty() && problems.missingFolder.isEmpty() && problems.missingDatabase.isEmpty();
    parts << (onlyInUse ? QCoreApplication::translate("Startup", "程序将退出。")
                        : QCoreApplication::translate("Startup", "请联系技术支持。程序将退出。"));
    return parts.join(QStringLiteral("\n\n"));
}

QString Startup::notWritableNotice()
{
    return QCoreApplication::translate("Startup", "工作文件夹不可写：%1")
               .arg(shownPath(QDir::currentPath())) +
           QStringLiteral("\n\n") + QCoreApplication::translate("Startup", "请联系技术支持。程序将退出。");
}

QString Startup::lockNoticeTitle()
{
    return QCoreApplication::translate("Startup", "文件夹错误");
}

QString Startup::lockNotice(Lock lock)
{
    QString cause;
    switch (lock) {
    case Lock::DiskFull:
        cause = QCoreApplication::translate("Startup", "磁盘已满，工作文件夹无法写入：%1")
                    .arg(shownPath(QDir::currentPath()));
        break;
    case Lock::FileBlocked:
        cause = QCoreApplication::translate("Startup", "锁文件的位置被一个文件夹占用：%1")
                    .arg(shownPath(QFileInfo(lockFilePath()).absoluteFilePath()));
        break;
    default:
        return notWritableNotice();
    }
    return cause + QStringLiteral("\n\n") +
           QCoreApplication::translate("Startup", "请联系技术支持。程序将退出。");
}

QString Startup::translationFileFor(const QString &language)
{
    static const QHash<QString, QString> files = {
        {QStringLiteral("en"), QStringLiteral("EN")},
        {QStringLiteral("ch"), QStringLiteral("CH")},
        {QStringLiteral("spain"), QStringLiteral("Spain")},
        {QStringLiteral("french"), QStringLiteral("French")},
        {QStringLiteral("Arabic"), QStringLiteral("Arabic")},
        {QStringLiteral("Portuguese"), QStringLiteral("Portuguese")},
        {QStringLiteral("Persian"), QStringLiteral("Persian")},
        {QStringLiteral("Russian"), QStringLiteral("Russian")},
        {QStringLiteral("Vietnamese"), QStringLiteral("Vietnamese")},
        {QStringLiteral("Thai"), QStringLiteral("Thai")},
        {QStringLiteral("Turkish"), QStringLiteral("Turkish")},
        {QStringLiteral("Japanese"), QStringLiteral("Japanese")},
    };
    const QString name = language.isEmpty() ? QStringLiteral("EN") : files.value(language);
    return name.isEmpty() ? QString() : QStringLiteral("./language/Language_%1.qm").arg(name);
}

QString Startup::installStoredTranslation(QCoreApplication &app, ConfigDatabase &config)
{
    const QString key = QString::fromLatin1(kInstallationKey);
    const DbRead<QString> stored = config.getLanguage(key);
    // An unread choice is no choice: English, as for none.
    const QString language = stored.valueOr(QString());
    // An unread choice is no missing one: no second row for it. Either way
    // this run speaks English, and the next start asks again.
    if (stored && language.isEmpty() && !config.insertLanguage(QStringLiteral("en"), key))
        qWarning() << "language: the default choice was not stored";
    const QString file = translationFileFor(language);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return QString();
    // Qt's own dialogs speak the same language; installed first, so the
    // program's texts win where both translate one.
    if (const auto locale = LanguageLocale::forCode(language))
        LanguageLocale::installQtTranslation(
            app, *locale,
            {QStringLiteral("./language"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)});
    return installTranslation(app, file) ? file : QString();
}

bool Startup::installTranslation(QCoreApplication &app, const QString &file)
{
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    auto *translator = new QTranslator(&app);
    translator->load(file);
    QCoreApplication::installTranslator(translator);
    return true;
}
