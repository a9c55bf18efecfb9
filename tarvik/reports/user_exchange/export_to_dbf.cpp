/*
 * Exports the result of a user's SQL statement to a DBF file and offers the window in which such
 * exports are maintained. In that window the parameters found in the statement are mirrored into
 * USER_EXPORT_PARAMS, all within one transaction that ExecuteExportCustomize commits or rolls
 * back. A run loads the export record, builds one panel per described parameter, and after OK
 * passes the panels' values to the query. The rows are then fetched and written by
 * CreateExportDbfTable. Default values come from expressions evaluated as a small script.
 */
#include "tarvik/reports/user_exchange/export_to_dbf.h"

#include "common/dataset/query.h"
#include "common/dbf/dbf_writer.h"
#include "common/fbsql/sql_params.h"
#include "common/fbsql/transaction.h"
#include "common/report/script.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/user_exchange/user_exports.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace tarvik::reports {

namespace {

TUDBDialogs* dialogs() { return MainDialogs(); }

// Without a dialogs object the key itself serves as the text.
QString message(const char* key)
{
    return dialogs() ? dialogs()->GetMessage(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

// The explicit qlonglong is needed because std::int64_t is plain long on some platforms, for which
// QVariant has no unambiguous constructor.
QVariant id64(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

// These codes are compared with the stored PARAM_TYPE, so they must keep their numbers. A string,
// an unknown code and a missing type share the plain text box in CreateExportParamPanel.
constexpr int kTypeUnknown = -1, kTypeInteger = 1, kTypeString = 2, kTypeDateTime = 11, kTypeDate = 12, kTypeTime = 13;

}  // namespace

// Both marks are replaced in any letter case and from the same moment: on 5 March 2024 at
// 14:07:09, "out_[date]_[TIME].dbf" becomes "out_2024.03.05_14.07.09.dbf". The time uses dots
// because Windows does not allow colons in file names.
QString ExpandExportFileName(const QString& fileName, const QDateTime& now)
{
    QString s = fileName;
    s.replace(QRegularExpression(QStringLiteral("\\[DATE\\]"), QRegularExpression::CaseInsensitiveOption),
              now.date().toString(QStringLiteral("yyyy.MM.dd")));
    s.replace(QRegularExpression(QStringLiteral("\\[TIME\\]"), QRegularExpression::CaseInsensitiveOption),
              now.time().toString(QStringLiteral("HH.mm.ss")));
    return s;
}

// 5 March 2024 becomes "05032024", eight digits without separators.
QString FormatDateDDMMYYYY(const QDate& date) { return date.toString(QStringLiteral("ddMMyyyy")); }

// Wraps the expression in a function body and runs it. On failure the error is shown if there is a
// dialogs object, value becomes null and the result is false, so the caller can go on without a
// default.
bool EvaluateDefaultExpression(const QString& expression, QVariant& value)
{
    // The expression stands to the right of an assignment, so it must be a single expression and
    // not a list of statements. It can use the constants A and B, so "A + B" gives 30.
    const QString script = QStringLiteral("function F:Variant;\nconst A = 10; B = 20;\nbegin\nResult := %1;\nend;\nbegin end.")
                               .arg(expression);
    report::ScriptContext ctx;
    const report::EvaluationResult r = report::evaluateFunctionScript(script, ctx);
    if (!r.ok) {
        if (dialogs())
            dialogs()->Error(r.error);
        value = QVariant();
        return false;
    }
    value = r.value;
    return true;
}

// ---- The customise window ----

TfEXPORT_CUSTOMIZE::TfEXPORT_CUSTOMIZE(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fEXPORT_CUSTOMIZE"));
    setWindowTitle(QStringLiteral("Export Customize"));
    resize(860, 560);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("splMain"));
    frExports = new uGeoGrid::TfrGrid(split);
    frExports->setObjectName(QStringLiteral("frExports"));
    frExports->setNewName(QStringLiteral("frExports"));
    auto* right = new QWidget(split);
    right->setObjectName(QStringLiteral("pRight"));
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(4, 4, 4, 4);
    auto* lSql = new QLabel(QStringLiteral("SQL"), right);
    lSql->setObjectName(QStringLiteral("lSELECT_SQL"));
    rl->addWidget(lSql);
    mSELECT_SQL = new TUDBMemo(right);
    mSELECT_SQL->setObjectName(QStringLiteral("mSELECT_SQL"));
    mSELECT_SQL->SetDataField(QStringLiteral("SELECT_SQL"));
    rl->addWidget(mSELECT_SQL, 2);
    auto* fileRow = new QHBoxLayout;
    edDEFAULT_FILE_NAME = new TUDBEdit(right);
    edDEFAULT_FILE_NAME->setObjectName(QStringLiteral("edDEFAULT_FILE_NAME"));
    edDEFAULT_FILE_NAME->SetDataField(QStringLiteral("DEFAULT_FILE_NAME"));
    fileRow->addWidget(edDEFAULT_FILE_NAME, 1);
    btBrowse = new QPushButton(QStringLiteral("Browse..."), right);
    btBrowse->setObjectName(QStringLiteral("btBrowse"));
    fileRow->addWidget(btBrowse);
    cbASK_FILE_NAME = new TUDBCheckBox(right);
    cbASK_FILE_NAME->setObjectName(QStringLiteral("cbASK_FILE_NAME"));
    cbASK_FILE_NAME->setText(QStringLiteral("Ask"));
    cbASK_FILE_NAME->SetDataField(QStringLiteral("ASK_FILE_NAME"));
    cbASK_FILE_NAME->SetValueChecked(QStringLiteral("1"));
    cbASK_FILE_NAME->SetValueUnchecked(QStringLiteral("0"));
    fileRow->addWidget(cbASK_FILE_NAME);
    btMakeParams = new QPushButton(QStringLiteral("Make Params"), right);
    btMakeParams->setObjectName(QStringLiteral("btMakeParams"));
    fileRow->addWidget(btMakeParams);
    rl->addLayout(fileRow);
    frParams = new uGeoGrid::TfrGrid(right);
    frParams->setObjectName(QStringLiteral("frParams"));
    frParams->setNewName(QStringLiteral("frParams"));
    rl->addWidget(frParams, 3);
    split->addWidget(frExports);
    split->addWidget(right);
    split->setSizes({300, 560});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 30);
    layout->addWidget(split);
    connect(btBrowse, &QPushButton::clicked, this, &TfEXPORT_CUSTOMIZE::BrowseClick);
    connect(btMakeParams, &QPushButton::clicked, this, &TfEXPORT_CUSTOMIZE::MakeParamsClick);
    ensureCreated();
}

// The grids must go while the transaction they use still exists; left to the parent widget, they
// would be deleted only after the members. The parameter grid goes first because its query has the
// export query as master.
TfEXPORT_CUSTOMIZE::~TfEXPORT_CUSTOMIZE()
{
    delete frParams;
    delete frExports;
}

void TfEXPORT_CUSTOMIZE::FormCreate()
{
    TfTemplateEx::FormCreate();
    CreateDlgPanel();
    // Without a connection m_tr stays empty, and SynchroniseParams and ExecuteExportCustomize then
    // have nothing to do.
    if (fbsql::Connection* db = mainConnection())
        m_tr = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Write);
    for (uGeoGrid::TfrGrid* f : {frExports, frParams}) {
        if (m_tr) {
            f->setTr(m_tr.get());
            f->setTru(m_tr.get());
        }
        // Posts stay uncommitted, so cancelling the window can still undo them together with the
        // parameter changes.
        f->setAutoCommit(false);
        f->setCanUpdate(true);
        // Both lists are edited in place.
        f->GridDB()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
    }
    frExports->setCanInsert(true);
    frExports->setCanDelete(true);
    frExports->setGenerator(QStringLiteral("GEN_USER_EXPORT_ID"));
    // New rows are added in the grid itself, without an editor form.
    frExports->setSimpleAdd(true);
    // A new export asks for its file name unless the user clears the box.
    frExports->GridOnBeforAction = [this](QObject*, TEditAction a, bool&) {
        if (a == eacAdd)
            frExports->AddPreValue(QStringLiteral("ASK_FILE_NAME"), 1);
    };
    // Both parameters are passed as null, so the list is opened for no particular user or
    // workstation.
    frExports->BeforeOpen = [](dataset::Query& q) {
        q.setParam(QStringLiteral("IN_USER_ID"), QVariant());
        q.setParam(QStringLiteral("IN_WS_ID"), QVariant());
    };
    // Each post of an export may bring a changed statement, so the parameter rows are brought into
    // line at once.
    frExports->AfterPost = [this](dataset::Query&) { SynchroniseParams(); };
    // These columns are hidden in the grid; the statement, file name and ask flag are edited in
    // the controls on the right instead. The change takes effect through applyColumns.
    frExports->AfterOpen = [this](dataset::Query&) {
        TUDBGrid* g = frExports->GridDB();
        for (const char* f : {"SELECT_SQL", "DEFAULT_FILE_NAME", "ASK_FILE_NAME", "USER_ID", "WORKSTATION_ID"})
            g->fieldDisplay(QString::fromLatin1(f)).visible = false;
        g->applyColumns();
    };
    // Parameter rows come and go with the statement through SynchroniseParams, so the user may
    // change them but not add or delete any.
    frParams->setCanInsert(false);
    frParams->setCanDelete(false);
    frParams->MasterFieldName = QStringLiteral("ID");
    frParams->DetailFieldName = QStringLiteral("EXPORT_ID");
}

void TfEXPORT_CUSTOMIZE::FormShow()
{
    TfTemplateEx::FormShow();
    // Showing the window again must not reopen a query that is already active.
    if (!frExports->qr() || frExports->qr()->isActive())
        return;
    frExports->Open();
    // The controls have different classes, so the loop binds them through the DataSource property
    // that they can all take as QObjects.
    for (QObject* c : {static_cast<QObject*>(mSELECT_SQL), static_cast<QObject*>(edDEFAULT_FILE_NAME),
                       static_cast<QObject*>(cbASK_FILE_NAME)})
        c->setProperty("DataSource", QVariant::fromValue(frExports->qr()));
    mSELECT_SQL->SetDataSource(frExports->qr());
    if (frParams->qr()) {
        // The link to the master is made before opening, so the first read already belongs to the
        // current export.
        frParams->setMasterSource(frExports->qr());
        frParams->Open();
    }
}

void TfEXPORT_CUSTOMIZE::BrowseClick()
{
    dataset::Query* q = frExports->qr();
    if (!q || q->recordCount() == 0)
        return;
    // Only a browsed row needs edit; a row being inserted or edited already accepts the value and
    // keeps its pending changes.
    if (q->state() == dataset::State::Browse)
        q->edit();
    const QString file = ChooseExportFile(this, QStringLiteral("DBF files (*.dbf);;All filed (*)"));
    // An empty name from the file dialog leaves the stored one as it was.
    if (!file.isEmpty())
        q->setValue(QStringLiteral("DEFAULT_FILE_NAME"), file);
}

void TfEXPORT_CUSTOMIZE::MakeParamsClick()
{
    dataset::Query* q = frExports->qr();
    if (!q)
        return;
    q->updateRecord();
    // The state is tested after updateRecord, so a row that is then open goes through post.
    // Calling SynchroniseParams on that path as well would do the work twice.
    if (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert)
        q->post();  // the post synchronises the parameters
    else
        SynchroniseParams();
}

// Makes the parameter rows of the current export match the names in the statement: missing ones
// are added, known ones get a new position, and the rest are deleted. An empty statement therefore
// removes every parameter row of the export. Everything runs in the window's transaction and is
// undone if the window is cancelled.
void TfEXPORT_CUSTOMIZE::SynchroniseParams()
{
    dataset::Query* q = frExports->qr();
    if (!q || q->recordCount() == 0 || !m_tr)
        return;
    const QVariant exportId = q->value(QStringLiteral("ID"));
    const QStringList all = fbsql::parameterNames(mSELECT_SQL->toPlainText());
    // Names are trimmed and compared without regard to case, and the first spelling wins: :ID,
    // :NAME and :Id give ID and NAME with the positions 0 and 1.
    QStringList names;
    for (const QString& n : all)
        if (!names.contains(n.trimmed(), Qt::CaseInsensitive))
            names << n.trimmed();
    // Matching on NAME and EXPORT_ID updates an existing row instead of adding a second one. Only
    // the listed columns are written, so the caption, type, ask flag and default the user has
    // entered survive.
    for (int i = 0; i < names.size(); ++i)
        SqlExecValue(QStringLiteral("update or insert into USER_EXPORT_PARAMS(NAME, EXPORT_ID, ORDER_IDX) values (:NAME, "
                                    ":EXPORT_ID, :ORDER_IDX) matching (NAME, EXPORT_ID)"),
                     {names[i], exportId, i}, m_tr.get());
    TResults stored;
    SqlSelectRows(QStringLiteral("select NAME from USER_EXPORT_PARAMS where EXPORT_ID = :EXP_ID"), {exportId}, stored,
                  m_tr.get());
    for (const QVariantList& row : stored) {
        const QString name = row.value(0).toString();
        // The delete uses the name exactly as stored, while the comparison uses the trimmed one.
        if (!names.contains(name.trimmed(), Qt::CaseInsensitive))
            SqlExecValue(QStringLiteral("delete from USER_EXPORT_PARAMS where EXPORT_ID = :EXP_ID and NAME = :NAME"),
                         {exportId, name}, m_tr.get());
    }
    // The rows were changed by direct statements behind the grid's back, so it has to read them
    // again.
    frParams->Refresh();
}

// An export without a caption is not accepted. If the user confirms the question, the window is
// rejected, which makes ExecuteExportCustomize roll back all changes; otherwise it stays open for
// the caption to be filled in. An empty list passes without a question.
void TfEXPORT_CUSTOMIZE::accept()
{
    dataset::Query* q = frExports->qr();
    if (q && q->recordCount() > 0) {
        q->updateRecord();
        const QVariant caption = q->value(QStringLiteral("CAPTION"));
        if (caption.isNull() || caption.toString().trimmed().isEmpty()) {
            if (dialogs() && dialogs()->Confirm(message("exportnameisemptycontinue")))
                reject();
            return;
        }
    }
    TfTemplateEx::accept();
}

void ExecuteExportCustomize(QWidget* owner)
{
    TfEXPORT_CUSTOMIZE form(owner);
    const bool ok = form.exec() == QDialog::Accepted;
    fbsql::Transaction* tr = form.transaction();
    if (!tr || !tr->isActive())
        return;
    if (ok) {
        // Rows still being edited must be posted before the commit or they would not be part of
        // it. The exports come first, as their post runs SynchroniseParams, whose statements
        // belong in the same commit. The form is still alive here, so its queries can be used
        // after exec.
        for (uGeoGrid::TfrGrid* f : {form.frExports, form.frParams})
            if (dataset::Query* q = f->qr(); q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert))
                q->post();
        tr->commit();
    } else {
        tr->rollback();
    }
}

// ---- The run ----

TfEXPORT::TfEXPORT(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fEXPORT"));
    setWindowTitle(QStringLiteral("Export"));
    resize(480, 120);
    auto* fileRow = new QWidget(this);
    fileRow->setObjectName(QStringLiteral("pFile"));
    fileRow->setGeometry(0, 0, 480, 40);
    edFileName = new QLineEdit(fileRow);
    edFileName->setObjectName(QStringLiteral("edFileName"));
    edFileName->setMaxLength(255);
    edFileName->setGeometry(10, 8, 380, 24);
    btFile = new QPushButton(QStringLiteral("..."), fileRow);
    btFile->setObjectName(QStringLiteral("btFile"));
    btFile->setGeometry(396, 8, 74, 24);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(0, 40, 480, 2);
    pClient = new QWidget(this);
    pClient->setObjectName(QStringLiteral("pClient"));
    pClient->setGeometry(0, 42, 480, 48);
    connect(btFile, &QPushButton::clicked, this, [this] {
        // The current text is handed to the file dialog, and an empty result keeps it.
        const QString f = ChooseExportFile(this, QStringLiteral("DBF files (*.dbf);;All files (*)"), edFileName->text());
        if (!f.isEmpty())
            edFileName->setText(f);
    });
    ensureCreated();
    CreateDlgPanel();
}

// Adds the input for one parameter to the dialog and returns its type code; a parameter without a
// row gets no panel and gives kTypeUnknown. The panel carries the parameter's name as object name,
// which is how ExecuteUserExportToDbf finds it again. Its ParamValue is what the query receives,
// and it stays null until there is a default or the user enters something.
int CreateExportParamPanel(TfEXPORT& dlg, std::int64_t exportId, const QString& paramName)
{
    TParams row;
    if (SqlSelectRow(QStringLiteral("select * from USER_EXPORT_PARAMS where EXPORT_ID = :ID and NAME = :NAME"),
                     {id64(exportId), paramName}, row) == 0)
        return kTypeUnknown;
    // By position: ID, EXPORT_ID, NAME, ORDER_IDX, DISPLAY_NAME, PARAM_TYPE, IS_ASK_USER, DEFAULT_SOURCE.
    const QString display = row.value(4).toString();
    // Since the row is read by position, a column inserted in the middle of USER_EXPORT_PARAMS
    // would shift these numbers. A null ask flag converts to 0 and hides the panel.
    const int type = row.value(5).isNull() ? kTypeUnknown : row.value(5).toInt();
    const bool ask = row.value(6).toInt() == 1;
    const QVariant source = row.value(7);

    auto* p = new TParamPanel(dlg.pClient);
    p->setObjectName(paramName);
    p->ParamType = type;
    // Slots are 60 pixels high and start 10 below the top, so the first visible panel stands at 10
    // and the second at 70.
    const int top = 60 * dlg.visiblePanels + 10;
    p->setGeometry(0, top, dlg.pClient->width(), 60);
    auto* l = new QLabel(display, p);
    l->setObjectName(QStringLiteral("lParam"));
    l->setGeometry(10, 10, dlg.pClient->width() / 3 - 14, 20);
    // The label takes the left third and the input starts after it: at a width of 480 the label
    // ends at 156 and the input begins at 160.
    const int x = dlg.pClient->width() / 3;

    QVariant value;
    // An empty source is not evaluated at all, and a failed evaluation counts as no default, so
    // the panel is still created.
    const bool hasDefault = !source.isNull() && !source.toString().isEmpty() && EvaluateDefaultExpression(source.toString(), value);
    if (!hasDefault)
        value = QVariant();
    switch (type) {
    case kTypeInteger: {
        auto* e = new TUDBCalcEdit(p);
        e->setObjectName(QStringLiteral("edValue"));
        e->setGeometry(x, 10, 150, 24);
        // In each branch the start value is set before the change signal is connected. Filling the
        // box therefore does not touch ParamValue, which is assigned separately so that a missing
        // default stays null and does not become zero or an empty text.
        if (hasDefault)
            e->setText(value.toString());
        QObject::connect(e, &QLineEdit::textChanged, p, [p, e] { p->ParamValue = e->value(); });
        p->ParamValue = hasDefault ? QVariant(value.toDouble()) : QVariant();
        break;
    }
    case kTypeDateTime:
    case kTypeDate:
    case kTypeTime: {
        // Without a default the editors must still display something, so they start at
        // ZeroDateTime while ParamValue remains null.
        const QDateTime dt = hasDefault ? value.toDateTime() : ZeroDateTime();
        auto* date = new QDateEdit(p);
        date->setObjectName(QStringLiteral("dtpDate"));
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        date->setMinimumDate(ZeroDateTime().date());
        date->setGeometry(x, 10, 121, 24);
        date->setDate(dt.date());
        auto* time = new QTimeEdit(p);
        time->setObjectName(QStringLiteral("dtpTime"));
        time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        // A time on its own takes the place of the date; beside a date it moves 131 pixels to the
        // right, the date's width of 121 plus a gap of 10.
        time->setGeometry(type == kTypeTime ? x : x + 131, 10, 121, 24);
        time->setTime(dt.time());
        if (type == kTypeDate)
            time->hide();
        if (type == kTypeTime)
            date->hide();
        if (type == kTypeDateTime)
            p->ParamValue = hasDefault ? QVariant(dt) : QVariant();
        else if (type == kTypeDate)
            p->ParamValue = hasDefault ? QVariant(dt.date()) : QVariant();
        else
            p->ParamValue = hasDefault ? QVariant(dt.time()) : QVariant();
        QObject::connect(date, &QDateEdit::dateChanged, p, [p, type](const QDate& d) {
            if (type == kTypeDate) {
                p->ParamValue = d;
            } else {
                // The half the user has not touched is taken from the present value. From null,
                // picking 1 May 2024 gives that day at 00:00, and a later change of the time to
                // 08:30 keeps the day.
                const QTime t = p->ParamValue.isNull() ? QTime(0, 0) : p->ParamValue.toDateTime().time();
                p->ParamValue = QDateTime(d, t);
            }
        });
        QObject::connect(time, &QTimeEdit::timeChanged, p, [p, type](const QTime& t) {
            if (type == kTypeTime) {
                p->ParamValue = t;
            } else {
                // If the time is changed first, there is no date yet, so the day of ZeroDateTime,
                // which the date editor shows, is used.
                const QDate d = p->ParamValue.isNull() ? ZeroDateTime().date() : p->ParamValue.toDateTime().date();
                p->ParamValue = QDateTime(d, t);
            }
        });
        break;
    }
    default: {
        auto* e = new QLineEdit(p);
        e->setObjectName(QStringLiteral("edValue"));
        e->setGeometry(x, 10, 200, 24);
        if (hasDefault)
            e->setText(value.toString());
        QObject::connect(e, &QLineEdit::textChanged, p, [p](const QString& t) { p->ParamValue = t; });
        p->ParamValue = hasDefault ? QVariant(value.toString()) : QVariant();
        break;
    }
    }
    // A parameter that is not asked keeps its hidden panel, because its default still has to reach
    // the query. It leaves visiblePanels unchanged, so the next panel uses the same slot and no
    // gap appears.
    if (!ask) {
        p->hide();
        return type;
    }
    ++dlg.visiblePanels;
    // The window grows only by what is lacking: with pClient 48 high, the first panel ends at 70,
    // so both grow by 22 and the window moves up by 11 to stay centred. The next panel ends at 130
    // and adds 60.
    const int excess = p->y() + p->height() - dlg.pClient->height();
    if (excess > 0) {
        dlg.pClient->resize(dlg.pClient->width(), dlg.pClient->height() + excess);
        dlg.resize(dlg.width(), dlg.height() + excess);
        dlg.move(dlg.x(), dlg.y() - excess / 2);
    }
    p->show();
    return type;
}

// Writes the rows of an open query to a DBF file, one field per column in the same order. A file
// name without the DBF extension or a failed save throws std::runtime_error, so callers must
// expect exceptions.
void CreateExportDbfTable(dataset::Query& q, const QString& fileName)
{
    const QString path = ExpandExportFileName(fileName);
    // The extension is what follows the last dot, so the dots of an expanded date do no harm;
    // letter case is ignored. The test comes before any row is read.
    if (QFileInfo(path).suffix().compare(QLatin1String("DBF"), Qt::CaseInsensitive) != 0)
        throw std::runtime_error("the file name of a DBF table must end in .DBF: " + path.toStdString());
    std::vector<dbf::FieldDef> fields;
    for (const dataset::FieldDef& d : q.fieldDefs()) {
        dbf::FieldDef f;
        // DBF field names hold at most ten characters, so DEFAULT_FILE_NAME becomes DEFAULT_FI.
        // The cut follows the conversion to the one-byte code page, so it counts bytes of the
        // final name.
        f.name = ToCp1251(d.name.toUpper()).left(10);
        switch (d.type) {
        case dataset::FieldType::String:
            // A character field takes from 1 to 255 bytes: a reported size of 0 is raised to 1 and
            // 400 is lowered to 255.
            f.width = std::clamp(d.size, 1, 255);
            break;
        case dataset::FieldType::SmallInt:
        case dataset::FieldType::Integer:
        case dataset::FieldType::BigInt:
            f.type = dbf::FieldType::Numeric;
            f.width = 20;
            break;
        case dataset::FieldType::Numeric:
        case dataset::FieldType::Float:
            f.type = dbf::FieldType::Float;
            f.width = 18;
            f.decimals = 6;
            break;
        case dataset::FieldType::Date:
        // Dates and timestamps set no type of their own and are written as text, not as DBF dates.
        case dataset::FieldType::Timestamp:
            f.width = 20;
            break;
        case dataset::FieldType::Time:
            f.width = 12;
            break;
        default:
            // Blobs, booleans and bytes: a text field of the longest character width.
            f.width = 255;
            break;
        }
        fields.push_back(f);
    }
    dbf::Writer w(fields, 0);
    // The loop runs to recordCount, so all rows must have been fetched before it starts.
    q.fetchAll();
    for (int row = 0; row < q.recordCount(); ++row) {
        q.moveTo(row);
        std::vector<QByteArray> values;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const dataset::Field field = q.field(i);
            const dbf::FieldDef& f = w.fields()[static_cast<std::size_t>(i)];
            // The order of the tests matters. Null comes first and gives an empty value, where the
            // number branch would have to invent one. Date comes before the type test because its
            // DBF field is text and would otherwise get the general text form instead of ddMMyyyy.
            if (field.isNull())
                values.emplace_back();
            else if (field.type() == dataset::FieldType::Date)
                values.push_back(FormatDateDDMMYYYY(field.asDateTime().date()).toLatin1());
            else if (f.type != dbf::FieldType::Character)
                values.push_back(dbf::Writer::number(field.asDouble(), f.decimals));
            else
                values.push_back(ToCp1251(ExportFieldText(q, i).trimmed()));
        }
        w.append(values);
    }
    // The old file is removed only once all rows are converted, so an exception while reading them
    // leaves it in place.
    QFile::remove(path);
    QString error;
    if (!w.save(path, &error))
        throw std::runtime_error(error.toStdString());
}

// Runs one export from dialog to message. An unknown id or a missing connection ends it silently,
// and so does cancelling the dialog.
void ExecuteUserExportToDbf(std::int64_t exportId, QWidget* owner)
{
    TParams row;
    if (SqlSelectRow(QStringLiteral("select * from USER_EXPORT where ID = :ID"), {id64(exportId)}, row) == 0)
        return;
    fbsql::Connection* db = mainConnection();
    if (!db)
        return;
    // By position: ID, SELECT_SQL, CAPTION, DEFAULT_FILE_NAME, ASK_FILE_NAME.
    fbsql::Transaction tr(*db, fbsql::TransactionSet::Snapshot);
    // Declared after the transaction, so the query is destroyed before it.
    dataset::Query q(*db);
    q.setTransaction(&tr);
    q.setSql(row.value(1).toString());

    TfEXPORT dlg(owner);
    dlg.setWindowTitle(dlg.windowTitle() + QStringLiteral(" - [") + row.value(2).toString() + QStringLiteral("]"));
    dlg.edFileName->setText(row.value(3).toString());
    const bool ask = row.value(4).toInt() != 0;
    // When the export does not ask, the stored file name is shown but can be neither typed over
    // nor chosen.
    dlg.edFileName->setReadOnly(!ask);
    dlg.btFile->setEnabled(ask);
    QStringList names;
    // A parameter used several times in the statement gets a single panel, whose value serves all
    // its uses.
    for (const QString& n : q.paramNames())
        if (!names.contains(n))
            names << n;
    for (const QString& n : names)
        CreateExportParamPanel(dlg, exportId, n);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The start waits until the dialog is accepted, so the snapshot shows the data as of that
    // moment and is not held open while the user fills in the panels.
    tr.start();
    for (const QString& n : names)
        if (auto* p = dlg.pClient->findChild<TParamPanel*>(n))
            q.setParam(n, p->ParamValue);
    q.open();
    q.fetchAll();
    const int count = q.recordCount();
    QString written;
    // An empty result writes no file and leaves an existing one untouched; the message then
    // reports 0 rows and an empty name.
    if (count > 0) {
        written = ExpandExportFileName(dlg.edFileName->text());
        CreateExportDbfTable(q, dlg.edFileName->text());
    }
    if (dialogs())
        dialogs()->Information(FormatMessageArgs(message("recexported2"), {count, written}));
    q.close();
    if (tr.isActive())
        tr.commit();
}

}  // namespace tarvik::reports
