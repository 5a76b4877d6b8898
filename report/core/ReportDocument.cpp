/*
 * Keeps one report's state and judges it against Limits using the report files passed in, which
 * are held by reference and must outlive the document. save refuses empty or overlong content
 * before anything is written, then writes either as a new report or over the named one. read
 * parses a stored report and checks its layout, text lengths and image pixels without changing the
 * document; adopt then copies the result in. displayCopy and pictures decode each allowed image
 * once, no larger than its box needs, turned a quarter.
 */
#include "ReportDocument.h"

#include "AppSettings.h"
#include "ReportImage.h"

#include <QDebug>
#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QSet>
#include <QTransform>

using PRINT::FILEMANAGER::print_file_manager;

namespace
{

// Each array element becomes a page; a page that is not an array gives an empty page, and an entry
// that is not a string gives an empty string.
ReportDocument::TextPages pagesOf(const QJsonArray &array)
{
    ReportDocument::TextPages pages;
    for (const QJsonValue &page : array) {
        QVector<QString> entries;
        for (const QJsonValue &entry : page.toArray())
            entries.append(entry.toString());
        pages.append(entries);
    }
    return pages;
}

// Length counts UTF-16 units; a text exactly at the limit fits.
bool textsFit(const ReportDocument::TextPages &texts, int limit)
{
    for (const auto &page : texts) {
        for (const QString &text : page) {
            if (text.size() > limit)
                return false;
        }
    }
    return true;
}

} // namespace

ReportDocument::ReportDocument(ReportFiles &files) : ReportDocument(files, Limits()) {}

// Only a reference to the report files is kept.
ReportDocument::ReportDocument(ReportFiles &files, const Limits &limits) : m_files(files), m_limits(limits) {}

void ReportDocument::clear()
{
    // storedLayout and templateIndex are left as they were.
    pageCount = 0;
    textBoxes.clear();
    imageBoxes.clear();
    texts.clear();
    images.clear();
    pageLayout = QDomNode();
    forgetName();
}

void ReportDocument::forgetName()
{
    name.clear();
    created.clear();
    updated.clear();
}

void ReportDocument::setContent(const TextPages &newTexts, const TextPages &newImages)
{
    texts = newTexts;
    images = newImages;
}

ReportDocument::Refusal ReportDocument::save(const Patient &patient, int index, const QDateTime &now)
{
    // A report without a page holds nothing and could not be shown again.
    if (pageCount <= 0 || texts.isEmpty())
        return Refusal::NoPage;
    // Never write what a load would refuse.
    if (!textsFit(texts, m_limits.textLength))
        return Refusal::TooLong;
    // A first save uses the same stamp for created and updated.
    const QString stamp = now.toString("yyyy/MM/dd hh:mm:ss");
    // Asked after the failed write, so it reports that write's cause.
    const auto failure = [this] {
        return m_files.lastWriteFailure().tooLarge ? Refusal::TooLarge : Refusal::WriteFailed;
    };
    if (name.isEmpty()) {
        // Numbered by the file layer in the folder it writes to, never over a file there.
        const QString taken = m_files.save_new_patient_report(patient.id, patient.name, index, texts, images,
                                                              pageLayout, patient.created);
        // An empty name means nothing was written; name and created stay empty, so the report
        // stays new.
        if (taken.isEmpty())
            return failure();
        name = taken;
        created = stamp;
    } else if (!m_files.save_patient_report(name, patient.id, patient.name, index, texts, images, pageLayout,
                                            patient.created)) {
        return failure();
    }
    updated = stamp;
    return Refusal::None;
}

std::optional<ReportDocument::Report> ReportDocument::read(const Patient &patient, const QString &reportName,
                                                           Refusal *why) const
{
    // The Refusal is written only when the caller gave a place for it.
    auto refuse = [why](Refusal r) {
        if (why)
            *why = r;
        return std::nullopt;
    };
    QDomNode layout;
    const QJsonObject json =
        m_files.read_patient_report(patient.name, patient.id, reportName, layout, patient.created);
    // An empty object counts as unreadable too.
    if (json.isEmpty())
        return refuse(Refusal::Unreadable);
    int pages = 0;
    BoxPages text, image;
    // Only the parse's success is used here; the counted pages and boxes are dropped.
    if (!print_file_manager::parse_template_node(layout, pages, text, image)) {
        qWarning() << "report layout too large" << reportName;
        return refuse(Refusal::BadLayout);
    }
    Report report;
    report.layout = layout;
    report.templateIndex = templateIndexOf(json.value("templateName").toString());
    report.texts = pagesOf(json.value("textData").toArray());
    report.images = pagesOf(json.value("imageData").toArray());
    if (!textsFit(report.texts, m_limits.textLength)) {
        qWarning() << "report text longer than" << m_limits.textLength << reportName;
        return refuse(Refusal::TooLong);
    }
    // Each different image is decoded once; its pixels are the cost.
    QSet<QString> seen;
    qint64 pixels = 0;
    for (const auto &page : qAsConst(report.images)) {
        for (const QString &path : page) {
            // A path is charged once however many boxes name it; a path mayShow rejects is never
            // shown, so it costs nothing.
            if (seen.contains(path) || !mayShow(path, patient.imagePaths))
                continue;
            seen.insert(path);
            // Reads only the header for the size, without decoding the pixels.
            const QSize size = QImageReader(path).size();
            // A format that does not tell its size costs as much as it may.
            pixels += size.isValid() ? qint64(size.width()) * size.height() : onePicturePixels();
            // Checked after each image, so the read stops at the first image that crosses; a total
            // equal to the limit passes.
            if (pixels > m_limits.imagePixels) {
                qWarning() << "report images larger than" << m_limits.imagePixels << "pixels" << reportName;
                return refuse(Refusal::TooManyPixels);
            }
        }
    }
    if (why)
        *why = Refusal::None;
    return report;
}

void ReportDocument::adopt(const Report &report, const QString &reportName, const QString &createdAt,
                           const QString &updatedAt)
{
    // The read layout goes to storedLayout; pageLayout, pageCount and the boxes are left as they
    // are.
    storedLayout = report.layout;
    templateIndex = report.templateIndex;
    texts = report.texts;
    images = report.images;
    name = reportName;
    created = createdAt;
    updated = updatedAt;
}

int ReportDocument::templateIndexOf(const QString &templateName)
{
    // Only the display names of indices 0 and 1 are matched; any other name, empty included, gives
    // 2.
    for (int index = 0; index < 2; ++index) {
        if (templateName == print_file_manager::templateDisplayName(index))
            return index;
    }
    return 2;
}

qint64 ReportDocument::onePicturePixels() const
{
    // Zero or a negative limit takes the application setting.
    return m_limits.onePicturePixels > 0 ? m_limits.onePicturePixels : AppSettings::maxImagePixels();
}

QString ReportDocument::imagesFolder() const
{
    // Resolved against the working folder at each call.
    return m_limits.imagesFolder.isEmpty() ? QDir::current().filePath("images") : m_limits.imagesFolder;
}

bool ReportDocument::mayShow(const QString &path, const QStringList &patientImages) const
{
    return ReportImage::check(path, imagesFolder(), onePicturePixels(), patientImages) ==
           ReportImage::Verdict::Ok;
}

QImage ReportDocument::displayCopy(const QString &path, const QSize &boxSize,
                                   const QStringList &patientImages) const
{
    const ReportImage::Verdict verdict =
        ReportImage::check(path, imagesFolder(), onePicturePixels(), patientImages);
    if (verdict != ReportImage::Verdict::Ok) {
        // An Empty verdict returns null without a log line.
        if (verdict != ReportImage::Verdict::Empty)
            qWarning() << "report image not shown" << path << int(verdict);
        return QImage();
    }
    QImageReader reader(path);
    // Upright the picture fills the box turned by a quarter.
    const QSize fit = boxSize.transposed().expandedTo(QSize(1, 1));
    const QSize full = reader.size();
    QSize target;
    // Only shrinks: an image within fit keeps its size and target stays invalid. For example,
    // 4000x3000 into 100x200 gives 100x75.
    if (full.isValid() && (full.width() > fit.width() || full.height() > fit.height()))
        target = full.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // When the format can scale while decoding, the full image is never built; otherwise the scale
    // happens after the read.
    if (target.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning() << "report image not shown" << path << reader.errorString();
        return QImage();
    }
    if (target.isValid() && image.size() != target)
        image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A quarter turn clockwise on screen, because y grows downwards.
    return image.transformed(QTransform().rotate(90), Qt::FastTransformation);
}

QHash<QString, QImage> ReportDocument::pictures(const QHash<QString, QVector<QSize>> &boxSizes,
                                                const QStringList &patientImages) const
{
    QHash<QString, QImage> decoded;
    for (auto it = boxSizes.cbegin(); it != boxSizes.cend(); ++it) {
        QSize largest(1, 1);
        // Width and height are maxed separately: boxes 200x50 and 100x150 give 200x150, enough for
        // either.
        for (const QSize &box : it.value())
            largest = largest.expandedTo(box);
        decoded.insert(it.key(), displayCopy(it.key(), largest, patientImages));
    }
    return decoded;
}
