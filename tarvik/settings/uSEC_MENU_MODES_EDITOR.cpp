/*
 * Edits one menu mode: the name and icon are bound to fields of the mode's row, while the attached
 * reports sit in a grid with a query of its own. The constructor builds the controls and names the
 * link table and the catalogue, FormCreate routes the grid's actions to the methods here, and
 * FormShow hands the grid the write transaction of the mode's query before opening the list.
 * Adding and removing reports both end in the same stored procedure, run in that transaction, and
 * then refresh the list. While the mode is still being inserted the list is disabled, which both
 * report methods check.
 */
#include "tarvik/settings/uSEC_MENU_MODES_EDITOR.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/images.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfrLinkGrid.h"
#include "tarvik/forms/uGeo.h"

#include <QLabel>

namespace tarvik {

namespace {

// The attached reports, each by its name in the logged-in user's language when it has one.
const char* const kReportsSelect =
    "select LNK.REPORT_ID, (select REP_LOCAL_NAME(RR.NAME, (select first 1 L.LNG_ID from SYS_SESSIONS SS cross join "
    "SYS_USER_LNG(SS.USER_ID) L where SS.ID = current_connection)) from REP_REPORTS RR where RR.ID = LNK.REPORT_ID) "
    "as NAME, LNK.MEMU_MODE_ID from SEC_MENU_MODES_REPORTS LNK where LNK.MEMU_MODE_ID = :ID";

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, 200, 18);
    return l;
}

void showError(const std::exception& e)
{
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(QString::fromUtf8(e.what()));
}

} // namespace

TfSEC_MENU_MODES_EDITOR::TfSEC_MENU_MODES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSEC_MENU_MODES_EDITOR"));
    setWindowTitle(QStringLiteral("Menu mode"));
    resize(520, 420);
    label(this, "lNAME", QStringLiteral("Name"), 8, 10);
    edNAME = new uGeo::TUDBEdit(this);
    edNAME->setObjectName(QStringLiteral("edNAME"));
    edNAME->SetDataField(QStringLiteral("NAME"));
    edNAME->setGeometry(8, 28, 380, 24);
    label(this, "lIcon", QStringLiteral("Icon"), 400, 10);
    imgIcon = new TUDBImage(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->SetDataField(QStringLiteral("ICON"));
    imgIcon->setGeometry(400, 28, 112, 96);
    label(this, "lReports", QStringLiteral("Reports"), 8, 130);
    frUserRep = new UfrLinkGrid::TLinkDBGrid(this);
    frUserRep->setObjectName(QStringLiteral("frUserRep"));
    frUserRep->setGeometry(8, 148, 504, 220);
    // The link row joins two keys: MEMU_MODE_ID holds the mode and REPORT_ID the report. The
    // spelling MEMU is also that of the select and of the procedure call, so the names have to
    // change together or not at all.
    frUserRep->LinkTable = QStringLiteral("SEC_MENU_MODES_REPORTS");
    frUserRep->LinkDataField = QStringLiteral("MEMU_MODE_ID");
    frUserRep->setLinkListField(QStringLiteral("REPORT_ID"));
    frUserRep->ListTable = QStringLiteral("z$rep_reports_s(0)");
    frUserRep->ListKeyField = QStringLiteral("ID");
    frUserRep->ListDataField = QStringLiteral("NAME");
    frUserRep->DataField = QStringLiteral("ID");
    frUserRep->setCaptionVisible(false);
    // The name ends at 388 and the icon starts at 400. As the window widens the name grows and the
    // icon moves right, which keeps the 12 pixels between them.
    SetAnchors(edNAME, akLeft | akTop | akRight);
    SetAnchors(imgIcon, akTop | akRight);
    SetAnchors(frUserRep, akLeft | akTop | akRight | akBottom);
    InstallAligner(this);
    setActiveControl(edNAME);
    // FormCreate dereferences frUserRep, so the creation is completed after the grid has been
    // built.
    ensureCreated();
}

void TfSEC_MENU_MODES_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // Adding picks from the reports catalogue; the links go through the database's gate.
    frUserRep->GridOnAction = [this](QObject*, TEditAction action) {
        // A refresh is passed on for an open query alone: the list stays closed until FormShow has
        // found a write transaction.
        if (action == eacAdd)
            AddReports();
        else if (action == eacDel)
            DeleteReport();
        else if (action == eacRefresh && frUserRep->qr() && frUserRep->qr()->isActive())
            frUserRep->qr()->refresh();
    };
}

void TfSEC_MENU_MODES_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* mode = DataSource();
    // The transaction belongs to the update object of the mode's query. With no such object, or no
    // transaction in it, the list is left unopened.
    fbsql::Transaction* write = mode && mode->updateObject() ? mode->updateObject()->transaction() : nullptr;
    if (!mode || !write || !frUserRep->qr())
        return;
    // The list reads and writes in the modes window's write transaction.
    frUserRep->setTr(write);
    frUserRep->setTru(write);
    // With automatic commit on, a link would be stored even if the mode itself were then dropped.
    frUserRep->setAutoCommit(false);
    frUserRep->setCanInsert(true);
    frUserRep->setCanDelete(true);
    frUserRep->setCanUpdate(false);
    // The statement and its parameter have to be in place before Open, which runs them for this
    // mode.
    frUserRep->qr()->setSql(QLatin1String(kReportsSelect));
    frUserRep->qr()->setParam(QStringLiteral("ID"), QVariant::fromValue<qlonglong>(modeId()));
    frUserRep->setSimpleAdd(true);
    frUserRep->setBtnWidth(72);
    frUserRep->Open();
    QList<double> widths;
    // One width goes in for each column, in column order: REPORT_ID, NAME, MEMU_MODE_ID give 0.1,
    // 0.95, 0.1, so the name takes most of the room.
    for (const GridColumn& c : frUserRep->GridDB()->columns())
        widths << (c.fieldName == QLatin1String("NAME") ? 0.95 : 0.1);
    SetGridDefColumnWidth(frUserRep, widths);
    // A mode not yet stored has nothing to attach reports to.
    frUserRep->setEnabled(mode->state() != dataset::State::Insert);
}

// Returns 0 when there is no open row, a value link() takes as nothing to do.
std::int64_t TfSEC_MENU_MODES_EDITOR::modeId() const
{
    dataset::Query* mode = DataSource();
    return mode && mode->isActive() ? mode->value(QStringLiteral("ID")).toLongLong() : 0;
}

void TfSEC_MENU_MODES_EDITOR::link(std::int64_t reportId, bool linked)
{
    fbsql::Connection* db = frUserRep->DataBase();
    if (!db || modeId() <= 0 || reportId <= 0)
        return;
    // The same procedure links with 1 and unlinks with 0. It runs in the list's write transaction
    // and is not committed here; an exception goes on to the caller, which shows it.
    DBExecValue(*db,
                QStringLiteral("execute procedure SEC_MENU_MODES_REPORT_SET(:MEMU_MODE_ID, :REPORT_ID, :IS_LINKED)"),
                {QVariant::fromValue<qlonglong>(modeId()), QVariant::fromValue<qlonglong>(reportId), linked ? 1 : 0},
                frUserRep->tru());
}

void TfSEC_MENU_MODES_EDITOR::AddReports()
{
    if (!frUserRep->isEnabled() || !formServices().pickRecords)
        return;
    const QVariantList chosen = formServices().pickRecords(this, QStringLiteral("fREP_REPORTS"), false, true);
    try {
        // The first report that fails ends the loop, so the ones chosen after it are not tried.
        for (const QVariant& id : chosen)
            link(id.toLongLong(), true);
        if (!chosen.isEmpty())
            frUserRep->qr()->refresh();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void TfSEC_MENU_MODES_EDITOR::DeleteReport()
{
    dataset::Query* q = frUserRep->qr();
    if (!frUserRep->isEnabled() || !q || !q->isActive() || q->rowCount() == 0)
        return;
    try {
        // The grid's row is not deleted directly: the procedure is told 0 for the pair, and the
        // refresh then rereads the list.
        link(q->value(QStringLiteral("REPORT_ID")).toLongLong(), false);
        q->refresh();
    } catch (const std::exception& e) {
        showError(e);
    }
}

} // namespace tarvik
