#include "Patient.h"

#include "DbActionBudget.h"
#include "AppConstants.h"
#include "DeletepatientItem.h"
#include "Localconfig.h"
#include "Model.h"
#include "PatientButtonDelegate.h"
#include "PatientEvents.h"
#include "PatientEditors.h"
#include "PatientListModel.h"
#include "PatientRules.h"
#include "ElidedField.h"
#include "FixedLayoutMirror.h"
#include "ShowAbove.h"
#include "WindowOpening.h"
#include "StoreFailure.h"
#include "StoredTextEntry.h"
#include "UnreadNote.h"
#include "doctorname.h"
#include "GenderMark.h"
#include "message.h"
#include "WindowScaling.h"
#include "ui_Patient.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QIcon>
#include <QJsonArray>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QShortcut>
#include <QMessageBox>
#include <QNetworkReply>
#include <QSpinBox>
#include <QStringListModel>
#include <QToolButton>
#include <algorithm>
#include <iterator>

using namespace PatientRules;

namespace
{

enum Column {
    IdColumn = PatientListModel::IdColumn,
    StarColumn = PatientListModel::StarColumn,
    NameColumn = PatientListModel::NameColumn,
    PhoneColumn = PatientListModel::PhoneColumn,
    TimeColumn = PatientListModel::TimeColumn,
    DeleteColumn = PatientListModel::DeleteColumn
};
static_assert(PatientListModel::StarRole == PatientButtonDelegate::StarRole,
              "the delegate reads the model's star");
constexpr int kColumnWidths[] = {60, 70, 80, 140, 100, 40};
// The list queries take a page size; the local database ignores it for the
// dated lists and applies it to the starred one.
constexpr int kPageSize = 30;

const char kStartHeader[] = QT_TRANSLATE_NOOP("QObject", "编号,  ,姓名,电话,时间,删除");
const char kFilterHeader[] = QT_TRANSLATE_NOOP("Patient", "编号,,姓名,电话,时间,删除");

QString jsonText(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toVariant().toString();
}

qint64 jsonNumber(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toVariant().toLongLong();
}

// A typed year shows on the calendar's year button at once.
void followTypedYear(QCalendarWidget *calendar)
{
    auto *yearEdit = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
    if (!yearEdit)
        return;
    QObject::connect(yearEdit, &QSpinBox::editingFinished, calendar, [calendar] {
        auto *button = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
        auto *edit = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
        if (button && edit)
            button->setText(edit->text());
    });
}

// The captions in the first column of a form grid.
QList<QLabel *> captionsOf(const QGridLayout *grid)
{
    QList<QLabel *> captions;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (QLayoutItem *item = grid->itemAtPosition(row, 0))
            if (auto *caption = qobject_cast<QLabel *>(item->widget()))
                captions << caption;
    return captions;
}

// Long captions wrap, so the details pane takes no more than its values need
// and the list beside it keeps room for every column. They wrap only at
// spaces: Qt breaks Chinese, Japanese or Thai between any two characters, so
// each caption is as wide as the widest word of them all, which also keeps
// the values lined up. Measured again whenever their font changes.
void wrapCaptionsAtSpaces(const QList<QLabel *> &captions)
{
    int widest = 0;
    for (QLabel *caption : captions)
        for (const QString &word : caption->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = qMax(widest, caption->fontMetrics().horizontalAdvance(word));
    for (QLabel *caption : captions) {
        const QMargins around = caption->contentsMargins();
        caption->setWordWrap(true);
        caption->setMinimumWidth(widest + around.left() + around.right() + 2 * caption->margin());
    }
}

// Nothing when it cannot be read: not a choice of "none", which reads as
// English, but no choice to apply.
std::optional<QString> installationLanguage()
{
    Localconfig config;
    return config.getLanguage(QString::fromLatin1(kInstallationKey)).ifRead();
}

const char kListStyle[] =
    "QTableView{font-size:9pt; background-color:#0b070d; alternate-background-color:#050306; color:#ffffff;"
    " selection-background-color:#007aff; selection-color:#ffffff; border:none;}"
    "QHeaderView::section{font-size:9pt; background-color:#36223f; color:#ffffff; border:none; padding:4px;}"
    "QTableCornerButton::section{background-color:#36223f; border:none;}"
    "QScrollBar:vertical{width:10px; background:#050306; margin:10px 0 10px 0;}"
    "QScrollBar::handle:vertical{background:#36223f; border-radius:4px; min-height:20px;}"
    "QScrollBar::sub-line:vertical{height:10px; subcontrol-position:top; subcontrol-origin:margin;"
    " image:url(./images/icon/scroll-up-arrow.png);}"
    "QScrollBar::add-line:vertical{height:10px; subcontrol-position:bottom; subcontrol-origin:margin;"
    " image:url(./images/icon/scroll-down-arrow.png);}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background:none;}";

const char kClassifyStyle[] =
    "QListView{color:#ffffff; background-color:rgb(26,26,26); border:none; font-size:9pt;}"
    "QListView::item{height:36px;}"
    "QListView::item:selected{background-color:#007aff; color:#ffffff;}";

} // namespace

Patient::Patient(QWidget *parent) : QWidget(parent)
{
    for (QString &caption : m_classifyCaptions)
        caption.clear();
    m_message = new message;
    m_model = new Model;

    // Titled, or the window manager shows the program's file name instead.
    m_busyBox = new QMessageBox(QMessageBox::NoIcon, tr("提示"), QString(), QMessageBox::NoButton, nullptr);
    m_busyBox->setTextFormat(Qt::PlainText); // it quotes the kept folder's path
    m_tableModel = new PatientListModel(this);
    m_classifyView = new QListView;
    m_deleteDialog = new DeletepatientItem;
    m_nameDialog = new doctorname;

    m_ui = new Ui::patient;
    m_ui->setupUi(this);
    setUpDetails();

    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("患者管理"));
    // Without a window manager there is no title bar to close it with.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    m_ui->birth->setMaximumDate(QDate::currentDate());
    m_ui->save_time->hide();

    setUpPatientList();
    setUpFilterList();
    connectEvents();
    fixSizeForScreenDpi(this, "Patient");
    setUpCalendar();
    setUpArchiveTask();
    setLanguageFont();
    m_ui->star->setIcon(PatientButtonDelegate::starIcon(false));
    setDetailEditable(false);
}

void Patient::setUpDetails()
{
    StoredTextEntry::guard(this);
    m_ui->deal_date->setTextFormat(Qt::PlainText);
    FixedLayoutMirror::anchorText(m_ui->deal_date);
    FixedLayoutMirror::anchorText(m_ui->lineEdit_2);
    m_ui->birth->setDisplayFormat(QStringLiteral("yyyy/M/d"));
    m_ui->birth->setCalendarPopup(true);
    // The earliest date stands for "none shown": a blank, never an old value.
    m_ui->birth->setSpecialValueText(QStringLiteral(" "));
    m_ui->birth->setDate(QDate(2020, 12, 31));
    styleGenderChoice(m_ui->man, m_ui->women);
    for (QLabel *caption : captionsOf(m_ui->detailGrid))
        caption->installEventFilter(this);
    wrapCaptionsAtSpaces(captionsOf(m_ui->detailGrid));
    for (QLineEdit *field : {m_ui->name, m_ui->phone, m_ui->allergy})
        ElidedField::install(field);
    ElidedField::install(m_ui->doctor);
    ElidedField::install(m_ui->nurse);
}

// The patient list: one row per patient, star and delete drawn as buttons.
void Patient::setUpPatientList()
{
    setHeaderLabels(kStartHeader, true);
    QTableView *list = m_ui->patient_list;
    list->setModel(m_tableModel);
    list->horizontalHeader()->setVisible(true);
    list->verticalHeader()->setVisible(false);
    connect(list, &QTableView::clicked, this, &Patient::patientItem);
    connect(list, &QTableView::doubleClicked, this, &Patient::patientItem_2);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(false);
    // One line per patient: a wrapped name is clipped to the row without a
    // mark, an unwrapped one ends in "…" where its column cuts it.
    list->setWordWrap(false);
    list->setAlternatingRowColors(true);
    list->setAutoScroll(true);
    list->setFocusPolicy(Qt::NoFocus);
    list->horizontalHeader()->setStretchLastSection(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QString::fromLatin1(kListStyle));
    // Hover feedback of the delete picture.
    list->setMouseTracking(true);
    list->viewport()->setAttribute(Qt::WA_Hover, true);
    auto *buttons = new PatientButtonDelegate(StarColumn, DeleteColumn, list);
    list->setItemDelegate(buttons);
    connect(buttons, &PatientButtonDelegate::deleteClicked, this, &Patient::ClickdeleteButton_patient);
    list->viewport()->installEventFilter(this);
    setColumnWidths();
    m_listUnread = new UnreadNote(list->viewport());
    connect(m_listUnread, &UnreadNote::readAgain, this, &Patient::readListAgain);
}

// The filters beside the list: today, this week, this month, all, starred.
void Patient::setUpFilterList()
{
    m_classifyCaptions[0] = tr("   今天");
    m_classifyCaptions[1] = tr("   本周");
    m_classifyCaptions[2] = tr("   本月");
    m_classifyCaptions[3] = tr("   全部");
    m_classifyCaptions[4] = tr("   标星患者");
    QStringList captions;
    for (const QString &caption : m_classifyCaptions) {
        if (caption.isEmpty())
            break;
        captions << caption;
    }
    auto *classifyModel = new QStringListModel(captions, m_classifyView);
    m_classifyView->setModel(classifyModel);
    m_ui->classify->layout()->addWidget(m_classifyView);
    m_classifyView->setStyleSheet(QString::fromLatin1(kClassifyStyle));
    m_classifyView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_classifyView->setWordWrap(true);
    connect(m_classifyView, &QListView::clicked, this, &Patient::classifyItem);
}

void Patient::connectEvents()
{
    connect(m_ui->star, &QPushButton::clicked, this, [this] { alterPatient(0); });
    connect(m_deleteDialog, &DeletepatientItem::deleteEnsure, this, &Patient::deletepatientItem);
    connect(m_deleteDialog, &DeletepatientItem::deletepatientclose, this, &Patient::deletepatientdone);
    connect(m_nameDialog, &doctorname::changeName, this, &Patient::setDoctorName);
    connect(&PatientEvents::instance(), &PatientEvents::patientChanged, this,
            &Patient::patientChangedElsewhere);
    connect(&PatientEvents::instance(), &PatientEvents::patientDeleted, this,
            &Patient::patientDeletedElsewhere);
    connect(m_ui->birth, &QDateEdit::dateChanged, this, [this] {
        if (!m_showingDetails)
            m_birthdayEdited = true;
    });
}

// The birthday's calendar in the installation's language.
void Patient::setUpCalendar()
{
    const std::optional<QString> stored = installationLanguage();
    if (const auto language = stored ? calendarLanguage(*stored) : std::nullopt)
        m_ui->birth->calendarWidget()->setLocale(QLocale(*language, QLocale::AnyCountry));
    followTypedYear(m_ui->birth->calendarWidget());
}

void Patient::setUpArchiveTask()
{
    m_busyBox->setModal(false);
    m_busyBox->setWindowFlags(Qt::WindowStaysOnTopHint);
    m_busyBox->setStyleSheet(QStringLiteral("QMessageBox{font-size:15pt;}"));

    // The archive task reports through these; what is still queued when the
    // window goes is dropped with it.
    connect(this, &Patient::archive_progress, this, &Patient::showArchiveProgress, Qt::QueuedConnection);
    connect(
        this, &Patient::archive_finished, this,
        [this](bool import, bool ok, int refusal, const QString &keptFolder) {
            finishArchiveTask(import ? ArchiveTask::Import : ArchiveTask::Export, ok, refusal, keptFolder);
        },
        Qt::QueuedConnection);
    connect(this, &Patient::archive_restart, this, &Patient::restartAfterImport, Qt::QueuedConnection);
}

Patient::~Patient()
{
    m_archiveTask.wait();
    // The box outlives the form below, and its own teardown still passes
    // events through this window's filter, which reads the form.
    m_busyBox->removeEventFilter(this);
    delete m_ui;
    delete m_nameDialog;
    delete m_deleteDialog;
    delete m_busyBox;
    delete m_classifyView;
    delete m_model;
    delete m_message;
}

void Patient::setDoctorPhone(const QString &phone)
{
    m_online = false;
    m_doctorPhone = phone;
    refreshPatients();
}

// ---- List loading ---------------------------------------------------------

void Patient::setHeaderLabels(const char *source, bool inQObjectContext)
{
    const QString translated = inQObjectContext ? QObject::tr(source) : tr(source);
    m_tableModel->setHeaderLabels(PatientRules::headerLabels(translated));
    setColumnWidths();
}

void Patient::setColumnWidths()
{
    // The designed widths where they fit. Where a language's longer header
    // labels narrow the list (the side panes take what their texts need),
    // every column falls back to what its label and contents need, so that
    // the delete column, which stretches over the rest, keeps its label. The
    // names take the room that is left up to their need; a name cut even so
    // shows in full as its cell's tool tip.
    QTableView *list = m_ui->patient_list;
    QHeaderView *header = list->horizontalHeader();
    const QFontMetrics metrics(list->font());
    const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 4;
    constexpr int kMeasuredRows = 500; // a long list is not measured line by line
    const PatientRows &rows = m_tableModel->rows();
    int widestName = 0;
    int widestPhone = 0;
    for (int i = 0; i < rows.size() && i < kMeasuredRows; ++i) {
        widestName = qMax(widestName, metrics.horizontalAdvance(rows.at(i).name));
        widestPhone = qMax(widestPhone, metrics.horizontalAdvance(rows.at(i).phone));
    }
    int needed[DeleteColumn + 1];
    for (int c = 0; c <= DeleteColumn; ++c)
        needed[c] = header->sectionSizeHint(c);
    needed[IdColumn] = qMax(needed[IdColumn], metrics.horizontalAdvance(QStringLiteral("000000")) + margin);
    needed[StarColumn] = qMax(needed[StarColumn], 16 + margin);
    needed[NameColumn] = qMax(needed[NameColumn], widestName + margin);
    needed[PhoneColumn] = qMax(needed[PhoneColumn], widestPhone + margin);
    needed[TimeColumn] =
        qMax(needed[TimeColumn], metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + margin);
    needed[DeleteColumn] = qMax(needed[DeleteColumn], kColumnWidths[DeleteColumn]);

    // Never narrower than every column at its least, the names at their floor.
    int least = qMin(needed[NameColumn], kColumnWidths[NameColumn]);
    for (int c = 0; c <= DeleteColumn; ++c)
        least += c == NameColumn ? 0 : needed[c];
    list->setMinimumWidth(least + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth());

    const QVector<int> widths =
        PatientRules::listColumnWidths(QVector<int>(std::begin(needed), std::end(needed)),
                                       QVector<int>(std::begin(kColumnWidths), std::end(kColumnWidths)),
                                       list->viewport()->width(), NameColumn);
    for (int c = 0; c <= DeleteColumn; ++c)
        list->setColumnWidth(c, widths[c]);
}

bool Patient::eventFilter(QObject *watched, QEvent *event)
{
    // The held box's only way on is its restart: its title bar's close and
    // Esc would leave the manager disabled with nothing to click.
    if (watched == m_busyBox && m_heldUntilRestart) {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
    }
    // The view knows its width only once laid out and shown.
    if (watched == m_ui->patient_list->viewport() && event->type() == QEvent::Resize)
        setColumnWidths();
    if (event->type() == QEvent::FontChange &&
        captionsOf(m_ui->detailGrid).contains(qobject_cast<QLabel *>(watched)))
        wrapCaptionsAtSpaces(captionsOf(m_ui->detailGrid));
    return QWidget::eventFilter(watched, event);
}

void Patient::clearList(const char *header, bool inQObjectContext)
{
    m_tableModel->clear();
    setHeaderLabels(header, inQObjectContext);
}

void Patient::getAllPatients()
{
    if (m_online) {
        requestPatients({QStringLiteral("patients")}, {});
        return;
    }
    const TimeRange range = wholeListRange(QDateTime::currentDateTime());
    appendPatientRows(m_model->patientRows(range.begin, range.end, kPageSize, m_page, m_doctorPhone));
}

void Patient::getPatientsByTime(const QString &begin, const QString &end)
{
    if (m_online) {
        requestPatients({QStringLiteral("patients"), QStringLiteral("by_time")},
                        {{QStringLiteral("begin"), begin}, {QStringLiteral("end"), end}});
        return;
    }
    appendPatientRows(m_model->patientRows(begin, timeRangeEnd(end), kPageSize, m_page, m_doctorPhone));
}

void Patient::getStarPatients()
{
    if (m_online) {
        requestPatients({QStringLiteral("patients"), QStringLiteral("by_star")}, {});
        return;
    }
    appendPatientRows(m_model->starPatientRows(kPageSize, m_page, m_doctorPhone));
}

void Patient::appendPatientRows(const DbRead<PatientRows> &read)
{
    // An unread page is no empty one: the list says nothing it did not read.
    const std::optional<PatientRows> rows = read.ifRead();
    if (!rows) {
        // Said over the list, where it stays until a read succeeds.
        m_listUnread->showText(StoreFailure::withCause(tr("未能读取患者列表。"), read.reason()));
        m_message->showMessage(StoreFailure::notReadText(read.reason()), 3000);
        return;
    }
    appendPatientRows(*rows);
}

void Patient::appendPatientRows(const PatientRows &rows)
{
    m_listUnread->hide();
    if (m_tableModel->rowCount() == 0) {
        m_tableModel->setRows(rows);
        // A new list starts at its first row. The view lays itself out only
        // later, so it would keep the old list's offset and show other
        // patients at the places the user saw before.
        m_ui->patient_list->scrollToTop();
    } else {
        m_tableModel->appendRows(rows);
    }
    setColumnWidths(); // a reset lays the header out anew; new names may be longer
}

void Patient::refreshPatients()
{
    clearList(kStartHeader, true);
    m_listShown = ListShown::Whole;
    getAllPatients();
    m_wholeListShown = true;
    m_classifyView->reset();
    showFirstRow();
}

void Patient::readListAgain()
{
    const QModelIndex filter = m_classifyView->currentIndex();
    if (m_listShown == ListShown::Filter && filter.isValid())
        classifyItem(filter);
    else if (m_listShown == ListShown::Search)
        runSearch();
    else
        refreshPatients();
}

void Patient::showFirstRow()
{
    if (m_tableModel->rowCount() == 0) {
        showNoPatient();
        return;
    }
    getPatientInfo(QString::number(m_tableModel->idAt(0)));
    m_ui->patient_list->selectRow(0);
}

void Patient::classifyItem(QModelIndex index)
{
    if (!index.isValid())
        return;
    clearList(kFilterHeader, false);
    m_wholeListShown = false;
    m_listShown = ListShown::Filter;
    m_page = 1;
    switch (index.row()) {
    case Today:
    case ThisWeek:
    case ThisMonth: {
        const TimeRange range = filterRange(index.row(), QDate::currentDate());
        getPatientsByTime(range.begin, range.end);
        break;
    }
    case All:
        getAllPatients();
        break;
    case Starred:
        getStarPatients();
        break;
    default:
        break;
    }
}

// ---- Details --------------------------------------------------------------

void Patient::patientItem(QModelIndex index)
{
    // The star and delete cells act as buttons and never choose a patient.
    if (!index.isValid() || isButtonColumn(index.column()))
        return;
    // The id as the list shows it: the web service is asked with that text.
    getPatientInfo(m_tableModel->index(index.row(), IdColumn).data().toString());
}

bool Patient::isButtonColumn(int column) const
{
    return column == StarColumn || column == DeleteColumn;
}

void Patient::getPatientInfo(const QString &id)
{
    if (m_online) {
        requestPatientInfo(id);
        return;
    }
    const DbRead<QJsonObject> read = m_model->getPatientInfo(idFromText(id));
    // Kept before the notice, whose loop delivers the double-click.
    m_paneReadId = idFromText(id);
    m_paneRead = read;
    const std::optional<QJsonObject> found = read.ifRead();
    if (!found) {
        // Nothing of the last patient may stay beside another one's row.
        showNoPatient();
        m_message->showMessage(StoreFailure::notReadText(read.reason()), 3000);
        return;
    }
    showPatientInfo(*found);
}

void Patient::showNoPatient()
{
    m_showingDetails = true;
    for (QLineEdit *field : {m_ui->lineEdit_2, m_ui->name, m_ui->phone, m_ui->allergy})
        field->clear();
    m_ui->doctor->setText(QString());
    m_ui->nurse->setText(QString());
    m_ui->deal_date->clear();
    // Neither gender: a radio group needs its exclusivity lifted to clear.
    m_ui->man->setAutoExclusive(false);
    m_ui->women->setAutoExclusive(false);
    m_ui->man->setChecked(false);
    m_ui->women->setChecked(false);
    m_ui->man->setAutoExclusive(true);
    m_ui->women->setAutoExclusive(true);
    m_ui->birth->setDate(m_ui->birth->minimumDate());
    m_loadedBirthday.clear();
    m_birthdayEdited = false;
    m_loaded = PatientFields();
    m_currentId.clear();
    m_ui->save_time->hide();
    m_currentStar = false;
    m_ui->star->setIcon(PatientButtonDelegate::starIcon(false));
    setDetailEditable(false);
    m_ui->pushButton_3->setEnabled(false);
    m_showingDetails = false;
}

void Patient::showPatientInfo(const QJsonObject &info)
{
    m_showingDetails = true;
    const qint64 id = jsonNumber(info, "id");
    m_ui->lineEdit_2->setText(QString::number(id));
    m_ui->name->setText(jsonText(info, "name"));
    if (jsonText(info, "gender") == QLatin1String("1"))
        m_ui->man->setChecked(true);
    else
        m_ui->women->setChecked(true);
    m_loadedBirthday = jsonText(info, "birthday");
    const QDate birthday = QDate::fromString(m_loadedBirthday, QStringLiteral("yyyy-MM-dd"));
    m_ui->birth->setDate(birthday.isValid() ? birthday : m_ui->birth->minimumDate());
    m_birthdayEdited = false;
    m_ui->phone->setText(jsonText(info, "phone"));
    m_ui->allergy->setText(jsonText(info, "allergic"));
    const QString doctor = jsonText(info, "doctor");
    const QString nurse = jsonText(info, "nurse");
    m_ui->doctor->setText(doctor.isEmpty() ? m_doctorPhone : doctor);
    m_ui->nurse->setText(nurse.isEmpty() ? m_doctorPhone : nurse);
    m_ui->deal_date->setText(jsonText(info, "created_at").left(10));
    // A text longer than its field shows its beginning, not its end.
    for (QLineEdit *field : {m_ui->name, m_ui->phone, m_ui->allergy})
        field->setCursorPosition(0);
    // The time of a save belongs to the patient it saved.
    if (m_currentId != QString::number(id))
        m_ui->save_time->hide();
    m_currentId = QString::number(id);
    m_loaded = PatientChange::fieldsOf(info);
    m_currentStar = jsonNumber(info, "star") == 1;
    m_ui->star->setIcon(PatientButtonDelegate::starIcon(m_currentStar));
    setDetailEditable(false);
    // A patient that is not stored (id 0) has nothing to edit.
    m_ui->pushButton_3->setEnabled(id > 0);
    m_showingDetails = false;
}

void Patient::setDetailEditable(bool editable)
{
    const QList<QWidget *> editors = {m_ui->lineEdit_2, m_ui->name,    m_ui->man,    m_ui->women, m_ui->birth,
                                      m_ui->phone,      m_ui->allergy, m_ui->doctor, m_ui->nurse};
    for (QWidget *editor : editors)
        editor->setEnabled(editable);
}

void Patient::on_pushButton_3_clicked()
{
    if (isPatientId(m_currentId))
        setDetailEditable(true);
}

void Patient::on_save_clicked()
{
    // A save that failed keeps the pane editable with what was typed.
    if (alterPatient(1))
        setDetailEditable(false);
}

bool Patient::alterPatient(int mode)
{
    const DbActionBudget budget;
    if (m_online) {
        alterPatientByHttp(mode);
        return true;
    }
    PatientChange::Editors editors = patientEditors(*m_ui, m_loadedBirthday, m_birthdayEdited);
    editors.loaded = m_loaded;
    const PatientChange::Result result = PatientChange::apply(
        *m_model, isPatientId(m_currentId) ? idFromText(m_currentId) : -1, mode, m_currentStar, editors);
    const std::optional<PatientChange::Outcome> outcome = result.ifRead();
    const bool written = outcome && outcome->kind == PatientChange::Outcome::Written;
    // A refused change is no save: the time of an earlier one would say so.
    if (!written)
        m_ui->save_time->hide();
    if (outcome && outcome->kind == PatientChange::Outcome::Stale) {
        // Another window saved this patient since the pane was filled.
        getPatientInfo(m_currentId);
        m_message->showMessage(tr("患者资料已在别处更改，已重新载入"), 3000);
        return false;
    }
    if (!written) {
        m_message->showMessage(StoreFailure::withCause(tr("更新失败"), result.reason()),
                               result ? 2000 : 3000);
        return false;
    }
    m_currentStar = outcome->starred;
    if (mode == PatientChange::Save) {
        m_loadedBirthday = outcome->birthday;
        m_birthdayEdited = false;
    }
    afterPatientChanged();
    return true;
}

void Patient::afterPatientChanged()
{
    // Only the changed line can differ from a reload of the whole list (a
    // star or save moves no line), so it alone is read again.
    const DbRead<std::optional<PatientListRow>> row = m_wholeListShown
                                                          ? m_model->patientRow(idFromText(m_currentId))
                                                          : DbRead<std::optional<PatientListRow>>();
    // An unread line is no line: the whole list is read again instead.
    const std::optional<PatientListRow> line = row.valueOr(std::nullopt);
    if (m_wholeListShown && line && m_tableModel->updateRow(*line)) {
        m_ui->patient_list->selectionModel()->clear(); // as after a reload
    } else {
        clearList(kStartHeader, true);
        m_listShown = ListShown::Whole;
        getAllPatients();
        m_wholeListShown = true;
    }
    setColumnWidths();
    m_ui->star->setIcon(PatientButtonDelegate::starIcon(m_currentStar));
    m_ui->save_time->setText(tr("保存成功 ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    m_ui->save_time->show();
    m_message->showMessage(tr("更新成功"), 1000);
}

void Patient::on_doctor_clicked()
{
    m_nameDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    WindowOpening::openOver(m_nameDialog, this);
    m_nameDialog->setNameMode(true);
}

void Patient::on_nurse_clicked()
{
    m_nameDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    WindowOpening::openOver(m_nameDialog, this);
    m_nameDialog->setNameMode(false);
}

void Patient::setDoctorName(QString name, bool isdoctor)
{
    if (name.isEmpty())
        return;
    (isdoctor ? m_ui->doctor : m_ui->nurse)->setText(name);
}

// ---- Choosing a patient ---------------------------------------------------

void Patient::patientItem_2(QModelIndex index)
{
    if (!index.isValid() || isButtonColumn(index.column()))
        return;
    const int row = index.row();
    auto text = [this, row](int column) { return m_tableModel->index(row, column).data().toString(); };
    const int id = idFromText(text(IdColumn));
    // The double-click's first click has just tried to read this patient
    // for the pane: when that read failed, one gesture waits for a held
    // database once and says so once. A read that succeeded may be from an
    // earlier gesture and is read again.
    const bool readByClick = !m_online && m_paneReadId == id && !m_paneRead;
    const DbRead<QJsonObject> read = readByClick ? m_paneRead : m_model->getPatientInfo(id);
    m_paneReadId = -1;
    // A birthday that could not be read is no patient without one: she is
    // not chosen, and the manager stays open for another try.
    const std::optional<QJsonObject> info = read.ifRead();
    if (!info) {
        if (!readByClick)
            m_message->showMessage(StoreFailure::notReadText(read.reason()), 3000);
        return;
    }
    emit selectPatientID(text(IdColumn), text(NameColumn), text(PhoneColumn), text(TimeColumn),
                         jsonText(*info, "birthday"));
    close();
}

void Patient::closeEvent(QCloseEvent *event)
{
    if (m_heldUntilRestart) {
        showAbove(m_busyBox);
        event->ignore();
        return;
    }
    // A disabled manager without the delete confirmation open is busy with
    // the data archive; it must stay until the task ends.
    if (m_archiveBusy || (!isEnabled() && !m_deleteDialog->isVisible())) {
        m_message->showMessage(tr("患者数据导入/导出中，请勿操作！"), 3000);
        event->ignore();
        return;
    }
    // A question left open would still delete its patient after the
    // manager is gone and leave the reopened one disabled.
    if (m_deleteDialog->isVisible()) {
        m_deleteId = -1;
        m_deleteDialog->close();
    }
    emit readingPageEnable(true);
    event->accept();
}

// ---- Search and deletion --------------------------------------------------

void Patient::runSearch()
{
    clearList(kStartHeader, true);
    m_listShown = ListShown::Search;
    const QString keyword = m_ui->lineEdit->text();
    const DbActionBudget budget;
    const DbRead<PatientRows> read = m_model->searchPatientRows(keyword, m_doctorPhone);
    // A search that could not be read found nothing only in appearance.
    const std::optional<PatientRows> found = read.ifRead();
    const bool none = found && found->isEmpty();
    DbRead<PatientRows> rows = read;
    if (none) {
        const TimeRange range = wholeListRange(QDateTime::currentDateTime());
        rows = m_model->patientRows(range.begin, range.end, kPageSize, m_page, m_doctorPhone);
    }
    m_wholeListShown = none && rows.done();
    appendPatientRows(rows);
    showFirstRow();
    m_classifyView->reset();
    if (found && searchNoticeNeeded(keyword, found->size()))
        m_message->showMessage(tr("未检索到查询信息"), 2000);
}

void Patient::on_lineEdit_returnPressed()
{
    runSearch();
}

void Patient::on_SearchButton_clicked()
{
    runSearch();
}

void Patient::ClickdeleteButton_patient(const QModelIndex &index)
{
    // The bin of a row deletes that row's patient: the row is selected and
    // shown first, so the question, the pane and the list all name the same
    // patient.
    if (!index.isValid() || index.row() >= m_tableModel->rowCount())
        return;
    const int row = index.row();
    m_ui->patient_list->selectRow(row);
    getPatientInfo(m_tableModel->index(row, IdColumn).data().toString());
    m_deleteRow = row;
    m_deleteId = m_tableModel->idAt(row);
    m_deleteDialog->setPatientName(m_tableModel->index(row, NameColumn).data().toString());
    setStaysOnTop(false);
    setEnabled(false);
    // Over the manager whose row it names: left to itself it opens in the
    // screen's corner, over the main window's menu.
    WindowOpening::openOver(m_deleteDialog, this);
}

int Patient::rowOfPatient(int id) const
{
    if (m_tableModel->idAt(m_deleteRow) == id)
        return m_deleteRow;
    return m_tableModel->rowOfId(id);
}

void Patient::deletepatientItem()
{
    // The number recorded at the request decides, not whoever sits at the
    // remembered row now: the list may have been reloaded meanwhile.
    const int id = m_deleteId;
    m_deleteId = -1;
    if (id <= 0)
        return;
    const DbResult deleted = m_model->deletePatient(id);
    if (!deleted) {
        // The patient is still stored, so the row stays in the list.
        m_message->showMessage(StoreFailure::notDeletedText(deleted.reason()), 3000);
        return;
    }
    const int row = rowOfPatient(id);
    if (row >= 0)
        m_tableModel->removeRowAt(row);
    showFirstRow();
    emit patientDeleted(id);
    emit PatientEvents::instance().patientDeleted(id);
}

void Patient::patientChangedElsewhere(qint64 id)
{
    // A line that cannot be read now stays as it was; the next list read
    // brings it.
    if (m_tableModel->rowOfId(int(id)) >= 0) {
        const DbRead<std::optional<PatientListRow>> read = m_model->patientRow(int(id));
        if (const std::optional<PatientListRow> row = read.valueOr(std::nullopt))
            m_tableModel->updateRow(*row);
    }
    if (isPatientId(m_currentId) && idFromText(m_currentId) == id)
        getPatientInfo(m_currentId);
}

void Patient::patientDeletedElsewhere(qint64 id)
{
    const int row = m_tableModel->rowOfId(int(id));
    if (row >= 0)
        m_tableModel->removeRowAt(row);
    if (isPatientId(m_currentId) && idFromText(m_currentId) == id)
        showNoPatient();
}

void Patient::deletepatientdone()
{
    setStaysOnTop(true);
    setEnabled(true);
}

void Patient::setStaysOnTop(bool onTop)
{
    // Changing the flags hides a shown window; show it again in place.
    const bool shown = isVisible();
    setWindowFlags(onTop ? (windowFlags() | Qt::WindowStaysOnTopHint)
                         : (windowFlags() & ~Qt::WindowStaysOnTopHint));
    if (shown)
        show();
}

// ---- Slots nobody connects, the data archive and the web client -----------

void Patient::recordItem(QModelIndex index)
{
    m_recordIndex = index;
}

void Patient::commitFinish() {}

void Patient::deleteIndexItem_clicked(bool) {}

void Patient::updateWindowEnable(bool enable)
{
    setEnabled(enable);
}

void Patient::recoreChange()
{
    clearList(kFilterHeader, false);
    m_wholeListShown = false;
    m_listShown = ListShown::Whole;
    getPatientInfo(m_currentId);
    getAllPatients();
    m_classifyView->setCurrentIndex(QModelIndex());
}

void Patient::setLanguageFont()
{
    if (installationLanguage() != std::optional<QString>(QStringLiteral("Russian")))
        return;
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    m_ui->input_data->setFont(font);
    m_ui->output_data->setFont(font);
}
