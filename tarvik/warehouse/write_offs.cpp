/*
 * Builds the write-off journal and its dialogs on top of shared base forms. The journal hands its
 * frames factories that create the header, line and filter editors on demand, so a dialog exists
 * only once a frame asks for one. The header editor comes in two layers: a general form whose
 * controls name the data fields they edit, and a write-off form that adds one row below it. After
 * a line action the journal re-reads the header record and then the lines; after posting it
 * re-reads the lines.
 */
#include "tarvik/warehouse/write_offs.h"

#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/goods_out_editors.h"

#include <QLineEdit>

namespace tarvik {

using namespace catalogue_controls;

TfJOR_WRITE_OFF::TfJOR_WRITE_OFF(QWidget* owner) : TfJOR_GOODS_OPERATIONS_BASE(owner)
{
    setObjectName(QStringLiteral("fJOR_WRITE_OFF"));
    setWindowTitle(QStringLiteral("Write-offs"));
    // Closing the window deletes the object, so a pointer kept elsewhere dangles unless it is a
    // guarded one such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_WRITE_OFF");
    // The action must exist before FormCreate runs, because that method inserts it into the popup
    // menu; hence it is made ahead of ensureCreated().
    acDocsReupAllByDoc = addFormAction(QStringLiteral("acDocsReupAllByDoc"));
    acDocsReupAllByDoc->setText(QStringLiteral("Re-post dependent documents"));
    connect(acDocsReupAllByDoc, &QAction::triggered, this, [this] {
        // With an empty journal there is no current document whose ID could be passed on, so the
        // click does nothing.
        if (frMaster->hasRows())
            ReupAllByDoc(this, 5, false, frMaster->ID());
    });
    ensureCreated();
}

void TfJOR_WRITE_OFF::FormCreate()
{
    // The base goes first: the frames used below are dereferenced without a null check and must
    // exist by the time it returns.
    TfJOR_GOODS_OPERATIONS_BASE::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_WRITE_OFF_EDITOR(o); };
    // This factory captures the journal, unlike the header one, because the line editor needs the
    // header query. qr() is read each time an editor is opened, not once at setup.
    frDetail->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_WRITE_OFF_DET_EDITOR(o);
        e->Master = frMaster->qr();
        return e;
    };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_WRITE_OFF_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_WRITE_OFF_FILTER_EDITOR(o); };
    // Re-reads the current header before its lines. With no query or no rows the header step is
    // skipped, while the lines are still refreshed, which leaves the grid consistent after the
    // last document goes.
    frDetail->GridOnAction = [this](QObject*, TEditAction) {
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
        frDetail->Refresh();
    };
    // Posting re-reads the lines: the server priced them by the batches they took.
    connect(acStateUp, &QAction::triggered, this, [this] { frDetail->Refresh(); });
    const QList<QAction*> items = frMaster->pm->actions();
    // Places the action before the last two menu entries: with 10 entries it goes in front of
    // index 8. qMax keeps the index at 0 for shorter menus, and for an empty menu value() yields
    // null, which makes insertAction append.
    frMaster->pm->insertAction(items.value(qMax(0, items.size() - 2)), acDocsReupAllByDoc);
}

// Lays out the header fields in a fixed 620-pixel grid with 8-pixel margins: the left column spans
// 8 to 308, the right one 316 to 612. Derived forms add their rows below y 194, where the
// description ends.
TfBASE_GOODS_EDITOR::TfBASE_GOODS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fBASE_GOODS_EDITOR"));
    resize(620, 300);
    label(this, "lNum", QStringLiteral("Number"), 8, 8, 140);
    // The number is shown but disabled, so the user cannot type over it here.
    control<TUDBEdit>(this, "edNum", "NUM", QRect(8, 26, 140, 24))->setEnabled(false);
    label(this, "lNUM_EX", QStringLiteral("External number"), 156, 8, 150);
    control<TUDBEdit>(this, "edNUM_EX", "NUM_EX", QRect(156, 26, 150, 24));
    label(this, "lDateTime", QStringLiteral("Date"), 314, 8, 150);
    control<TUDBDateTimeEditor>(this, "edDateTime", "DATE_TIME", QRect(314, 26, 170, 24))->SetKind(TdtKind::dtDateTime);
    label(this, "lSubdivision", QStringLiteral("Stock"), 8, 56, 300);
    // The dictionary form is passed as a lambda, so building this editor does not itself construct
    // that form.
    lookup(
        this, "edSubdivision", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 74, 300, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 316, 56, 296);
    lookup(
        this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(316, 74, 296, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 104, 300);
    lookup(
        this, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(8, 122, 300, 24));
    label(this, "lSum", QStringLiteral("Sum"), 316, 104, 150);
    // Read-only, so the document sum can be seen here but not typed in.
    control<TUDBCalcEdit>(this, "edSum", "DOC_SUM", QRect(316, 122, 150, 24))->SetReadOnly(true);
    label(this, "lDescr", QStringLiteral("Description"), 8, 152, 300);
    control<TUDBEdit>(this, "edDescr", "DESCR", QRect(8, 170, 604, 24));
}

// The base constructor has already placed the common fields, so the name and size set here replace
// the base's values. The added row takes y 200 to 242, and the form grows from 300 to 330.
TfJOR_WRITE_OFF_EDITOR::TfJOR_WRITE_OFF_EDITOR(QWidget* owner) : TfBASE_GOODS_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_WRITE_OFF_EDITOR"));
    setWindowTitle(QStringLiteral("Write-off"));
    resize(620, 330);
    label(this, "lAF1_ID", QStringLiteral("Additional Feature 1"), 8, 200, 604);
    auto* feature = new uLookup::TUDBButtonEdit(this);
    feature->setObjectName(QStringLiteral("edAF1_ID"));
    feature->setDataField(QStringLiteral("AF1_ID"));
    feature->setLookupKind(lkAddFeat);
    feature->AF_MARK = QStringLiteral("JOR_DOC");
    feature->AF_SUB_MARK = QStringLiteral("AF1");
    feature->setGeometry(8, 218, 604, 24);
}

// These controls hold filter values and name no data field, unlike those of the header editor.
// Rows start at y 120, below the area left to the base form, and follow every 30 pixels; labels
// sit 4 pixels lower than their inputs.
TfJOR_WRITE_OFF_FILTER_EDITOR::TfJOR_WRITE_OFF_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_WRITE_OFF_FILTER_EDITOR"));
    label(this, "lNUM", QStringLiteral("Number"), 8, 124, 120);
    auto* num = new QLineEdit(this);
    num->setObjectName(QStringLiteral("edNUM"));
    num->setGeometry(130, 120, 226, 24);
    label(this, "lNUM_EX", QStringLiteral("External number"), 8, 154, 120);
    auto* numEx = new QLineEdit(this);
    numEx->setObjectName(QStringLiteral("edNUM_EX"));
    numEx->setGeometry(130, 150, 226, 24);
    label(this, "lSUBDIVISION_ID", QStringLiteral("Stock"), 8, 184, 120);
    lookupFilter(
        this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(130, 180, 226, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 214, 120);
    lookupFilter(
        this, "edCENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, 210, 226, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 244, 120);
    lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(130, 240, 226, 24));
    label(this, "lAF1_ID", QStringLiteral("Additional Feature 1"), 8, 274, 120);
    auto* feature = new uLookup::TUButtonEdit(this);
    feature->setObjectName(QStringLiteral("edAF1_ID"));
    feature->LookupKind = lkAddFeat;
    feature->AF_MARK = QStringLiteral("JOR_DOC");
    feature->AF_SUB_MARK = QStringLiteral("AF1_ID");
    feature->setLookupTable(QStringLiteral("DIC_ADDITIONAL_FEATURES"));
    feature->setLookupField(QStringLiteral("VAL"));
    feature->LookupKeyField = QStringLiteral("ID");
    feature->setGeometry(130, 270, 226, 24);
    // Only ever raises the height: a base form of 300 becomes 340, one of 400 stays as it is. The
    // last row ends at y 294.
    resize(width(), qMax(height(), 340));
}

} // namespace tarvik
