#pragma once

// Shared fixture for the Qt Test programs.
//
//   class tst_Foo : public QObject {
//       Q_OBJECT
//       TestWorkDir m_dir{TestWorkDir::WithPictures};  // chdir into a fresh temp dir
//       NoticeRecorder m_notices;                       // notices close at once
//   private slots:
//       void init() { m_notices.clear(); resetDatabases(); }
//       void saves() { ...; QCOMPARE(m_notices.texts(), QStringList{"保存成功"}); }
//   };
//   QTEST_MAIN(tst_Foo)
//
// TestWorkDir: a temporary working directory (in /dev/shm where it exists) for the whole test program
// holding "images/", "log/", "Calibration/" and a copy of settings.ini from
// the build's run directory; optionally "language/" and the "images/icon/" and
// "images/tooth/" pictures. The previous directory comes back and the folder
// is removed when it is destroyed.
//
// NoticeRecorder: while alive, every message::showMessage() records its text
// and duration and returns at once without showing the notice, unless the
// test holds it open for steps of its own (holdOpen).
//
// resetDatabases(): closes and forgets both shared database connections,
// deletes both database files and forgets the handed-out result numbers, so
// the next database operation starts from new, empty tables. Existing
// Model/Localconfig instances may stay: they hold no connection of their own.

#include "TestWorkDir.h"

#include <functional>
#include <memory>

class NoticeRecorder
{
public:
    struct Notice {
        QString text;
        int ms;
    };

    NoticeRecorder();
    ~NoticeRecorder();
    NoticeRecorder(const NoticeRecorder &) = delete;
    NoticeRecorder &operator=(const NoticeRecorder &) = delete;

    QVector<Notice> notices() const;
    QStringList texts() const;
    QString lastText() const;
    // Each notice holds its caller in a nested event loop for ms, as a real
    // notice does (0, the default: returns at once). clear() resets it.
    void setWaitMs(int ms);
    // The next notice showing exactly text stays up while whileShown runs:
    // its caller is held as by a real notice, and events flow in the waits
    // of whileShown. Once; clear() forgets it too.
    void holdOpen(const QString &text, std::function<void()> whileShown);
    void clear();

private:
    struct Hold {
        QString text;
        std::function<void()> whileShown;
    };

    std::shared_ptr<QVector<Notice>> m_notices;
    std::shared_ptr<int> m_waitMs;
    std::shared_ptr<Hold> m_hold;
};

// Shows text in a notice as the program does and says what does not fit:
// the label outside its column or the column outside the notice, a font
// below 10 points, the wrapped text larger than the label, or anything but
// break chances added to the text. Empty when it fits.
QString noticeFitFault(const QString &text);
