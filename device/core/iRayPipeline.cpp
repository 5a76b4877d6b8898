#include "iRayPipeline.h"

#include "AdaptiveGamma.h"
#include "ImageTestApi.h"
#include "PoolTask.h"
#include "UnrecordedFrame.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThreadPool>

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <math.h>
#include <exception>
#include <limits>
#include <vector>

const char *const kIrayOriginalFile = "images/ori_sdk.bmp";
const char *const kIrayClaheFile = "images/3_CLAHE.bmp";
const char *const kIrayGammaFile = "images/3_Gamma.bmp";
const char *const kIrayResultFile = "images/result.bmp";

namespace
{

constexpr float kGammaStrength = 0.58f;

QString scratchName(const QString &path)
{
    return path + QStringLiteral(".part");
}

// The previous file at `path`, if any, becomes the scratch file of the next
// write there: overwriting pages the system already holds costs a fraction of
// allocating new ones and freeing the old. False when `path` still exists.
bool takeAsScratch(const QString &path)
{
    const QString scratch = scratchName(path);
    if (QFileInfo(path).isFile() && !QFileInfo::exists(scratch))
        QFile::rename(path, scratch);
    return !QFileInfo::exists(path);
}

// The coordinator stamps whatever "images/result.bmp" holds once the frame is
// reported, so an old result must never survive a failed run. It is taken out
// of its name at the start, as the scratch file of the new one.
bool removeStaleResult()
{
    const QString result = QString::fromLatin1(kIrayResultFile);
    if (takeAsScratch(result) || QFile::remove(result))
        return true;
    qWarning() << "iRay pipeline: cannot remove the previous" << kIrayResultFile;
    return false;
}

// After a failed run: no result, and no stale one kept as scratch either.
void discardResult()
{
    removeStaleResult();
    QFile::remove(scratchName(QString::fromLatin1(kIrayResultFile)));
}

// Reads through Qt so that non-ASCII paths work on every platform.
cv::Mat readBgr(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return {};
    const cv::Mat buffer(1, bytes.size(), CV_8UC1, const_cast<char *>(bytes.constData()));
    return cv::imdecode(buffer, cv::IMREAD_COLOR);
}

cv::Mat toGray(const cv::Mat &bgr)
{
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    return gray;
}

// The bytes cv::imencode(".bmp") gives for an 8-bit image of one or three
// channels: bottom-up rows padded to four bytes, a gray palette for one
// channel. Written over `bytes`, which only grows.
bool encodeBmp(const cv::Mat &image, std::vector<uchar> &bytes)
{
    const int channels = image.channels();
    const std::size_t rowBytes = static_cast<std::size_t>(image.cols) * static_cast<std::size_t>(channels);
    const std::size_t fileStep = (rowBytes + 3) & ~std::size_t(3);
    const std::size_t headerSize = 14 + 40 + (channels == 1 ? 256 * 4 : 0);
    const std::size_t fileSize = fileStep * static_cast<std::size_t>(image.rows) + headerSize;
    if (fileSize > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    bytes.resize(fileSize);
    uchar *p = bytes.data();
    const auto put = [&p](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            *p++ = static_cast<uchar>(v >> (8 * i));
    };
    *p++ = 'B';
    *p++ = 'M';
    put(static_cast<std::uint32_t>(fileSize), 4);
    put(0, 4);
    put(static_cast<std::uint32_t>(headerSize), 4);
    put(40, 4); // the header below
    put(static_cast<std::uint32_t>(image.cols), 4);
    put(static_cast<std::uint32_t>(image.rows), 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(8 * channels), 2);
    for (int i = 0; i < 6; ++i) // no compression, sizes and colour counts left to the reader
        put(0, 4);
    if (channels == 1)
        for (std::uint32_t level = 0; level < 256; ++level)
            put(level * 0x010101u, 4);
    for (int y = image.rows - 1; y >= 0; --y, p += fileStep) {
        std::memcpy(p, image.ptr(y), rowBytes);
        std::memset(p + rowBytes, 0, fileStep - rowBytes);
    }
    return true;
}

bool writeBmp(const cv::Mat &image, const QString &path, bool reuseStorage);

// The pipeline's own files: nobody reads them while a frame is processed, so
// each one's previous storage is reused.
bool writeStep(const cv::Mat &image, const char *path)
{
    if (writeBmp(image, QString::fromLatin1(path), true))
        return true;
    qWarning() << "iRay pipeline: cannot write" << path;
    return false;
}

// Threads that write the work files; they stay, and so do their encoding
// buffers.
QThreadPool &writerPool()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(4);
        pool.setExpiryTimeout(-1);
        return true;
    }();
    Q_UNUSED(configured)
    return pool;
}

// Work files go to disk beside the computation: each is written whole under
// a temporary name on a writer thread, and the run waits for all of them
// before it writes the result, so a failed write still leaves no result.
class WorkFiles
{
public:
    void write(cv::Mat image, const char *path)
    {
        auto ok = std::make_shared<bool>(false);
        m_pending.push_back({PoolTask::start(writerPool(), [image = std::move(image), path,
                                                            ok] { *ok = writeStep(image, path); }),
                             ok});
    }
    bool allWritten()
    {
        bool ok = true;
        for (const Pending &p : m_pending) {
            p.task.wait();
            ok = *p.ok && ok;
        }
        m_pending.clear();
        return ok;
    }
    // A run that stops early still lets its writes finish (they hold the images).
    ~WorkFiles()
    {
        for (const Pending &p : m_pending)
            p.task.wait();
    }

private:
    struct Pending {
        PoolTask task;
        std::shared_ptr<bool> ok;
    };
    std::vector<Pending> m_pending;
};

// Images of the last frame, kept per thread: fresh buffers of this size cost
// more in page faults than the steps that fill them. The work files still
// being written hold references, and every run waits for them before it ends.
struct FrameBuffers {
    cv::Mat gray, clahe, gamma, enhanced, result;
};

FrameBuffers &frameBuffers()
{
    thread_local FrameBuffers buffers;
    return buffers;
}

// From the 8-bit frame to the result; `files` already holds the frame's own
// work file when there is one.
bool processGray(const cv::Mat &gray, WorkFiles &files)
{
    FrameBuffers &b = frameBuffers();
    iray_clahe(gray, b.clahe);
    if (b.clahe.empty())
        return false;
    files.write(b.clahe, kIrayClaheFile);
    // The gray route of the gamma step gives what its three-channel form would,
    // in one channel: that is the gamma work file as it stands. The three
    // channels the multi-scale step takes are filled as its rows come out.
    gamma_correction_gray(b.clahe, -1, kGammaStrength, b.gamma, &b.enhanced);
    if (b.gamma.empty())
        return false;
    files.write(b.gamma, kIrayGammaFile);
    cv::Mat &enhanced = b.enhanced;

    ImageTestRecord record{};
    record.width = enhanced.cols;
    record.height = enhanced.rows;
    record.stride = static_cast<std::int32_t>(enhanced.step[0]);
    record.format = kImageTestFormat;
    record.pixels = enhanced.data;
    record.channels = 3;
    const int rc = IPFuncMUSICA(&record, enhanced.data);
    if (rc != kImageTestOk)
        qWarning() << "iRay pipeline: multi-scale contrast step skipped, code" << rc;

    cv::cvtColor(enhanced, b.result, cv::COLOR_BGR2GRAY);
    if (!files.allWritten())
        return false;
    return writeStep(b.result, kIrayResultFile);
}

bool processImage(const QString &path)
{
    if (!removeStaleResult())
        return false;
    if (!QFileInfo(path).isFile()) {
        qDebug() << "不存在对应原图，无法进行显示调整";
        return false;
    }
    qDebug() << "imageName==============" << path;
    const cv::Mat original = readBgr(path);
    if (original.empty()) {
        qWarning() << "iRay pipeline: cannot read" << path;
        return false;
    }
    qDebug() << "imread succeed";
    WorkFiles files;
    return processGray(toGray(original), files);
}

bool receiveImage(const std::uint16_t *pixels, int width, int height)
{
    if (!removeStaleResult())
        return false;
    qDebug() << "开始分析背景色度";
    cv::Mat &gray = frameBuffers().gray;
    iray_frame_to_gray(pixels, width, height, gray);
    qDebug() << "分析色度结束";
    if (gray.empty()) {
        qWarning() << "iRay pipeline: no frame to process" << width << height;
        return false;
    }
    // The frame goes on from memory: its file, read back in colour and
    // converted to gray, holds the same bytes.
    WorkFiles files;
    files.write(gray, kIrayOriginalFile);
    if (processGray(gray, files))
        return true;
    // No result (a work file could not be written): the frame itself is kept
    // wherever it can go.
    const QImage frame(gray.data, gray.cols, gray.rows, int(gray.step[0]), QImage::Format_Grayscale8);
    UnrecordedFrame::noteKept(UnrecordedFrame::keep(frame));
    return false;
}

// These run on the vendor library's thread: nothing may escape into its C code.
template <typename F> bool guarded(const char *what, F &&f)
{
    try {
        if (f())
            return true;
    } catch (const std::exception &e) {
        qWarning() << "iRay pipeline:" << what << "failed:" << e.what();
    }
    discardResult();
    return false;
}

} // namespace

int iray_normalise(std::uint16_t raw, std::uint16_t max)
{
    if (max == 0)
        return 0;
    return static_cast<int>(raw * 255.0 / max);
}

std::uint8_t iray_tone(int n)
{
    if (n >= 250)
        return 255;
    if (n <= 1)
        return 0;
    const float v = static_cast<float>(n - 1) / 249.0f;
    const float curved = ::powf(v, 0.4f); // single precision on purpose
    return static_cast<std::uint8_t>(static_cast<int>(curved * 255.0f));
}

cv::Mat iray_frame_to_gray(const std::uint16_t *pixels, int width, int height)
{
    cv::Mat gray;
    iray_frame_to_gray(pixels, width, height, gray);
    return gray;
}

void iray_frame_to_gray(const std::uint16_t *pixels, int width, int height, cv::Mat &gray)
{
    if (pixels == nullptr || width <= 0 || height <= 0 ||
        static_cast<long long>(width) * height > std::numeric_limits<int>::max()) {
        gray.release();
        return;
    }
    // The frame maximum, by bands of rows on all threads (two per thread, so
    // that a late one holds up the rest by less).
    const int bands = std::max(1, std::min(2 * cv::getNumThreads(), height / 16));
    std::vector<std::uint16_t> maxima(static_cast<std::size_t>(bands), 0);
    cv::parallel_for_(cv::Range(0, bands), [&](const cv::Range &range) {
        for (int band = range.start; band < range.end; ++band) {
            const std::size_t from = static_cast<std::size_t>(height) * band / bands * width;
            const std::size_t to = static_cast<std::size_t>(height) * (band + 1) / bands * width;
            std::size_t i = from;
            std::uint16_t m = 0;
#if CV_SIMD128
            cv::v_uint16x8 vm = cv::v_setzero_u16();
            for (; i + 8 <= to; i += 8)
                vm = cv::v_max(vm, cv::v_load(pixels + i));
            m = cv::v_reduce_max(vm);
#endif
            for (; i < to; ++i)
                m = std::max(m, pixels[i]);
            maxima[static_cast<std::size_t>(band)] = m;
        }
    });
    const std::uint16_t max = *std::max_element(maxima.begin(), maxima.end());

    // Every raw value maps through the same chain, so one table per frame
    // replaces a division and a power per pixel.
    static const std::array<std::uint8_t, 256> inverted = [] {
        std::array<std::uint8_t, 256> t{};
        for (int n = 0; n < 256; ++n)
            t[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(255 - iray_tone(n));
        return t;
    }();
    // The normalised value only grows with the raw one, so the table is 256 runs:
    // each level's first raw value is found next to where the exact division
    // puts it, and its run filled at once.
    std::vector<std::uint8_t> table(static_cast<std::size_t>(max) + 1);
    const auto level = [max](int raw) { return iray_normalise(static_cast<std::uint16_t>(raw), max); };
    int from = 0;
    for (int n = 0; n <= 255 && from <= max; ++n) {
        int to = std::min(static_cast<int>(static_cast<long long>(n + 1) * max / 255), max + 1);
        while (to > from && level(to - 1) > n)
            --to;
        while (to <= max && level(to) <= n)
            ++to;
        std::fill(table.begin() + from, table.begin() + to, inverted[static_cast<std::size_t>(n)]);
        from = to;
    }

    gray.create(height, width, CV_8UC1);
    cv::parallel_for_(cv::Range(0, height), [&](const cv::Range &rows) {
        // Byte stores may alias anything: with the table's address in a local
        // the loop does not reload it after every pixel.
        const std::uint8_t *const t = table.data();
        for (int i = rows.start; i < rows.end; ++i) {
            const std::uint16_t *in = pixels + static_cast<std::size_t>(i) * width;
            std::uint8_t *out = gray.ptr<std::uint8_t>(i);
            for (int j = 0; j < width; ++j)
                out[j] = t[in[j]];
        }
    });
}

cv::Mat iray_clahe(const cv::Mat &gray)
{
    cv::Mat out;
    iray_clahe(gray, out);
    return out;
}

void iray_clahe(const cv::Mat &gray, cv::Mat &out)
{
    if (gray.empty() || gray.type() != CV_8UC1) {
        out.release();
        return;
    }
    cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(40.0, cv::Size(8, 8));
    clahe->setClipLimit(2.0);
    clahe->setTilesGridSize(cv::Size(10, 10));
    clahe->apply(gray, out);
}

namespace
{

bool writeBmp(const cv::Mat &image, const QString &path, bool reuseStorage)
{
    if (image.empty() || image.depth() != CV_8U || (image.channels() != 1 && image.channels() != 3))
        return false;
    // Kept per thread and never cleared: a fresh buffer of a frame's size costs
    // more in page faults than the encoding, and zeroing one costs as much.
    thread_local std::vector<uchar> bytes;
    if (!encodeBmp(image, bytes))
        return false;
    // Readers only look after the frame is reported, so a rename is enough to
    // keep them from half-written files; no sync to disk, which would cost more
    // than the processing.
    const QString temp = scratchName(path);
    if (reuseStorage)
        takeAsScratch(path);
    QFile file(temp);
    // Opened for reading too, so that an existing scratch file is not truncated
    // first; what is left past the new end is cut off after the write.
    if (!file.open(reuseStorage ? QIODevice::ReadWrite : QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 size = static_cast<qint64>(bytes.size());
    bool ok = file.write(reinterpret_cast<const char *>(bytes.data()), size) == size;
    ok = ok && file.resize(size);
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    ok = ok && (!QFile::exists(path) || QFile::remove(path)) && QFile::rename(temp, path);
    if (!ok)
        QFile::remove(temp);
    return ok;
}

} // namespace

bool iray_write_bmp(const cv::Mat &image, const QString &path)
{
    return writeBmp(image, path, false);
}

bool device_iRay_receive_image(const std::uint16_t *pixels, int width, int height)
{
    return guarded("frame", [&] { return receiveImage(pixels, width, height); });
}

bool device_iRay_process_image(const QString &path)
{
    return guarded("processing", [&] { return processImage(path); });
}
