/*
 * Has the database make a cleaning document, lets the user edit its lines and prints sheets for it
 * if it was kept. CreateCleaning owns the write transaction and lends it to the dialog, whose grid
 * reads and writes through it, so one commit or rollback decides the document and its lines
 * together. Printing starts only after the commit and after the dialog is gone.
 */
#include "tarvik/hotel/cleaning_creation.h"

#include "common/fbexception/fbexception.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/hotel/cleaning_journal.h"
#include "tarvik/reports/report_hosts.h"

#include <QAction>
#include <QTimer>

namespace tarvik {

namespace {

// The REP_TYPE under which CFG_PRINT_SETTINGS lists the reports to print here.
constexpr int kCleaningSheet = 16;

} // namespace

TfChessCreateCleanings::TfChessCreateCleanings(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fChessCreateCleanings"));
    setWindowTitle(QStringLiteral("Rooms cleaning"));
    resize(1200, 560);
    frCleaning = new uGeoGrid::TfrGrid(this);
    frCleaning->setObjectName(QStringLiteral("frCleaning"));
    frCleaning->setDataTableName(QStringLiteral("JOR_CLEANING_DT"));
    frCleaning->CanFastFind = false;
    SetAlign(frCleaning, TAlign::alClient);
    InstallAligner(this);
}

TfChessCreateCleanings::~TfChessCreateCleanings()
{
    // As a child widget the grid would otherwise be deleted only by the base destructor, after
    // this class's part is gone. Deleting it here also takes it off the parent's list, so it is
    // not deleted twice.
    delete frCleaning;
    frCleaning = nullptr;
}

void TfChessCreateCleanings::FormShow()
{
    frCleaning->setGenerator(QStringLiteral("GEN_JOR_CLEANING_DT_ID"));
    frCleaning->setObjectName(QStringLiteral("frCleaning"));
    // The lines are read and written in the dialog's transaction, kept or undone with it.
    if (m_tr) {
        frCleaning->setTr(m_tr);
        frCleaning->setTru(m_tr);
    }
    // Must stay off: a commit per line would keep the document even when the dialog is cancelled.
    frCleaning->setAutoCommit(false);
    TfEditor::FormShow();
    frCleaning->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CLEANING_DT_EDITOR(o); };
    // ID is read at each opening, so CreateCleaning has to set it before the dialog is shown.
    frCleaning->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), id64(ID)); };
    frCleaning->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("HD_ID"), id64(ID)); };
    frCleaning->Open();
    // The default widths are shares of the grid's width once the dialog is laid out.
    QTimer::singleShot(0, this, [this] { SetGridDefColumnWidth(frCleaning, {0.1, 0.1, 0.2, 0.15, 0.15, 0.2}); });
}

void TfChessCreateCleanings::CreateCleaning()
{
    auto dlg = std::make_unique<TfChessCreateCleanings>(nullptr);
    std::unique_ptr<fbsql::Transaction> tr = CreateMainWriteTransaction();
    dlg->m_tr = tr.get();
    bool kept = false;
    try {
        dlg->ID = SqlExecValue(QStringLiteral("select ID from CHESS_CREATE_CLEANING(:WS_ID, :EMPLOYEE_ID)"),
                               {id64(CurrentSession().WSID()), CurrentSession().EmployeeID()}, tr.get())
                      .toLongLong();
        dlg->ensureCreated();
        if (dlg->exec() == QDialog::Accepted) {
            tr->commit();
            // Set after the commit, so a commit that throws counts as not kept and nothing is
            // printed.
            kept = true;
        }
    } catch (const std::exception& e) {
        // A refusal the database raised is said by its message key in the user's language.
        const QString text = QString::fromUtf8(e.what());
        QString key = RaisedDBErrorText(text).trimmed();
        if (const auto* fb = dynamic_cast<const UFBException*>(&e); fb && fb->Code == ecRAISE_ERROR)
            key = fb->message().trimmed();
        // An empty or many-lined text cannot be a message key, so the general one is used and the
        // full text goes along as the second argument.
        if (key.isEmpty() || key.contains(QLatin1Char('\n')))
            key = QStringLiteral("cleaningnotcreated");
        ShowErrorMessage(key, text);
    }
    const std::int64_t document = dlg->ID;
    if (tr->isActive())
        tr->rollback();
    // Locals die in reverse order, which would end the transaction before the dialog; the explicit
    // reset keeps the grid from outliving it. The ID was copied above for printing.
    dlg.reset();
    if (!kept)
        return;
    // The workstation's cleaning sheets, after one question.
    TResults sheets;
    SqlSelectRows(QStringLiteral("select REP_ID from CFG_PRINT_SETTINGS where WS_ID = :WS_ID and REP_TYPE = :REP_TYPE "
                                 "order by ID"),
                  {id64(CurrentSession().WSID()), kCleaningSheet}, sheets);
    if (sheets.isEmpty())
        return;
    TUDBDialogs* d = MainGridFrameSources().dlg;
    if (!d || !d->Confirm(d->GetMessage(QStringLiteral("printhotelcleaningrep"))))
        return;
    for (const TParams& s : sheets)
        if (!s.value(0).isNull())
            PrintReportByID(id64(document), nullptr, s.value(0).toLongLong());
}

} // namespace tarvik
