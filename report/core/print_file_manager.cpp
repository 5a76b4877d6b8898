/*
 * Keeps the report editor's templates and saved reports on disk through one shared instance. It
 * holds the path of a template file under the print folder, reads that file through the bounded
 * XML reader, and replaces one template element at a time by rewriting the whole file. Each
 * patient's reports are saved as XML files in a folder that ReportFolder resolves.
 * init_template_configuration must run first, since every template read and write uses the path it
 * sets. A report save runs beginReportSave, then folder resolution, then writeReport; each failure
 * is recorded in m_writeFailure and undone by the leaveNothing closure, and report reads first put
 * back a copy left by an interrupted rewrite.
 */
#include "print_file_manager.h"

#include "FileWrite.h"
#include "ReportFolder.h"
#include "ReportXml.h"
#include "StoredText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QStorageInfo>
#include <QTextStream>

#include <algorithm>

namespace PRINT
{
namespace FILEMANAGER
{

// Set by the constructor, so whichever instance was made last is the one get_instance returns.
print_file_manager *print_file_manager::s_instance = nullptr;

namespace
{

QString &folderOverride()
{
    // A function-local static, so the override exists before its first use; empty means the
    // program's own folder.
    static QString folder;
    return folder;
}

// Nodes handed out must outlive the document they were parsed from; this
// document owns them (without holding them as children) for the whole run.
QDomDocument &nodeOwner()
{
    static QDomDocument doc;
    return doc;
}

QDomNode detachedCopy(const QDomNode &node)
{
    // A deep import into nodeOwner, so the copy stays usable after the caller's parsed document is
    // destroyed; a null node stays null without touching the owner.
    return node.isNull() ? QDomNode() : nodeOwner().importNode(node, true);
}

QByteArray serialise(const QDomDocument &doc, int indent)
{
    QByteArray bytes;
    QTextStream out(&bytes, QIODevice::WriteOnly);
    // UTF-8 is set explicitly, so stored non-Latin text is encoded the same way whatever the
    // locale's default codec is.
    out.setCodec("UTF-8");
    doc.save(out, indent); // no declaration: the document carries none
    // Without this flush, the stream's buffered tail would still be missing from bytes when they
    // are returned.
    out.flush();
    return bytes;
}

QByteArray defaultTemplateBytes()
{
    QDomDocument doc;
    QDomElement root = doc.createElement("root");
    doc.appendChild(root);
    // One element for each template index 0 to 2, in order, copied out of nodeOwner into this
    // document.
    for (int index = 0; index < 3; ++index)
        root.appendChild(doc.importNode(print_file_manager::defaultTemplateNode(index), true));
    return serialise(doc, 4);
}

// Whole-file replacement: either the new bytes or the old file, never a part.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    const FileWrite::Result written = FileWrite::replaceWhole(path, bytes);
    // A failure is logged with FileWrite's own text and reported only as false.
    if (!written.ok())
        qWarning() << "template file write failed" << path << written.text();
    return written.ok();
}

// Folders below parent, to tell afterwards which ones a save made.
QStringList subfolders(const QString &parent)
{
    // Hidden folders are listed too, so a folder whose name starts with a dot still counts as
    // existing before the save.
    return QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Removes the folders below parent that a failed save made (those not in
// before), with the bookkeeping it left in them; a folder holding anything
// else stays.
void removeFoldersMadeSince(const QString &parent, const QStringList &before)
{
    for (const QString &name : subfolders(parent)) {
        // Folders that existed before the save are never touched.
        if (before.contains(name))
            continue;
        QDir folder(parent + QLatin1Char('/') + name);
        const QStringList files = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // Any file that is not bookkeeping keeps the folder. An empty folder passes all_of
        // trivially and is removed.
        if (!std::all_of(files.cbegin(), files.cend(), ReportFolder::isBookkeeping))
            continue;
        for (const QString &file : files)
            folder.remove(file);
        // rmdir removes only an empty folder; a failure here is logged but not reported to the
        // caller.
        if (!QDir(parent).rmdir(name))
            qWarning() << "folder of a failed save not removed" << folder.path();
    }
}

// Writes content over path in place, then reads it back: only bytes found on
// the disk count.
bool writeWhole(const QString &path, const QByteArray &content, QString &why)
{
    const FileWrite::Result written = FileWrite::overwriteInPlace(path, content);
    why = written.text();
    return written.ok();
}

// Puts back the copy a rewrite of path left when it was cut short; true when
// there was none or it is back in place.
bool restoreCutShortRewrite(const QString &path)
{
    // The aside copy is the report's path with .previous appended; its presence alone marks a
    // rewrite that did not finish.
    const QString previous = path + QStringLiteral(".previous");
    QFile copy(previous);
    // Without a copy there is nothing to put back, and the file on disk is taken as the current
    // version.
    if (!copy.exists())
        return true;
    if (!copy.open(QIODevice::ReadOnly))
        return false;
    const QByteArray old = copy.readAll();
    copy.close();
    QString why;
    if (!writeWhole(path, old, why)) {
        qWarning() << "report copy not put back" << previous << why;
        return false;
    }
    qWarning() << "report restored from a save that was cut short" << path;
    // The copy is removed only after its bytes are back. The result then depends on that removal,
    // so a copy that stays behind is handled again by the next read or save.
    return QFile::remove(previous);
}

// Rewrites path with bytes on the same file, so that it keeps its creation
// time, without ever losing the previous version: its bytes are copied aside
// first, and put back when the new ones cannot be written whole.
bool rewriteKeepingCreation(const QString &path, const QByteArray &bytes, QString &error)
{
    // A new report has no creation time to keep and no old bytes to protect, so a whole-file
    // replacement is enough.
    if (!QFile::exists(path)) {
        const FileWrite::Result written = FileWrite::replaceWhole(path, bytes);
        error = written.text();
        return written.ok();
    }
    // A rewrite cut short (the program killed) leaves its copy: that, not the
    // half-written file, is the version to keep.
    if (!restoreCutShortRewrite(path)) {
        error = QStringLiteral("an earlier save's copy could not be put back");
        return false;
    }
    // The old bytes go aside first and come back when the new ones cannot be
    // written whole; a failed return leaves them in the copy, which the next
    // read or save puts back.
    const FileWrite::Result written =
        FileWrite::rewriteInPlace(path, bytes, path + QStringLiteral(".previous"));
    error = written.text();
    return written.ok();
}

QDomElement valueElement(QDomDocument &doc, const QString &name, const QString &value)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(StoredText::storable(value)));
    return element;
}

QDomElement boxElement(QDomDocument &doc, const QString &kind, const QRectF &box, bool fixedPoint)
{
    auto number = [fixedPoint](double v) {
        // Saved templates use four fixed decimals and the defaults use up to 15 significant
        // digits; 2.5 becomes 2.5000 or 2.5 respectively.
        return fixedPoint ? QString::number(v, 'f', 4) : QString::number(v, 'g', 15);
    };
    QDomElement element = doc.createElement(kind);
    element.appendChild(valueElement(doc, "x", number(box.x())));
    element.appendChild(valueElement(doc, "y", number(box.y())));
    element.appendChild(valueElement(doc, "w", number(box.width())));
    element.appendChild(valueElement(doc, "h", number(box.height())));
    return element;
}

double boxValue(const QDomElement &box, const QString &name)
{
    bool ok = false;
    // A missing element and a text that is not a number both read as 0, so a damaged coordinate
    // gives a zero value instead of failing the read.
    const double value = box.firstChildElement(name).text().toDouble(&ok);
    return ok ? value : 0.0;
}

QVector<QRectF> pageBoxes(const QDomElement &page, const QString &kind)
{
    QVector<QRectF> boxes;
    // elementsByTagName searches every descendant of the page, not only its direct children, in
    // document order.
    const QDomNodeList list = page.elementsByTagName(kind);
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement box = list.item(i).toElement();
        boxes.append(QRectF(boxValue(box, "x"), boxValue(box, "y"), boxValue(box, "w"), boxValue(box, "h")));
    }
    // Readers treat a zero rectangle as "no box of this kind on the page".
    if (boxes.isEmpty())
        boxes.append(QRectF(0, 0, 0, 0));
    return boxes;
}

QString fileTime(const QDateTime &time)
{
    // An invalid time, such as a birth time the file system does not record, gives an empty
    // string.
    return time.isValid() ? time.toLocalTime().toString("yyyy/MM/dd hh:mm:ss") : QString();
}

QJsonArray pagesOf(const QDomElement &data, const QString &pageName, const QString &entryName)
{
    QJsonArray pages;
    // Pages and entries are matched by element name only and taken in document order; elements
    // with other names are skipped.
    for (QDomElement page = data.firstChildElement(pageName); !page.isNull();
         page = page.nextSiblingElement(pageName)) {
        QJsonArray entries;
        for (QDomElement entry = page.firstChildElement(entryName); !entry.isNull();
             entry = entry.nextSiblingElement(entryName))
            entries.append(entry.text());
        // A page without entries still adds an empty array, so later pages keep their positions.
        pages.append(entries);
    }
    return pages;
}

QDomElement pagesElement(QDomDocument &doc, const QString &name, const QString &pageName,
                         const QString &entryName, const TextPages &pages)
{
    QDomElement element = doc.createElement(name);
    for (const QVector<QString> &page : pages) {
        QDomElement pageElement = doc.createElement(pageName);
        for (const QString &entry : page) {
            QDomElement entryElement = doc.createElement(entryName);
            // An empty text node keeps the start and end tags of an empty box.
            entryElement.appendChild(doc.createTextNode(StoredText::storable(entry)));
            pageElement.appendChild(entryElement);
        }
        element.appendChild(pageElement);
    }
    return element;
}

} // namespace

bool print_file_manager::writeAtomically(const QString &path, const QByteArray &bytes)
{
    // Cleared first, so a success leaves no cause from an earlier failure behind.
    m_writeFailure = {};
    if (replaceFile(path, bytes))
        return true;
    // StoreFailure is given the folder and the number of bytes to judge what kind of write failure
    // this was.
    m_writeFailure.cause = StoreFailure::writeFailure(QFileInfo(path).absolutePath(), bytes.size());
    return false;
}

print_file_manager::print_file_manager() : QObject(nullptr)
{
    s_instance = this;
}

print_file_manager *print_file_manager::get_instance()
{
    // Made on the first call and never deleted; the constructor, not this line, stores the
    // pointer.
    if (!s_instance)
        new print_file_manager;
    return s_instance;
}

QString print_file_manager::applicationFolder()
{
    // An empty override, which is the default, falls back to the executable's folder.
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void print_file_manager::setApplicationFolderForTesting(const QString &folder)
{
    folderOverride() = folder;
}

QString print_file_manager::reportsFolder()
{
    return applicationFolder() + QStringLiteral("/reportInfo");
}

QStringList print_file_manager::removeWriteLeftovers()
{
    // Temporaries are looked for in the print folder, in the reports folder and in each folder
    // directly below it, but not deeper.
    QStringList folders = {applicationFolder() + QStringLiteral("/print"), reportsFolder()};
    const QDir reports(reportsFolder());
    for (const QString &name : reports.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        folders << reports.filePath(name);
    QStringList removed;
    for (const QString &folder : folders)
        for (const QString &name : FileWrite::removeTemporaries(folder))
            removed << QDir(folder).filePath(name);
    for (const QString &path : removed)
        qWarning() << "removed the temporary file of an interrupted write:" << path;
    return removed;
}

QString print_file_manager::templateDisplayName(int index)
{
    // Any index other than 0 or 1, negative ones included, gets the third display name.
    switch (index) {
    case 0:
        return QStringLiteral("模板A");
    case 1:
        return QStringLiteral("模板B");
    default:
        return QStringLiteral("模板C");
    }
}

QString print_file_manager::templateElementName(const QString &displayName)
{
    // Any other display name, empty or unknown included, maps to templateC, so display and element
    // names match one to one only for indexes 0 to 2.
    if (displayName == QStringLiteral("模板A"))
        return QStringLiteral("templateA");
    if (displayName == QStringLiteral("模板B"))
        return QStringLiteral("templateB");
    return QStringLiteral("templateC");
}

bool print_file_manager::init_template_configuration()
{
    const QString folder = applicationFolder() + "/print";
    qDebug() << folder;
    // Cleared before anything can fail, so after a failed init readers report Missing instead of
    // using an old path.
    m_template_configuration_path.clear();
    // mkpath also makes missing parent folders; this returns false only when the folder neither
    // exists nor can be made.
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;
    const QString path = folder + "/template_config.xml";
    // Written whole or not at all: an empty file left by a failed write would
    // count as existing, and its defaults would never be written.
    if (!QFile::exists(path)) {
        qDebug() << "writing the default templates";
        if (!replaceFile(path, defaultTemplateBytes()))
            return false;
    }
    // The path is kept only once the file is known to exist.
    m_template_configuration_path = path;
    return true;
}

void print_file_manager::create_template_configuration(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const bool empty = file.readAll().isEmpty();
    file.close();
    // Only an existing, readable and entirely empty file is refilled with the defaults; a file
    // holding any bytes, damaged or not, stays as it is.
    if (!empty)
        return;
    replaceFile(path, defaultTemplateBytes());
}

QDomNode print_file_manager::defaultTemplateNode(int index)
{
    struct Box {
        const char *kind;
        QRectF rect;
    };
    // Rectangles are x, y, w and h in centimetres on the 21 x 29.7 cm page. Index 0 is one image
    // over one text, index 1 is two images side by side over a text, and index 2 is two texts over
    // an image.
    static const QVector<QVector<Box>> defaults = {
        {{"imageBox", {2, 4, 17, 11}}, {"textBox", {2, 16, 17, 11}}},
        {{"imageBox", {2, 4, 8, 11}}, {"imageBox", {11, 4, 8, 11}}, {"textBox", {2, 16, 17, 11}}},
        {{"textBox", {2, 4, 8, 11}}, {"textBox", {11, 4, 8, 11}}, {"imageBox", {2, 16, 17, 11}}},
    };
    // An index outside the table gives a null node.
    if (index < 0 || index >= defaults.size())
        return QDomNode();
    // Built in nodeOwner, so the returned element outlives this call without being attached to
    // that document's tree.
    QDomDocument &doc = nodeOwner();
    const QString display = templateDisplayName(index);
    QDomElement element = doc.createElement(templateElementName(display));
    // The display name goes in as the element's own text, ahead of its page child.
    element.appendChild(doc.createTextNode(display));
    QDomElement page = doc.createElement("page");
    for (const Box &box : defaults.at(index))
        page.appendChild(boxElement(doc, box.kind, box.rect, false));
    element.appendChild(page);
    return element;
}

bool print_file_manager::readTemplateDocument(QDomDocument &doc)
{
    qDebug() << "m_template_configuration_path" << m_template_configuration_path;
    QFile file(m_template_configuration_path);
    // Each early return sets m_problem, so callers can tell why a template could not be loaded.
    if (m_template_configuration_path.isEmpty() || !file.exists()) {
        qDebug() << "!file.exists()";
        m_problem = TemplateProblem::Missing;
        return false;
    }
    // Something exists at the path, such as a folder, but it is not a regular file.
    if (!QFileInfo(file).isFile()) {
        m_problem = TemplateProblem::NotAFile;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "!file.open(QIODevice::ReadOnly|QIODevice::Text)";
        m_problem = TemplateProblem::Unreadable;
        return false;
    }
    // Opened only to test that it can be read; the bytes themselves come from ReportXml::readFile,
    // which applies the size bound.
    file.close();
    QByteArray bytes;
    QString why;
    if (!ReportXml::readFile(m_template_configuration_path, bytes, &why)) {
        qWarning() << "template file not read" << why;
        // Larger than any template we write: damaged, like a file that is no XML.
        m_problem =
            file.size() > ReportXml::MaxFileBytes ? TemplateProblem::NotXml : TemplateProblem::Unreadable;
        return false;
    }
    qDebug() << "array.size" << bytes.size();
    if (!ReportXml::parse(bytes, doc, &why)) {
        qWarning() << "template file not parsed" << why;
        m_problem = TemplateProblem::NotXml;
        return false;
    }
    // m_problem becomes None only after both the read and the parse have succeeded.
    m_problem = TemplateProblem::None;
    return true;
}

bool print_file_manager::read_template_configuration(const QString &name, int &pageCount, BoxPages &textBoxes,
                                                     BoxPages &imageBoxes)
{
    const QString elementName = templateElementName(name);
    QDomDocument doc;
    if (!readTemplateDocument(doc))
        return false;
    // The first matching element anywhere in the tree is used. A missing one gives a null node,
    // which parse_template_node accepts as a template of zero pages.
    const QDomNode element = doc.documentElement().elementsByTagName(elementName).item(0);
    // parse_template_node returns false only when a page or box limit is exceeded, so that case
    // alone is reported as TooLarge.
    if (!parse_template_node(element, pageCount, textBoxes, imageBoxes)) {
        qWarning() << "template too large" << elementName << m_template_configuration_path;
        m_problem = TemplateProblem::TooLarge;
        return false;
    }
    qDebug() << elementName << "name：textBoximageBox" << textBoxes.size() << imageBoxes.size();
    return true;
}

bool print_file_manager::parse_template_node(const QDomNode &node, int &pageCount, BoxPages &textBoxes,
                                             BoxPages &imageBoxes)
{
    const QDomNodeList pages = node.toElement().elementsByTagName("page");
    // A null node gives a count of 0 and succeeds with zero pages.
    const int count = node.isNull() ? 0 : pages.size();
    qInfo() << "pageCount11" << count;
    // Every limit is checked before anything is appended, so a template over MaxPages or
    // MaxBoxesPerPage leaves pageCount and both lists untouched.
    if (count > MaxPages)
        return false;
    for (int i = 0; i < count; ++i) {
        const QDomElement page = pages.item(i).toElement();
        if (page.elementsByTagName("textBox").size() > MaxBoxesPerPage ||
            page.elementsByTagName("imageBox").size() > MaxBoxesPerPage)
            return false;
    }
    pageCount = count;
    // Boxes are appended to whatever the caller's lists already hold; each page adds one list of
    // each kind.
    for (int i = 0; i < count; ++i) {
        const QDomElement page = pages.item(i).toElement();
        textBoxes.append(pageBoxes(page, "textBox"));
        imageBoxes.append(pageBoxes(page, "imageBox"));
    }
    return true;
}

bool print_file_manager::save_template_configuration(const QString &name, const BoxPages &textBoxes,
                                                     const BoxPages &imageBoxes)
{
    qInfo() << "save_template_configuration:name" << name;
    QDomDocument doc;
    QDomElement element = doc.createElement(templateElementName(name));
    element.appendChild(doc.createTextNode(name));
    qDebug() << "save_template_configuration1";
    // Pages follow textBoxes, so image pages beyond textBoxes.size() are not written.
    for (int i = 0; i < textBoxes.size(); ++i) {
        QDomElement page = doc.createElement("page");
        for (const QRectF &box : textBoxes.at(i))
            page.appendChild(boxElement(doc, "textBox", box, true));
        // A page missing from the image list simply has no image box.
        if (i < imageBoxes.size()) {
            for (const QRectF &box : imageBoxes.at(i))
                page.appendChild(boxElement(doc, "imageBox", box, true));
        }
        element.appendChild(page);
    }
    // The element's own tag is passed on, so the stored template of the same kind is the one
    // replaced.
    return alter_template_node(element.tagName(), element);
}

bool print_file_manager::alter_template_node(const QString &elementName, const QDomElement &node)
{
    qDebug() << "name" << elementName;
    // Cleared even when the read below fails; a read fault then shows in m_problem, with no write
    // cause.
    m_writeFailure = {};
    QDomDocument doc;
    if (!readTemplateDocument(doc))
        return false;
    QDomElement root = doc.documentElement();
    // Only a direct child of the root with this name is removed, and the new element is appended
    // last, so the root's child order changes with each save.
    const QDomElement old = root.firstChildElement(elementName);
    if (old.isNull())
        qDebug() << "Node.isNull()";
    else
        root.removeChild(old);
    // The caller's element is copied into this document by a deep import.
    root.appendChild(doc.importNode(node, true));
    // The whole file is serialised with indent 4, like the defaults, and replaced as a whole.
    if (!writeAtomically(m_template_configuration_path, serialise(doc, 4))) {
        qDebug() << "!file.open(QIODevice::ReadWrite|QIODevice::Text|QIODevice::Truncate)";
        return false;
    }
    return true;
}

QDomNode print_file_manager::get_template_node(int index)
{
    const QString elementName = templateElementName(templateDisplayName(index));
    QDomDocument doc;
    // An index outside 0 to 2 returns a null node without reading the file.
    if (index < 0 || index > 2 || !readTemplateDocument(doc))
        return QDomNode();
    // Copied into nodeOwner, because doc is destroyed when this function returns.
    return detachedCopy(doc.documentElement().elementsByTagName(elementName).item(0));
}

bool print_file_manager::isSameDomNode(const QDomNode &a, const QDomNode &b)
{
    // Two null nodes are equal, while one null and one non-null node are not.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // Node values are compared exactly: empty for elements and the text itself for text nodes, so
    // any difference in spacing makes two nodes differ.
    if (a.nodeType() != b.nodeType() || a.nodeName() != b.nodeName() || a.nodeValue() != b.nodeValue())
        return false;
    const QDomNamedNodeMap attrsA = a.attributes();
    const QDomNamedNodeMap attrsB = b.attributes();
    // Attributes must agree in number and are then matched by name, in any order.
    if (attrsA.count() != attrsB.count())
        return false;
    for (int i = 0; i < attrsA.count(); ++i) {
        const QDomNode attr = attrsA.item(i);
        const QDomNode other = attrsB.namedItem(attr.nodeName());
        if (other.isNull() || other.nodeValue() != attr.nodeValue())
            return false;
    }
    const QDomNodeList childrenA = a.childNodes();
    const QDomNodeList childrenB = b.childNodes();
    // Children must agree in number and order, and each pair is compared recursively.
    if (childrenA.count() != childrenB.count())
        return false;
    for (int i = 0; i < childrenA.count(); ++i) {
        if (!isSameDomNode(childrenA.item(i), childrenB.item(i)))
            return false;
    }
    return true;
}

QString print_file_manager::patientFolder(const QString &patientName, const QString &patientId,
                                          const QString &patientCreated, bool create, QString *error)
{
    // NUL cannot be part of a file name; refusing it keeps save, read and list consistent.
    if (patientName.contains(QChar(0)) || patientId.contains(QChar(0)))
        return QString();
    // create is passed through unchanged; callers take an empty result to mean there is no folder.
    return ReportFolder::resolve(reportsFolder(), patientName, patientId, patientCreated, create, error);
}

QString print_file_manager::reportFile(const QString &patientName, const QString &patientId,
                                       const QString &patientCreated, const QString &reportName, bool create,
                                       QString *error)
{
    if (reportName.contains(QChar(0)))
        return QString();
    const QString folder = patientFolder(patientName, patientId, patientCreated, create, error);
    if (folder.isEmpty())
        return QString();
    // The report name passes through ReportFolder::pathComponent before .xml is appended, and the
    // folder is resolved first.
    return folder + "/" + ReportFolder::pathComponent(reportName) + ".xml";
}

QByteArray print_file_manager::reportBytes(const QString &patientName, int templateIndex,
                                           const TextPages &textData, const TextPages &imageData,
                                           const QDomNode &templateNode)
{
    QDomDocument doc;
    QDomElement root = doc.createElement("report");
    doc.appendChild(root);
    root.appendChild(valueElement(doc, "patientName", patientName));
    // The template is stored by display name, so an index outside 0 to 2 is saved under the third
    // name.
    root.appendChild(valueElement(doc, "templateName", templateDisplayName(templateIndex)));
    root.appendChild(pagesElement(doc, "textData", "textVector", "text", textData));
    root.appendChild(pagesElement(doc, "imageData", "imageVector", "image", imageData));
    QDomElement xmlData = doc.createElement("xmlData");
    // Without a template, xmlData stays empty, and read_patient_report later hands back a null
    // node for it.
    if (!templateNode.isNull())
        xmlData.appendChild(doc.importNode(templateNode, true));
    root.appendChild(xmlData);
    // Indent 1 puts blanks between elements. ReportXml::parse reads those blanks as layout, and it
    // gives back the blanks a childless box held alone.
    return serialise(doc, 1);
}

bool print_file_manager::readableAsSaved(const QByteArray &bytes, const QString &reportName)
{
    // Never written when the load would refuse it.
    QDomDocument check;
    QString why;
    // The same parse the loader uses runs on the exact bytes about to be written, so a report is
    // never saved when loading it would fail.
    if (ReportXml::parse(bytes, check, &why))
        return true;
    qWarning() << "report not saved, its reader would refuse it:" << why << reportName;
    // Any refusal from the parse is recorded as tooLarge.
    m_writeFailure.tooLarge = true;
    return false;
}

bool print_file_manager::beginReportSave(const QByteArray &bytes, const QString &reportName,
                                         std::function<void()> &leaveNothing)
{
    // Cleared at the start of every save, so one failure's cause never carries over into the next
    // save.
    m_writeFailure = {};
    if (!readableAsSaved(bytes, reportName))
        return false;
    const QString root = reportsFolder();
    // The folder list is taken before anything is made, so the cleanup can tell this save's
    // folders apart.
    const QStringList foldersBefore = subfolders(root);
    // True only when this call made the reports folder; a reports folder that already existed is
    // never removed by the cleanup.
    const bool madeReportsFolder = !QDir(root).exists() && QDir().mkpath(root);
    // A failed save leaves no folder of its own behind: an empty one would
    // be taken for a patient's, and an unmarked one is nobody's.
    leaveNothing = [root, foldersBefore, madeReportsFolder] {
        removeFoldersMadeSince(root, foldersBefore);
        if (madeReportsFolder)
            QDir().rmdir(root);
    };
    return true;
}

void print_file_manager::failForWantOfFolder(const QString &reportName, const QString &error,
                                             const QByteArray &bytes,
                                             const std::function<void()> &leaveNothing)
{
    qWarning() << "report file not saved:"
               << "no folder for" << reportName << error;
    // The failure is judged against the reports folder for the size of the bytes, then the cleanup
    // runs.
    m_writeFailure.cause = StoreFailure::writeFailure(reportsFolder(), bytes.size());
    leaveNothing();
}

bool print_file_manager::writeReport(const QString &path, const QString &reportName, const QByteArray &bytes,
                                     const std::function<void()> &leaveNothing)
{
    // Putting the old bytes back after a failed write touches the file; its
    // modification time must still tell when the report last changed.
    const QDateTime modified = QFileInfo(path).lastModified();
    QString error;
    if (!rewriteKeepingCreation(path, bytes, error)) {
        // The rewrite needs room for the new bytes and the old ones' copy.
        m_writeFailure.cause = StoreFailure::writeFailure(QFileInfo(path).absolutePath(), 2 * bytes.size());
        // A full disk gets its own wording in the log.
        if (m_writeFailure.cause == StoreFailure::DiskFull)
            error = QStringLiteral("no room on the disk (%1)").arg(error);
        qWarning() << "report file not saved:" << error << path << reportName;
        QFile kept(path);
        // The old time is set back only when it was valid before and has since changed. A failure
        // to set it is logged but does not change the result.
        if (modified.isValid() && QFileInfo(path).lastModified() != modified &&
            !(kept.open(QIODevice::ReadOnly) &&
              kept.setFileTime(modified, QFileDevice::FileModificationTime)))
            qWarning() << "report modification time not kept" << path << kept.errorString();
        // The cleanup runs after the time is set back, and it removes only folders this save made
        // that hold bookkeeping alone.
        leaveNothing();
        return false;
    }
    return true;
}

bool print_file_manager::save_patient_report(const QString &reportName, const QString &patientId,
                                             const QString &patientName, int templateIndex,
                                             const TextPages &textData, const TextPages &imageData,
                                             const QDomNode &templateNode, const QString &patientCreated)
{
    qInfo() << "save_patient_report" << textData << imageData;
    // The bytes are built and checked before any folder is made, so a report that could not be
    // read back never creates one.
    const QByteArray bytes = reportBytes(patientName, templateIndex, textData, imageData, templateNode);
    std::function<void()> leaveNothing;
    if (!beginReportSave(bytes, reportName, leaveNothing))
        return false;
    QString error;
    // Called with create true, so the patient's folder may be made here.
    const QString path = reportFile(patientName, patientId, patientCreated, reportName, true, &error);
    if (path.isEmpty()) {
        failForWantOfFolder(reportName, error, bytes, leaveNothing);
        return false;
    }
    // A report of the same name is written over on the same file, keeping its creation time.
    return writeReport(path, reportName, bytes, leaveNothing);
}

QString print_file_manager::save_new_patient_report(const QString &patientId, const QString &patientName,
                                                    int templateIndex, const TextPages &textData,
                                                    const TextPages &imageData, const QDomNode &templateNode,
                                                    const QString &patientCreated)
{
    const QByteArray bytes = reportBytes(patientName, templateIndex, textData, imageData, templateNode);
    std::function<void()> leaveNothing;
    // The placeholder name appears only in the log.
    if (!beginReportSave(bytes, QStringLiteral("(new)"), leaveNothing))
        return QString();
    QString error;
    // The folder first: making it the patient's may move reports into it.
    const QString folder = patientFolder(patientName, patientId, patientCreated, true, &error);
    if (folder.isEmpty()) {
        failForWantOfFolder(QStringLiteral("a new report"), error, bytes, leaveNothing);
        return QString();
    }
    // The one instance writes reports on the GUI thread only: nothing takes
    // the number between the choice and the write.
    const QString name = ReportFolder::unusedReportName(folder);
    const QString path = folder + "/" + name + ".xml";
    // The chosen name on success; an empty string on any failure.
    return writeReport(path, name, bytes, leaveNothing) ? name : QString();
}

QJsonObject print_file_manager::read_patient_report(const QString &patientName, const QString &patientId,
                                                    const QString &reportName, QDomNode &templateNode,
                                                    const QString &patientCreated)
{
    // Called with create false.
    const QString path = reportFile(patientName, patientId, patientCreated, reportName, false);
    // The result is not checked; the read goes on with whatever is on disk.
    if (!path.isEmpty())
        restoreCutShortRewrite(path);
    // This default reason is what gets logged when the path is empty, since readStored then never
    // runs.
    QString why = QStringLiteral("no folder");
    QDomDocument doc;
    if (path.isEmpty() || !ReportXml::readStored(path, doc, &why)) {
        qWarning() << "report file not read:" << why << path;
        // An empty object is the only failure signal.
        return QJsonObject();
    }
    const QDomElement root = doc.documentElement();
    QJsonObject report;
    // A missing element leaves its key out of the object instead of setting it to an empty string.
    for (const char *key : {"patientName", "templateName"}) {
        const QDomElement element = root.firstChildElement(key);
        if (!element.isNull())
            report.insert(key, element.text());
    }
    const QDomElement textData = root.firstChildElement("textData");
    if (!textData.isNull())
        report.insert("textData", pagesOf(textData, "textVector", "text"));
    const QDomElement imageData = root.firstChildElement("imageData");
    if (!imageData.isNull())
        report.insert("imageData", pagesOf(imageData, "imageVector", "image"));
    const QDomElement xmlData = root.firstChildElement("xmlData");
    // Only the first element child of xmlData is handed back, copied into nodeOwner. Without
    // xmlData, templateNode keeps the caller's value.
    if (!xmlData.isNull())
        templateNode = detachedCopy(xmlData.firstChildElement());
    return report;
}

QList<QStringList> print_file_manager::get_report_list(const QString &patientName, const QString &patientId,
                                                       const QString &patientCreated)
{
    QList<QStringList> list;
    const QString folder = patientFolder(patientName, patientId, patientCreated, false);
    if (folder.isEmpty())
        return list;
    // Regular files only, and QDir leaves them unsorted; the order is set below.
    QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    // Bookkeeping files in the patient's folder are not reports and are dropped from the list.
    files.erase(
        std::remove_if(files.begin(), files.end(),
                       [](const QFileInfo &info) { return ReportFolder::isBookkeeping(info.fileName()); }),
        files.end());
    // Plain character-code order: "10" before "2", upper case before lower.
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return QString::compare(a.fileName(), b.fileName(), Qt::CaseSensitive) < 0;
    });
    for (const QFileInfo &info : files)
        list.append({info.baseName(), fileTime(info.birthTime()), fileTime(info.lastModified())});
    return list;
}

} // namespace FILEMANAGER
} // namespace PRINT
