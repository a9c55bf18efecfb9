/*
 * Runs the catalogue of stored reports: a TfDicEx with a tree of groups and a grid of reports,
 * extended by design, text search and exchange with XML files. The handlers start from currentId()
 * and do nothing without a current row, except the search, which covers the whole table. The
 * search dialog collects report names in one string, and the catalogue turns it into a grid filter
 * that holds for a single refresh. Design and import read the current row again afterwards, so
 * that the grid shows what was stored.
 */
#include "tarvik/reports/uREP_REPORTS.h"

#include "common/types/variant_values.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/reports/report_file.h"
#include "tarvik/reports/uPRINT_NEW.h"
#include "tarvik/reports/uSELECT_REPORTS.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace tarvik {

namespace {

TUDBDialogs* dialogs() { return MainDialogs(); }

// Without the main dialogs the key itself serves as the text.
QString message(const QString& key) { return dialogs() ? dialogs()->GetMessage(key) : key; }

// A failed step of an action: the database's own message, else the error's text.
void showFailure(const std::exception& e)
{
    const QString text = QString::fromUtf8(e.what());
    // ShowRaisedDBError gets the first chance; the plain text is shown only when it returns false,
    // and only if the main dialogs exist.
    if (!ShowRaisedDBError(text, {}, &e) && dialogs())
        dialogs()->Error(text);
}

const QString FileFilter = QStringLiteral("XML Datapacket (*.XML *.xml)");

} // namespace

// ---- the search dialog -------------------------------------------------------------

TfFIND_REP::TfFIND_REP(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fFIND_REP"));
    setWindowTitle(QStringLiteral("Find in reports"));
    resize(380, 100);
    lSearchPhrase = new QLabel(QStringLiteral("Search phrase"), this);
    lSearchPhrase->setObjectName(QStringLiteral("lSearchPhrase"));
    lSearchPhrase->setGeometry(8, 10, 360, 16);
    edFind = new QLineEdit(this);
    edFind->setObjectName(QStringLiteral("edFind"));
    edFind->setGeometry(8, 28, 360, 24);
    setActiveControl(edFind);
    ensureCreated();
}

// The search runs as part of accepting the dialog, so repNames is complete when exec() returns.
// Every body is read and compared here, case included. Each hit adds "~" and the name: hits in
// Stock and Sales give "~Stock~Sales". An empty phrase matches nothing.
void TfFIND_REP::done(int r)
{
    if (r == QDialog::Accepted) {
        repNames.clear();
        const QString phrase = edFind->text();
        TResults rows;
        auto tr = CreateMainReadTransaction();
        SqlSelectRows(QStringLiteral("select name, body from rep_reports"), {}, rows, tr.get());
        tr->commit();
        // Our bodies are UTF-8 text, so they are read as such for the comparison.
        for (const QVariantList& row : rows)
            if (!phrase.isEmpty() && QString::fromUtf8(row.value(1).toByteArray()).contains(phrase, Qt::CaseSensitive))
                repNames += QLatin1Char('~') + row.value(0).toString();
    }
    TfEditor::done(r);
}

// ---- the catalogue -----------------------------------------------------------------

TfREP_REPORTS::TfREP_REPORTS(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fREP_REPORTS"));
    setWindowTitle(QStringLiteral("Reports"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 500);
    acDesign = addFormAction(QStringLiteral("acDesign"), QKeySequence(Qt::Key_F12));
    acDesign->setText(QStringLiteral("Design"));
    acDesign->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    acLoadFromXML = addFormAction(QStringLiteral("acLoadFromXML"));
    acLoadFromXML->setText(QStringLiteral("Load From XML"));
    acSaveToXML = addFormAction(QStringLiteral("acSaveToXML"));
    acSaveToXML->setText(QStringLiteral("Save To XML"));
    acFindRep = addFormAction(QStringLiteral("acFindRep"));
    acFindRep->setText(QStringLiteral("Find in Rep"));
    acFindRep->setShortcuts({QKeySequence(), QKeySequence(Qt::ALT | Qt::Key_F)});
    connect(acDesign, &QAction::triggered, this, &TfREP_REPORTS::acDesignExecute);
    connect(acLoadFromXML, &QAction::triggered, this, &TfREP_REPORTS::acLoadFromXMLExecute);
    connect(acSaveToXML, &QAction::triggered, this, &TfREP_REPORTS::acSaveToXMLExecute);
    connect(acFindRep, &QAction::triggered, this, &TfREP_REPORTS::acFindRepExecute);
    // The template groups are shown only to a program run with the "debug" switch.
    frTree->BeforeOpen = [](dataset::Query& q) {
        // Set ahead of ensureCreated(), so that the parameter is already supplied if creating the
        // form opens the tree.
        q.setParam(QStringLiteral("IS_DEBUG"), MainGridFrameSources().DebugMode ? 1 : 0);
    };
    ensureCreated();
}

void TfREP_REPORTS::FormCreate()
{
    TfDicEx::FormCreate();
    is_filter = false;
    // A new group starts with type 0, the same value ownerTemplateType() falls back to.
    frTree->AfterInsert = [](dataset::Query& q) { q.setValue(QStringLiteral("TEMPLATE_TYPE"), 0); };
    frMaster->GridOnDrawColumnCell = [this](QStyleOptionViewItem& o, const QModelIndex& i) {
        frMasterGridOnDrawColumnCell(o, i);
    };
    const bool admin = CurrentSession().IsAdmin();
    // The states are set before the menu items are made below, because an item only follows later
    // changes of its action and starts out enabled. That agrees here, since the code below runs
    // for administrators only.
    for (QAction* a : {acDesign, acLoadFromXML, acSaveToXML, acFindRep})
        a->setEnabled(admin);
    if (!admin)
        return;
    frMaster->AddToolDivider(QStringLiteral("tbdiv4"), frMaster->BtnCount() - 2);
    // The button count is asked anew instead of being kept from the line above, as the divider
    // just added may have changed it.
    frMaster->AddToolButton(QStringLiteral("tbDesing"), frMaster->BtnCount() - 2, acDesign);
    QMenu* pm = frMaster->pm;
    // A position past the end appends: in a menu of four entries, position 5 finds no action to
    // stand before, and the null makes insertAction add at the end.
    auto insertAt = [pm](int position, QAction* a) {
        const QList<QAction*> items = pm->actions();
        pm->insertAction(position < items.size() ? items[position] : nullptr, a);
    };
    auto separator = [this](const char* name) {
        auto* s = new QAction(this);
        s->setSeparator(true);
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };
    // Makes a separate menu entry under its own object name that triggers the action and follows
    // its enabled state.
    auto item = [this](const char* name, QAction* a) {
        auto* i = new QAction(a->text(), this);
        i->setObjectName(QString::fromLatin1(name));
        connect(i, &QAction::triggered, a, &QAction::trigger);
        connect(a, &QAction::enabledChanged, i, &QAction::setEnabled);
        return i;
    };
    // The positions count the entries inserted before them, so the calls must stay in ascending
    // order; a new entry in the middle shifts the numbers after it.
    insertAt(5, separator("N5"));
    insertAt(6, item("miDesing", acDesign));
    insertAt(7, item("miFindRep", acFindRep));
    insertAt(8, separator("N8"));
    insertAt(9, item("miSaveToXML", acSaveToXML));
    insertAt(10, item("miLoadFromXML", acLoadFromXML));
}

// Adds the search result to the grid's query, after the base class has set its own parameters. It
// acts only while acFindRepExecute holds is_filter true; other openings keep the base class's
// filter.
void TfREP_REPORTS::frMasterqrBeforeOpen(dataset::Query& q)
{
    TfDicEx::frMasterqrBeforeOpen(q);
    if (!is_filter || repnames.isEmpty())
        return;
    // Only the found names stay; each is a literal with its quotes doubled.
    QStringList names;
    // The leading "~" leaves an empty first part, which is skipped. For example, "~Stock~Year's
    // end" becomes NAME in ('Stock', 'Year''s end'). The doubling is essential, as the names go
    // into the SQL as text and not as values.
    for (const QString& n : repnames.split(QLatin1Char('~'), Qt::SkipEmptyParts))
        names << QLatin1Char('\'') + QString(n).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    q.setParam(QStringLiteral("FILTER_"), QStringLiteral("NAME in (") + names.join(QStringLiteral(", ")) + u')');
}

// Shows system reports in bold. The value is taken from the row being painted, not the current
// one, so the query's position stays untouched; a row beyond the data or a Null mark keeps the
// normal font.
void TfREP_REPORTS::frMasterGridOnDrawColumnCell(QStyleOptionViewItem& option, const QModelIndex& index)
{
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive())
        return;
    const int field = q->fieldIndex(QStringLiteral("IS_SYSTEM"));
    if (field >= 0 && index.row() < q->rowCount()) {
        const QVariant v = q->cellValue(index.row(), field);
        if (isSet(v) && v.toInt() == 1)
            option.font.setBold(true);
    }
}

// An invalid value stands for a closed or empty query or no current row; callers test it with
// isSet() before they read other fields of the row.
QVariant TfREP_REPORTS::currentId() const
{
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive() || q->rowCount() == 0 || q->currentRow() < 0)
        return {};
    return q->value(QStringLiteral("ID"));
}

void TfREP_REPORTS::rereadRow()
{
    if (isSet(currentId()))
        frMaster->RefreshRecord(false);
}

// An error here comes back as an empty category, so the export treats a failed lookup like a
// report without one.
QString TfREP_REPORTS::GetReportCategory(const QVariant& id)
{
    try {
        auto tr = CreateMainReadTransaction();
        const QString category =
            SqlSelectString(QStringLiteral("select CATEGORY from GET_REPORT_CATEGORY(:ID)"), {id}, tr.get());
        tr->commit();
        return category;
    } catch (const std::exception&) {
        return {};
    }
}

void TfREP_REPORTS::acDesignExecute()
{
    const QVariant id = currentId();
    if (!CurrentSession().IsAdmin() || !isSet(id))
        return;
    dataset::Query* q = frMaster->qr();
    {
        // The body comes from the grid's row, not from a fresh select, which is one reason the row
        // is read again after the designer closes. The block ends the report object before that.
        TdmPRINT_NEW dm(this, q->value(QStringLiteral("REPORT_BODY_ID")).toByteArray(), id,
                        q->value(QStringLiteral("NAME")));
        dm.DesignReport();
    }
    rereadRow();
}

void TfREP_REPORTS::acFindRepExecute()
{
    TfFIND_REP dlg(this);
    bool found = false;
    try {
        // Accepting without a hit counts as not found, so the grid is left alone instead of being
        // filtered down to nothing.
        found = dlg.exec() == QDialog::Accepted && !dlg.repNames.isEmpty();
    } catch (const std::exception& e) {
        showFailure(e);
        return;
    }
    if (!found)
        return;
    repnames = dlg.repNames;
    // The flag is true only around this refresh and is cleared on failure as well. A later refresh
    // therefore shows the full list again, although repnames keeps the last result.
    is_filter = true;
    try {
        frMaster->Refresh();
    } catch (const std::exception& e) {
        is_filter = false;
        showFailure(e);
        return;
    }
    is_filter = false;
}

void TfREP_REPORTS::acSaveToXMLExecute()
{
    const QVariant id = currentId();
    if (!isSet(id))
        return;
    dataset::Query* q = frMaster->qr();
    const QString name = q->value(QStringLiteral("NAME")).toString();
    QFileDialog dlg(this, acSaveToXML->text(), QString(), FileFilter);
    dlg.setObjectName(QStringLiteral("sdReport"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("XML"));
    dlg.selectFile(name);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    const QString fileName = dlg.selectedFiles().first();
    try {
        ReportFile file;
        // Name and body are read by ID through the grid's own transaction, so the export does not
        // depend on which columns the grid holds.
        fbsql::Transaction* tr = frMaster->TfrData::tr();
        file.name = SqlSelectString(QStringLiteral("select NAME, BODY from REP_REPORTS where ID = :ID"), {id}, tr);
        file.systemMark = GetReportCategory(id);
        file.body = SqlExecValue(QStringLiteral("select BODY from REP_REPORTS where ID = :ID"), {id}, tr).toByteArray();
        // A missing category only brings a warning; the file is written all the same, with an
        // empty mark.
        if (file.systemMark.isEmpty() && dialogs())
            dialogs()->Warning(message(QStringLiteral("cantgetrepcateg")), {}, false);
        SaveReportFile(fileName, file);
    } catch (const std::exception& e) {
        showFailure(e);
    }
}

void TfREP_REPORTS::acLoadFromXMLExecute()
{
    const QVariant id = currentId();
    if (!isSet(id))
        return;
    dataset::Query* q = frMaster->qr();
    // Remembered before the import, because the update below clears the mark in the database.
    const bool system = q->value(QStringLiteral("IS_SYSTEM")).toInt() > 0;
    if (system && !CurrentSession().IsAdmin())
        return;
    const QString name = q->value(QStringLiteral("NAME")).toString();
    QFileDialog dlg(this, acLoadFromXML->text(), QString(), FileFilter);
    dlg.setObjectName(QStringLiteral("odReport"));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.selectFile(name);
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        const QString fileName = dlg.selectedFiles().first();
        const QString question = FormatMessageArgs(message(QStringLiteral("importrepconfirm")), {name, fileName});
        // Without the main dialogs nobody can confirm, so nothing is imported.
        if (dialogs() && dialogs()->Confirm(question)) {
            try {
                // The file is read completely before a transaction is opened, so an unreadable one
                // leaves the stored report as it was.
                const ReportFile file = LoadReportFile(fileName);
                {
                    auto tr = CreateMainWriteTransaction();
                    // The new body is stored with IS_SYSTEM 0 and committed. For a report that was
                    // a system one, a second transaction then sets the mark back to 1; an ordinary
                    // report needs only this step.
                    SqlExecValue(QStringLiteral("update REP_REPORTS set BODY = :BODY, IS_SYSTEM = 0 where ID = :ID"),
                                 {file.body, id}, tr.get());
                    tr->commit();
                }
                if (system) {
                    auto tr = CreateMainWriteTransaction();
                    SqlExecValue(QStringLiteral("update REP_REPORTS set IS_SYSTEM = 1 where ID = :ID"), {id}, tr.get());
                    tr->commit();
                }
            } catch (const ReportFileError& e) {
                // Errors in the file's content get a message of their own. Handlers are tried in
                // order, so this one has to stand before the general one.
                if (dialogs())
                    dialogs()->Error(message(QStringLiteral("badreportfile")), QString::fromUtf8(e.what()));
            } catch (const std::exception& e) {
                showFailure(e);
            }
        }
    }
    try {
        // Reached after a cancelled or failed import too, so the row shows the database's state in
        // each case.
        rereadRow();
    } catch (const std::exception& e) {
        showFailure(e);
    }
}

// Makes the catalogue available under its table name. The factory hands out a window that frees
// itself on close, as its constructor sets.
void RegisterReportCatalogue()
{
    RegisterTableForm(QStringLiteral("REP_REPORTS"), [](QWidget* o) { return new TfREP_REPORTS(o); });
    RegisterReportSelectionWindow();
}

} // namespace tarvik
