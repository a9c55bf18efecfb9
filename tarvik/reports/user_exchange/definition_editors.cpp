/*
 * Builds the record editors of the user export, function and import definitions and of one import
 * parameter. A shared base places name and statement; each derived editor adds its own controls
 * and switches their visibility by the file kind, a number from 0 to 3 held in the record. A
 * change of kind passes through checkOfficeKind first, which may turn it back to CSV, and then
 * through arrange, which shows the controls that fit. The parameter editor takes the kind from the
 * master record instead and binds one of two controls to the same column number.
 */
#include "tarvik/reports/user_exchange/definition_editors.h"

#include "common/dataset/query.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/user_exchange/editor_controls.h"
#include "tarvik/reports/office/oo_calc.h"

#include <QLabel>

namespace tarvik::reports {

namespace {

// Each line pairs a shown text with the stored kind. Export and import both use the list, and the
// tests in this code compare with its numbers, so renumbering an entry would change the meaning of
// saved definitions.
const char kKinds[] = "Microsoft Excel ->0\nCSV->1\nDBF->2\nOpen Calc->3";

TUDBSpinEdit* spin(QWidget* parent, const char* name, const char* field, int x, int y, int max)
{
    auto* e = new TUDBSpinEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetDataField(QString::fromLatin1(field));
    e->setRange(0, max);
    e->setGeometry(x, y, 120, 24);
    return e;
}

// Stays silent when the program has no main dialogs object.
void warn(const char* key)
{
    if (TUDBDialogs* d = MainDialogs())
        d->Warning(d->GetMessage(QString::fromLatin1(key)));
}

// Kinds 0 and 3 need their office program; without it the kind goes back to CSV.
void checkOfficeKind(TUDBComboBoxEx* box)
{
    // An empty kind converts to 0 and is therefore treated like Excel here and in the arrange
    // methods.
    const int kind = box->Value().toInt();
    if (kind != 0 && kind != 3)
        return;
    const bool excel = kind == 0;
    if (IsProgIDRegistered(excel ? QStringLiteral("Excel.Application") : QStringLiteral("com.sun.star.ServiceManager")))
        return;
    // CSV is the fallback because it needs no office program. If setting the box raises OnChange
    // again, the nested call finds kind 1 and returns at the first test, so there is no loop.
    box->SetValue(QStringLiteral("1"));
    // The record must agree with the box, but a value can go only into a row that is open for
    // change, so a browsed or closed query is left alone.
    if (dataset::Query* q = box->DataSource(); q && q->state() != dataset::State::Browse && q->state() != dataset::State::Inactive)
        q->setValue(box->DataField(), 1);
    warn(excel ? "notinstalledmsoffice" : "notinstalledooffice");
}

}  // namespace

QString SpreadsheetColumnName(int number)
{
    // Letters come out from last to first, hence prepend. There is no zero digit, so 1 is taken
    // off before each remainder and division: 28 gives B, then (28 - 1) / 26 = 1 gives A, so "AB";
    // 26 gives just "Z"; 256 gives V, then 9 gives I, so "IV". Zero or a negative number gives an
    // empty name.
    QString name;
    for (int n = number; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

TfDefinitionEditorBase::TfDefinitionEditorBase(QWidget* owner, const QString& name, const QString& caption)
    : TfEditor(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(520, 420);
    label("lNAME", QStringLiteral("Name"), 8, 8);
    edNAME = PlaceEdit(this, "edNAME", "NAME", 8, 26, 504);
    label("lSQL", QStringLiteral("SQL"), 8, 56);
    mSQL = new TUDBMemo(this);
    mSQL->setObjectName(QStringLiteral("mSQL"));
    mSQL->SetDataField(QStringLiteral("SQL"));
    mSQL->setGeometry(8, 74, 504, 200);
    setActiveControl(edNAME);
}

QLabel* TfDefinitionEditorBase::label(const char* name, const QString& text, int x, int y, int w)
{
    return PlaceLabel(this, name, text, x, y, w);
}

TUDBComboBoxEx* TfDefinitionEditorBase::combo(const char* name, const char* field, const QString& items, int x, int y,
                                             int w)
{
    TUDBComboBoxEx* c = PlaceCombo(this, name, field, x, y, w);
    c->SetTextWithValues(items);
    return c;
}

// The memo is handed its source here in addition to what the base does for each component; a
// control added to this base that needs the same treatment belongs here too.
void TfDefinitionEditorBase::BindDataSource(QObject* component)
{
    TfEditor::BindDataSource(component);
    if (component == mSQL)
        mSQL->SetDataSource(DataSource());
}

TfUSER_EXPORT_EX_EDITOR::TfUSER_EXPORT_EX_EDITOR(QWidget* owner)
    : TfDefinitionEditorBase(owner, QStringLiteral("fUSER_EXPORT_EX_EDITOR"), QStringLiteral("Export"))
{
    label("lTYPE_ID", QStringLiteral("Output"), 8, 282);
    cbTYPE_ID = combo("cbTYPE_ID", "TYPE_ID", QString::fromLatin1(kKinds), 8, 300, 200);
    lSEPARATOR = label("lSEPARATOR", QStringLiteral("Separator"), 220, 282);
    edSEPARATOR = PlaceEdit(this, "edSEPARATOR", "SEPARATOR", 220, 300, 80);
    // The code page stands on the same spot as the separator. That works because arrange shows the
    // separator for CSV and the code page for DBF, never both.
    lCODE_PAGE = label("lCODE_PAGE", QStringLiteral("Code page"), 220, 282);
    cbCODE_PAGE_ID = combo("cbCODE_PAGE_ID", "CODE_PAGE_ID", QStringLiteral("OEM->1\nANSI->0"), 220, 300, 120);
    cbTYPE_ID->OnChange = [this] { cbTYPE_IDChange(); };
}

// The first layout does not wait for OnChange: arrange runs after the base call and reads the kind
// as that call leaves it. The office check is not made here, so opening a definition does not
// itself change its kind.
void TfUSER_EXPORT_EX_EDITOR::FormShow()
{
    TfDefinitionEditorBase::FormShow();
    arrange();
}

void TfUSER_EXPORT_EX_EDITOR::cbTYPE_IDChange()
{
    // The check has to precede arrange, since it may replace the kind. With Open Calc chosen and
    // not installed, 3 becomes 1 and arrange then shows the separator.
    checkOfficeKind(cbTYPE_ID);
    arrange();
}

void TfUSER_EXPORT_EX_EDITOR::arrange()
{
    const int kind = cbTYPE_ID->Value().toInt();
    lSEPARATOR->setVisible(kind == 1);
    edSEPARATOR->setVisible(kind == 1);
    lCODE_PAGE->setVisible(kind == 2);
    cbCODE_PAGE_ID->setVisible(kind == 2);
}

TfUSER_FUNCTIONS_EXECUTE_EDITOR::TfUSER_FUNCTIONS_EXECUTE_EDITOR(QWidget* owner)
    : TfDefinitionEditorBase(owner, QStringLiteral("fUSER_FUNCTIONS_EXECUTE_EDITOR"), QStringLiteral("Function"))
{
    // Name and statement are all this editor has, so the window is lower than the base makes it.
    resize(520, 330);
}

TfUSER_IMPORT_EDITOR::TfUSER_IMPORT_EDITOR(QWidget* owner)
    : TfDefinitionEditorBase(owner, QStringLiteral("fUSER_IMPORT_EDITOR"), QStringLiteral("Import"))
{
    resize(520, 470);
    label("lIMPORT_TYPE", QStringLiteral("Source"), 8, 282);
    cbIMPORT_TYPE = combo("cbIMPORT_TYPE", "IMPORT_TYPE", QString::fromLatin1(kKinds), 8, 300, 200);
    label("lSTART_ROW", QStringLiteral("Start row"), 8, 330);
    edSTART_ROW = spin(this, "edSTART_ROW", "START_ROW", 8, 348, 10000000);
    label("lFINISH_ROW", QStringLiteral("Finish row"), 140, 330);
    edFINISH_ROW = spin(this, "edFINISH_ROW", "FINISH_ROW", 140, 348, 10000000);
    // Unlike in the export editor, separator and code page get separate places, because a CSV
    // import shows both at once.
    lSEPARATOR = label("lSEPARATOR", QStringLiteral("Separator"), 220, 282, 90);
    edSEPARATOR = PlaceEdit(this, "edSEPARATOR", "SEPARATOR", 220, 300, 80);
    label("lQUOTECHAR", QStringLiteral("Quote"), 272, 330);
    edQUOTECHAR = PlaceEdit(this, "edQUOTECHAR", "QUOTECHAR", 272, 348, 60);
    lCODE_PAGE = label("lCODE_PAGE", QStringLiteral("Code page"), 312, 282);
    cbCODE_PAGE_ID = combo("cbCODE_PAGE_ID", "CODE_PAGE_ID", QStringLiteral("OEM->1\nANSI->0\nUTF-8->2"), 312, 300, 120);
    cbIMPORT_TYPE->OnChange = [this] { cbIMPORT_TYPEChange(); };
}

void TfUSER_IMPORT_EDITOR::FormShow()
{
    TfDefinitionEditorBase::FormShow();
    arrange();
}

void TfUSER_IMPORT_EDITOR::cbIMPORT_TYPEChange()
{
    const int kind = cbIMPORT_TYPE->Value().toInt();
    // A spreadsheet has no separator, so the stored one is cleared to null. This is done only in a
    // row being edited or inserted, as a browsed row cannot take a value.
    if (kind == 0 || kind == 3) {
        if (dataset::Query* q = DataSource(); q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert))
            q->setValue(QStringLiteral("SEPARATOR"), QVariant());
    }
    checkOfficeKind(cbIMPORT_TYPE);
    arrange();
}

// CSV shows separator and code page, DBF the code page alone, spreadsheets neither.
void TfUSER_IMPORT_EDITOR::arrange()
{
    const int kind = cbIMPORT_TYPE->Value().toInt();
    lSEPARATOR->setVisible(kind == 1);
    edSEPARATOR->setVisible(kind == 1);
    lCODE_PAGE->setVisible(kind == 1 || kind == 2);
    cbCODE_PAGE_ID->setVisible(kind == 1 || kind == 2);
}

TfUSER_IMPORT_PARAMS_EDITOR::TfUSER_IMPORT_PARAMS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fUSER_IMPORT_PARAMS_EDITOR"));
    setWindowTitle(QStringLiteral("Import parameter"));
    resize(420, 250);
    auto lab = [this](const char* name, const QString& text, int y) { PlaceLabel(this, name, text, 8, y, 200); };
    lab("lNAME", QStringLiteral("Name"), 8);
    edNAME = PlaceEdit(this, "edNAME", "NAME", 8, 26, 404);
    lab("lDISPLAY_NAME", QStringLiteral("Caption"), 56);
    edDISPLAY_NAME = PlaceEdit(this, "edDISPLAY_NAME", "DISPLAY_NAME", 8, 74, 404);
    lab("lCOLUMN_NUM", QStringLiteral("Column"), 104);
    // The letter list and the number box lie on the same place and serve the same field,
    // COLUMN_NUM; FormShow decides which one is seen.
    cbCOLUMN = PlaceCombo(this, "cbCOLUMN", "COLUMN_NUM", 8, 122, 120);
    // The blank entry stores null, which lets the user leave the parameter without a file column.
    cbCOLUMN->AddValue(QString(), QVariant());
    // The letters are only the shown text: the entry "AB" stores 28, so the field holds a number
    // whichever control wrote it.
    for (int i = 1; i <= 256; ++i)
        cbCOLUMN->AddValue(SpreadsheetColumnName(i), i);
    edCOLUMN = spin(this, "edCOLUMN", "COLUMN_NUM", 8, 122, 1000);
    lab("lDEFAULT_SOURCE", QStringLiteral("Default"), 152);
    edDEFAULT_SOURCE = PlaceEdit(this, "edDEFAULT_SOURCE", "DEFAULT_SOURCE", 8, 170, 404);
    setActiveControl(edNAME);
}

void TfUSER_IMPORT_PARAMS_EDITOR::BindDataSource(QObject* component)
{
    // Only the column control of the definition's kind is bound (FormShow picks it).
    if (component == cbCOLUMN || component == edCOLUMN)
        return;
    TfEditor::BindDataSource(component);
}

// Picks the column control by the kind of the import that owns this parameter. The choice is made
// once per showing, and only the chosen control gets the query, so the hidden one cannot write to
// the shared field.
void TfUSER_IMPORT_PARAMS_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = DataSource();
    dataset::Query* master = q ? q->masterSource() : nullptr;
    // Without an open master that has IMPORT_TYPE the kind counts as CSV, which leads to the plain
    // number box.
    int kind = 1;
    if (master && master->isActive() && master->hasField(QStringLiteral("IMPORT_TYPE")))
        kind = master->field(QStringLiteral("IMPORT_TYPE")).asInt();
    const bool letters = kind == 0 || kind == 3;
    cbCOLUMN->setVisible(letters);
    edCOLUMN->setVisible(!letters);
    if (letters)
        cbCOLUMN->SetDataSource(q);
    else
        edCOLUMN->SetDataSource(q);
}

}  // namespace tarvik::reports
