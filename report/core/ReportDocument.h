#pragma once

#include "print_file_manager.h"

#include <QDateTime>
#include <QDomNode>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// One report as content and rules, without widgets: its layout (pages and the
// text and image boxes on them), what the boxes hold (texts, image paths), its
// name and times, what a save and a load do with the patient's report files,
// and what one report may cost. The editor's fixed member names refer to this
// document's state, so the editor shows and edits the same data.
// GUI thread (it uses the report files).
class ReportDocument
{
public:
    using BoxPages = PRINT::FILEMANAGER::BoxPages;
    using TextPages = PRINT::FILEMANAGER::TextPages;
    using ReportFiles = PRINT::FILEMANAGER::print_file_manager;

    // What one report may cost, judged before any of it is built. A box's
    // text is typed by hand, a few hundred characters; the images are those
    // of one patient, decoded once each to be shown at the boxes' size.
    struct Limits {
        int textLength = 20000;           // characters in one box
        qint64 imagePixels = 200'000'000; // all different images together
        qint64 onePicturePixels = 0;      // one image; 0 takes the import limit
        QString imagesFolder;             // empty: "images" of the working folder
    };

    struct Patient {
        QString name;
        QString id;
        QString created;        // the patient's creation time: with the id, whose folder is whose
        QStringList imagePaths; // img_url of the patient's results rows: the images a report may show
    };

    // A report read and judged, not yet adopted.
    struct Report {
        int templateIndex = 2;
        QDomNode layout; // null when the report stored none
        TextPages texts;
        TextPages images;
    };

    // TooLarge: the whole file would exceed what its reader takes; WriteFailed:
    // the report files say why (lastWriteFailure).
    enum class Refusal { None, NoPage, TooLong, Unreadable, BadLayout, TooManyPixels, TooLarge, WriteFailed };

    explicit ReportDocument(ReportFiles &files);
    ReportDocument(ReportFiles &files, const Limits &limits);

    // The report's state; the editor reads and fills it directly.
    int pageCount = 0;
    BoxPages textBoxes;  // centimetres, by page
    BoxPages imageBoxes; // centimetres, by page
    TextPages texts;     // what the text boxes hold, by page
    TextPages images;    // the image paths of the image boxes, by page
    QString name;        // empty while the report was never saved
    QString created;     // "yyyy/MM/dd hh:mm:ss"
    QString updated;
    QDomNode storedLayout; // the layout the last loaded report was saved with
    int templateIndex = 0; // the template the last loaded report names
    QDomNode pageLayout;   // the layout the pages were built from, which a save stores

    // No pages, no layout, no content, no name: the state before a layout is built.
    void clear();
    // The report's content as the boxes hold it now.
    void setContent(const TextPages &texts, const TextPages &images);
    bool isNew() const { return name.isEmpty(); }
    // Forgets the name and times: the next save makes a new report.
    void forgetName();

    // Saves the content, with the layout of the pages, as the patient's
    // report of template index: a new report gets a number unused in the
    // folder it goes to and now as its creation time. On success the
    // modification time is now; on failure it stays what it was, and a new
    // report stays new (nothing was written).
    Refusal save(const Patient &patient, int index, const QDateTime &now);

    // Reads and judges the patient's report: the file's size and nesting, the
    // stored layout's pages and boxes, every text's length and the pixels of
    // every different image it names. Nothing of this document changes.
    std::optional<Report> read(const Patient &patient, const QString &reportName,
                               Refusal *why = nullptr) const;
    // Makes a read report this one, under its name and times.
    void adopt(const Report &report, const QString &reportName, const QString &createdAt,
               const QString &updatedAt);

    // The template index a report's stored template name stands for.
    static int templateIndexOf(const QString &templateName);
    // The image at path for a box of boxSize, quarter-turned clockwise as the
    // boxes show it, decoded no larger than needed; null when it may not or
    // cannot be shown (the path's verdict is logged).
    QImage displayCopy(const QString &path, const QSize &boxSize, const QStringList &patientImages) const;
    // The pictures of a report's image boxes, for the screen and for paper
    // alike: each different path of boxSizes (the box sizes that show it)
    // decoded once, at the size its largest box needs, as displayCopy gives
    // it; a path that may not or cannot be shown maps to a null image.
    QHash<QString, QImage> pictures(const QHash<QString, QVector<QSize>> &boxSizes,
                                    const QStringList &patientImages) const;
    // Whether the image at path may be shown at all in a report of the
    // patient whose results rows name patientImages.
    bool mayShow(const QString &path, const QStringList &patientImages) const;

    const Limits &limits() const { return m_limits; }

private:
    qint64 onePicturePixels() const;
    QString imagesFolder() const;

    ReportFiles &m_files;
    Limits m_limits;
};
