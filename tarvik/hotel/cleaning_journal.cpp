/*
 * Builds the cleaning journal, a master grid of documents over a detail grid of their lines, and
 * the editors for both. The form only plugs its editors and one default value into the base
 * journal; the editors tie each control to a field by name. The line editor also serves the dialog
 * that creates cleanings from the chessboard, so a change to it shows in both places.
 */
#include "tarvik/hotel/cleaning_journal.h"

#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/hotel/cleaning_kinds.h"
#include "tarvik/hotel/hotel_catalogues.h"

namespace tarvik {

using namespace catalogue_controls;

TfJOR_CLEANING::TfJOR_CLEANING(QWidget* owner) : TfJorDSDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_CLEANING"));
    setWindowTitle(QStringLiteral("Cleaning journal"));
    // The form frees itself on closing, so it must be created with new and no pointer to it kept
    // past that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 560);
    // Called from this constructor, not the base's, so virtual calls made inside it reach the
    // overrides of this class.
    ensureCreated();
}

void TfJOR_CLEANING::FormCreate()
{
    TfJorDSDetailEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CLEANING_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CLEANING_DT_EDITOR(o); };
}

void TfJOR_CLEANING::frMasterAfterInsert(dataset::Query& q)
{
    // The base's number is of the form's own numerator, which is this journal's.
    TfJorDSDetailEx::frMasterAfterInsert(q);
    // Set after the base handler, so the session's employee wins over any value the base may give;
    // the editor still lets the user choose another.
    q.setValue(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
}

TfJOR_CLEANING_EDITOR::TfJOR_CLEANING_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_CLEANING_EDITOR"));
    setWindowTitle(QStringLiteral("Cleaning"));
    resize(420, 200);
    label(this, "lNUM", QStringLiteral("Number"), 8, 8, 200);
    edNUM = control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 200, 24));
    // The number is the journal's: it is never typed.
    edNUM->SetReadOnly(true);
    label(this, "lDATE_TIME", QStringLiteral("Date"), 216, 8, 196);
    // Two fields share the row: 8 + 200 + 8 puts this one at 216, and its 196 end at 412, level
    // with the employee field below.
    edDATE_TIME = control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(216, 26, 196, 24));
    edDATE_TIME->SetKind(TdtKind::dtDateTime);
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 58, 404);
    edEMPLOYEE_ID = lookup(this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"),
                           QStringLiteral("CODE_NAME"), &NewDicEmployee, QRect(8, 76, 404, 24));
    InstallAligner(this);
}

TfJOR_CLEANING_DT_EDITOR::TfJOR_CLEANING_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_CLEANING_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Cleaning line"));
    resize(420, 250);
    label(this, "lROOM_ID", QStringLiteral("Room"), 8, 8, 404);
    // The cast fixes the lambda's return type as TfDicEx*, whichever catalogue it creates. The
    // catalogue is made only when the factory is called, not with the editor.
    edROOM_ID = lookup(
        this, "edROOM_ID", "ROOM_ID", QStringLiteral("DIC_ROOMS_FUND"), QStringLiteral("NAME"),
        [] { return static_cast<TfDicEx*>(new TfDIC_ROOMS_FUND(nullptr)); }, QRect(8, 26, 404, 24));
    label(this, "lCLEANING_ID", QStringLiteral("Kind of cleaning"), 8, 58, 404);
    edCLEANING_ID = lookup(
        this, "edCLEANING_ID", "CLEANING_ID", QStringLiteral("DIC_CLEANING"), QStringLiteral("NAME"),
        [] { return static_cast<TfDicEx*>(new TfDIC_CLEANING(nullptr)); }, QRect(8, 76, 404, 24));
    label(this, "lDescr", QStringLiteral("Description"), 8, 108, 404);
    edDescr = control<TUDBMemo>(this, "edDescr", "DESCR", QRect(8, 126, 404, 80));
    InstallAligner(this);
}

void RegisterCleaningJournal()
{
    // The key is the name of the documents' table; the lines in JOR_CLEANING_DT have no form
    // registered here.
    RegisterTableForm(QStringLiteral("JOR_CLEANING"), [](QWidget* o) { return new TfJOR_CLEANING(o); });
}

} // namespace tarvik
