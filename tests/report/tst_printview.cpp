/*
 * Tests the report editor (Print_view) without a display. Each test gets a fresh Model and
 * Print_view from init, with the file manager's application folder moved to a temporary directory
 * and today's date fixed. Helpers add patients and their result images to the database, open the
 * editor as the main window's print button does, and drive the page scene with synthetic mouse
 * events. The tests then check the pages and boxes the editor builds, the report files under
 * reportInfo/<name><id>/<number>.xml, the notices m_notices records, and what rendering, printing
 * and pdftotext show. cleanup deletes the view before the model and clears both overrides.
 */
#include "CustomItemBase.h"
#include "ReadValue.h"
#include "DailyLog.h"
#include "ImageLeftovers.h"
#include "LanguageFit.h"
#include "Model.h"
#include "PatientEvents.h"
#include "MyGraphicsImageItem.h"
#include "MyGraphicsScene.h"
#include "MyGraphicsView.h"
#include "Print_view.h"
#include "ReportDocument.h"
#include "ReportLayout.h"
#include "Report_widget.h"
#include "SelectableProxyWidget.h"
#include "PrivilegeSkip.h"
#include "SmallDisk.h"
#include "TestSupport.h"
#include "TextRecorder.h"
#include "print_file_manager.h"

#include "AskDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QMimeData>
#include <QLayout>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPrinter>
#include <QStandardItemModel>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QDomDocument>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

using PRINT::FILEMANAGER::print_file_manager;

// The report editor headless: a patient with result images in a temporary
// working directory, the report files below a temporary application folder.
class tst_PrintView : public QObject
{
    Q_OBJECT

    TestWorkDir m_dir{TestWorkDir::WithPictures};
    // Records the editor's notices in order. Tests clear it before the step they check, read
    // texts() or lastText(), and can make each notice wait with setWaitMs.
    NoticeRecorder m_notices;
    // The application folder for the file manager. Reports go below reportInfo, and the template
    // file is print/template_config.xml.
    QTemporaryDir m_appDir;
    Print_view *m_view = nullptr;
    Model *m_model = nullptr;

    QStringList m_paths; // image paths of the last patient's results, in insertion order
    int addPatient(const QString &name, const QString &birthday, const QString &gender, int results);
    QString storeImage(int patient, QRgb colour, int number = -1);
    // A results row of the open patient for an image file the test wrote.
    bool recordImage(const QString &path)
    {
        // Looks up the record of the patient the editor has open, from patientInfo's id, and adds
        // the image as one of its results.
        const QString record = readValue(m_model->getRecordId(m_view->patientInfo.value("id").toString()));
        return m_model->insertResult(record.toInt(), "11", path).done();
    }
    void replaceMainDatabase(const QString &with);
    void open(int patient);
    void sceneMouse(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    void sceneClick(QPointF pos);
    QString reportFile(const QString &name) const;
    // The template chooser. Index 0, 1 and 2 are templates A, B and C, as the tests that pick them
    // show.
    QComboBox *combo() const { return m_view->findChild<QComboBox *>("comboBox_template"); }
    QLabel *label(const char *name) const { return m_view->findChild<QLabel *>(name); }
    // The open patient's creation time. It goes with every report call to the file manager, and
    // the import test shows reports made under another creation time stay out of reach.
    QString created() const { return m_view->patientInfo.value("created_at").toString(); }

private slots:
    void init();
    void cleanup();
    void firstOpeningShowsOneSetOfTemplateA();
    void reopeningKeepsTemplateAndStartsBlank();
    void thumbnailsNewestOnTop();
    void ageAndGenderInHeader_data();
    void ageAndGenderInHeader();
    void thumbnailClicksFillAndClearSelectedBoxes();
    void saveNumbersReportsAndRewritesTheSameFile();
    void newNumberNeverReplacesAReport();
    void newReportAfterASplitKeepsTheMovedReport();
    void reloadSwitchesTemplateAndRestoresContent();
    void layoutIsRestoredFromTheReport();
    void unreadableReportKeepsThePages();
    void loadingAReportWroteAStrayWarning();
    void renderingPlacesTextAndImageByPageNumbers();
    void printingWritesOnePdfPagePerReportPage();
    void templateEditingRoundTrip();
    void templateEditingSkipsRemovedRegionsAndReportsFailure();
    void newReportDuringEditingLeavesEditing();
    void templateChoiceDuringEditingKeepsTheTemplate();
    void templateSaveIgnoresRepeatsDuringItsNotice();
    void oversizedTemplateUsesTheBuiltInOne();
    void oversizedReportLayoutIsRefused();
    void unusableTemplateFileFallsBack_data();
    void unusableTemplateFileFallsBack();
    void reportWithoutPageIsNotSaved();
    void reopeningPlacesEveryPage();
    void loadingEmptiesBoxesTheReportLeavesOut();
    void renamedPatientKeepsReports();
    void unusableImagesShowAPlaceholder();
    void importedDatabaseNeverShowsAnotherPersonsReports_data();
    void importedDatabaseNeverShowsAnotherPersonsReports();
    void imageExposedAfterARestoreNeverEntersAnOlderReport_data();
    void imageExposedAfterARestoreNeverEntersAnOlderReport();
    void wholePageFitsTheView_data();
    void wholePageFitsTheView();
    void longNameWrapsInPrintedHeader();
    void panelButtonsFitEveryLanguage_data();
    void panelButtonsFitEveryLanguage();
    void newReportConfirmedStartsBlankOnlyAfterASave();
    void editorRoadWithSelectedBoxes();
    void loadedImagesKeepTheirBoxSize();
    void reportOverItsCostKeepsThePages();
    void listStandsAboveTheEditor();
    void listOpensOverTheEditor();
    void titleAndPrintJobName();
    void markupLikeTextWasAlteredOnLoad_data();
    void markupLikeTextWasAlteredOnLoad();
    void pastedRichTextAndControlsStayOut();
    void controlCharacterMadeTheReportUnreadable_data();
    void controlCharacterMadeTheReportUnreadable();
    void boxTextReadsBackAsTyped_data();
    void boxTextReadsBackAsTyped();
    void tabsPrintAtTheirStop();
    void layoutDependedOnTheReportOpenBefore();
    void saveWroteTodaysLayoutIntoAnOldReport();
    void imageDecodedOncePerBox_data();
    void imageDecodedOncePerBox();
    void fullDiskSaveSaidNoCauseAndLeftAFolder();
    void reportTooLargeForItsReaderWasSaved();
    void printedHeaderKeptTheNameBeforeARename();
    void deletedPatientStayedInTheEditor();
    void editorWithoutAPatientShowedAWomanOfAgeMinusOne_data();
    void editorWithoutAPatientShowedAWomanOfAgeMinusOne();
    void mixedLinePrintedInAnotherOrder_data();
    void mixedLinePrintedInAnotherOrder();
};

namespace
{
// Counts the raises a window gets: each one puts it above every other.
class RaiseCounter : public QObject
{
public:
    // Parented to the window, so it is deleted with it, and installed as the window's event
    // filter.
    explicit RaiseCounter(QWidget *window) : QObject(window) { window->installEventFilter(this); }
    int raises = 0;

protected:
    // Show resets the count, so after a show a non-zero count means a raise came after that show.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++raises;
        else if (event->type() == QEvent::Show)
            raises = 0;
        // Returning false lets every event through to the window.
        return false;
    }
};
} // namespace

// Inserts the patient, one record and the given number of results, and returns the patient id, or
// -1 if a result row fails. m_paths is cleared first, so it holds only this patient's image paths.
int tst_PrintView::addPatient(const QString &name, const QString &birthday, const QString &gender,
                              int results)
{
    const int id =
        readValue(m_model->insertPatient("13800000000", "admin", name, gender, birthday, "", "0", "", ""));
    const int record = readValue(m_model->insertRecord(QString::number(id), "admin", "", ""));
    m_paths.clear();
    for (int i = 0; i < results; ++i) {
        // Each result takes the next allocated number as its file name, images/<n>.bmp.
        const int n = readValue(m_model->allocateResultNumber());
        const QString path = QString("images/%1.bmp").arg(n);
        // Images differ in width and shade, so a thumbnail can be told apart: result 2 is 80 by 40
        // pixels with red 120.
        QImage image(60 + 10 * i, 40, QImage::Format_RGB32);
        image.fill(qRgb(40 * (i + 1), 0, 0));
        image.save(path);
        if (!m_model->insertResult(record, "11", path))
            return -1;
        m_paths << path;
    }
    return id;
}

// A new image of the patient, as the device coordinator stores one: the next
// number unless number is given.
QString tst_PrintView::storeImage(int patient, QRgb colour, int number)
{
    // A positive number reuses that number; otherwise the next one is allocated.
    const int n = number > 0 ? number : readValue(m_model->allocateResultNumber());
    const QString path = QString("images/%1.bmp").arg(n);
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    // Returns an empty path if the number is not positive, the image cannot be written, or the
    // result row fails.
    if (n <= 0 || !image.save(path) ||
        !m_model->insertResult(readValue(m_model->getRecordId(QString::number(patient))).toInt(), "11", path))
        return QString();
    return path;
}

// What a patient-data import and the restart after it do to the main
// database: the file is replaced, and the next start reads it afresh and
// sets aside the images no row names any more.
void tst_PrintView::replaceMainDatabase(const QString &with)
{
    // Connections are dropped first, so no open handle keeps the old file in use while it is
    // replaced.
    forgetDatabaseConnections();
    QVERIFY(QFile::remove("images/VintrasolSQL.db"));
    QVERIFY(QFile::copy(with, "images/VintrasolSQL.db"));
    // After this the images no longer named in the new database are gone from their paths, as the
    // restore test checks.
    ImageLeftovers::tidy("images", m_model->recordedImageNames().ifRead());
}

// What the main window's print button does.
void tst_PrintView::open(int patient)
{
    // update_patient loads the patient and edit_template_newfunction builds the pages. Closing and
    // showing again makes every open a fresh show.
    m_view->update_patient(QString::number(patient));
    m_view->edit_template_newfunction();
    m_view->close();
    m_view->showNormal();
    // Waiting for exposure gives the view its real geometry before the tests read positions.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void tst_PrintView::sceneMouse(QEvent::Type type, QPointF pos, Qt::MouseButton button,
                               Qt::MouseButtons buttons)
{
    // The event goes straight to the scene, bypassing the view, and uses the scene position as the
    // screen position too.
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setButton(button);
    event.setButtons(buttons);
    // A button-down position is set only for the button being pressed or released.
    if (button != Qt::NoButton)
        event.setButtonDownScenePos(button, pos);
    // The event starts unaccepted, so the scene's own handling decides whether it is taken.
    event.setAccepted(false);
    QApplication::sendEvent(m_view->m_Scene, &event);
}

void tst_PrintView::sceneClick(QPointF pos)
{
    // Press and release at the same point: a click with no movement in between.
    sceneMouse(QEvent::GraphicsSceneMousePress, pos, Qt::LeftButton, Qt::LeftButton);
    sceneMouse(QEvent::GraphicsSceneMouseRelease, pos, Qt::LeftButton, Qt::NoButton);
}

QString tst_PrintView::reportFile(const QString &name) const
{
    // Takes "<folder>/<number>": reportFile("Wang1/1") gives <appDir>/reportInfo/Wang1/1.xml.
    return m_appDir.path() + "/reportInfo/" + name + ".xml";
}

void tst_PrintView::init()
{
    m_notices.clear();
    // Databases are reset and the application folder emptied before the model and view exist, so
    // both start from nothing.
    resetDatabases();
    QDir(m_appDir.path()).removeRecursively();
    QDir().mkpath(m_appDir.path());
    // The folder and the date are set before the view is built, so its first template read and any
    // age use them.
    print_file_manager::setApplicationFolderForTesting(m_appDir.path());
    Print_view::setTodayForTesting(QDate(2026, 3, 1));
    m_model = new Model;
    m_view = new Print_view;
    // The form's own size, which the fit test also uses as its first row.
    m_view->resize(1100, 669);
}

void tst_PrintView::cleanup()
{
    // The view goes before the model.
    delete m_view;
    delete m_model;
    print_file_manager::setApplicationFolderForTesting(QString());
    Print_view::setTodayForTesting(QDate());
}

void tst_PrintView::firstOpeningShowsOneSetOfTemplateA()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    // Template A: one page with one text box and one image box.
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 1);
    QCOMPARE(m_view->textEditsArray.size(), 1);
    QCOMPARE(m_view->textEditsArray[0].size(), 1);
    QCOMPARE(m_view->imageLabelsArray[0].size(), 1);
    int proxies = 0;
    // Item type 12 is QGraphicsProxyWidget, so this counts the embedded box widgets: one text box
    // and one image box.
    for (QGraphicsItem *item : m_view->m_Scene->items())
        proxies += item->type() == 12;
    QCOMPARE(proxies, 2);

    // The boxes sit where the page geometry puts them, relative to the page centre.
    const QSizeF page = m_view->m_Scene->m_ImageItemArray[0]->boundingRect().size();
    // The page item is as large as its page pixmap.
    QCOMPARE(page, QSizeF(m_view->pixmapList[0]->size()));
    const QRectF image = ReportLayout::toPixels(QRectF(2, 4, 17, 11), page);
    SelectableProxyWidget *proxy = m_view->imageProxyArray[0][0];
    // Proxy positions are relative to the page item, whose origin is the page centre. Adding half
    // the page size gives the pixel rectangle's top-left corner from ReportLayout::toPixels.
    QCOMPARE(proxy->pos() + QPointF(page.width() / 2, page.height() / 2), image.topLeft());
    QCOMPARE(proxy->size(), image.size());
    QCOMPARE(proxy->parentItem(), m_view->m_Scene->m_ImageItemArray[0]);
}

void tst_PrintView::reopeningKeepsTemplateAndStartsBlank()
{
    const int first = addPatient("Wang", "2000-06-01", "1", 1);
    const int second = addPatient("Li", "1990-01-01", "2", 2);
    open(first);
    // Template B is chosen and text typed for the first patient.
    combo()->setCurrentIndex(1);
    m_view->textEditsArray[0][0]->setText("typed");
    open(second);
    // The template choice carries over to the next patient, while her text, report name and
    // thumbnails start afresh.
    QCOMPARE(combo()->currentIndex(), 1);
    QCOMPARE(label("patient_name")->text(), QString("Li"));
    QCOMPARE(m_view->imageLabelsArray[0].size(), 2);
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString());
    QCOMPARE(m_view->thumbnailLabels.size(), 2);
    QVERIFY(m_view->currReportName.isEmpty());
}

void tst_PrintView::thumbnailsNewestOnTop()
{
    open(addPatient("Wang", "2000-06-01", "1", 3));
    QLayout *column = m_view->findChild<QWidget *>("scrollAreaWidgetContents")->layout();
    QVERIFY(column);
    QCOMPARE(column->count(), 3);
    // Newest first: the last inserted path leads the column.
    const QStringList expected = {m_paths[2], m_paths[1], m_paths[0]};
    for (int i = 0; i < 3; ++i) {
        auto *label = qobject_cast<QLabel *>(column->itemAt(i)->widget());
        QVERIFY(label);
        QCOMPARE(label->toolTip(), expected.at(i));
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    }
}

void tst_PrintView::ageAndGenderInHeader_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("genderText");
    // Age counts whole years to the fixed today: a birthday not yet reached this year gives one
    // year less, 25 rather than 26. No birthday shows -1.
    QTest::newRow("before birthday") << QDate(2026, 3, 1) << "2000-06-01"
                                     << "1"
                                     << "25"
                                     << "男";
    QTest::newRow("after birthday") << QDate(2026, 8, 1) << "2000-06-01"
                                    << "2"
                                    << "26"
                                    << "女";
    QTest::newRow("on birthday") << QDate(2026, 6, 1) << "2000-06-01"
                                 << ""
                                 << "26"
                                 << "女";
    QTest::newRow("no birthday") << QDate(2026, 6, 1) << ""
                                 << "1"
                                 << "-1"
                                 << "男";
}

void tst_PrintView::ageAndGenderInHeader()
{
    QFETCH(QDate, today);
    QFETCH(QString, birthday);
    QFETCH(QString, gender);
    QFETCH(QString, age);
    QFETCH(QString, genderText);
    // The date must be set before update_patient, which reads the patient and works out the age.
    Print_view::setTodayForTesting(today);
    m_view->update_patient(QString::number(addPatient("Wang", birthday, gender, 0)));
    QCOMPARE(label("patient_age")->text(), age);
    QCOMPARE(m_view->patientInfo.value("age").toString(), age);
    QCOMPARE(label("patient_gender")->text(), genderText);
}

void tst_PrintView::thumbnailClicksFillAndClearSelectedBoxes()
{
    open(addPatient("Wang", "2000-06-01", "1", 2));
    // Template B has two image boxes, so two selected boxes can take one click.
    combo()->setCurrentIndex(1); // two image boxes
    QLabel *newest = qobject_cast<QLabel *>(
        m_view->findChild<QWidget *>("scrollAreaWidgetContents")->layout()->itemAt(0)->widget());
    QLabel *left = m_view->imageLabelsArray[0][0];
    QLabel *right = m_view->imageLabelsArray[0][1];

    // Nothing selected: consumed, nothing changes.
    QTest::mouseClick(newest, Qt::LeftButton);
    QVERIFY(left->pixmap(Qt::ReturnByValue).isNull());

    m_view->imageProxyArray[0][0]->setSelected(true);
    m_view->imageProxyArray[0][1]->setSelected(true);
    QTest::mouseClick(newest, Qt::LeftButton);
    for (QLabel *box : {left, right}) {
        // The newest thumbnail is the second result, m_paths[1], since the column puts the newest
        // on top.
        QCOMPARE(box->toolTip(), m_paths[1]);
        const QPixmap shown = box->pixmap(Qt::ReturnByValue);
        // The thumbnail turned a quarter: its height becomes the width.
        QCOMPARE(shown.size(), newest->pixmap(Qt::ReturnByValue).size().transposed());
    }
    // Filling a box marks the report as changed.
    QVERIFY(m_view->modifiedFlag);

    m_view->imageProxyArray[0][1]->setSelected(false);
    // A right click clears only the boxes still selected: the left box loses its image and path,
    // the right one keeps them.
    QTest::mouseClick(newest, Qt::RightButton);
    QVERIFY(left->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(left->toolTip(), QString());
    QCOMPARE(right->toolTip(), m_paths[1]);

    QMouseEvent middle(QEvent::MouseButtonPress, QPointF(5, 5), Qt::MiddleButton, Qt::MiddleButton,
                       Qt::NoModifier);
    // A middle press is not consumed by the editor's filter and goes on to the label.
    QVERIFY(!m_view->eventFilter(newest, &middle));
}

void tst_PrintView::saveNumbersReportsAndRewritesTheSameFile()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    // A patient's folder name is the name followed by the id.
    const QString folder = "Wang" + m_view->patientInfo.value("id").toString();
    m_view->textEditsArray[0][0]->setText("first text");
    m_view->on_save_report_clicked();
    // One success notice, report number "1", its file, and one row in the report list.
    QCOMPARE(m_notices.texts(), QStringList{"保存成功"});
    QCOMPARE(m_view->currReportName, QString("1"));
    QVERIFY(QFile::exists(reportFile(folder + "/1")));
    QCOMPARE(m_view->reportWidget->model()->rowCount(), 1);

    m_view->textEditsArray[0][0]->setText("second text");
    m_view->on_save_report_clicked();
    QCOMPARE(m_view->currReportName, QString("1"));
    // The second save rewrites file 1, so the folder still holds a single file.
    QCOMPARE(QDir(m_appDir.path() + "/reportInfo/" + folder).entryList(QDir::Files).size(), 1);
    QDomNode layout;
    // The read returns JSON whose textData is one array per page, each holding one string per text
    // box.
    const QJsonObject saved = print_file_manager::get_instance()->read_patient_report(
        "Wang", m_view->patientInfo.value("id").toString(), "1", layout, created());
    QCOMPARE(saved.value("textData").toArray().first().toArray().first().toString(), QString("second text"));

    // Cancelling the new-report prompt starts blank; the next save is "2".
    m_view->save_report_cancel_function();
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString());
    m_view->on_save_report_clicked();
    QCOMPARE(m_view->currReportName, QString("2"));
    QCOMPARE(m_view->reportWidget->model()->rowCount(), 2);
}

void tst_PrintView::newNumberNeverReplacesAReport()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    const QString id = m_view->patientInfo.value("id").toString();
    auto *files = print_file_manager::get_instance();
    // Reports "1" and "3": the count plus one is taken, so "4" is next.
    QVERIFY(files->save_patient_report("1", id, "Wang", 0, {{"one"}}, {{""}}, QDomNode(), created()));
    QVERIFY(files->save_patient_report("3", id, "Wang", 0, {{"three"}}, {{""}}, QDomNode(), created()));
    m_view->on_save_report_clicked();
    QCOMPARE(m_view->currReportName, QString("4"));
    QDomNode layout;
    // Report 3 still holds its text after the save.
    QCOMPARE(files->read_patient_report("Wang", id, "3", layout, created()).value("textData").toArray(),
             (QJsonArray{QJsonArray{"three"}}));
}

// A folder from before identity markers that the patient's report "1" shares
// with another patient's: the first save moves her report to a folder of her
// own, and the new report must not land on it.
void tst_PrintView::newReportAfterASplitKeepsTheMovedReport()
{
    open(addPatient("Li", "2000-06-01", "1", 0));
    const QString id = m_view->patientInfo.value("id").toString();
    const QString shared = m_appDir.path() + "/reportInfo/Li" + id;
    QVERIFY(QDir().mkpath(shared));
    // Two reports in one folder with no identity marker: 1.xml names Li, 2.xml names Li1. The
    // id-less folder name fits both.
    for (const auto &[file, name, text] :
         {std::tuple{"1.xml", "Li", "old of Li"}, {"2.xml", "Li1", "of Li1"}}) {
        QFile report(shared + "/" + file);
        QVERIFY(report.open(QIODevice::WriteOnly));
        report.write(QString("<report><patientName>%1</patientName><textData><textVector><text>%2</text>"
                             "</textVector></textData></report>")
                         .arg(name, text)
                         .toUtf8());
    }
    m_view->textEditsArray[0][0]->setText("new of Li");
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.texts(), QStringList{"保存成功"});

    auto *files = print_file_manager::get_instance();
    // The new report takes "2" because the moved report 1 is still counted, and the list shows
    // both.
    QCOMPARE(m_view->currReportName, QString("2"));
    QDomNode layout;
    QCOMPARE(files->read_patient_report("Li", id, "1", layout, created()).value("textData").toArray(),
             (QJsonArray{QJsonArray{"old of Li"}}));
    QCOMPARE(files->read_patient_report("Li", id, "2", layout, created())
                 .value("textData")
                 .toArray()
                 .first()
                 .toArray()
                 .first()
                 .toString(),
             QString("new of Li"));
    QCOMPARE(m_view->reportWidget->model()->rowCount(), 2);
}

void tst_PrintView::reloadSwitchesTemplateAndRestoresContent()
{
    open(addPatient("Wang", "2000-06-01", "1", 1));
    combo()->setCurrentIndex(1);
    m_view->textEditsArray[0][0]->setText("caries on 11");
    // Setting the tooltip is how a box holds an image path, as the thumbnail click does.
    m_view->imageLabelsArray[0][1]->setToolTip(m_paths[0]);
    m_view->on_save_report_clicked();
    // Switching templates drops the loaded report name, so a save would start a new report.
    combo()->setCurrentIndex(0);
    QVERIFY(m_view->currReportName.isEmpty());

    m_view->reportWidget->show();
    QCOMPARE(m_view->reportWidget->model()->rowCount(), 1);
    // Confirming the list with its one row loads report 1, which brings back template B and its
    // content.
    m_view->reportWidget->on_confirm_clicked();
    QCOMPARE(combo()->currentIndex(), 1);
    QCOMPARE(m_view->currReportName, QString("1"));
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("caries on 11"));
    // The first image box was never filled and stays empty; the second gets its path back and the
    // image is shown again.
    QCOMPARE(m_view->imageLabelsArray[0][0]->toolTip(), QString());
    QCOMPARE(m_view->imageLabelsArray[0][1]->toolTip(), m_paths[0]);
    QVERIFY(!m_view->imageLabelsArray[0][1]->pixmap(Qt::ReturnByValue).isNull());
    // A later save rewrites the loaded report.
    m_view->on_save_report_clicked();
    QCOMPARE(m_view->currReportName, QString("1"));
    QCOMPARE(m_view->reportWidget->model()->rowCount(), 1);
}

void tst_PrintView::layoutIsRestoredFromTheReport()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->textEditsArray[0][0]->setText("kept layout");
    m_view->on_save_report_clicked();
    // Today's template A has two pages and other boxes.
    QVERIFY(print_file_manager::get_instance()->save_template_configuration(
        "模板A", {{QRectF(1, 1, 5, 5)}, {QRectF(1, 1, 5, 5)}}, {{QRectF(8, 8, 5, 5)}, {}}));
    m_view->save_report_cancel_function();
    // Starting blank uses today's two-page template A.
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 2);

    m_view->select_report("1", "c", "u");
    // Loading report 1 brings back the one-page built-in layout it was saved with, not today's
    // template.
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 1);
    QCOMPARE(m_view->textBoxsArray, (PRINT::FILEMANAGER::BoxPages{{QRectF(2, 16, 17, 11)}}));
    QCOMPARE(m_view->imageBoxsArray, (PRINT::FILEMANAGER::BoxPages{{QRectF(2, 4, 17, 11)}}));
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("kept layout"));
    // createTime comes from the second argument of select_report.
    QCOMPARE(m_view->createTime, QString("c"));
}

// Opening a sound report is no event for the technician's daily log.
void tst_PrintView::loadingAReportWroteAStrayWarning()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->textEditsArray[0][0]->setText("a sound report");
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.lastText(), QString("保存成功"));
    m_view->save_report_cancel_function();
    // The log folder is emptied first, so the log holds only what comes after the install.
    QDir("log").removeRecursively();
    QVERIFY(QDir().mkpath("log"));
    DailyLog::install(QDir::current().filePath("log"));
    // The guard uninstalls the log even when a check fails.
    auto uninstall = qScopeGuard([] { DailyLog::uninstall(); });
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("a sound report"));
    // The platform plugin may log its own words; none are about the report.
    const QString log = QString::fromUtf8(TestFile::read(DailyLog::filePath("log", QDate::currentDate())));
    // The log must hold nothing the report load wrote; QVERIFY2 prints the whole log if it does.
    QVERIFY2(!log.contains("1111") && !log.contains("\"c\" \"u\""), qPrintable(log));
}

void tst_PrintView::unreadableReportKeepsThePages()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->textEditsArray[0][0]->setText("unsaved");
    const QString folder = m_appDir.path() + "/reportInfo/Wang" + m_view->patientInfo.value("id").toString();
    QVERIFY(QDir().mkpath(folder));
    QFile broken(folder + "/7.xml");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A report cut off mid-element, so it cannot be parsed.
    broken.write("<report><textData>");
    broken.close();
    m_view->select_report("7", "c", "u");
    // A single read-failure notice. The template, pages, unsaved text and report name stay as they
    // were.
    QCOMPARE(m_notices.texts(), QStringList{"报告读取失败"});
    QCOMPARE(combo()->currentIndex(), 0);
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 1);
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("unsaved"));
    QVERIFY(m_view->currReportName.isEmpty());
}

static QPrinter *pdfPrinter(const QString &path)
{
    // At screen resolution the printer's device pixels match the scale the pages are drawn at. The
    // caller owns the printer.
    auto *printer = new QPrinter(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(path);
    return printer;
}

void tst_PrintView::renderingPlacesTextAndImageByPageNumbers()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    QImage photo(1000, 800, QImage::Format_RGB32);
    photo.fill(qRgb(0, 200, 0));
    // The image is recorded as one of the patient's results before a box names it, so the editor
    // treats it as hers.
    QVERIFY(photo.save("images/green.bmp"));
    QVERIFY(recordImage("images/green.bmp"));
    m_view->imageLabelsArray[0][0]->setToolTip("images/green.bmp");
    // 4000 characters, far more than the box holds, so wrapping and the cut at the bottom both
    // show.
    m_view->textEditsArray[0][0]->setText(QString("W ").repeated(2000));
    std::unique_ptr<QPrinter> printer(pdfPrinter(m_dir.filePath("render.pdf")));
    // The paper size in device pixels is what the layout functions take, so the test can work out
    // the same rectangles.
    const QSizeF paper = printer->paperRect(QPrinter::DevicePixel).size();
    // One pixmap per report page.
    const QVector<QPixmap> pages = m_view->render_report_pages(printer.get());
    QCOMPARE(pages.size(), 1);
    const QImage page = pages[0].toImage();
    // The image fills its target exactly (placement checked by number in tst_reportlayout).
    const QRect t =
        ReportLayout::imagePlacement(photo.size(), ReportLayout::toPixels(QRectF(2, 4, 17, 11), paper))
            .target;
    auto green = [&](int x, int y) { return page.pixel(x, y) == qRgb(0, 200, 0); };
    // All four corners of the target are green.
    QVERIFY(green(t.left(), t.top()) && green(t.right(), t.top()) && green(t.left(), t.bottom()) &&
            green(t.right(), t.bottom()));
    // One pixel outside each edge is not green, so the image fills its target exactly and no
    // further.
    QVERIFY(!green(t.left() - 1, t.top()) && !green(t.left(), t.top() - 1) &&
            !green(t.right() + 1, t.center().y()) && !green(t.center().x(), t.bottom() + 1));
    // Text wraps inside the area 4 px right of the box and is cut at its bottom edge.
    const QRectF area = ReportLayout::textArea(ReportLayout::toPixels(QRectF(2, 16, 17, 11), paper));
    auto inkInColumn = [&](int x, int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            if (qGray(page.pixel(x, y)) < 100)
                return true;
        return false;
    };
    // No ink 2 px left of the text area through its height, 5 px short of each end.
    QVERIFY(!inkInColumn(qFloor(area.left()) - 2, int(area.top()) + 5, int(area.bottom()) - 5));
    // Ink within 40 px of both the top and the bottom of the area: the text fills the box down to
    // its end.
    QVERIFY(inkInColumn(int(area.left()) + 10, int(area.top()), int(area.top()) + 40));
    QVERIFY(inkInColumn(int(area.left()) + 10, int(area.bottom()) - 40, int(area.bottom())));
    // Every seventh column, 3 px below the area, must be light: grey above 200 shows the text is
    // cut at the bottom edge.
    for (int x = int(area.left()) + 20; x < int(area.right()) - 20; x += 7)
        QVERIFY(qGray(page.pixel(x, qCeil(area.bottom()) + 3)) > 200);
    // The page images on screen stay clean.
    QVERIFY(m_view->pixmapList[0]->toImage().pixel(300, 300) != qRgb(0, 200, 0));
}

void tst_PrintView::printingWritesOnePdfPagePerReportPage()
{
    QVERIFY(print_file_manager::get_instance()->init_template_configuration());
    // Template C gets three pages: text, then image, then text.
    QVERIFY(print_file_manager::get_instance()->save_template_configuration(
        "模板C", {{QRectF(2, 4, 17, 5)}, {}, {QRectF(2, 4, 17, 5)}}, {{}, {QRectF(2, 4, 17, 11)}, {}}));
    open(addPatient("Wang", "2000-06-01", "1", 0));
    combo()->setCurrentIndex(2);
    QCOMPARE(m_view->pixmapList.size(), 3);
    const QString path = m_dir.filePath("three.pdf");
    std::unique_ptr<QPrinter> printer(pdfPrinter(path));
    QVERIFY(m_view->printReport(printer.get()));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The PDF's page objects are counted with each character that can follow "/Type /Page". "/Type
    // /Pages" has none of them, so only pages count.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);

    std::unique_ptr<QPrinter> nowhere(pdfPrinter("/nonexistent-folder/x.pdf"));
    // An output file that cannot be created makes printReport return false.
    QVERIFY(!m_view->printReport(nowhere.get()));
}

void tst_PrintView::templateEditingRoundTrip()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->textEditsArray[0][0]->setText("dropped");
    m_view->on_edit_template_clicked();
    // Editing drops the text boxes and keeps the one page.
    QVERIFY(m_view->editTemplateFlag);
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 1);
    QVERIFY(m_view->textEditsArray.isEmpty());
    m_view->on_add_page_clicked();
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 2);

    // The two clicks after this become the corners of a text region.
    m_view->on_add_text_label_clicked();
    MyGraphicsImageItem *page = m_view->m_Scene->m_ImageItemArray[0];
    const QRectF bounds = page->boundingRect();
    const QPointF tl = page->mapToScene(bounds.topLeft());
    // 2, 4, 17 and 11 cm on the page, in page pixels.
    const QPointF from = tl + QPointF(2 / 21.0 * bounds.width(), 4 / 29.7 * bounds.height());
    const QPointF to = from + QPointF(17 / 21.0 * bounds.width(), 11 / 29.7 * bounds.height());
    sceneClick(from);
    sceneClick(to);
    QCOMPARE(page->m_vecTextItems.size(), 1);

    m_view->on_save_template_clicked();
    QVERIFY(!m_view->editTemplateFlag);
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 2);
    QCOMPARE(m_view->textBoxsArray.size(), 2);
    const QRectF saved = m_view->textBoxsArray[0][0];
    // Pixel rounding is allowed for: each saved value must be within a thousandth of a centimetre.
    QVERIFY(qAbs(saved.x() - 2) < 1e-3 && qAbs(saved.y() - 4) < 1e-3);
    QVERIFY(qAbs(saved.width() - 17) < 1e-3 && qAbs(saved.height() - 11) < 1e-3);
    // No image box was drawn, so each page reads back a single null image rectangle.
    QCOMPARE(m_view->imageBoxsArray, (PRINT::FILEMANAGER::BoxPages{{QRectF()}, {QRectF()}}));
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString());
    QVERIFY(m_view->textProxyArray[0][0]->scene());
    // The second page got no text region; its zero rectangle's proxy is built but never placed in
    // the scene.
    QVERIFY(!m_view->textProxyArray[1][0]->scene());
}

void tst_PrintView::templateEditingSkipsRemovedRegionsAndReportsFailure()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->on_edit_template_clicked();
    m_view->on_add_text_label_clicked();
    MyGraphicsImageItem *page = m_view->m_Scene->m_ImageItemArray[0];
    const QPointF tl = page->mapToScene(page->boundingRect().topLeft());
    for (int i = 0; i < 3; ++i) {
        // Three regions 150 px apart, each 100 by 100 px.
        sceneClick(tl + QPointF(20 + 150 * i, 200));
        sceneClick(tl + QPointF(120 + 150 * i, 300));
    }
    QCOMPARE(page->m_vecTextItems.size(), 3);
    // The item leaves the scene but stays listed in m_vecTextItems.
    m_view->m_Scene->removeItem(page->m_vecTextItems[1]);

    // The template file is gone: the failure shows and editing goes on.
    QVERIFY(QFile::remove(m_appDir.path() + "/print/template_config.xml"));
    m_view->on_save_template_clicked();
    QCOMPARE(m_notices.texts(), QStringList{"模板保存失败"});
    QVERIFY(m_view->editTemplateFlag);
    QCOMPARE(page->m_vecTextItems.size(), 3);

    // After the file is written again the same save succeeds.
    QVERIFY(print_file_manager::get_instance()->init_template_configuration());
    m_view->on_save_template_clicked();
    QVERIFY(!m_view->editTemplateFlag);
    QCOMPARE(m_view->textBoxsArray.size(), 1);
    // The first and third regions; the removed one between them is skipped.
    QCOMPARE(m_view->textBoxsArray[0].size(), 2);
}

void tst_PrintView::newReportDuringEditingLeavesEditing()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->on_edit_template_clicked();
    m_view->on_remove_page_clicked(); // the only page stays
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 1);
    // A new report ends editing and puts one text box back in the scene.
    m_view->on_new_report_clicked();
    QVERIFY(!m_view->editTemplateFlag);
    QCOMPARE(m_view->textEditsArray.size(), 1);
    QVERIFY(m_view->textProxyArray[0][0]->scene());
    // on_new_report_clicked opened the prompt; it is closed so the next test starts without it.
    m_view->askDialog->close();
}

void tst_PrintView::templateChoiceDuringEditingKeepsTheTemplate()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    QVERIFY(print_file_manager::get_instance()->init_template_configuration());
    const QString path = m_appDir.path() + "/print/template_config.xml";
    // The file's bytes before editing, to show the later save leaves it alone.
    const QByteArray before = TestFile::read(path);
    m_view->on_edit_template_clicked();
    combo()->setCurrentIndex(1);
    // The boxes of template B show, as ordinary boxes; editing is over.
    QVERIFY(!m_view->editTemplateFlag);
    QCOMPARE(m_view->imageLabelsArray.value(0).size(), 2);
    m_view->on_save_template_clicked();
    // The template save after the switch writes nothing to the file, and template B's boxes stay.
    QCOMPARE(TestFile::read(path), before);
    QCOMPARE(m_view->imageLabelsArray.value(0).size(), 2);
}

void tst_PrintView::templateSaveIgnoresRepeatsDuringItsNotice()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->on_edit_template_clicked();
    QVERIFY(QFile::remove(m_appDir.path() + "/print/template_config.xml"));
    // Each notice now blocks for 300 ms, so the timer's second save arrives while the first
    // failure notice is still open.
    m_notices.setWaitMs(300);
    QTimer::singleShot(50, m_view, &Print_view::on_save_template_clicked);
    m_view->on_save_template_clicked();
    // Only one failure notice: the repeat was ignored rather than queued.
    QCOMPARE(m_notices.texts(), QStringList{"模板保存失败"});
    QVERIFY(m_view->editTemplateFlag);
}

// Template A of the file has 10,000 pages: refused, the built-in one shown.
void tst_PrintView::oversizedTemplateUsesTheBuiltInOne()
{
    // Both lists get 10,000 pages, far over the page limit.
    PRINT::FILEMANAGER::BoxPages pages(10000, {QRectF(2, 4, 17, 11)});
    QVERIFY(print_file_manager::get_instance()->save_template_configuration("模板A", pages, pages));
    open(addPatient("Wang", "2000-06-01", "1", 0));
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 1);
    QCOMPARE(m_view->textBoxsArray, (PRINT::FILEMANAGER::BoxPages{{QRectF(2, 16, 17, 11)}}));
    // The notice may arrive after open returns, so the count is waited for; it names the file by
    // its native path.
    QTRY_COMPARE(m_notices.texts().size(), 1);
    QVERIFY(m_notices.texts().first().contains(
        QDir::toNativeSeparators(m_appDir.path() + "/print/template_config.xml")));
    // The file's other templates still work, and the notice is not repeated.
    combo()->setCurrentIndex(1);
    QCOMPARE(m_view->imageLabelsArray.value(0).size(), 2);
    combo()->setCurrentIndex(0);
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 1);
    // Lets any queued notice arrive before counting, so a repeat would show.
    QTest::qWait(0);
    QCOMPARE(m_notices.texts().size(), 1);
    // A report saved on those pages keeps the layout it was made on.
    m_view->textEditsArray[0][0]->setText("kept");
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.lastText(), QString("保存成功"));
    m_view->save_report_cancel_function();
    // The saved report reads back on the built-in layout it was made on.
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("kept"));
}

void tst_PrintView::oversizedReportLayoutIsRefused()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    const QString id = m_view->patientInfo.value("id").toString();
    QDomDocument doc;
    QDomElement layout = doc.createElement("templateA");
    layout.appendChild(doc.createTextNode("模板A"));
    // 10,000 empty pages in the report's stored layout.
    for (int i = 0; i < 10000; ++i)
        layout.appendChild(doc.createElement("page"));
    QVERIFY(print_file_manager::get_instance()->save_patient_report("1", id, "Wang", 0, {{"x"}}, {{""}},
                                                                    layout, created()));
    m_view->textEditsArray[0][0]->setText("unsaved");
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_notices.texts(), QStringList{"报告读取失败"});
    // The refusal leaves the one page and the unsaved text as they were.
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 1);
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("unsaved"));
    QVERIFY(m_view->currReportName.isEmpty());
}

void tst_PrintView::unusableTemplateFileFallsBack_data()
{
    // "folder" is a marker for the test, not file content: a folder takes the file's place.
    QTest::addColumn<QByteArray>("content"); // "folder": a folder in the file's place
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("<root><templateA>模板A<page>");
    QTest::newRow("folder") << QByteArray("folder");
}

void tst_PrintView::unusableTemplateFileFallsBack()
{
    QFETCH(QByteArray, content);
    // The editor of init() read the sound file; this one starts with the damaged one.
    delete m_view;
    m_view = nullptr;
    const QString path = m_appDir.path() + "/print/template_config.xml";
    QVERIFY(QDir().mkpath(m_appDir.path() + "/print"));
    // Clears any file init() left, so the path can become a folder.
    QFile::remove(path);
    if (content == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QDir("log").removeRecursively();
    QVERIFY(QDir().mkpath("log"));
    DailyLog::install(QDir::current().filePath("log"));
    auto uninstall = qScopeGuard([] { DailyLog::uninstall(); });
    // The new view is built after the damage, so its first template read meets it.
    m_view = new Print_view;
    m_view->resize(1100, 669);
    open(addPatient("Wang", "2000-06-01", "1", 0));

    // The built-in template A, with a word about the file.
    QCOMPARE(m_view->textBoxsArray, (PRINT::FILEMANAGER::BoxPages{{QRectF(2, 16, 17, 11)}}));
    QCOMPARE(m_view->imageBoxsArray, (PRINT::FILEMANAGER::BoxPages{{QRectF(2, 4, 17, 11)}}));
    // One notice, naming the file by its native path; the log names it too.
    QTRY_COMPARE(m_notices.texts().size(), 1);
    QVERIFY(m_notices.texts().first().contains(QDir::toNativeSeparators(path)));
    const QString log = QString::fromUtf8(TestFile::read(DailyLog::filePath("log", QDate::currentDate())));
    QVERIFY2(log.contains(path), qPrintable(log));
    // The file stays; a copy of its bytes goes to the log folder.
    const QStringList copies = QDir("log").entryList({"template_config.xml.damaged-*"}, QDir::Files);
    // A folder has no bytes to copy. A damaged file stays in place, and exactly one copy with the
    // same bytes goes to the log folder.
    if (content == "folder") {
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(copies.isEmpty());
    } else {
        QCOMPARE(TestFile::read(path), content);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(TestFile::read("log/" + copies.first()), content);
    }
    // Reports are written on those pages, with the layout they show.
    m_view->textEditsArray[0][0]->setText("on the built-in pages");
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.lastText(), QString("保存成功"));
    QDomNode stored;
    print_file_manager::get_instance()->read_patient_report(
        "Wang", m_view->patientInfo.value("id").toString(), "1", stored, created());
    // The saved report's stored layout is the built-in template A itself.
    QVERIFY(print_file_manager::isSameDomNode(stored, print_file_manager::defaultTemplateNode(0)));
}

void tst_PrintView::reportWithoutPageIsNotSaved()
{
    // Template A saved with no pages at all.
    QVERIFY(print_file_manager::get_instance()->save_template_configuration("模板A", {}, {}));
    open(addPatient("Wang", "2000-06-01", "1", 0));
    QCOMPARE(m_view->m_Scene->m_ImageItemArray.size(), 0);
    m_view->on_save_report_clicked();
    // With no page nothing can be saved: the failure notice shows and no report is listed.
    QCOMPARE(m_notices.texts(), QStringList{"保存失败"});
    QVERIFY(print_file_manager::get_instance()
                ->get_report_list("Wang", m_view->patientInfo.value("id").toString(), created())
                .isEmpty());
}

void tst_PrintView::reopeningPlacesEveryPage()
{
    // Three pages, each with one text and one image box.
    const PRINT::FILEMANAGER::BoxPages three(3, {QRectF(2, 4, 17, 11)});
    QVERIFY(print_file_manager::get_instance()->save_template_configuration("模板A", three, three));
    const int patient = addPatient("Wang", "2000-06-01", "1", 0);
    open(patient);
    QVector<QPointF> first;
    for (MyGraphicsImageItem *page : m_view->m_Scene->m_ImageItemArray)
        first << page->pos();
    QCOMPARE(first.size(), 3);
    const qreal h = m_view->m_Scene->m_ImageItemArray[0]->boundingRect().height();
    // Independent of the fit: pages stand in a column, a tenth of a page apart.
    QCOMPARE(first[1].y() - first[0].y(), 1.1 * h);
    QCOMPARE(first[2].y() - first[1].y(), 1.1 * h);

    open(patient);
    QVector<QPointF> again;
    for (MyGraphicsImageItem *page : m_view->m_Scene->m_ImageItemArray)
        again << page->pos();
    // The second open places every page where the first did.
    QCOMPARE(again, first);
}

void tst_PrintView::loadingEmptiesBoxesTheReportLeavesOut()
{
    open(addPatient("Wang", "2000-06-01", "1", 1));
    const QString id = m_view->patientInfo.value("id").toString();
    auto *files = print_file_manager::get_instance();
    const QDomNode layout = files->get_template_node(0);
    QVERIFY(files->save_patient_report("1", id, "Wang", 0, {{"full"}}, {{m_paths[0]}}, layout, created()));
    // Report 2 names no text and no image.
    QVERIFY(files->save_patient_report("2", id, "Wang", 0, {}, {}, layout, created()));
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("full"));
    QCOMPARE(m_view->imageLabelsArray[0][0]->toolTip(), m_paths[0]);

    m_view->select_report("2", "c", "u");
    // Loading report 2 after report 1 empties the boxes report 2 says nothing about, so nothing of
    // report 1 stays on screen.
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString());
    QCOMPARE(m_view->imageLabelsArray[0][0]->toolTip(), QString());
    QVERIFY(m_view->imageLabelsArray[0][0]->pixmap(Qt::ReturnByValue).isNull());
    // A save writes nothing of report 1 into report 2.
    m_view->on_save_report_clicked();
    QDomNode stored;
    const QJsonObject saved = files->read_patient_report("Wang", id, "2", stored, created());
    // The save writes one empty string per box, not report 1's text or image.
    QCOMPARE(saved.value("textData").toArray(), (QJsonArray{QJsonArray{""}}));
    QCOMPARE(saved.value("imageData").toArray(), (QJsonArray{QJsonArray{""}}));
}

void tst_PrintView::renamedPatientKeepsReports()
{
    const int patient = addPatient("Wang", "2000-06-01", "1", 0);
    open(patient);
    m_view->textEditsArray[0][0]->setText("before the rename");
    m_view->on_save_report_clicked();
    // Only the name changes; the id stays.
    QVERIFY(m_model->updatePatient(patient, "13800000000", "Wong", "1", "2000-06-01", "", "", ""));
    open(patient);
    // The report made under the old name is still listed and loads after the rename.
    QCOMPARE(m_view->reportWidget->model()->rowCount(), 1);
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("before the rename"));
}

void tst_PrintView::unusableImagesShowAPlaceholder()
{
    // Four image boxes; the import limit lowered to 1,000 pixels.
    const PRINT::FILEMANAGER::BoxPages four = {
        {QRectF(1, 4, 4, 4), QRectF(6, 4, 4, 4), QRectF(11, 4, 4, 4), QRectF(16, 4, 4, 4)}};
    QVERIFY(print_file_manager::get_instance()->save_template_configuration("模板A", {{}}, four));
    QSettings settings("settings.ini", QSettings::IniFormat);
    // 0.001 megapixels is 1,000 pixels: small.bmp's 400 pixels pass, huge.bmp's 10,000 do not.
    settings.setValue("image/max_megapixels", 0.001);
    settings.sync();
    // The guard removes the setting again when the test ends, whatever the outcome.
    auto restore = qScopeGuard([] {
        QSettings settings("settings.ini", QSettings::IniFormat);
        settings.remove("image/max_megapixels");
    });
    QImage small(20, 20, QImage::Format_RGB32);
    small.fill(qRgb(0, 200, 0));
    QVERIFY(small.save("images/small.bmp"));
    QVERIFY(QImage(100, 100, QImage::Format_RGB32).save("images/huge.bmp"));
    QVERIFY(small.save(m_dir.filePath("outside.bmp")));
    // A path that leaves the images folder through "..", to a file that exists and decodes.
    const QString outside = "images/../outside.bmp";

    open(addPatient("Wang", "2000-06-01", "1", 0));
    const QString id = m_view->patientInfo.value("id").toString();
    // In box order: a usable image, a missing file, a path outside the folder and an image over
    // the limit.
    const QStringList paths = {"images/small.bmp", "images/none.bmp", outside, "images/huge.bmp"};
    // Every one is the patient's, so that each is judged by what the file is.
    for (const QString &path : paths)
        QVERIFY(recordImage(path));
    QVERIFY(print_file_manager::get_instance()->save_patient_report(
        "1", id, "Wang", 0, {{}}, {QVector<QString>(paths.cbegin(), paths.cend())},
        print_file_manager::get_instance()->get_template_node(0), created()));
    m_view->select_report("1", "c", "u");

    // One notice for the whole load, naming each of the three unusable paths and not the usable
    // one.
    QCOMPARE(m_notices.texts().size(), 1);
    const QString notice = m_notices.texts().first();
    QVERIFY(!notice.contains("small.bmp"));
    for (const QString &path : paths.mid(1))
        QVERIFY2(notice.contains(path), qPrintable(notice));
    const QColor green(0, 200, 0);
    for (int i = 0; i < 4; ++i) {
        QLabel *label = m_view->imageLabelsArray[0][i];
        const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!shown.isNull());
        // Only the first box shows the green image; the others show the placeholder.
        QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)) == green, i == 0);
        QCOMPARE(label->toolTip(), paths.at(i)); // what the report names stays with it
    }
    // On paper the same: the placeholder's light grey fills the boxes.
    std::unique_ptr<QPrinter> printer(pdfPrinter(m_dir.filePath("placeholder.pdf")));
    const QImage page = m_view->render_report_pages(printer.get()).value(0).toImage();
    const QSizeF paper = printer->paperRect(QPrinter::DevicePixel).size();
    for (int i = 0; i < 4; ++i) {
        const QPointF centre = ReportLayout::toPixels(four[0][i], paper).center();
        const QColor colour = page.pixelColor(centre.toPoint() + QPoint(0, 25));
        QCOMPARE(colour == green, i == 0);
        // Printed, the first box is green and the other three show the placeholder's light grey,
        // sampled 25 px below each box centre.
        QCOMPARE(colour == QColor(235, 235, 235), i != 0);
    }
}

void tst_PrintView::wholePageFitsTheView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("form size") << QSize(1100, 669);
    QTest::newRow("minimum") << QSize(1100, 600);
    QTest::newRow("full screen") << QSize(1920, 1080);
}

void tst_PrintView::wholePageFitsTheView()
{
    QFETCH(QSize, size);
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->resize(size);
    // The adjust button is pressed, the window is waited on until it has the row's size, and then
    // the button is pressed again.
    m_view->on_vertical_adjust_clicked();
    QTRY_COMPARE(m_view->size(), size);
    m_view->on_vertical_adjust_clicked();
    QGraphicsView *view = m_view->m_View;
    MyGraphicsImageItem *page = m_view->m_Scene->m_ImageItemArray[0];
    // The page's scene rectangle mapped into view coordinates.
    const QRect shown = view->mapFromScene(page->sceneBoundingRect()).boundingRect();
    // Within the view's visible area, and that within the window.
    const QRect visible = view->viewport()->rect().intersected(
        QRect(view->viewport()->mapFrom(m_view, QPoint(0, 0)), m_view->size()));
    QVERIFY2(visible.contains(shown), qPrintable(QString("page %1,%2 %3x%4 in %5,%6 %7x%8")
                                                     .arg(shown.x())
                                                     .arg(shown.y())
                                                     .arg(shown.width())
                                                     .arg(shown.height())
                                                     .arg(visible.x())
                                                     .arg(visible.y())
                                                     .arg(visible.width())
                                                     .arg(visible.height())));
}

// Ink rows of img inside rect, as runs of rows with dark pixels.
static int inkLines(const QImage &img, const QRect &rect)
{
    int lines = 0;
    bool inLine = false;
    // A row counts as ink when any pixel in it has grey below 128. A new line starts at each ink
    // row that follows a blank one, so rows ink, ink, blank, ink make 2.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        bool ink = false;
        for (int x = rect.left(); x <= rect.right() && !ink; ++x)
            ink = qGray(img.pixel(x, y)) < 128;
        lines += ink && !inLine;
        inLine = ink;
    }
    return lines;
}

// Whether rect holds a side x side square of dark pixels only.
static bool hasSolidInk(const QImage &img, const QRect &rect, int side)
{
    // Slides a side by side window over every position that fits in rect; with side 4 and a 10 px
    // wide rect, x runs over 7 positions.
    for (int y = rect.top(); y + side <= rect.bottom() + 1; ++y) {
        for (int x = rect.left(); x + side <= rect.right() + 1; ++x) {
            bool solid = true;
            for (int dy = 0; dy < side && solid; ++dy)
                for (int dx = 0; dx < side && solid; ++dx)
                    solid = qGray(img.pixel(x + dx, y + dy)) < 100;
            if (solid)
                return true;
        }
    }
    return false;
}

void tst_PrintView::longNameWrapsInPrintedHeader()
{
    // Its last word, full blocks, is easy to find in ink.
    open(addPatient(QString("Renamed Patient With A Long Name ") + QChar(0x2588) + QChar(0x2588),
                    "2000-06-01", "1", 0));
    const QImage page = m_view->pixmapList[0]->toImage();
    int checked = 0;
    // The name has two header boxes on the page, and each one is checked.
    for (const ReportLayout::HeaderText &text :
         ReportLayout::headerTexts(page.size(), ReportLayout::HeaderStyle::Template)) {
        if (text.value != "name")
            continue;
        // Too long for one line of the box: it goes on more lines instead of
        // being cut, so no glyph runs into the box's edges.
        const QRect box = text.rect.toRect();
        // At least two lines of ink, and none on the box's top row, bottom row or right column.
        QVERIFY(inkLines(page, box) >= 2);
        QCOMPARE(inkLines(page, QRect(box.left(), box.top(), box.width(), 1)), 0);
        QCOMPARE(inkLines(page, QRect(box.left(), box.bottom(), box.width(), 1)), 0);
        QCOMPARE(inkLines(page, QRect(box.right(), box.top(), 1, box.height())), 0);
        // The solid 4 by 4 square shows the last word was drawn, not cut off.
        QVERIFY(hasSolidInk(page, box, 4));
        ++checked;
    }
    QCOMPARE(checked, 2);
}

void tst_PrintView::panelButtonsFitEveryLanguage_data()
{
    LanguageFit::addLanguageRows();
}

void tst_PrintView::panelButtonsFitEveryLanguage()
{
    QFETCH(QString, translation);
    {
        // The translation is installed before the new view is built, so its buttons are laid out
        // with the translated texts.
        const auto translator = LanguageFit::install(translation);
        QVERIFY(translator);
        delete m_view;
        m_view = new Print_view;
    }
    // The smallest size the window allows, where a long translation overflows first.
    m_view->resize(m_view->minimumSize());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    int checked = 0;
    for (QPushButton *button : m_view->findChildren<QPushButton *>()) {
        // Icon-only buttons have no text to fit and are skipped.
        if (button->text().isEmpty())
            continue;
        const QString overflow = LanguageFit::buttonOverflow(button);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
        QVERIFY(button->font().pointSize() >= 8);
        ++checked;
    }
    // The panel has four buttons with text, and each one was checked.
    QCOMPARE(checked, 4);
}

// An import of an export without report folders (or of another installation's
// data) gives the ids to other people: the reports saved for the old ones
// stay out of their reach, whatever the names.
void tst_PrintView::importedDatabaseNeverShowsAnotherPersonsReports_data()
{
    // Empty for our own export; otherwise the other installation's patient with the same id.
    QTest::addColumn<QString>("otherName"); // the other installation's patient 1; empty: our own export
    QTest::newRow("our own export back") << QString();
    QTest::newRow("another person of the same name") << "Wang";
    QTest::newRow("another person") << "Zhang";
}

void tst_PrintView::importedDatabaseNeverShowsAnotherPersonsReports()
{
    QFETCH(QString, otherName);
    const int patient = addPatient("Wang", "2000-06-01", "1", 0);
    open(patient);
    m_view->textEditsArray[0][0]->setText("of the first Wang");
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.texts(), QStringList{"保存成功"});
    forgetDatabaseConnections();
    const QString exported = m_dir.filePath("export.db");
    QFile::remove(exported);
    // The export is a plain copy of the database file, taken with no connection open.
    QVERIFY(QFile::copy("images/VintrasolSQL.db", exported));
    QString imported = exported;
    if (!otherName.isEmpty()) {
        // The other installation: the same ids for other people, created at other times.
        QVERIFY(QFile::remove("images/VintrasolSQL.db"));
        // A new database numbers patients from the same start, so the other person gets the same
        // id as ours.
        QCOMPARE(readValue(m_model->insertPatient("13900000000", "admin", otherName, "2", "1980-02-02", "",
                                                  "0", "", "")),
                 patient);
        QSqlQuery stamp(QSqlDatabase::database("qt_sql_vintrasol"));
        // The other installation's patients get another creation time, which is what tells the two
        // people apart.
        QVERIFY(stamp.exec("UPDATE patients SET created_at = '2019-05-05 08:00:00'"));
        forgetDatabaseConnections();
        imported = m_dir.filePath("other.db");
        QFile::remove(imported);
        QVERIFY(QFile::rename("images/VintrasolSQL.db", imported));
        // The other database is kept aside and ours is put back, so replaceMainDatabase below
        // brings in the other one.
        QVERIFY(QFile::copy(exported, "images/VintrasolSQL.db"));
    }
    const QString folder = m_appDir.path() + "/reportInfo/Wang" + QString::number(patient);
    const QByteArray before = TestFile::read(folder + "/1.xml");
    replaceMainDatabase(imported);

    m_notices.clear();
    open(patient);
    const bool same = otherName.isEmpty();
    // Only our own export still reaches the saved report. For another person the list is empty and
    // loading "1" gives the read-failure notice.
    QCOMPARE(m_view->reportWidget->model()->rowCount(), same ? 1 : 0);
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), same ? QString("of the first Wang") : QString());
    QCOMPARE(m_notices.texts(), same ? QStringList() : QStringList{"报告读取失败"});
    // Saving for the new patient 1 leaves the old report as it was.
    m_view->save_report_cancel_function();
    m_view->textEditsArray[0][0]->setText("of the new patient");
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.lastText(), QString("保存成功"));
    // The new patient's save leaves the old report file's bytes as they were.
    QCOMPARE(TestFile::read(folder + "/1.xml"), before);
    // The new report adds to the list: two rows after our own export, one otherwise.
    QCOMPARE(m_view->reportWidget->model()->rowCount(), same ? 2 : 1);
}

// Export, expose an image for A and put it in A's report, import the export
// (the image becomes unrecorded), expose for B: A's report never shows B's image.
void tst_PrintView::imageExposedAfterARestoreNeverEntersAnOlderReport_data()
{
    QTest::addColumn<bool>("sameNumber"); // B's image forced to A's old number, as numbering once did
    QTest::newRow("next number") << false;
    QTest::newRow("A's old number") << true;
}

void tst_PrintView::imageExposedAfterARestoreNeverEntersAnOlderReport()
{
    QFETCH(bool, sameNumber);
    const int a = addPatient("Wang", "2000-06-01", "1", 1);
    const int b = addPatient("Li", "1990-01-01", "2", 1);
    forgetDatabaseConnections();
    const QString exported = m_dir.filePath("export.db");
    QFile::remove(exported);
    QVERIFY(QFile::copy("images/VintrasolSQL.db", exported));

    // Stored after the export, so the restore drops its row.
    const QString ofA = storeImage(a, qRgb(0, 200, 0));
    QVERIFY(!ofA.isEmpty());
    open(a);
    QVERIFY(print_file_manager::get_instance()->save_patient_report(
        "1", QString::number(a), "Wang", 0, {{"with the new image"}}, {{ofA}},
        print_file_manager::get_instance()->get_template_node(0), created()));

    replaceMainDatabase(exported);
    // The restore moved the image away, and its number is free again.
    QVERIFY(!QFile::exists(ofA));
    const int numberOfA = MainDatabase::resultNumberOfPath(ofA);
    // B's image either takes the next number or is forced onto the number A's image had.
    const QString ofB = storeImage(b, qRgb(200, 0, 0), sameNumber ? numberOfA : -1);
    QVERIFY(!ofB.isEmpty());
    if (!sameNumber)
        QVERIFY2(MainDatabase::resultNumberOfPath(ofB) > numberOfA, qPrintable(ofB));

    m_notices.clear();
    open(a);
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("with the new image"));
    QLabel *box = m_view->imageLabelsArray[0][0];
    // The report still names A's path, but the box must not show B's red image.
    QCOMPARE(box->toolTip(), ofA); // the report keeps what it names
    const QImage shown = box->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!shown.isNull());
    QVERIFY(QColor(shown.pixel(shown.width() / 2, shown.height() / 2 + 25)) != QColor(200, 0, 0));
    // One notice, naming A's missing image.
    QCOMPARE(m_notices.texts().size(), 1);
    QVERIFY2(m_notices.texts().first().contains(ofA), qPrintable(m_notices.texts().first()));
    std::unique_ptr<QPrinter> printer(pdfPrinter(m_dir.filePath("restored.pdf")));
    const QImage page = m_view->render_report_pages(printer.get()).value(0).toImage();
    const QSizeF paper = printer->paperRect(QPrinter::DevicePixel).size();
    const QPointF centre = ReportLayout::toPixels(QRectF(2, 4, 17, 11), paper).center();
    // On paper the box shows the placeholder grey, not B's image.
    QCOMPARE(page.pixelColor(centre.toPoint() + QPoint(0, 25)), QColor(235, 235, 235));
}

// Confirming the new-report prompt saves the report and then starts a blank
// one, so the next save cannot overwrite it; a failed save keeps the pages.
void tst_PrintView::newReportConfirmedStartsBlankOnlyAfterASave()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    const QString id = m_view->patientInfo.value("id").toString();
    combo()->setCurrentIndex(1);
    m_view->textEditsArray[0][0]->setText("first report");
    m_view->on_new_report_clicked();
    // The prompt's confirm signal: save, then start a blank report on the same template.
    emit m_view->askDialog->save_report_signals();
    QCOMPARE(m_notices.texts(), QStringList{"保存成功"});
    QCOMPARE(combo()->currentIndex(), 1);
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString());
    QVERIFY(m_view->currReportName.isEmpty());

    m_view->textEditsArray[0][0]->setText("second report");
    m_view->on_save_report_clicked();
    QCOMPARE(m_view->currReportName, QString("2"));
    QDomNode layout;
    auto *files = print_file_manager::get_instance();
    QCOMPARE(files->read_patient_report("Wang", id, "1", layout, created()).value("textData").toArray(),
             (QJsonArray{QJsonArray{"first report"}}));

    // A text beyond what a report may hold cannot be saved: the pages stay.
    const QString tooLong(ReportDocument::Limits().textLength + 1, 'x');
    m_view->textEditsArray[0][0]->setText(tooLong);
    m_notices.clear();
    m_view->on_new_report_clicked();
    emit m_view->askDialog->save_report_signals();
    // The failure notice states the reason, and nothing is started anew.
    QCOMPARE(m_notices.texts(), QStringList{"保存失败：一个文本框中的文字超过 20000 个字符"});
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), tooLong);
    QCOMPARE(m_view->currReportName, QString("2"));
    // The failed save leaves report 2's file as it was.
    QCOMPARE(files->read_patient_report("Wang", id, "2", layout, created()).value("textData").toArray(),
             (QJsonArray{QJsonArray{"second report"}}));
}

// The editor's road with boxes selected, as a user leaves them: rebuilding
// the pages deletes selected boxes, and the scene reports the selection
// change while they go. Run under AddressSanitizer this finds any box used
// after it was deleted.
void tst_PrintView::editorRoadWithSelectedBoxes()
{
    open(addPatient("Wang", "2000-06-01", "1", 2));
    QLabel *thumbnail = qobject_cast<QLabel *>(
        m_view->findChild<QWidget *>("scrollAreaWidgetContents")->layout()->itemAt(0)->widget());
    const auto selectAll = [this] {
        // Walks both proxy arrays through pointers, so each round selects every text box and image
        // box on every page.
        for (const auto *arrays : {&m_view->textProxyArray, &m_view->imageProxyArray}) {
            for (const auto &page : *arrays) {
                for (SelectableProxyWidget *proxy : page)
                    proxy->setSelected(true);
            }
        }
    };
    const auto fill = [&](const QString &text) {
        selectAll();
        // Clicking the newest thumbnail fills every selected image box.
        QTest::mouseClick(thumbnail, Qt::LeftButton);
        for (const auto &page : qAsConst(m_view->textEditsArray)) {
            for (QTextEdit *edit : page)
                edit->setText(text);
        }
    };
    for (int round = 0; round < 3; ++round) {
        // The three rounds start on templates A, B and C in turn.
        combo()->setCurrentIndex(round % 3);
        fill("filled");
        m_view->on_save_report_clicked();
        selectAll();
        m_view->on_new_report_clicked();
        // Cancelling the new-report prompt starts blank without saving.
        emit m_view->askDialog->save_report_cancel();
        QVERIFY(m_view->currReportName.isEmpty());
        fill("confirmed");
        m_view->on_new_report_clicked();
        emit m_view->askDialog->save_report_signals();
        fill("edited");
        combo()->setCurrentIndex((round + 1) % 3);
        selectAll();
        // Entering and leaving template editing rebuilds the pages while boxes are selected.
        m_view->on_edit_template_clicked();
        m_view->on_edit_template_clicked();
        fill("before load");
        m_view->select_report("1", "c", "u");
        QCOMPARE(m_view->currReportName, QString("1"));
        selectAll();
        m_view->save_report_cancel_function();
        // Lets deferred deletions and queued events run before the next round.
        QCoreApplication::processEvents();
    }
    // The last step of the last round started blank, so the first box is empty.
    QCOMPARE(m_view->textEditsArray.value(0).value(0)->toPlainText(), QString());
}

// A report's image boxes keep a copy of their own size, not the file's.
void tst_PrintView::loadedImagesKeepTheirBoxSize()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    // Much larger than any box.
    QImage large(3000, 2000, QImage::Format_RGB32);
    large.fill(qRgb(0, 0, 200));
    QVERIFY(large.save("images/large.bmp"));
    QVERIFY(recordImage("images/large.bmp"));
    const QString id = m_view->patientInfo.value("id").toString();
    // One image named in both boxes of template B.
    QVERIFY(print_file_manager::get_instance()->save_patient_report(
        "1", id, "Wang", 1, {{"t"}}, {{"images/large.bmp", "images/large.bmp"}}, QDomNode(), created()));
    m_view->select_report("1", "c", "u");
    QCOMPARE(combo()->currentIndex(), 1);
    QCOMPARE(m_notices.texts(), QStringList()); // shown, not the missing-image box
    for (QLabel *box : qAsConst(m_view->imageLabelsArray[0])) {
        QCOMPARE(box->toolTip(), QString("images/large.bmp"));
        const QSize shown = box->pixmap(Qt::ReturnByValue).size();
        QVERIFY(!shown.isEmpty());
        // Each box shows a copy scaled to fit within the box's own maximum size.
        QVERIFY2(shown.width() <= box->maximumWidth() && shown.height() <= box->maximumHeight(),
                 qPrintable(QString("%1x%2").arg(shown.width()).arg(shown.height())));
    }
}

// Judged before anything is built: a report over what one report may cost
// gets the read-failure notice and the pages stay as they were.
void tst_PrintView::reportOverItsCostKeepsThePages()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    const QString id = m_view->patientInfo.value("id").toString();
    // Written through the file manager, which lets a text over the limit into the file, so the
    // load has to judge it.
    QVERIFY(print_file_manager::get_instance()->save_patient_report(
        "1", id, "Wang", 1, {{QString(ReportDocument::Limits().textLength + 1, 'x')}}, {{""}}, QDomNode(),
        created()));
    m_view->textEditsArray[0][0]->setText("unsaved");
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_notices.texts(), QStringList{"报告读取失败"});
    QCOMPARE(combo()->currentIndex(), 0);
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("unsaved"));
    QVERIFY(m_view->currReportName.isEmpty());
}

// Without a window manager a window shown again keeps its old place in the
// stack: the list must be raised above the editor each time it opens.
void tst_PrintView::listStandsAboveTheEditor()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    // Counts raises of the report list window.
    RaiseCounter list(m_view->reportWidget);
    for (int time = 0; time < 2; ++time) {
        // The editor is raised first each time, so only the list's own raise can put the list back
        // above it.
        m_view->raise();
        m_view->on_load_report_clicked();
        QVERIFY(m_view->reportWidget->isVisible());
        // At least one raise followed the list's latest show, in both rounds.
        QVERIFY(list.raises > 0);
        m_view->reportWidget->hide();
    }
}

void tst_PrintView::listOpensOverTheEditor()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->move(140, 90);
    // Waits until the window manager or platform has placed the editor.
    QTRY_COMPARE(m_view->pos(), QPoint(140, 90));
    m_view->on_load_report_clicked();
    QWidget *list = m_view->reportWidget;
    QVERIFY(list->isVisible());
    // The list's whole frame lies inside the editor's frame.
    QVERIFY2(m_view->frameGeometry().contains(list->frameGeometry()),
             qPrintable(QString("list at %1,%2").arg(list->x()).arg(list->y())));
}

void tst_PrintView::titleAndPrintJobName()
{
    // The heading's text, translated like it.
    QCOMPARE(m_view->windowTitle(), QString("打印报告"));
    open(addPatient("Wang Fang", "2000-06-01", "1", 0));
    std::unique_ptr<QPrinter> printer(pdfPrinter(m_dir.filePath("job.pdf")));
    QVERIFY(m_view->printReport(printer.get()));
    // The print job is named after the patient, and after a save also after the report number.
    QCOMPARE(printer->docName(), QString("Wang Fang"));
    m_view->on_save_report_clicked();
    QVERIFY(m_view->printReport(printer.get()));
    QCOMPARE(printer->docName(), QString("Wang Fang - 1"));
}

namespace
{
// The texts of every text box, by page, as the boxes show them.
QVector<QVector<QString>> shownTexts(const Print_view *view)
{
    QVector<QVector<QString>> pages;
    for (const auto &page : view->textEditsArray) {
        QVector<QString> texts;
        for (const QTextEdit *edit : page)
            texts.append(edit->toPlainText());
        pages.append(texts);
    }
    return pages;
}

// True when every character of the box has the box's own format: no bold,
// italic or link that markup would have made.
bool plainRun(const QTextEdit *box)
{
    // The format of the document's first block, which the weight check below also covers.
    const QTextCharFormat plain = box->document()->begin().charFormat();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Any bold, italic or link fragment means some text was taken as markup.
            if (format.fontWeight() > QFont::Normal || format.fontItalic() || format.isAnchor())
                return false;
        }
    }
    return plain.fontWeight() <= QFont::Normal;
}

// The first text of a report file, read by the DOM parser itself.
QString storedFirstText(const QString &path)
{
    QDomDocument doc;
    QFile file(path);
    // The file is read with QDomDocument directly, apart from the application's own reader; a file
    // that cannot be opened or parsed gives a marker text.
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return QStringLiteral("<unreadable>");
    return doc.documentElement()
        .firstChildElement("textData")
        .firstChildElement("textVector")
        .firstChildElement("text")
        .text();
}

// Bytes this process has read from files so far (Linux); -1 elsewhere.
qint64 bytesReadSoFar()
{
    // On Linux rchar counts every byte the process got from read calls, including pages already
    // cached, so it shows repeated reads of one file.
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
} // namespace

// Report texts are plain: whatever looks like a tag or an entity is what the
// doctor wrote, and comes back on screen, on paper and in the file unchanged.
// Every row starts its first line with something Qt's guess would take for
// markup, so each one changes if the box is given the text as rich text.
void tst_PrintView::markupLikeTextWasAlteredOnLoad_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    auto same = [](const char *name, const QString &text) { QTest::newRow(name) << text << text; };
    same("less and greater", "Lesion 46: size < a few mm\nDensity > normal\nPlan: root canal 46");
    same("bold tag", "Findings: <b>caries</b> on 36");
    same("link", "See <a href=\"http://x.example/\">film</a> & notes");
    same("comment", "<p>before <!-- not a comment --> after</p>");
    // Entity text must stay as written, never be turned into the characters it names.
    same("entities", "&amp; &lt;b&gt; &#65; AT&T");
    same("edge spaces", "   <b>indented</b> and trailing   ");
    same("tabs", "11\t<i>12</i>\t13\n\tindented");
    same("arabic", QString::fromUtf8("تسوس في السن <b>٣٦</b>"));
    same("emoji", QString::fromUtf8("pain 😬 <i>on 36</i> 👍"));
    // 5,000 times "&lt;" is 20,000 characters, the per-box limit, and each one turns into an
    // entity in the file.
    same("twenty thousand", QString("&lt;").repeated(5000));
    // A pasted Windows line end is one line break in the box.
    QTest::newRow("crlf") << QString("<u>first</u>\r\nsecond") << QString("<u>first</u>\nsecond");
}

void tst_PrintView::markupLikeTextWasAlteredOnLoad()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->textEditsArray[0][0]->setPlainText(typed);
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.texts(), QStringList{"保存成功"});
    const QString folder = "Wang" + m_view->patientInfo.value("id").toString();
    // The file holds exactly the text, as the DOM parser reads it back.
    QCOMPARE(storedFirstText(reportFile(folder + "/1")), expected);

    m_view->save_report_cancel_function();
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), expected);
    // Shown as text, not formatted.
    QVERIFY(plainRun(m_view->textEditsArray[0][0]));

    std::unique_ptr<QPrinter> printer(pdfPrinter(m_dir.filePath("texts.pdf")));
    m_view->render_report_pages(printer.get());
    // Rendering fills textData from the boxes, and it holds the same text.
    QCOMPARE(m_view->textData.value(0).value(0), expected);

    // Saved again unchanged.
    m_view->on_save_report_clicked();
    QCOMPARE(storedFirstText(reportFile(folder + "/1")), expected);
}

void tst_PrintView::pastedRichTextAndControlsStayOut()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    QTextEdit *box = m_view->textEditsArray[0][0];
    auto *clip = new QMimeData;
    clip->setHtml("<b>caries</b> on <i>36</i>");
    // The clipboard offers both rich text and plain text with a form feed in it.
    clip->setText(QString("caries\x0c on 36"));
    QApplication::clipboard()->setMimeData(clip);
    box->setFocus();
    box->paste();
    // The paste takes the plain text and drops the form feed, giving "caries on 36".
    QCOMPARE(box->toPlainText(), QString("caries on 36"));
    QVERIFY(plainRun(box));
}

// Every character XML cannot carry, in a report text and in the patient's
// name (as an older entry stored it): a save that says it succeeded reads
// back, and a file an older save wrote with it raw reads too.
void tst_PrintView::controlCharacterMadeTheReportUnreadable_data()
{
    QTest::addColumn<QChar>("bad");
    // Every C0 control character except tab, line feed and carriage return, which XML 1.0 allows.
    for (ushort c = 1; c < 0x20; ++c) {
        if (c != '\t' && c != '\n' && c != '\r')
            QTest::newRow(qPrintable(QString("U+%1").arg(c, 4, 16, QChar('0')))) << QChar(c);
    }
    QTest::newRow("U+FFFE") << QChar(0xFFFE);
    QTest::newRow("U+FFFF") << QChar(0xFFFF);
}

void tst_PrintView::controlCharacterMadeTheReportUnreadable()
{
    QFETCH(QChar, bad);
    const QString name = QString("Li") + bad + "Qing";
    const int patient = addPatient("Li Qing", "2000-06-01", "1", 0);
    // Stored raw, as an older entry did; today's writes keep it out.
    {
        // A connection of its own writes the name straight into the database file, past the
        // application's checks.
        QSqlDatabase older = QSqlDatabase::addDatabase("QSQLITE", "older");
        older.setDatabaseName("images/VintrasolSQL.db");
        QVERIFY(older.open());
        QSqlQuery q(older);
        q.prepare("UPDATE patients SET name = ? WHERE id = ?");
        q.addBindValue(name);
        q.addBindValue(patient);
        QVERIFY(q.exec());
        older.close();
    }
    // Removed only after the handle's block has ended, so no QSqlDatabase still refers to the
    // connection.
    QSqlDatabase::removeDatabase("older");
    open(patient);
    // The database's text codec already turns U+FFFE and U+FFFF into U+FFFD.
    if (bad.unicode() < 0x20)
        QCOMPARE(m_view->patientInfo.value("name").toString(), name);
    // The same character in a report text, followed by markup-like text.
    m_view->textEditsArray[0][0]->setPlainText(QString("Lesion") + bad + "46 <b>");
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.texts(), QStringList{"保存成功"});
    m_notices.clear();
    m_view->save_report_cancel_function();
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_notices.texts(), QStringList());
    // The save drops the character, so the report reads back without it and with no notice.
    QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("Lesion46 <b>"));

    // A file written raw by an older save: the character in the name and a text.
    {
        QString folder;
        // Only one patient's folder exists, so the last folder the walk finds is hers.
        QDirIterator it(m_appDir.path() + "/reportInfo", QDir::Dirs | QDir::NoDotAndDotDot);
        while (it.hasNext())
            folder = it.next();
        QByteArray bytes = TestFile::read(folder + "/1.xml");
        // The control characters left the saved name out; U+FFFE and U+FFFF were already U+FFFD,
        // written in UTF-8.
        const QByteArray storedName =
            bad.unicode() < 0x20 ? QByteArray("LiQing") : QByteArray("Li\xef\xbf\xbdQing");
        QVERIFY(bytes.contains(storedName));
        // Writes the character raw into the name and the text of a second file, as an older save
        // did.
        bytes.replace(storedName, "Li" + QString(bad).toUtf8() + "Qing");
        bytes.replace("Lesion46", "Lesion" + QString(bad).toUtf8() + "46");
        QFile old(folder + "/2.xml");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(bytes);
        old.close();
        m_view->select_report("2", "c", "u");
        // The raw file loads without a notice, with the character dropped from the text.
        QCOMPARE(m_notices.texts(), QStringList());
        QCOMPARE(m_view->currReportName, QString("2"));
        QCOMPARE(m_view->textEditsArray[0][0]->toPlainText(), QString("Lesion46 <b>"));
    }
}

// What a box holds, as the editor holds it: line breaks as '\n', no-break
// spaces as they are.
static QString heldText(const QTextEdit *box)
{
    // toRawText keeps no-break spaces that toPlainText turns into ordinary spaces, and writes each
    // paragraph break as U+2029, so those become '\n'.
    return box->document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

void tst_PrintView::boxTextReadsBackAsTyped_data()
{
    QTest::addColumn<QString>("text");
    const QString nbsp(QChar(0xA0));
    QTest::newRow("spaces") << "   ";
    QTest::newRow("line breaks") << "\n\n";
    QTest::newRow("tab") << "\t";
    // A space, a tab, a line break and a no-break space together.
    QTest::newRow("blanks of every kind") << " \t\n" + nbsp;
    QTest::newRow("no-break space alone") << nbsp;
    QTest::newRow("no-break space between words") << "36" + nbsp + "mm";
}

void tst_PrintView::boxTextReadsBackAsTyped()
{
    QFETCH(QString, text);
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->textEditsArray[0][0]->setPlainText(text);
    QCOMPARE(heldText(m_view->textEditsArray[0][0]), text);
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.texts(), QStringList{"保存成功"});
    m_notices.clear();
    m_view->save_report_cancel_function();
    // Starting blank really empties the box, so the load below has something to restore.
    QCOMPARE(heldText(m_view->textEditsArray[0][0]), QString());
    m_view->select_report("1", "c", "u");
    QCOMPARE(m_notices.texts(), QStringList());
    // Every blank comes back exactly as typed, with no notice.
    QCOMPARE(heldText(m_view->textEditsArray[0][0]), text);
}

// On paper as in the box: the text after a tab starts at the next stop, 80
// pixels of 24 px type from the text's start, not one space further.
void tst_PrintView::tabsPrintAtTheirStop()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->textEditsArray[0][0]->setPlainText("W\tW");
    std::unique_ptr<QPrinter> printer(pdfPrinter(m_dir.filePath("tabs.pdf")));
    const QSizeF paper = printer->paperRect(QPrinter::DevicePixel).size();
    const QImage page = m_view->render_report_pages(printer.get()).value(0).toImage();
    const QRectF area = ReportLayout::textArea(ReportLayout::toPixels(QRectF(2, 16, 17, 11), paper));
    // Looks for ink in one column, from 2 px below the text area's top through its first line.
    auto inkAt = [&](int x) {
        // Below the box's top edge, through the first line.
        for (int y = int(area.top()) + 2; y < int(area.top()) + 34; ++y)
            if (qGray(page.pixel(x, y)) < 128)
                return true;
        return false;
    };
    // The first ink after the first letter and the gap behind it.
    int x = int(area.left());
    // Three scans: past the blank before the first W, across the W, then across the tab's gap to
    // the second W.
    while (x < int(area.right()) && !inkAt(x))
        ++x;
    while (x < int(area.right()) && inkAt(x))
        ++x;
    while (x < int(area.right()) && !inkAt(x))
        ++x;
    const int second = x - int(area.left());
    // A tab stop 80 px from the text's start; 78 to 84 px allows for the glyph's side bearing.
    QVERIFY2(second >= 78 && second <= 84, qPrintable(QString("second letter at %1 px").arg(second)));
}

// Template A changed after report "1" was saved; report "2" has today's
// layout. How "2" shows must not depend on whether "1" was shown before it.
void tst_PrintView::layoutDependedOnTheReportOpenBefore()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->textEditsArray[0][0]->setPlainText("old layout");
    m_view->on_save_report_clicked();
    // Today's template A: other text and image boxes, with two image boxes.
    QVERIFY(print_file_manager::get_instance()->save_template_configuration(
        "模板A", {{QRectF(1, 1, 5, 5)}}, {{QRectF(8, 8, 5, 5), QRectF(8, 16, 5, 5)}}));
    m_view->save_report_cancel_function();
    m_view->textEditsArray[0][0]->setPlainText("new layout");
    m_view->on_save_report_clicked();
    QCOMPARE(m_view->currReportName, QString("2"));
    const PRINT::FILEMANAGER::BoxPages todayText{{QRectF(1, 1, 5, 5)}};
    const PRINT::FILEMANAGER::BoxPages todayImages{{QRectF(8, 8, 5, 5), QRectF(8, 16, 5, 5)}};

    // Report 2 is loaded alone in one pass and after report 1 in the other; both passes must show
    // the same thing.
    for (const QString &before : {QString(), QString("1")}) {
        m_view->save_report_cancel_function();
        if (!before.isEmpty())
            m_view->select_report(before, "c", "u");
        m_view->select_report("2", "c", "u");
        QCOMPARE(m_view->textBoxsArray, todayText);
        QCOMPARE(m_view->imageBoxsArray, todayImages);
        QCOMPARE(m_view->imageLabelsArray.value(0).size(), 2);
        QCOMPARE(shownTexts(m_view), (QVector<QVector<QString>>{{"new layout"}}));
    }
}

void tst_PrintView::saveWroteTodaysLayoutIntoAnOldReport()
{
    open(addPatient("Wang", "2000-06-01", "1", 0));
    m_view->textEditsArray[0][0]->setPlainText("old layout");
    m_view->on_save_report_clicked();
    QVERIFY(print_file_manager::get_instance()->save_template_configuration(
        "模板A", {{QRectF(1, 1, 5, 5)}, {QRectF(1, 1, 5, 5)}}, {{QRectF(8, 8, 5, 5)}, {}}));
    m_view->save_report_cancel_function();
    m_view->select_report("1", "c", "u");
    m_view->textEditsArray[0][0]->setPlainText("edited");
    m_view->on_save_report_clicked();
    // Two success notices: the first save and the save of the edited report 1.
    QCOMPARE(m_notices.texts(), (QStringList{"保存成功", "保存成功"}));

    // The file still holds the built-in layout of template A it was made on.
    QDomNode stored;
    const QJsonObject saved = print_file_manager::get_instance()->read_patient_report(
        "Wang", m_view->patientInfo.value("id").toString(), "1", stored, created());
    QCOMPARE(saved.value("textData").toArray(), (QJsonArray{QJsonArray{"edited"}}));
    int pages = 0;
    PRINT::FILEMANAGER::BoxPages text, images;
    // The stored layout is still one page with the built-in boxes, even after a save made under
    // today's template.
    QVERIFY(print_file_manager::parse_template_node(stored, pages, text, images));
    QCOMPARE(pages, 1);
    QCOMPARE(text, (PRINT::FILEMANAGER::BoxPages{{QRectF(2, 16, 17, 11)}}));
    QCOMPARE(images, (PRINT::FILEMANAGER::BoxPages{{QRectF(2, 4, 17, 11)}}));
}

// One image named by every box of a page: loading and printing read its file
// about once, whatever the number of boxes. Counted in bytes the process read.
void tst_PrintView::imageDecodedOncePerBox_data()
{
    QTest::addColumn<bool>("printing");
    QTest::newRow("load") << false;
    QTest::newRow("print") << true;
}

void tst_PrintView::imageDecodedOncePerBox()
{
    QFETCH(bool, printing);
    // Without the read counter the test cannot measure anything and is skipped.
    if (bytesReadSoFar() < 0)
        QSKIP("no per-process read counter here");
    open(addPatient("Wang", "2000-06-01", "1", 0));
    QImage picture(1500, 1000, QImage::Format_RGB32);
    picture.fill(qRgb(0, 120, 0));
    QVERIFY(picture.save("images/wide.bmp"));
    QVERIFY(recordImage("images/wide.bmp"));
    const qint64 fileBytes = QFileInfo("images/wide.bmp").size();
    // The most boxes a page may hold.
    const int boxes = print_file_manager::MaxBoxesPerPage;
    QVector<QRectF> grid;
    for (int i = 0; i < boxes; ++i)
        grid.append(QRectF(1 + (i % 5) * 4, 1 + (i / 5) * 3.5, 3.5, 3));
    QVERIFY(print_file_manager::get_instance()->save_template_configuration("模板C", {{QRectF(0, 0, 1, 1)}},
                                                                            {grid}));
    const QString id = m_view->patientInfo.value("id").toString();
    auto *files = print_file_manager::get_instance();
    const QDomNode layout = files->get_template_node(2);
    QVERIFY(files->save_patient_report("1", id, "Wang", 2, {{""}}, {{"images/wide.bmp"}}, layout, created()));
    QVERIFY(files->save_patient_report("2", id, "Wang", 2, {{""}},
                                       {QVector<QString>(boxes, "images/wide.bmp")}, layout, created()));
    std::unique_ptr<QPrinter> printer(pdfPrinter(m_dir.filePath("many.pdf")));
    qint64 read[2] = {0, 0};
    for (int report = 0; report < 2; ++report) {
        // Each report is loaded onto blank pages.
        m_view->save_report_cancel_function();
        qint64 start = bytesReadSoFar();
        m_view->select_report(QString::number(report + 1), "c", "u");
        QCOMPARE(m_view->imageLabelsArray.value(0).size(), boxes);
        if (printing) {
            // When printing, the count restarts after the load, so it covers only the rendering.
            start = bytesReadSoFar();
            m_view->render_report_pages(printer.get());
        }
        read[report] = bytesReadSoFar() - start;
    }
    QCOMPARE(m_notices.texts(), QStringList());
    // Report 2 may read less than half a file more than report 1 did, so the image file is read
    // about once whatever the number of boxes.
    QVERIFY2(read[1] < read[0] + fileBytes / 2,
             qPrintable(QString("one box %1 bytes, %2 boxes %3 bytes").arg(read[0]).arg(boxes).arg(read[1])));
}

// A full disk: the notice names it, and a first save for a patient leaves
// no folder behind.
void tst_PrintView::fullDiskSaveSaidNoCauseAndLeftAFolder()
{
    SmallDisk disk;
    if (!disk.isMounted())
        QSKIP_PRIVILEGE("needs a small file system (root)");
    delete m_view;
    // The application folder is on the small disk, and the new view is built there.
    print_file_manager::setApplicationFolderForTesting(disk.path());
    m_view = new Print_view;
    m_view->resize(1100, 669);
    open(addPatient("Wang", "2000-06-01", "1", 0));
    // Fills the disk so no free space is left.
    QVERIFY(disk.fill(0));
    m_view->textEditsArray[0][0]->setPlainText("no room");
    m_view->on_save_report_clicked();
    QCOMPARE(m_notices.texts(), QStringList{"保存失败：磁盘已满"});
    QVERIFY(m_view->reportWidget->model()->rowCount() == 0);
    // The failure notice names the full disk, and the disk holds only the print folder: no patient
    // folder was left behind.
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"print"});

    m_notices.clear();
    m_view->on_edit_template_clicked();
    m_view->on_save_template_clicked();
    // A template save on the full disk gives its own notice naming the cause.
    QCOMPARE(m_notices.texts(), QStringList{"模板保存失败：磁盘已满"});
    disk.unfill();
    // The disk is freed and the view rebuilt on the temporary folder, so cleanup deletes a view in
    // the usual state.
    delete m_view;
    m_view = nullptr;
    print_file_manager::setApplicationFolderForTesting(m_appDir.path());
    m_view = new Print_view;
}

// Many boxes each within the text limit make a file over the reader's size
// limit: refused with its reason, nothing written.
void tst_PrintView::reportTooLargeForItsReaderWasSaved()
{
    PRINT::FILEMANAGER::BoxPages pages;
    for (int page = 0; page < 2; ++page) {
        QVector<QRectF> boxes;
        // Five boxes across, six rows of 4 cm boxes 4.5 cm apart: 30 per page.
        for (int i = 0; i < 30; ++i)
            boxes.append(QRectF(1 + (i % 5) * 4, 1 + (i / 5) * 4.5, 3.5, 4));
        pages.append(boxes);
    }
    QVERIFY(print_file_manager::get_instance()->init_template_configuration());
    QVERIFY(print_file_manager::get_instance()->save_template_configuration("模板A", pages, {{}, {}}));
    open(addPatient("Wang", "2000-06-01", "1", 0));
    QCOMPARE(m_view->textEditsArray.value(1).size(), 30);
    // "&" is written as five bytes: 60 boxes of 20,000 characters, nine in
    // ten of them "&", make about 5.5 MB. Short lines, as one long word
    // would keep the text layout busy for most of a minute.
    QString full;
    // Blocks of nine "&" and a line break, cut to exactly the limit.
    while (full.size() < ReportDocument::Limits().textLength)
        full += QStringLiteral("&&&&&&&&&\n");
    full.truncate(ReportDocument::Limits().textLength);
    for (const auto &page : qAsConst(m_view->textEditsArray)) {
        for (QTextEdit *edit : page)
            edit->setPlainText(full);
    }
    m_view->on_save_report_clicked();
    // The save is refused with its reason and nothing is listed.
    QCOMPARE(m_notices.texts(), QStringList{"保存失败：报告过大，无法再次打开"});
    QCOMPARE(m_view->reportWidget->model()->rowCount(), 0);
}

namespace
{
// The text of a PDF, read by poppler rather than by Qt.
QString pdfText(const QString &pdf)
{
    QProcess p;
    // -raw keeps the text in content order, written to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    // Gives up after a minute; a failed run gives an empty text.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

// A rename while the editor is open: the header printed the name and gender
// the page pictures were drawn with when the editor opened.
void tst_PrintView::printedHeaderKeptTheNameBeforeARename()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QFAIL("poppler-utils (pdftotext) missing: run scripts/setup.sh");
    const int id = addPatient("Wang Fang", "2000-06-01", "2", 0);
    open(id);
    QVERIFY(m_model->updatePatient(id, "13800000000", "Zhou Lei", "1", "1990-06-01", "", "", ""));
    // The rename and the new gender and birthday are announced while the editor is open.
    emit PatientEvents::instance().patientChanged(id);

    const QString path = m_dir.filePath("renamed.pdf");
    std::unique_ptr<QPrinter> printer(pdfPrinter(path));
    // The printed time has whole seconds, so the lower bound goes back almost one second.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    QVERIFY(m_view->printReport(printer.get()));
    const QDateTime after = QDateTime::currentDateTime();
    const QString text = pdfText(path);
    QVERIFY2(text.contains("Zhou Lei"), qPrintable(text));
    QVERIFY2(!text.contains("Wang"), qPrintable(text));
    // The print shows the new name and gender, with no trace of the old name or gender.
    QVERIFY2(text.contains(QString("男")) && !text.contains(QString("女")), qPrintable(text));
    // The new birthday, worked out to the fixed today, gives age 35.
    QVERIFY2(text.contains(QString("年龄：35")), qPrintable(text)); // on 2026-03-01
    // The printed date is the time of printing.
    const QRegularExpressionMatch date =
        QRegularExpression("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d").match(text);
    QVERIFY2(date.hasMatch(), qPrintable(text));
    const QDateTime printed = QDateTime::fromString(date.captured(0), "yyyy-MM-dd HH:mm:ss");
    QVERIFY2(printed >= before && printed <= after, qPrintable(date.captured(0)));

    // On screen too, the page shows her as an editor opened now draws her.
    Print_view fresh;
    fresh.resize(1100, 669);
    // An editor opened after the rename.
    fresh.update_patient(QString::number(id));
    fresh.edit_template_newfunction();
    const QImage shown = m_view->pixmapList[0]->toImage();
    const QImage drawn = fresh.pixmapList[0]->toImage();
    int compared = 0;
    for (const ReportLayout::HeaderText &header :
         ReportLayout::headerTexts(shown.size(), ReportLayout::HeaderStyle::Template)) {
        if (header.value != "name" && header.value != "gender")
            continue;
        const QRect box = header.rect.toRect();
        QCOMPARE(shown.copy(box), drawn.copy(box));
        ++compared;
    }
    // Two name boxes and two gender boxes on the page, each matching a fresh editor's drawing of
    // them.
    QCOMPARE(compared, 4);
}

// A patient deleted while her report editor was open: her header, images and
// reports stayed, and Save wrote a report for her.
void tst_PrintView::deletedPatientStayedInTheEditor()
{
    const int id = addPatient("Wang Fang", "2000-06-01", "2", 1);
    open(id);
    // A report saved for her before the deletion.
    m_view->on_save_report_clicked();
    QVERIFY(QFileInfo::exists(reportFile("Wang Fang" + QString::number(id) + "/1")));
    QCOMPARE(m_view->reportWidget->model()->rowCount(), 1);
    m_notices.clear();
    QVERIFY(m_model->deletePatient(id));
    emit PatientEvents::instance().patientDeleted(id);

    for (const char *name : {"patient_id", "patient_name", "patient_gender", "patient_age"})
        QVERIFY2(label(name)->text().isEmpty(), name);
    QCOMPARE(m_view->thumbnailLabels.size(), 0);
    QCOMPARE(m_view->reportWidget->model()->rowCount(), 0);
    // After the deletion the header, thumbnails and report list are empty and no patient is read.
    QVERIFY(!m_view->patientRead());

    const auto files = folderContents(m_appDir.path());
    m_view->textEditsArray[0][0]->setText("for nobody");
    m_view->on_save_report_clicked();
    m_view->on_load_report_clicked();
    QVERIFY(m_view->reportWidget->isHidden());
    std::unique_ptr<QPrinter> printer(pdfPrinter(m_dir.filePath("nobody.pdf")));
    QVERIFY(!m_view->printReport(printer.get()));
    // Saving, listing and printing for nobody change no file.
    QCOMPARE(folderContents(m_appDir.path()), files);
    // Two identical notices asking for a patient to be chosen first.
    QCOMPARE(m_notices.texts(), QStringList({"请先选择患者！", "请先选择患者！"}));
}

// Opened with no patient chosen, the editor showed "Female" and age -1, and
// its Save blamed the folder.
void tst_PrintView::editorWithoutAPatientShowedAWomanOfAgeMinusOne_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("none chosen") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("never stored") << "42";
}

void tst_PrintView::editorWithoutAPatientShowedAWomanOfAgeMinusOne()
{
    QFETCH(QString, id);
    // An empty id, zero or an id with no row all count as no patient.
    m_view->update_patient(id);
    QVERIFY(!m_view->patientRead());
    QCOMPARE(m_notices.texts(), QStringList{"请先选择患者！"});
    for (const char *name : {"patient_id", "patient_name", "patient_gender", "patient_age"})
        QVERIFY2(label(name)->text().isEmpty(), name);
    const auto files = folderContents(m_appDir.path());
    // Builds the pages without a patient before saving.
    m_view->init();
    m_view->on_save_report_clicked();
    QCOMPARE(folderContents(m_appDir.path()), files);
    QCOMPARE(m_notices.texts(), QStringList({"请先选择患者！", "请先选择患者！"}));
}

namespace
{
bool isArabic(const QString &text)
{
    // The Arabic block, and everything from U+FB50 up, where poppler's shaped presentation forms
    // lie.
    for (const QChar c : text)
        if ((c.unicode() >= 0x0600 && c.unicode() <= 0x06FF) || c.unicode() >= 0xFB50)
            return true;
    return false;
}

// Lines of words as a reader sees them, left to right; each word in its
// letters' own order.
using SeenLines = QVector<QStringList>;

// What a widget drew, from its runs: a run's words stand right to left when
// the run is right-to-left text.
SeenLines seenOnScreen(QWidget *widget)
{
    // Draws the widget into a device that records each text run with its position.
    TextRecorder drawn(widget->size());
    QPainter painter(&drawn);
    painter.setLayoutDirection(widget->layoutDirection());
    widget->render(&painter);
    painter.end();
    QVector<TextRecorder::Run> runs = drawn.runs();
    // Runs sorted top to bottom by rounded height, then left to right.
    std::sort(runs.begin(), runs.end(), [](const TextRecorder::Run &a, const TextRecorder::Run &b) {
        return qRound(a.at.y()) != qRound(b.at.y()) ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    SeenLines lines;
    qreal baseline = -1e9;
    for (const TextRecorder::Run &run : runs) {
        QString text = run.text;
        // Drops joiner and direction marks, which carry no letters.
        for (const ushort mark : {0x200D, 0x200E, 0x200F, 0x2068, 0x2069})
            text.remove(QChar(mark));
        QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        // A right-to-left run lists its words in reading order, so they are reversed to stand left
        // to right.
        if (text.isRightToLeft())
            std::reverse(words.begin(), words.end());
        // A run more than 3 px off the current baseline starts a new line.
        if (qAbs(run.at.y() - baseline) > 3) {
            lines.append(QStringList());
            baseline = run.at.y();
        }
        lines.last() += words;
    }
    return lines;
}

// What a PDF shows, read by poppler: its words with their boxes, in lines by
// height. Poppler gives Arabic glyph by glyph in their shaped forms; touching
// glyphs are one word, read right to left.
SeenLines seenOnPaper(const QString &pdf)
{
    QProcess p;
    // -bbox gives each word with its box as XML-like tags.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    struct Word {
        qreal left, right, bottom;
        QString text;
    };
    QVector<Word> words;
    const QRegularExpression tag("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" "
                                 "yMax=\"([\\d.]+)\">([^<]*)</word>");
    auto it = tag.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QTextDocument unescape;
        // Word texts come escaped, as &amp; and the like; the HTML reader turns them back.
        unescape.setHtml(m.captured(4));
        // Compatibility normalisation turns Arabic presentation forms back into the ordinary
        // letters typed.
        words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      unescape.toPlainText().normalized(QString::NormalizationForm_KC)});
    }
    std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        // Words within 3 units of the same bottom share a line and stand left to right.
        return qAbs(a.bottom - b.bottom) > 3 ? a.bottom < b.bottom : a.left < b.left;
    });
    SeenLines lines;
    qreal bottom = -1e9, right = -1e9;
    bool arabicBefore = false;
    for (const Word &word : words) {
        const bool arabic = isArabic(word.text);
        if (qAbs(word.bottom - bottom) > 3) {
            lines.append(QStringList());
            bottom = word.bottom;
            arabicBefore = false;
        }
        // An Arabic glyph touching the Arabic word on its left, within 1 unit, joins it in front,
        // since Arabic is read from the right.
        if (arabic && arabicBefore && word.left - right < 1.0)
            lines.last().last().prepend(word.text);
        else
            lines.last() << word.text;
        arabicBefore = arabic;
        // The right edge of this word, for the touch test of the next one.
        right = word.right;
    }
    return lines;
}

// The lines holding a word, each kept to the words of want.
SeenLines linesWith(const SeenLines &lines, const QString &word, const QStringList &want)
{
    // Lines without the word are skipped; the rest keep only the listed words, in the order seen.
    SeenLines out;
    for (const QStringList &line : lines) {
        if (!line.contains(word))
            continue;
        QStringList kept;
        for (const QString &w : line)
            if (want.contains(w))
                kept << w;
        out << kept;
    }
    return out;
}
} // namespace

// An Arabic name with a Latin number, and a note of Arabic and Latin
// paragraphs: each paragraph runs in the direction of its first letter in
// the editor's details and boxes, but the sheet set the header in the
// label's direction and the box in the interface's, so the words stood in
// another order on paper. The orders below are worked out by hand from the
// bidirectional rules; the screen and the printed PDF must both show them.
void tst_PrintView::mixedLinePrintedInAnotherOrder_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("nameSeen");
    const QString maryam = QString::fromUtf8("مريم");
    const QString english = QStringLiteral(TEST_RUN_DIR "/language/Language_EN.qm");
    const QString arabic = QStringLiteral(TEST_RUN_DIR "/language/Language_Arabic.qm");
    // Right to left: the Latin number stands left of the Arabic name.
    const QString arabicFirst = maryam + " ID 4711";
    const QStringList arabicFirstSeen{"ID", "4711", maryam};
    // Left to right: a number after Arabic letters joins them, right of the
    // Latin name and left of the Arabic one. Short enough for one line.
    const QString latinFirst = "Li " + maryam + " 47";
    const QStringList latinFirstSeen{"Li", "47", maryam};
    QTest::newRow("Chinese interface") << QString() << Qt::LeftToRight << arabicFirst << arabicFirstSeen;
    QTest::newRow("English interface") << english << Qt::LeftToRight << arabicFirst << arabicFirstSeen;
    QTest::newRow("English interface, Latin name")
        << english << Qt::LeftToRight << latinFirst << latinFirstSeen;
    // The Arabic interface runs right to left, yet each name keeps the order of its first letter.
    QTest::newRow("Arabic interface") << arabic << Qt::RightToLeft << arabicFirst << arabicFirstSeen;
    QTest::newRow("Arabic interface, Latin name")
        << arabic << Qt::RightToLeft << latinFirst << latinFirstSeen;
}

void tst_PrintView::mixedLinePrintedInAnotherOrder()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QFAIL("poppler-utils (pdftotext) missing: run scripts/setup.sh");
    QFETCH(QString, translation);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, name);
    QFETCH(QStringList, nameSeen);
    // The translation and the application's direction are set before a new view is built, so the
    // view is laid out under them.
    const auto language = LanguageFit::install(translation);
    QVERIFY(language);
    QApplication::setLayoutDirection(direction);
    // The guard puts the direction back to left to right when the test ends.
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    delete m_view;
    m_view = new Print_view;
    m_view->resize(1100, 669);

    const QString caries = QString::fromUtf8("تسوس"), in = QString::fromUtf8("في");
    open(addPatient(name, "2000-06-01", "2", 0));
    // Two paragraphs in one box: the first starts with an Arabic letter, the second with a Latin
    // one.
    m_view->textEditsArray[0][0]->setPlainText(caries + " " + in + " 36 caries\nCaries 36 " + caries);
    // The Arabic paragraph right to left, its Latin end at the left; the
    // Latin one left to right.
    const QStringList arabicNote{"caries", "36", in, caries};
    const QStringList latinNote{"Caries", "36", caries};
    const QStringList noteWords = arabicNote + latinNote;

    // The name label shows the expected order on screen.
    QCOMPARE(seenOnScreen(label("patient_name")), SeenLines{nameSeen});
    const SeenLines box = seenOnScreen(m_view->textEditsArray[0][0]->viewport());
    QCOMPARE(linesWith(box, "caries", noteWords), SeenLines{arabicNote});
    QCOMPARE(linesWith(box, "Caries", noteWords), SeenLines{latinNote});

    const QString path = m_dir.filePath("mixed.pdf");
    std::unique_ptr<QPrinter> printer(pdfPrinter(path));
    QVERIFY(m_view->printReport(printer.get()));
    const SeenLines paper = seenOnPaper(path);
    // The name stands in the header and the footer.
    QCOMPARE(linesWith(paper, nameSeen.at(1), nameSeen), SeenLines({nameSeen, nameSeen}));
    QCOMPARE(linesWith(paper, "caries", noteWords), SeenLines{arabicNote});
    // The printed box keeps each paragraph in the same order as the screen.
    QCOMPARE(linesWith(paper, "Caries", noteWords), SeenLines{latinNote});
}

QTEST_MAIN(tst_PrintView)
#include "tst_printview.moc"
