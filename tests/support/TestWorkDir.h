#pragma once

#include <QProcess>

// Widget-free part of the test fixture: a temporary working directory, the
// database reset between tests and a reader of raw table rows. TestSupport.h
// adds the notice recorder for tests of windows.

#include <QByteArray>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVector>

class TestWorkDir
{
public:
    enum Option { Plain = 0, WithLanguage = 1, WithPictures = 2, WithAll = 3 };

    explicit TestWorkDir(int options = Plain);
    ~TestWorkDir();
    TestWorkDir(const TestWorkDir &) = delete;
    TestWorkDir &operator=(const TestWorkDir &) = delete;

    bool isValid() const;
    QString path() const;
    // Absolute path of a file below the working directory.
    QString filePath(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Copies a file or folder (recursively) from the build's run directory into
// the current working directory; false when the source is missing.
bool copyFromRunDir(const QString &relative);

// A private application folder for a started program: the program writes
// its reports and templates beside its executable, so tests that start it
// must not share the build's run directory with each other or with the
// program a developer starts there. Copies the executable and links the
// libraries it loads from its own folder; returns the executable's path, or
// an empty string when the copy failed.
QString programCopy(const QString &folder);

// Starts the program from a private copy in dir's "app" folder with dir as its
// working folder and a temporary folder of its own (so a single-instance key
// of its own, whatever else runs on this machine); extra is added to the
// environment. False when the copy or the start failed.
bool startProgramCopy(QProcess &program, const TestWorkDir &dir,
                      const QProcessEnvironment &extra = QProcessEnvironment());

void resetDatabases();
// Forgets both shared connections but keeps the files: what the next start
// of the program sees.
void forgetDatabaseConnections();

// Every row of `sql` on the database file `file` (relative to the working
// directory), read through a private connection as texts, so checks do not go
// through the code under test.
QList<QStringList> readRowTexts(const QString &file, const QString &sql);

// Every file and folder below root, hidden ones too (relative path -> bytes;
// folders as "name/" with no bytes), to compare whole folder trees.
QMap<QString, QByteArray> folderContents(const QString &root);

// Plain file access for checks and set-ups, apart from the code under test.
namespace TestFile
{
// The file's bytes; empty when it cannot be read.
QByteArray read(const QString &path);
// Writes bytes as the whole file, making its folder first; true when every
// byte reached the file.
bool write(const QString &path, const QByteArray &bytes);
// For a set-up step: a file that cannot be written fails the running test.
void put(const QString &path, const QByteArray &bytes);
} // namespace TestFile
