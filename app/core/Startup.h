#pragma once

#include <QString>
#include <QStringList>

#include "DatabaseCheck.h"

class QCoreApplication;
class QDateTime;
class QLockFile;
class QSharedMemory;
class ConfigDatabase;

// The steps of program start-up that stand on their own, so tests can run
// them without starting the program. GUI thread.
class Startup
{
public:
    // Global pool of 100 threads and high-DPI scaling; before the
    // application object exists.
    static void prepareFramework();
    // Starts every thread of the global pool and keeps them (see
    // PoolThreads). Making them costs the start about a tenth, so it waits
    // until the login window is on screen, and must come before the main
    // window, whose image work needs them when memory runs short.
    static void keepPoolThreads();
    // "./log/" and "./Calibration/" below the working directory.
    static void createWorkFolders();
    // Takes the 4-byte single-instance segment of `segment`'s key. A segment
    // left behind by a crashed instance is cleared first (attaching and
    // detaching the last user removes it), so only a live holder blocks.
    static bool acquireSingleInstance(QSharedMemory &segment);
    // The working directory's lock file. One instance per working directory,
    // whatever temporary folder (and so shared-memory key) it was given.
    static QString lockFilePath();
    // FileBlocked: something that is no lock file (a folder) has its name.
    enum class Lock { Taken, HeldByOther, FolderNotWritable, DiskFull, FileBlocked };
    // Takes lock without waiting; a lock left by a process that no longer
    // runs is taken over. A lock file that cannot be created means the
    // working folder takes no file, or the disk is full, not that another
    // instance runs.
    static Lock lockWorkingDirectory(QLockFile &lock);

    // What the start found wrong in the working folder before anything
    // opened a database. Damaged databases were copied to "./log/" and left
    // as they are.
    struct Problems {
        QStringList damaged;   // database files, absolute
        QStringList copies;    // their copies, same order; empty where none was made
        QStringList inUse;     // database files another program kept locked, absolute
        QString missingFolder; // "images/", absolute, when it is gone beside the databases
        // The main database, absolute, when it is gone beside data that
        // needs it (a configuration with content or stored images).
        QString missingDatabase;
        // The configuration database is among the damaged: its language
        // cannot be read, so the notice is shown in English.
        bool configUnreadable = false;
        bool isEmpty() const
        {
            return damaged.isEmpty() && inUse.isEmpty() && missingFolder.isEmpty() &&
                   missingDatabase.isEmpty();
        }
    };
    // Checks both databases and the images folder. A 0-byte main database
    // next to numbered images, or a 0-byte configuration database next to a
    // main database with content, counts as damaged; "images/" or the main
    // database missing beside a configuration database with content (or
    // beside stored images) stops the start. A database another program
    // keeps locked is waited for, then reported as in use. A fresh
    // installation (no configuration content, no stored image) gets its
    // "images/" folder and an empty main database here. stop ends a lock
    // wait early (the database then counts as in use).
    static Problems checkWorkingFolder(const QDateTime &now, int lockWaitMs = DatabaseCheck::kLockWaitMs,
                                       const std::function<bool()> &stop = {});
    // Title and text of the notice for problems, in the installed language.
    static QString noticeTitle(const Problems &problems);
    static QString noticeText(const Problems &problems);
    // Text of the notice for a working folder that takes no file.
    static QString notWritableNotice();
    // Title and text of the notice for a lock that could not be taken for a
    // cause other than another instance.
    static QString lockNoticeTitle();
    static QString lockNotice(Lock lock);
    // Translation file of a stored language code (exact, case-sensitive);
    // the English file for an empty code; empty for any other text.
    static QString translationFileFor(const QString &language);
    // Reads the installation language (storing "en" when there is none) and
    // installs its translation when the file exists, with Qt's own for that
    // language. The program's file installed, or an empty text.
    static QString installStoredTranslation(QCoreApplication &app, ConfigDatabase &config);
    // Installs the translation file when it exists; false otherwise.
    static bool installTranslation(QCoreApplication &app, const QString &file);
};
