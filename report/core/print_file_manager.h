#pragma once

#include "StoreFailure.h"

#include <QDomElement>
#include <QDomNode>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace PRINT
{
namespace FILEMANAGER
{

// Page lists of box rectangles in centimetres on portrait A4 (21 x 29.7):
// outer index the page, inner the boxes of one kind in file order.
using BoxPages = QVector<QVector<QRectF>>;
// Page lists of box contents (texts, or image paths).
using TextPages = QVector<QVector<QString>>;

// Owns the report editor's XML files: the three page templates in
// <app>/print/template_config.xml and the saved reports in
// <app>/reportInfo/<name><id>/<report>.xml. Every call reads or writes its
// file whole; nothing is cached. GUI thread only.
class print_file_manager : public QObject
{
    Q_OBJECT

public:
    // A layout beyond these is a damaged or foreign file: refused before any
    // page is built (each page costs two screen-size images).
    static constexpr int MaxPages = 20;
    static constexpr int MaxBoxesPerPage = 40;

    // Why the last template read failed.
    enum class TemplateProblem { None, Missing, NotAFile, Unreadable, NotXml, TooLarge };

    static print_file_manager *get_instance();

    // Folder holding the executable, or the folder set by
    // setApplicationFolderForTesting().
    static QString applicationFolder();
    // Tests point both files below a temporary folder; an empty text restores
    // the executable's folder. Takes effect at the next initialisation.
    static void setApplicationFolderForTesting(const QString &folder);
    // The reports folder: "reportInfo" in the application folder. The one
    // place its path is made.
    static QString reportsFolder();
    // At start, before anything writes here: removes what a killed write
    // left in the template folder, the reports folder and each patient
    // folder. The paths removed.
    static QStringList removeWriteLeftovers();

    // True when the template file existed or was created (with the three
    // defaults, written whole; false and no file when they could not be); an
    // existing file is never examined or changed.
    bool init_template_configuration();
    // Fills an existing, empty file with the defaults; anything else is left.
    void create_template_configuration(const QString &path);

    // Appends the template's pages to the lists; false (lists untouched) when
    // the file is missing or not XML, or the template is too large
    // (templateProblem() tells which). A missing template reads as 0 pages.
    bool read_template_configuration(const QString &name, int &pageCount, BoxPages &textBoxes,
                                     BoxPages &imageBoxes);
    // Replaces the template (it moves to the end of the file); the file is
    // rewritten atomically, so a failed write leaves the old one.
    bool save_template_configuration(const QString &name, const BoxPages &textBoxes,
                                     const BoxPages &imageBoxes);
    bool alter_template_node(const QString &elementName, const QDomElement &node);
    // Deep copy of the template element by index 0..2, null when missing.
    QDomNode get_template_node(int index);
    // False, with nothing changed, for more than MaxPages pages or
    // MaxBoxesPerPage boxes of a kind on a page.
    static bool parse_template_node(const QDomNode &node, int &pageCount, BoxPages &textBoxes,
                                    BoxPages &imageBoxes);
    TemplateProblem templateProblem() const { return m_problem; }
    // Why the last report or template save failed: a report larger than
    // its own reader takes (nothing was written), or the cause of a write
    // that went wrong.
    struct WriteFailure {
        bool tooLarge = false;
        StoreFailure::Reason cause = StoreFailure::None;
    };
    WriteFailure lastWriteFailure() const { return m_writeFailure; }
    // The built-in layout of template index 0..2, as a fresh file holds it.
    static QDomNode defaultTemplateNode(int index);
    static bool isSameDomNode(const QDomNode &a, const QDomNode &b);

    // patientCreated is the patient's creation time (patients.created_at):
    // with the id it tells the patient from another one given the same id
    // by a restored or imported database (ReportFolder).
    //
    // Writes the report into the patient's folder (ReportFolder). A re-saved
    // report is rewritten on the same file, so it keeps its creation time;
    // false when the folder, its marker or any write fails, and then the
    // previous version is still there byte for byte and a folder this save
    // made is gone again. A report its own reader would refuse (ReportXml's
    // bounds) is not written. Characters XML cannot carry are left out of
    // every text written.
    bool save_patient_report(const QString &reportName, const QString &patientId, const QString &patientName,
                             int templateIndex, const TextPages &textData, const TextPages &imageData,
                             const QDomNode &templateNode, const QString &patientCreated);
    // Writes a new report into the patient's folder under a number no file of
    // that folder uses (ReportFolder::unusedReportName), chosen once the
    // folder is the patient's; never over an existing file. The number taken,
    // or an empty text when nothing was written (lastWriteFailure says why).
    QString save_new_patient_report(const QString &patientId, const QString &patientName, int templateIndex,
                                    const TextPages &textData, const TextPages &imageData,
                                    const QDomNode &templateNode, const QString &patientCreated);
    // Keys present only for elements present; empty on failure. Raw control
    // characters that older saves wrote are skipped. templateNode
    // receives the stored layout (null when stored empty), unchanged without one.
    QJsonObject read_patient_report(const QString &patientName, const QString &patientId,
                                    const QString &reportName, QDomNode &templateNode,
                                    const QString &patientCreated);
    // One entry per file of the patient's folder, sorted by file name:
    // base name, creation time, modification time ("yyyy/MM/dd hh:mm:ss",
    // empty where the file system has no such time). Writes nothing.
    QList<QStringList> get_report_list(const QString &patientName, const QString &patientId,
                                       const QString &patientCreated);

    QString templateConfigurationPath() const { return m_template_configuration_path; }

    static QString templateDisplayName(int index);
    static QString templateElementName(const QString &displayName);

private:
    print_file_manager();
    // The report file's bytes.
    static QByteArray reportBytes(const QString &patientName, int templateIndex, const TextPages &textData,
                                  const TextPages &imageData, const QDomNode &templateNode);
    // False, with the failure noted, when the report's own reader would
    // refuse bytes.
    bool readableAsSaved(const QByteArray &bytes, const QString &reportName);
    // Starts a report save: false, with the failure noted, when the report's
    // reader would refuse bytes. Otherwise the reports folder is made when
    // missing, and leaveNothing removes what the save made should it fail.
    bool beginReportSave(const QByteArray &bytes, const QString &reportName,
                         std::function<void()> &leaveNothing);
    // Notes a save that found no folder for reportName and undoes it.
    void failForWantOfFolder(const QString &reportName, const QString &error, const QByteArray &bytes,
                             const std::function<void()> &leaveNothing);
    // Writes bytes to the report at path, keeping the previous version on
    // failure, when leaveNothing also removes what the save made.
    bool writeReport(const QString &path, const QString &reportName, const QByteArray &bytes,
                     const std::function<void()> &leaveNothing);
    bool readTemplateDocument(QDomDocument &doc);
    // Path of the patient's folder, or empty when a name cannot be a path.
    static QString patientFolder(const QString &patientName, const QString &patientId,
                                 const QString &patientCreated, bool create, QString *error = nullptr);
    static QString reportFile(const QString &patientName, const QString &patientId,
                              const QString &patientCreated, const QString &reportName, bool create,
                              QString *error = nullptr);

    bool writeAtomically(const QString &path, const QByteArray &bytes);

    TemplateProblem m_problem = TemplateProblem::None;
    WriteFailure m_writeFailure;
    QString m_template_configuration_path;
    static print_file_manager *s_instance;
};

} // namespace FILEMANAGER
} // namespace PRINT
