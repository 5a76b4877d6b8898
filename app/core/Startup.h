#pragma once

#include <QString>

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
    // "./log/" and "./Calibration/" below the working directory.
    static void createWorkFolders();
    // Takes the 4-byte single-instance segment of `segment`'s key. A segment
    // left behind by a crashed instance is cleared first (attaching and
    // detaching the last user removes it), so only a live holder blocks.
    static bool acquireSingleInstance(QSharedMemory &segment);
    // The working directory's lock file. One instance per working directory,
    // whatever temporary folder (and so shared-memory key) it was given.
    static QString lockFilePath();
    // Takes lock without waiting; a lock left by a process that no longer
    // runs is taken over.
    static bool lockWorkingDirectory(QLockFile &lock);
    // Checks both databases before anything opens them. For each damaged one
    // a copy goes to "./log/" and the file itself is left as it is. The text
    // for the user (naming the files and copies), empty when both may be
    // opened. A 0-byte main database next to numbered images counts as
    // damaged; a missing one is created later as on a fresh installation.
    static QString damagedDatabaseNotice(const QDateTime &now);
    // Translation file of a stored language code (exact, case-sensitive);
    // the English file for an empty code; empty for any other text.
    static QString translationFileFor(const QString &language);
    // Reads the installation language (storing "en" when there is none) and
    // installs its translation when the file exists. The file installed, or
    // an empty text.
    static QString installStoredTranslation(QCoreApplication &app, ConfigDatabase &config);
};
