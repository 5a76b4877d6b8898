// The kept image workers: every job runs once, a job no worker can take is
// run by its caller instead of waiting for ever, and jobs one after another
// stay on one thread (and so in one heap).

#include "ImageJob.h"

#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class tst_ImageJob : public QObject
{
    Q_OBJECT

private slots:
    void jobsInTurnStayOnOneThread()
    {
        std::vector<std::thread::id> ran;
        for (int k = 0; k < 20; ++k) {
            std::atomic<bool> done{false};
            std::thread::id id;
            ImageJob job([&] {
                id = std::this_thread::get_id();
                done = true;
            });
            // Left to the workers, as the window leaves a decode while it paints.
            QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
            job.finish();
            ran.push_back(id);
        }
        // Each goes to the worker that just became idle.
        const std::thread::id worker = ran.back();
        QVERIFY(worker != std::this_thread::get_id());
        for (std::size_t k = 0; k < ran.size(); ++k)
            QVERIFY2(ran[k] == worker, qPrintable(QStringLiteral("job %1 on another thread").arg(k)));
    }

    // With every worker held, a further job is not left waiting: its caller
    // runs it.
    void busyWorkersLeaveTheJobToItsCaller()
    {
        std::mutex mutex;
        std::condition_variable wake;
        int inside = 0;
        bool release = false;
        const auto open = [&] {
            {
                std::lock_guard<std::mutex> lock(mutex);
                release = true;
            }
            wake.notify_all();
        };
        // Let go of the workers on every way out, or the holders' ends wait for ever.
        const std::shared_ptr<void> opened(nullptr, [&](void *) { open(); });
        const int workers = qBound(1, int(std::thread::hardware_concurrency()), 8);
        std::vector<std::unique_ptr<ImageJob>> holders;
        for (int k = 0; k < workers; ++k)
            holders.push_back(std::make_unique<ImageJob>([&] {
                std::unique_lock<std::mutex> lock(mutex);
                ++inside;
                wake.notify_all();
                wake.wait(lock, [&] { return release; });
            }));
        {
            std::unique_lock<std::mutex> lock(mutex);
            QVERIFY(wake.wait_for(lock, std::chrono::seconds(30), [&] { return inside == workers; }));
        }
        std::atomic<int> runs{0};
        std::thread::id ranOn;
        ImageJob extra([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
        extra.finish();
        QCOMPARE(runs.load(), 1);
        QVERIFY(ranOn == std::this_thread::get_id());
        open();
        for (auto &holder : holders)
            holder->finish();
        QCOMPARE(inside, workers);
        // The worker that later finds the taken job leaves it alone.
        ImageJob after([&] { ++runs; });
        after.finish();
        QCOMPARE(runs.load(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_ImageJob)
#include "tst_imagejob.moc"
