#include "Startup.h"

#include "AppConstants.h"
#include "ConfigDatabase.h"
#include "DatabaseCheck.h"
#include "MainDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSharedMemory>
#include <QThreadPool>
#include <QTranslator>

void Startup::prepareFramework()
{
    QThreadPool::globalInstance()->setMaxThreadCount(100);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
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

bool Startup::lockWorkingDirectory(QLockFile &lock)
{
    // Age alone never makes a lock stale: a week-long session keeps it.
    lock.setStaleLockTime(0);
    return lock.tryLock(0);
}

QString Startup::damagedDatabaseNotice(const QDateTime &now)
{
    const QString main = MainDatabase::filePath();
    const QString config = ConfigDatabase::filePath();
    const bool imagesExist = DatabaseCheck::hasNumberedImages(QFileInfo(main).path());
    QStringList parts;
    for (const auto &file : {std::make_pair(main, imagesExist), std::make_pair(config, false)}) {
        const DatabaseCheck::Outcome outcome = DatabaseCheck::check(file.first, file.second);
        if (outcome.state != DatabaseCheck::State::Damaged)
            continue;
        qWarning() << "damaged database" << file.first << outcome.detail;
        const QString copy = DatabaseCheck::keepCopy(file.first, QStringLiteral("log"), now);
        QString part = QCoreApplication::translate("Startup", "数据库文件已损坏：%1")
                           .arg(QDir::toNativeSeparators(QFileInfo(file.first).absoluteFilePath())) +
                       QLatin1Char('\n') + QCoreApplication::translate("Startup", "文件未做任何改动。");
        if (!copy.isEmpty())
            part +=
                QLatin1Char('\n') + QCoreApplication::translate("Startup", "副本已保存到：%1")
                                        .arg(QDir::toNativeSeparators(QFileInfo(copy).absoluteFilePath()));
        parts << part;
    }
    if (parts.isEmpty())
        return QString();
    parts << QCoreApplication::translate("Startup", "请联系技术支持。程序将退出。");
    return parts.join(QStringLiteral("\n\n"));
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
    const QString language = config.getLanguage(key);
    if (language.isEmpty())
        config.insertLanguage(QStringLiteral("en"), key);
    const QString file = translationFileFor(language);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return QString();
    auto *translator = new QTranslator(&app);
    translator->load(file);
    QCoreApplication::installTranslator(translator);
    return file;
}
