/*
 * Lists scheduled tasks with actions to run one now and to start or stop the scheduler service,
 * and edits a task in a second form. The editor copies most of the row into plain widgets in
 * FormShow() and writes them back in storeIntoRow() when it is accepted. Week days and months
 * travel as digit strings, converted by the four text functions here. The positions in the
 * schedule and task combos are themselves the stored values, and they also select which controls
 * are visible. Settings of backup, mail and birthday tasks are saved separately, before the base
 * form finishes.
 */
#include "tarvik/settings/uJOR_SERVICE_SCHEDULER.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/service_control.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace tarvik {

namespace {

// Indexed by month from 0. October, November and December are "00", "01" and "02", so no code
// begins with the digit of another month and the joined text can be read back without separators.
const char* const kMonthCodes[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "00", "01", "02"};

// Without a dialogs object the error is dropped silently, so callers must not rely on the user
// having seen it.
void showError(const std::exception& e)
{
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(QString::fromUtf8(e.what()));
}

QListWidget* checkList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    for (const QString& t : items) {
        auto* i = new QListWidgetItem(t, l);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    return l;
}

// The result follows the item order, which is what ties position 0 to Monday or January in the
// text functions.
QList<bool> checks(const QListWidget* l)
{
    QList<bool> out;
    for (int i = 0; i < l->count(); ++i)
        out << (l->item(i)->checkState() == Qt::Checked);
    return out;
}

// value(i) gives false past the end, so a list that is too short clears the remaining boxes.
void setChecks(QListWidget* l, const QList<bool>& on)
{
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(on.value(i) ? Qt::Checked : Qt::Unchecked);
}

} // namespace

// Monday is 1 and Sunday 7: with Monday, Wednesday and Friday checked the text is "135". With
// nothing checked it is empty.
QString DaysOfWeekText(const QList<bool>& checked)
{
    QString t;
    for (int i = 0; i < 7 && i < checked.size(); ++i)
        if (checked[i])
            t += QString::number(i + 1);
    return t;
}

// The reverse of DaysOfWeekText(). Always returns seven entries; other characters are skipped and
// a repeated digit changes nothing.
QList<bool> DaysOfWeekChecks(const QString& text)
{
    QList<bool> out(7, false);
    for (const QChar c : text)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('7'))
            out[c.digitValue() - 1] = true;
    return out;
}

// Months are joined in calendar order, so the two-digit codes come last: January, September,
// October and December give "190002".
QString MonthsOfYearText(const QList<bool>& checked)
{
    QString t;
    for (int i = 0; i < 12 && i < checked.size(); ++i)
        if (checked[i])
            t += QLatin1String(kMonthCodes[i]);
    return t;
}

// Reads the text from left to right, where a 0 announces a two-digit code. "190002" sets entries 0
// and 8 from the single digits, then 9 from "00" and 11 from "02". Always returns twelve entries.
QList<bool> MonthsOfYearChecks(const QString& text)
{
    QList<bool> out(12, false);
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isDigit())
            continue;
        // A digit from 1 to 9 stands alone here, since the second digit of a pair has already been
        // skipped.
        if (text[i] != QLatin1Char('0')) {
            out[text[i].digitValue() - 1] = true;
        } else if (i + 1 < text.size() && text[i + 1] >= QLatin1Char('0') && text[i + 1] <= QLatin1Char('2')) {
            // The second digit 0, 1 or 2 gives entry 9, 10 or 11. A 0 without such a follower is
            // ignored.
            out[10 + text[i + 1].digitValue() - 1] = true;
            // Steps over the second digit; otherwise the 2 of "02" would also check February.
            ++i;
        }
    }
    return out;
}

TfJOR_SERVICE_SCHEDULER::TfJOR_SERVICE_SCHEDULER(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fJOR_SERVICE_SCHEDULER"));
    setWindowTitle(QStringLiteral("Service scheduler"));
    // Closing the window deletes it, so it has to be created with new and not on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 460);
    // The actions are made before ensureCreated(), because FormCreate() places them in the menu
    // and on the toolbar.
    acRunNow = addFormAction(QStringLiteral("acRunNow"));
    acRunNow->setText(QStringLiteral("Run now"));
    acStartService = addFormAction(QStringLiteral("acStartService"));
    acStartService->setText(QStringLiteral("Start the service"));
    acStopService = addFormAction(QStringLiteral("acStopService"));
    acStopService->setText(QStringLiteral("Stop the service"));
    connect(acRunNow, &QAction::triggered, this, &TfJOR_SERVICE_SCHEDULER::acRunNowExecute);
    connect(acStartService, &QAction::triggered, this, &TfJOR_SERVICE_SCHEDULER::acStartServiceExecute);
    connect(acStopService, &QAction::triggered, this, &TfJOR_SERVICE_SCHEDULER::acStopServiceExecute);
    ensureCreated();
}

void TfJOR_SERVICE_SCHEDULER::FormCreate()
{
    // The base goes first: the tree and the grid frame used below are then ready to be adjusted.
    TfDicEx::FormCreate();
    frTree->hide();
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfJOR_SERVICE_SCHEDULER_EDITOR(owner); };
    const QList<QAction*> items = frMaster->pm->actions();
    // Picks the last but one entry, so a menu A, B, C, D becomes A, B, separator, Run now, C, D.
    // With fewer than two entries it is null, and insertAction() then appends at the end.
    QAction* before = items.size() >= 2 ? items.at(items.size() - 2) : nullptr;
    auto* sep = new QAction(frMaster->pm);
    sep->setSeparator(true);
    frMaster->pm->insertAction(before, sep);
    frMaster->pm->insertAction(before, acRunNow);
    // BtnCount() is asked anew for each call, so every item lands after the one added just before.
    frMaster->AddToolDivider(QStringLiteral("tbDivSch"), frMaster->BtnCount());
    frMaster->AddToolButton(QStringLiteral("tbStartService"), frMaster->BtnCount(), acStartService);
    frMaster->AddToolButton(QStringLiteral("tbStopService"), frMaster->BtnCount(), acStopService);
    // The existing handler is copied and called first, so its work is kept and the defaults below
    // win where both set the same field.
    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        const QDateTime now = QDateTime::currentDateTime();
        q.setValue(QStringLiteral("IS_ACTIVE"), 1);
        q.setValue(QStringLiteral("SDL_TYPE_HID"), 0);
        q.setValue(QStringLiteral("SDL_TIME"), now.time());
        q.setValue(QStringLiteral("USE_STARTDATE_HID"), 0);
        q.setValue(QStringLiteral("START_DATE"), now);
        // All seven days and, in the next line, all twelve months: a new task that is switched to
        // a day or month schedule starts with everything checked.
        q.setValue(QStringLiteral("DAYSOFWEEK_HID"), QStringLiteral("1234567"));
        q.setValue(QStringLiteral("MONTHSOFYEAR_HID"), QStringLiteral("123456789000102"));
        q.setValue(QStringLiteral("SDL_INTERVAL_HID"), 1);
        q.setValue(QStringLiteral("TASK_TYPE_HID"), 0);
        q.setValue(QStringLiteral("RUN_NOW"), 0);
    };
    setServiceActions(ServiceState(SeparateService::Scheduler));
}

// States 0 and 1 allow starting and 2 allows stopping; any other value disables both actions.
void TfJOR_SERVICE_SCHEDULER::setServiceActions(int state)
{
    acStartService->setEnabled(state == 0 || state == 1);
    acStopService->setEnabled(state == 2);
}

void TfJOR_SERVICE_SCHEDULER::acRunNowExecute()
{
    // An empty list has no current ID to pass to the procedure.
    if (!frMaster->hasRows())
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure SDL_SCHEDULE_RUN_NOW(:ID)"),
                     {QVariant::fromValue<qlonglong>(frMaster->ID())});
        // Reads the row again to show what the procedure changed in it. It is skipped when the
        // procedure throws.
        frMaster->RefreshRecord(false);
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfJOR_SERVICE_SCHEDULER::acStartServiceExecute()
{
    fbsql::Connection* db = frMaster->DataBase();
    // The state returned by the start goes straight to the actions. If the start throws, they keep
    // their previous setting and the error is shown.
    try {
        // The service reads the database the program works on.
        setServiceActions(StartScheduler(QDir::currentPath(), db ? db->params().database : QString()));
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfJOR_SERVICE_SCHEDULER::acStopServiceExecute()
{
    setServiceActions(StopService(SeparateService::Scheduler));
}

// Only the name and the active flag are bound to the row by field name. The other schedule and
// task widgets are plain ones, which FormShow() fills and storeIntoRow() reads. They are created
// without positions where cbSDLTypeChange() places them later.
TfJOR_SERVICE_SCHEDULER_EDITOR::TfJOR_SERVICE_SCHEDULER_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_SERVICE_SCHEDULER_EDITOR"));
    setWindowTitle(QStringLiteral("Scheduled task"));
    resize(640, 470);
    const auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, 140, 18);
        return l;
    };
    label("lNAME", QStringLiteral("Name"), 8, 12);
    edNAME = new uGeo::TUDBEdit(this);
    edNAME->setObjectName(QStringLiteral("edNAME"));
    edNAME->SetDataField(QStringLiteral("NAME"));
    edNAME->setGeometry(150, 8, 300, 24);
    chbIS_ACTIVE = new TUDBCheckBox(this);
    chbIS_ACTIVE->setObjectName(QStringLiteral("chbIS_ACTIVE"));
    chbIS_ACTIVE->SetDataField(QStringLiteral("IS_ACTIVE"));
    chbIS_ACTIVE->setText(QStringLiteral("Active"));
    chbIS_ACTIVE->setGeometry(460, 8, 160, 24);

    label("lSDLType", QStringLiteral("Schedule"), 8, 44);
    cbSDLType = new QComboBox(this);
    cbSDLType->setObjectName(QStringLiteral("cbSDLType"));
    // The position of an entry is stored as SDL_TYPE_HID and selects a line of the visibility
    // table in cbSDLTypeChange(), so entries must not be reordered or inserted in between.
    cbSDLType->addItems({QStringLiteral("Time"), QStringLiteral("DaysOfWeek"), QStringLiteral("EveryXHour"),
                         QStringLiteral("Month"), QStringLiteral("OnceDateTime"), QStringLiteral("EveryXMinute")});
    cbSDLType->setGeometry(150, 40, 200, 24);
    edSDLTime = new QTimeEdit(this);
    edSDLTime->setObjectName(QStringLiteral("edSDLTime"));
    edSDLTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    chbUseDateStart = new QCheckBox(QStringLiteral("Use Date Start"), this);
    chbUseDateStart->setObjectName(QStringLiteral("chbUseDateStart"));
    edStartDate = new QDateEdit(this);
    edStartDate->setObjectName(QStringLiteral("edStartDate"));
    edStartDate->setCalendarPopup(true);
    clbDays = checkList(this, "clbDays",
                        {QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                         QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday"),
                         QStringLiteral("Sunday")});
    clbMounth = checkList(this, "clbMounth",
                          {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                           QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                           QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                           QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")});
    ceSDLINTERVAL = new QSpinBox(this);
    ceSDLINTERVAL->setObjectName(QStringLiteral("ceSDLINTERVAL"));
    // A whole number only: the spin box takes no separators or signs.
    ceSDLINTERVAL->setRange(1, 31);
    // The order must match the columns of the table in cbSDLTypeChange(). The captions' height of
    // 0 is provisional, as they are moved next to their control there. The check box carries its
    // own text and so has no caption.
    m_rows = {{edSDLTime, label("lSDLTime", QStringLiteral("Time"), 8, 0)},
              {clbDays, label("lDays", QStringLiteral("Days"), 8, 0)},
              {clbMounth, label("lMounth", QStringLiteral("Months"), 8, 0)},
              {ceSDLINTERVAL, label("lSDLINTERVAL", QStringLiteral("Interval"), 8, 0)},
              {chbUseDateStart, nullptr},
              {edStartDate, label("lStartDate", QStringLiteral("Start date"), 8, 0)}};

    label("lTaskType", QStringLiteral("Task"), 330, 76);
    cbTaskType = new QComboBox(this);
    cbTaskType->setObjectName(QStringLiteral("cbTaskType"));
    // The position is stored as TASK_TYPE_HID and tested as a number in cbTaskTypeChange(),
    // storeIntoRow() and done(), so this order is fixed too.
    cbTaskType->addItems({QStringLiteral("ExecuteSQL"), QStringLiteral("BackupDB"), QStringLiteral("SendReportOnMail"),
                          QStringLiteral("SendBirthdayGreetingOnMail")});
    cbTaskType->setGeometry(400, 72, 230, 24);
    cbTask = new QComboBox(this);
    cbTask->setObjectName(QStringLiteral("cbTask"));
    cbTask->setGeometry(400, 104, 196, 24);
    btTask = new QPushButton(QStringLiteral("..."), this);
    btTask->setObjectName(QStringLiteral("btTask"));
    btTask->setGeometry(600, 104, 30, 24);
    connect(btTask, &QPushButton::clicked, this, [this] { btTaskClick(); });
    ppBackup = new QGroupBox(QStringLiteral("Backup"), this);
    ppBackup->setObjectName(QStringLiteral("ppBackup"));
    ppBackup->setGeometry(330, 104, 300, 220);
    // The group box is the parent, so these coordinates count from its corner and the edits are
    // hidden and shown with it.
    const auto backupEdit = [this](const char* name, const QString& caption, int y) {
        auto* l = new QLabel(caption, ppBackup);
        l->setGeometry(8, y + 3, 90, 18);
        auto* e = new QLineEdit(ppBackup);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(100, y, 190, 24);
        return e;
    };
    edFileName = backupEdit("edFileName", QStringLiteral("File"), 22);
    chbIsArchive = new QCheckBox(QStringLiteral("Archive"), ppBackup);
    chbIsArchive->setObjectName(QStringLiteral("chbIsArchive"));
    chbIsArchive->setGeometry(8, 52, 280, 22);
    chbISFTP = new QCheckBox(QStringLiteral("Upload to FTP"), ppBackup);
    chbISFTP->setObjectName(QStringLiteral("chbISFTP"));
    chbISFTP->setGeometry(8, 78, 280, 22);
    edFtpUrl = backupEdit("edFtpUrl", QStringLiteral("FTP address"), 104);
    edFtpLogin = backupEdit("edFtpLogin", QStringLiteral("Login"), 134);
    edFtpPassword = backupEdit("edFtpPassword", QStringLiteral("Password"), 164);
    edFtpPassword->setEchoMode(QLineEdit::Password);
    chbIsDelete = new QCheckBox(QStringLiteral("Delete after upload"), ppBackup);
    chbIsDelete->setObjectName(QStringLiteral("chbIsDelete"));
    chbIsDelete->setGeometry(8, 194, 280, 22);

    createBirthdayPanel();
    createMailPanel();

    // Connected only now: filling a combo moves its index from -1 to 0, and the handlers use
    // m_rows and the panels, which did not exist at that point.
    connect(cbSDLType, &QComboBox::currentIndexChanged, this, [this] { cbSDLTypeChange(); });
    connect(cbTaskType, &QComboBox::currentIndexChanged, this, [this] { cbTaskTypeChange(); });
    connect(chbISFTP, &QCheckBox::toggled, this, [this] { chbISFTPClick(); });
    connect(chbUseDateStart, &QCheckBox::toggled, edStartDate, &QWidget::setEnabled);
}

// Loads in two parts. The lists and settings read from the database are inside the try block,
// while the values of the row itself come after it, so the schedule is still shown when a query
// fails.
void TfJOR_SERVICE_SCHEDULER_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    try {
        TResults tasks;
        SqlSelectRows(QStringLiteral("select ID, NAME from SDL_SQL_REQUEST order by NAME"), {}, tasks);
        cbTask->clear();
        for (const QVariantList& t : tasks)
            cbTask->addItem(t.value(1).toString(), t.value(0));
        // A task that is unset or no longer in the catalogue gives -1, which leaves the combo
        // without a selection.
        cbTask->setCurrentIndex(cbTask->findData(q->value(QStringLiteral("TASK_ID"))));
        TParams b;
        // The FTP password is not among the columns, so its edit stays as it is, and done() passes
        // null when it is empty. Null columns turn into empty texts and cleared boxes.
        SqlSelectRow(QStringLiteral("select FILENAME, IS_ARCHIVE, IS_LOADTOFTP, FTP_URL, FTP_LOGIN, IS_DELETE from "
                                    "SDL_BACKUP_DB_GET(:ID)"),
                     {q->value(QStringLiteral("ID"))}, b);
        edFileName->setText(b.value(0).toString());
        chbIsArchive->setChecked(b.value(1).toInt() == 1);
        chbISFTP->setChecked(b.value(2).toInt() == 1);
        edFtpUrl->setText(b.value(3).toString());
        edFtpLogin->setText(b.value(4).toString());
        chbIsDelete->setChecked(b.value(5).toInt() == 1);
        loadBirthday(q->value(QStringLiteral("ID")));
        loadMail(q->value(QStringLiteral("ID")));
    } catch (const std::exception& e) {
        showError(e);
    }
    cbSDLType->setCurrentIndex(q->value(QStringLiteral("SDL_TYPE_HID")).toInt());
    edSDLTime->setTime(q->value(QStringLiteral("SDL_TIME")).toTime());
    chbUseDateStart->setChecked(q->value(QStringLiteral("USE_STARTDATE_HID")).toInt() == 1);
    edStartDate->setDate(q->value(QStringLiteral("START_DATE")).toDate());
    // Set directly, because toggled() is not emitted when the box already had this value.
    edStartDate->setEnabled(chbUseDateStart->isChecked());
    setChecks(clbDays, DaysOfWeekChecks(q->value(QStringLiteral("DAYSOFWEEK_HID")).toString()));
    setChecks(clbMounth, MonthsOfYearChecks(q->value(QStringLiteral("MONTHSOFYEAR_HID")).toString()));
    // A null interval reads as 0 and is raised to 1, the lowest value the spin box takes.
    ceSDLINTERVAL->setValue(std::max(1, q->value(QStringLiteral("SDL_INTERVAL_HID")).toInt()));
    cbTaskType->setCurrentIndex(q->value(QStringLiteral("TASK_TYPE_HID")).toInt());
    // The three handlers are called outright: a combo or check box that already had the loaded
    // value sends no signal, and the layout would then not match the row.
    cbSDLTypeChange();
    cbTaskTypeChange();
    chbISFTPClick();
}

// Stacks the controls the chosen schedule needs from the top down and hides the rest, so no gaps
// remain. Hidden controls keep their values.
void TfJOR_SERVICE_SCHEDULER_EDITOR::cbSDLTypeChange()
{
    // Time, days, months, interval, use start date, start date.
    static const bool shown[6][6] = {{true, false, false, false, true, true}, {true, true, false, false, true, true},
                                     {true, false, false, true, true, true},  {true, false, true, true, false, false},
                                     {true, false, false, false, true, true}, {true, false, false, true, true, true}};
    // A combo without a selection gives -1, which is treated as the first kind to stay inside the
    // table.
    const int kind = std::clamp(cbSDLType->currentIndex(), 0, 5);
    int top = 72;
    for (int i = 0; i < m_rows.size(); ++i) {
        auto [control, caption] = m_rows[i];
        control->setVisible(shown[kind][i]);
        if (caption)
            caption->setVisible(shown[kind][i]);
        if (!shown[kind][i])
            continue;
        // For "DaysOfWeek" the time sits at 72, the day list at 102 with a height of 130, the
        // check box at 238 and the start date at 268.
        const int height = qobject_cast<QListWidget*>(control) ? (control == clbDays ? 130 : 200) : 24;
        control->setGeometry(150, top, 170, height);
        if (caption)
            caption->move(8, top + 3);
        top += height + 6;
    }
    RebuildReportParams();
}

void TfJOR_SERVICE_SCHEDULER_EDITOR::btTaskClick()
{
    // The picker is a hook that may not be set; the button then does nothing.
    if (!formServices().pickRecords)
        return;
    const QVariantList chosen = formServices().pickRecords(this, QStringLiteral("fSDL_SQL_REQUEST"), false, false);
    // The catalogue may have gained or renamed texts: the list is read again.
    try {
        // A cancelled pick keeps the current task. The ID is taken before the list is cleared,
        // which would lose it.
        const QVariant keep = chosen.isEmpty() ? cbTask->currentData() : chosen.first();
        TResults tasks;
        SqlSelectRows(QStringLiteral("select ID, NAME from SDL_SQL_REQUEST order by NAME"), {}, tasks);
        cbTask->clear();
        for (const QVariantList& t : tasks)
            cbTask->addItem(t.value(1).toString(), t.value(0));
        cbTask->setCurrentIndex(cbTask->findData(keep));
    } catch (const std::exception& e) {
        showError(e);
    }
}

// The task combo and the backup group occupy the same area of the form, so at most one of them may
// be visible.
void TfJOR_SERVICE_SCHEDULER_EDITOR::cbTaskTypeChange()
{
    const int kind = cbTaskType->currentIndex();
    cbTask->setVisible(kind == 0);
    btTask->setVisible(kind == 0);
    ppBackup->setVisible(kind == 1);
    fwppSendingBirthdayGreeting->setVisible(kind == 3);
    ppMailOptions->setVisible(kind == 2);
    // The window grows for the birthday panel only if it is lower than 640, and it does not shrink
    // again for another kind.
    if (kind == 3 && height() < 640)
        resize(width(), 640);
    RebuildReportParams();
}

// Disabling leaves the texts in place, and done() still saves them, so turning the upload off does
// not lose the address and login.
void TfJOR_SERVICE_SCHEDULER_EDITOR::chbISFTPClick()
{
    for (QWidget* w : std::initializer_list<QWidget*>{edFtpUrl, edFtpLogin, edFtpPassword, chbIsDelete})
        w->setEnabled(chbISFTP->isChecked());
}

// Needs an active data source, which done() has checked. Values of hidden controls are written as
// well, so a change of schedule kind keeps the days, months and interval chosen before.
void TfJOR_SERVICE_SCHEDULER_EDITOR::storeIntoRow()
{
    dataset::Query* q = DataSource();
    // A row being inserted or already edited can take values as it is; only a browsed one has to
    // be switched first.
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("SDL_TYPE_HID"), cbSDLType->currentIndex());
    q->setValue(QStringLiteral("SDL_TIME"), edSDLTime->time());
    q->setValue(QStringLiteral("USE_STARTDATE_HID"), chbUseDateStart->isChecked() ? 1 : 0);
    // Only the date counts here, so midnight is stored; the time of day goes to SDL_TIME.
    q->setValue(QStringLiteral("START_DATE"), QDateTime(edStartDate->date(), QTime(0, 0)));
    q->setValue(QStringLiteral("DAYSOFWEEK_HID"), DaysOfWeekText(checks(clbDays)));
    q->setValue(QStringLiteral("MONTHSOFYEAR_HID"), MonthsOfYearText(checks(clbMounth)));
    q->setValue(QStringLiteral("SDL_INTERVAL_HID"), ceSDLINTERVAL->value());
    q->setValue(QStringLiteral("TASK_TYPE_HID"), cbTaskType->currentIndex());
    // Only an SQL task refers to the catalogue. The other kinds store null, which drops a
    // reference left from an earlier kind.
    q->setValue(QStringLiteral("TASK_ID"), cbTaskType->currentIndex() == 0 ? cbTask->currentData() : QVariant());
}

// accept() and reject() both end in done(), so this one place covers every way of closing.
// Anything but acceptance skips the saving and goes straight to the base.
void TfJOR_SERVICE_SCHEDULER_EDITOR::done(int r)
{
    dataset::Query* q = DataSource();
    if (r == QDialog::Accepted && q && q->isActive()) {
        try {
            storeIntoRow();
            // The settings row of a backup is stored, and committed, before the task row.
            if (cbTaskType->currentIndex() == 1)
                SqlExecValue(
                    QStringLiteral("execute procedure SDL_BACKUP_DB_SET(:ID, :FILENAME, :IS_ARCHIVE, :IS_LOADTOFTP, "
                                   ":FTP_URL, :FTP_LOGIN, :FTP_PASSWORD, :IS_DELETE)"),
                    {q->value(QStringLiteral("ID")), edFileName->text(), chbIsArchive->isChecked() ? 1 : 0,
                     chbISFTP->isChecked() ? 1 : 0, edFtpUrl->text(), edFtpLogin->text(),
                     // An untouched password edit keeps the stored one: it is never shown.
                     edFtpPassword->text().isEmpty() ? QVariant() : QVariant(edFtpPassword->text()),
                     chbIsDelete->isChecked() ? 1 : 0});
            // The birthday and mail settings, like the backup ones, are saved only for the kind
            // selected now, under the ID of the task row.
            if (cbTaskType->currentIndex() == 3)
                saveBirthday(q->value(QStringLiteral("ID")));
            if (cbTaskType->currentIndex() == 2)
                saveMail(q->value(QStringLiteral("ID")));
        } catch (const std::exception& e) {
            showError(e);
            // Returning without the base call keeps the editor open with its contents, so the user
            // can correct them and try again.
            return;
        }
    }
    TfEditor::done(r);
}

} // namespace tarvik
