// The flat-panel adapter: synchronous commands over the library's events,
// time-outs, loading, and the work-folder file.

#include "FpdSysLoader.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>

namespace
{

// Scripted library: what Invoke answers and which event it sends, when.
struct Script {
    // Invoke's direct return: 0 means done at once, 1 means pending with an event to follow, and
    // any other value is an error returned as the result. Events are sent only when this is 1.
    int32_t invokeResult = 1;
    // Event 4 completes the command, 5 fails it with param2 as the result, and 6 aborts it (the
    // loader then reports 2). The synchronousCommand rows expect any other id to be ignored.
    int32_t eventId = 4;
    // When set, param1 is the command plus 1000, so the event names a different command.
    bool eventForOtherCommand = false;
    int32_t param2 = 0;
    bool sendEvent = true;
    bool eventBeforeReturn = false; // completion overtakes Invoke's return
    // The seen* fields record the last Invoke call; -1 means no call has been made since the
    // reset.
    int32_t seenCount = -1;
    int32_t seenTimeout = -1;
    std::vector<int32_t> seenParams;
};
// Global because the fake exports are plain function pointers with no user data. Each test resets
// it with Script{} before filling it in.
Script g_script;
// Counted after the script is filled in, so a thread that sees the count
// may read what the call recorded.
std::atomic<int> g_invokeCalls{0};
// The loader that scripted events are delivered to. Each test points it at its own local loader,
// and it dangles after that test ends.
FpdSysLoader *g_loader = nullptr;
// Holds at most one pending delivery. It is joined by EventThreadJoin inside a test and again in
// cleanup.
std::thread g_eventThread;

void deliver(int32_t command)
{
    const int32_t p1 = g_script.eventForOtherCommand ? command + 1000 : command;
    g_loader->onSdkEvent(1, g_script.eventId, 0, "", p1, g_script.param2, 0);
}

// The parameter array holds count entries followed by one more slot for the time-out, so
// params[count] is read even when count is 0.
int32_t FPDSYS_CALL fakeInvoke(int32_t, int32_t command, FpdCmdParam *params, int32_t count)
{
    g_script.seenCount = count;
    g_script.seenParams.clear();
    for (int32_t i = 0; i < count; ++i)
        g_script.seenParams.push_back(params[i].intValue);
    g_script.seenTimeout = params[count].intValue; // carried along, not counted
    ++g_invokeCalls;
    if (g_script.invokeResult == 1 && g_script.sendEvent) {
        if (g_script.eventBeforeReturn) {
            deliver(command);
        } else {
            // From a thread of its own, as the library does; it may land before
            // Invoke returns or during the wait, and the loader must keep both.
            g_eventThread = std::thread([command] { deliver(command); });
        }
    }
    return g_script.invokeResult;
}

int32_t FPDSYS_CALL fakeOk0(int32_t)
{
    return 0;
}
// Attribute 1 cannot be read; 11 is a float, 12 a text filling all 512
// bytes, 13 of a type no reader knows; every other one the integer 4.
int32_t FPDSYS_CALL fakeGetAttr(int32_t, int32_t attr, FpdAttrValue *out)
{
    // The failure code 8 is expected to come back unchanged from every read call.
    if (attr == 1)
        return 8;
    if (attr == 11) {
        out->type = 1;
        out->floatValue = 2.5f;
        return 0;
    }
    if (attr == 12) {
        out->type = 2;
        // Fills the whole buffer with no terminating NUL, so any terminator has to come from the
        // loader.
        std::memset(out->text, 'x', sizeof(out->text));
        return 0;
    }
    if (attr == 13) {
        out->type = 7;
        return 0;
    }
    out->type = 0;
    out->intValue = 4;
    return 0;
}

// Every export is non-null, so useExports accepts the table. The ones the fake does not implement
// point to one do-nothing lambda, cast to each type.
FpdSysExports completeExports()
{
    FpdSysExports e;
    // Unary plus turns the captureless lambda into a plain function pointer, which can then be
    // cast.
    auto any = reinterpret_cast<void (*)()>(+[] {});
    e.create = reinterpret_cast<FpdCreateFn>(any);
    e.destroy = fakeOk0;
    e.getAttr = fakeGetAttr;
    e.setAttr = reinterpret_cast<FpdSetAttrFn>(any);
    e.invoke = fakeInvoke;
    e.abort = reinterpret_cast<FpdAbortFn>(any);
    e.getErrInfo = reinterpret_cast<FpdGetErrInfoFn>(any);
    e.getSdkVersion = reinterpret_cast<FpdGetSdkVersionFn>(any);
    e.scanOnce = reinterpret_cast<FpdScanOnceFn>(any);
    e.scanOnceEx = reinterpret_cast<FpdScanOnceExFn>(any);
    e.getAuthority = reinterpret_cast<FpdGetAuthorityFn>(any);
    e.registerScanNotify = reinterpret_cast<FpdRegisterScanNotifyFn>(any);
    e.registerScanNotifyEx = reinterpret_cast<FpdRegisterScanNotifyExFn>(any);
    e.useImageBuf = reinterpret_cast<FpdUseImageBufFn>(any);
    e.clearImageBuf = reinterpret_cast<FpdClearImageBufFn>(any);
    e.queryImageBuf = reinterpret_cast<FpdQueryImageBufFn>(any);
    e.getImageFromBuf = reinterpret_cast<FpdGetImageFromBufFn>(any);
    e.openDefectTemplateFile = reinterpret_cast<FpdOpenDefectTemplateFileFn>(any);
    e.saveDefectTemplateFile = reinterpret_cast<FpdSaveDefectTemplateFileFn>(any);
    e.closeDefectTemplateFile = reinterpret_cast<FpdCloseDefectTemplateFileFn>(any);
    return e;
}

// Joins the fake's event thread however the test ends, before the loader it
// calls into is destroyed: declare it after the loader.
struct EventThreadJoin {
    ~EventThreadJoin()
    {
        if (g_eventThread.joinable())
            g_eventThread.join();
    }
};

} // namespace

class tst_FpdSysLoader : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    void cleanup()
    {
        if (g_eventThread.joinable())
            g_eventThread.join();
        // Resets the library path so the path set by loadsOnlyFromTheProgramFolder does not carry
        // over into later tests.
        FpdSysLoader::setLibraryPath(QString());
    }

    void synchronousCommand_data()
    {
        QTest::addColumn<int>("invokeResult");
        QTest::addColumn<int>("eventId");
        QTest::addColumn<bool>("otherCommand");
        QTest::addColumn<int>("param2");
        QTest::addColumn<bool>("sendEvent");
        QTest::addColumn<bool>("beforeReturn");
        QTest::addColumn<int>("expected");
        // An event that must end the wait comes from another thread and the
        // wait is long, so a slow machine cannot turn it into a time-out; an
        // event that must be ignored comes before Invoke returns, so the short
        // wait's time-out proves it was seen and ignored.
        QTest::newRow("done at once") << 0 << 4 << false << 0 << false << false << 0;
        QTest::newRow("error at once") << 7 << 4 << false << 0 << false << false << 7;
        QTest::newRow("pending, succeeded") << 1 << 4 << false << 0 << true << false << 0;
        QTest::newRow("pending, failed with 3") << 1 << 5 << false << 3 << true << false << 3;
        // An abort yields 2 whatever param2 carries; here param2 is 9.
        QTest::newRow("pending, aborted") << 1 << 6 << false << 9 << true << false << 2;
        QTest::newRow("completion overtakes return") << 1 << 4 << false << 0 << true << true << 0;
        // The completion names another command and arrives before Invoke returns. The wait ignores
        // it and times out with 22.
        QTest::newRow("event of another command") << 1 << 4 << true << 0 << true << true << 22;
        QTest::newRow("other event id ignored") << 1 << 7 << false << 0 << true << true << 22;
        QTest::newRow("no event") << 1 << 4 << false << 0 << false << false << 22;
    }
    void synchronousCommand()
    {
        QFETCH(int, invokeResult);
        QFETCH(int, eventId);
        QFETCH(bool, otherCommand);
        QFETCH(int, param2);
        QFETCH(bool, sendEvent);
        QFETCH(bool, beforeReturn);
        QFETCH(int, expected);
        g_script = Script{};
        g_script.invokeResult = invokeResult;
        g_script.eventId = eventId;
        g_script.eventForOtherCommand = otherCommand;
        g_script.param2 = param2;
        g_script.sendEvent = sendEvent;
        g_script.eventBeforeReturn = beforeReturn;
        FpdSysLoader loader;
        g_loader = &loader;
        EventThreadJoin joinBeforeLoaderGoes;
        QCOMPARE(loader.useExports(completeExports()), 0);
        // Rows expected to time out use 150 ms; all others get 60 s so that their event is sure to
        // arrive first.
        const int waitMs = expected == Fpd::ErrTimeout ? 150 : 60000;
        QCOMPARE(loader.invokeWithIntParams(Fpd::CmdConnect, {}, waitMs), expected);
    }

    void parameterListCarriesUncountedTimeout()
    {
        g_script = Script{};
        g_script.invokeResult = 0;
        FpdSysLoader loader;
        g_loader = &loader;
        EventThreadJoin joinBeforeLoaderGoes;
        loader.useExports(completeExports());
        // Passes one integer parameter. The fake should see a count of 1, that value, and 2000 in
        // the extra slot after it.
        QCOMPARE(loader.invokeWithIntParams(Fpd::CmdSetCorrectOption, {1441792}, 2000), 0);
        QCOMPARE(g_script.seenCount, 1);
        QCOMPARE(g_script.seenParams, std::vector<int32_t>{1441792});
        QCOMPARE(g_script.seenTimeout, 2000);
    }

    void lateCompletionStoresResultWithoutWaking()
    {
        // A task result for another command is kept, but the waiter goes on waiting.
        g_script = Script{};
        g_script.eventForOtherCommand = true;
        g_script.param2 = 5;
        g_script.eventId = 5;
        g_script.eventBeforeReturn = true; // seen before the wait, never racing the calls below
        FpdSysLoader loader;
        g_loader = &loader;
        EventThreadJoin joinBeforeLoaderGoes;
        loader.useExports(completeExports());
        // An event for another command, with failure code 5, came before the wait began. It does
        // not end the wait, so the short wait times out.
        QCOMPARE(loader.invokeWithIntParams(Fpd::CmdConnect, {}, 100), 22);
        // A completion for an unrelated command leaves nothing to report, so a zero-length wait
        // still returns 22.
        loader.onSdkEvent(1, 4, 0, "", 999, 0, 0);
        QCOMPARE(loader.waitEvent(0), 22);
        // A failure for the command itself is stored even though nobody is waiting. The next
        // zero-length wait returns that result (3) immediately.
        loader.onSdkEvent(1, 5, 0, "", Fpd::CmdConnect, 3, 0);
        QCOMPARE(loader.waitEvent(0), 3);
    }

    void cancelEndsWaitInProgressAndLaterOnes()
    {
        // A detector that never completes: only the cancel ends the wait.
        g_script = Script{};
        g_script.sendEvent = false;
        FpdSysLoader loader;
        g_loader = &loader;
        EventThreadJoin joinBeforeLoaderGoes;
        loader.useExports(completeExports());
        std::atomic<int32_t> result{-1};
        g_invokeCalls = 0;
        std::thread waiter([&] { result = loader.invokeWithIntParams(Fpd::CmdConnect, {}, 60000); });
        // Polls until Invoke has been recorded, so the cancel below lands during the wait rather
        // than before it. A count of 0 shows that no parameters were passed.
        QTRY_COMPARE(g_invokeCalls.load(), 1); // Invoke was called; the wait follows
        QCOMPARE(g_script.seenCount, 0);
        loader.cancelWaits();
        QTRY_COMPARE(result.load(), 22);
        waiter.join();
        // Cancelled for good: even a completion that comes does not revive it.
        loader.onSdkEvent(1, 4, 0, "", Fpd::CmdConnect, 0, 0);
        QElapsedTimer t;
        t.start();
        // Issued after the cancel, this command also returns the time-out code without waiting,
        // even though a matching completion was delivered in between.
        QCOMPARE(loader.invokeWithIntParams(Fpd::CmdWriteParams, {}, 60000), 22);
        QVERIFY(t.elapsed() < 30000); // not the full time-out
    }

    void missingExportLeavesLibraryUnusable()
    {
        FpdSysExports e = completeExports();
        // Nulling a single export makes useExports return 9 and leaves the loader unloaded. Every
        // later call then returns 6, and the error text is empty.
        e.closeDefectTemplateFile = nullptr;
        FpdSysLoader loader;
        QCOMPARE(loader.useExports(e), 9);
        QVERIFY(!loader.isLoaded());
        char buffer[512];
        QCOMPARE(loader.getAttr(Fpd::AttrState, buffer), 6);
        QCOMPARE(loader.setAttrInt(Fpd::AttrTriggerMode, 6), 6);
        QCOMPARE(loader.invokeWithIntParams(Fpd::CmdConnect, {}, 10), 6);
        QCOMPARE(loader.invoke(Fpd::CmdConnect, 0, 1), 6);
        QVERIFY(loader.getErrInfo(3).isEmpty());
    }

    void failedReadZeroesBuffer()
    {
        FpdSysLoader loader;
        loader.useExports(completeExports());
        char buffer[512];
        // Filled with 0x5a so that zeroing after the failed read is visible.
        std::memset(buffer, 0x5a, sizeof(buffer));
        QCOMPARE(loader.getAttr(1, buffer), 8);
        QVERIFY(std::all_of(buffer, buffer + 512, [](char c) { return c == 0; }));
        int32_t state = 0;
        QCOMPARE(loader.getAttr(Fpd::AttrState, buffer), 0);
        // The integer value sits at the start of the buffer, so its first 4 bytes read back as 4.
        std::memcpy(&state, buffer, 4);
        QCOMPARE(state, 4);
    }

    // Each typed read takes its own type only; a text always ends in NUL.
    void typedReads_data()
    {
        QTest::addColumn<int>("attr");
        QTest::addColumn<int>("intResult");
        QTest::addColumn<int>("floatResult");
        QTest::addColumn<int>("stringResult");
        // 0 means success, 19 means the stored type differs from the requested one, and 8 is the
        // library's read failure passed through.
        QTest::newRow("integer") << 10 << 0 << 19 << 19;
        QTest::newRow("float") << 11 << 19 << 0 << 19;
        QTest::newRow("text") << 12 << 19 << 19 << 0;
        QTest::newRow("unknown type") << 13 << 19 << 19 << 19;
        QTest::newRow("read fails") << 1 << 8 << 8 << 8;
    }
    void typedReads()
    {
        QFETCH(int, attr);
        QFETCH(int, intResult);
        QFETCH(int, floatResult);
        QFETCH(int, stringResult);
        FpdSysLoader loader;
        loader.useExports(completeExports());
        int32_t i = -1;
        float f = -1.0f;
        char text[512];
        std::memset(text, 0x5a, sizeof(text));
        QCOMPARE(loader.getAttrInt(attr, &i), intResult);
        QCOMPARE(loader.getAttrFloat(attr, &f), floatResult);
        QCOMPARE(loader.getAttrString(attr, text), stringResult);
        QCOMPARE(i, intResult == 0 ? 4 : -1);
        QCOMPARE(f, floatResult == 0 ? 2.5f : -1.0f);
        if (stringResult == 0) {
            // The 512-byte text is cut to 511 characters, and the last byte becomes NUL.
            QCOMPARE(QByteArray(text, 511), QByteArray(511, 'x'));
            QCOMPARE(text[511], '\0');
        } else {
            QCOMPARE(text[0], '\x5a'); // untouched
        }
        // A loader that was never given exports returns 6 for any read.
        FpdSysLoader unloaded;
        QCOMPARE(unloaded.getAttrInt(attr, &i), 6);
    }

    void loadsOnlyFromTheProgramFolder()
    {
        // The default path is absolute and lies in the application's own folder.
        const QString path = FpdSysLoader::defaultLibraryPath();
        QVERIFY(QFileInfo(path).isAbsolute());
        QCOMPARE(QFileInfo(path).absolutePath(), QCoreApplication::applicationDirPath());

        // A library path that does not exist makes both load and create return 9.
        FpdSysLoader::setLibraryPath(m_dir.filePath("nowhere/libFpdSys.so"));
        FpdSysLoader missing;
        QCOMPARE(missing.load(), 9);
        QCOMPARE(missing.create("./work_dir/Rodud0001X", nullptr), 9);

        FpdSysLoader::setLibraryPath(QStringLiteral(TEST_RUN_DIR "/libFpdSys.so"));
        FpdSysLoader real;
        QCOMPARE(real.load(), 0);
        // The real simulated library is loaded, and its error text for code 22 mentions the
        // time-out.
        QVERIFY(real.getErrInfo(22).contains("Time out"));
        QVERIFY(!real.getSdkVersion().isEmpty());
    }

    void workDirFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no line end") << QByteArray("./work_dir/Rodud0001X") << true
                                     << "./work_dir/Rodud0001X";
        // Trailing line feeds are stripped. A missing or empty file gives an empty string, and
        // longer content is cut to 127 bytes.
        QTest::newRow("two line feeds")
            << QByteArray("./work_dir/Rodud0001X\n\n") << true << "./work_dir/Rodud0001X";
        QTest::newRow("empty after XV") << QByteArray() << true << "";
        QTest::newRow("longer than 127 bytes") << QByteArray(200, 'a') << true << QString(127, 'a');
        QTest::newRow("no file") << QByteArray() << false << "";
    }
    void workDirFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QFETCH(QString, expected);
        // Removed first so the "no file" row really has no file, and the other rows start from
        // empty content.
        QFile::remove("workdir_path.txt");
        if (present) {
            QFile f("workdir_path.txt");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QCOMPARE(FpdSysLoader::readWorkDirPath(), expected);
    }

    void attrListSearch()
    {
        FpdAttrEntry list[3];
        // Zeroed so that entries left unset have type 0, the integer type. Entry 2 is set to type
        // 1 to make it a non-integer.
        std::memset(list, 0, sizeof(list));
        list[0].id = 7;
        list[1].id = Fpd::AttrImageId;
        list[1].value.intValue = 42;
        list[2].id = 9;
        list[2].value.type = 1;
        // Only an integer entry with a matching id yields its value. A non-integer entry, a
        // missing id, a zero count, or a null list with the checked search all give -1.
        QCOMPARE(FpdSysLoader::findAttrRecord(list, 3, Fpd::AttrImageId), 42);
        QCOMPARE(FpdSysLoader::findAttrRecord(list, 3, 9), -1);  // not an integer
        QCOMPARE(FpdSysLoader::findAttrRecord(list, 3, 11), -1); // absent
        QCOMPARE(FpdSysLoader::findAttrRecord(list, 0, 7), -1);
        QCOMPARE(FpdSysLoader::findAttrRecordChecked(nullptr, 3, 7), -1);
    }
};

// Runs with a QCoreApplication, which applicationDirPath in loadsOnlyFromTheProgramFolder
// requires.
QTEST_GUILESS_MAIN(tst_FpdSysLoader)
#include "tst_fpdsysloader.moc"
