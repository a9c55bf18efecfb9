/*
 * Provides the classifier windows of the goods and the two editors that store their codes with a
 * goods. Rows and folders marked IS_SYSTEM are protected twice: the rights switch the actions off,
 * and the before-action handlers refuse them when they are run all the same. Both editors watch
 * one field of their row through a data link and look up dependent values with a query when that
 * field really changes. The links are attached after the row has been shown and detached before
 * the dialog finishes, so loading and closing do not count as changes by the user.
 */
#include "tarvik/catalogues/goods_classifiers.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/dataset/data_link.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

namespace tarvik {

namespace {

using namespace catalogue_controls;

bool isSet(const QVariant& v) { return v.isValid() && !v.isNull(); }

// IS_SYSTEM read as a whole number; an empty value reads as 0.
int systemMark(const QVariant& v) { return isSet(v) ? v.toInt() : 0; }

// A missing query, a closed one, an empty one or one without IS_SYSTEM all count as "not a system
// row". These tests come first because the value can only be read once they hold.
bool currentRowIsSystem(TfrData* frame)
{
    dataset::Query* q = frame->qr();
    return q && q->isActive() && q->rowCount() > 0 && q->hasField(QStringLiteral("IS_SYSTEM")) &&
           systemMark(q->value(QStringLiteral("IS_SYSTEM"))) != 0;
}

// Rows that come with the database are drawn in bold.
void boldSystemRows(uGeoGrid::TfrGrid* frame)
{
    // Reads the cell by its row number, not the current record, because painting goes through many
    // rows and must not move the cursor. The row is checked against the row count before the cell
    // is read.
    frame->GridOnDrawColumnCell = [frame](QStyleOptionViewItem& o, const QModelIndex& i) {
        dataset::Query* q = frame->qr();
        if (!q || !q->isActive())
            return;
        const int field = q->fieldIndex(QStringLiteral("IS_SYSTEM"));
        if (field >= 0 && i.row() < q->rowCount() && systemMark(q->cellValue(i.row(), field)) == 1)
            o.font.setBold(true);
    };
}

// The folder of the tree given comes with the database (a folder not found does too: it
// is nothing the user may change).
bool systemGroup(const QString& groupTable, const QVariant& node)
{
    // No folder selected counts as a system folder, so callers lock their actions instead of
    // working without an id.
    if (!isSet(node))
        return true;
    // The table name becomes part of the SQL text and cannot be bound, so callers must pass a
    // fixed name; the id is bound. Each call runs a query.
    const QVariant mark =
        SqlExecValue(QStringLiteral("select IS_SYSTEM from ") + groupTable + QStringLiteral(" where ID = :ID"), {node});
    // An empty mark locks a folder, whereas systemMark reads an empty mark on a row as 0 and
    // leaves that row free.
    return !isSet(mark) || mark.toInt() != 0;
}

// A bound text field 8 pixels from the left that widens with the dialog. Callers put it 18 pixels
// below its label, and one pair follows the other every 48 pixels: labels at 8, 56, 104 and fields
// at 26, 74, 122.
TUDBEdit* edit(QWidget* parent, const char* name, const char* field, int y, int w = 404)
{
    auto* e = control<TUDBEdit>(parent, name, field, QRect(8, y, w, 24));
    SetAnchors(e, akLeft | akTop | akRight);
    return e;
}

} // namespace

// ---- kinds of extra parameter -------------------------------------------------------

TfDIC_GOODS_EXPARAMS_LIST::TfDIC_GOODS_EXPARAMS_LIST(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_EXPARAMS_LIST"));
    setWindowTitle(QStringLiteral("Goods parameters"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 440);
    ensureCreated();
}

void TfDIC_GOODS_EXPARAMS_LIST::FormCreate()
{
    TfDicEx::FormCreate();
    frTree->setGenerator(QStringLiteral("GEN_DIC_GOODS_EXPARAMS_GRP"));
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_GOODS_EXPARAMS_LIST_EDITOR(o); };
    boldSystemRows(frMaster);
    // Only changing and deleting are refused for a delivered folder; inserting and refreshing
    // pass. The folder is looked up only for those two actions, since the test of the action comes
    // first.
    frTree->treeOnBeforActionExecute = [this](QObject*, TEditAction a, bool& allow) {
        if ((a == eacEdit || a == eacDel) && systemGroup(QStringLiteral("DIC_GOODS_EXPARAMS_LIST_GRP"), treeCurrentId()))
            allow = false;
    };
}

void TfDIC_GOODS_EXPARAMS_LIST::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    // A delivered kind may be copied into a kind of the user's, never changed.
    if ((action == eacEdit || action == eacDel) && currentRowIsSystem(frMaster))
        allow = false;
}

TfDIC_GOODS_EXPARAMS_LIST_EDITOR::TfDIC_GOODS_EXPARAMS_LIST_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_EXPARAMS_LIST_EDITOR"));
    setWindowTitle(QStringLiteral("Goods parameter"));
    label(this, "lPARAM_NAME", QStringLiteral("Name"), 8, 8, 404);
    edPARAM_NAME = edit(this, "edPARAM_NAME", "PARAM_NAME", 26);
    label(this, "lPARAM_CODE", QStringLiteral("Code"), 8, 56, 404);
    edPARAM_CODE = edit(this, "edPARAM_CODE", "PARAM_CODE", 74);
    resize(420, 150);
    InstallAligner(this);
    setActiveControl(edPARAM_NAME);
}

// ---- product classifier -------------------------------------------------------------

TfDIC_GOODS_CLASSIFIER_DK::TfDIC_GOODS_CLASSIFIER_DK(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_CLASSIFIER_DK"));
    setWindowTitle(QStringLiteral("Goods classifier DK"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 480);
    ensureCreated();
}

void TfDIC_GOODS_CLASSIFIER_DK::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->CanMultiSelect = false;
    // The classifier's folders are read only, so whatever is not a refresh is refused, whichever
    // folder is selected.
    frTree->treeOnBeforActionExecute = [](QObject*, TEditAction a, bool& allow) {
        if (a != eacRefresh)
            allow = false;
    };
}

// Takes the rights away after the base class has worked them out; in the other order the base
// could grant them again. The grid's hook is pointed at UpdateMasterRights so that later
// recalculations end the same way, and the direct call brings the grid in line at once.
void TfDIC_GOODS_CLASSIFIER_DK::ApplyTreeRights()
{
    TfDicEx::ApplyTreeRights();
    frTree->setCanInsert(false);
    frTree->setCanInsertSub(false);
    frTree->setCanUpdate(false);
    frTree->setCanDelete(false);
    frTree->setCanInsertDyn(false);
    frTree->setCanInsertDynSub(false);
    frMaster->OnSetActionsEnable = [this](QObject* s) { UpdateMasterRights(s); };
    UpdateMasterRights(frMaster);
}

// Called directly and from the grid's hook. The base runs first and its result is then narrowed,
// so user rights cannot open this list for changes.
void TfDIC_GOODS_CLASSIFIER_DK::UpdateMasterRights(QObject* sender)
{
    TfDicEx::UpdateMasterRights(sender);
    frMaster->setCanInsert(false);
    frMaster->setCanUpdate(false);
    frMaster->setCanDelete(false);
}

void TfDIC_GOODS_CLASSIFIER_DK::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    // Compares by position in TEditAction: eacDel and the actions declared before it are refused,
    // the later ones keep the base's answer. A new action placed before eacDel would be refused
    // here too.
    if (action <= eacDel)
        allow = false;
}

// ---- customs classifier -------------------------------------------------------------

TfDIC_GOODS_UKTZED::TfDIC_GOODS_UKTZED(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_UKTZED"));
    setWindowTitle(QStringLiteral("UKTZED codes"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 520);
    ensureCreated();
}

void TfDIC_GOODS_UKTZED::FormCreate()
{
    TfDicEx::FormCreate();
    // The folder update goes through a stored procedure with two parameters; the names :ID and :P
    // have to stay as the code that runs the statement binds them.
    GrpUpdateEx = QStringLiteral("execute procedure Z$DIC_GOODS_UKTZED_U(:ID, :P)");
    boldSystemRows(frMaster);
    // The full name of the current row under the grid: the names are long.
    mText_NTR = new QPlainTextEdit(pData);
    mText_NTR->setObjectName(QStringLiteral("mText_NTR"));
    mText_NTR->setReadOnly(true);
    mText_NTR->setFixedHeight(72);
    SetAlign(mText_NTR, TAlign::alBottom);
    frMaster->CanFastFind = true;
    // The hook replaces the search condition just before a fast find runs. CodeFastFind does not
    // need the fourth argument, so it is dropped here.
    frMaster->OnBeforeFastFind = [](QString& sql, const QString& field, const QString& typed, const QString&) {
        CodeFastFind(sql, field, typed);
    };
    // A delivered folder allows nothing but a refresh. The action is tested first, which spares a
    // refresh the query behind SystemGroupSelected.
    frTree->treeOnBeforActionExecute = [this](QObject*, TEditAction a, bool& allow) {
        if (a != eacRefresh && SystemGroupSelected())
            allow = false;
    };
}

bool TfDIC_GOODS_UKTZED::SystemGroupSelected()
{
    return systemGroup(QStringLiteral("DIC_GOODS_UKTZED_GRP"), treeCurrentId());
}

// Turns a search in a code column into a search by digits alone, so separators need not be typed.
// "84.71-30" becomes 847130 and the condition reads CODE_N_ID like '%847130%', which finds the
// digits anywhere in the code. For other columns the condition stays as it came.
void TfDIC_GOODS_UKTZED::CodeFastFind(QString& condition, const QString& field, const QString& typed)
{
    const QString f = field.toUpper();
    if (f != QLatin1String("CODE_N") && f != QLatin1String("CODE"))
        return;
    // Only the characters 0 to 9 pass. With none typed the pattern is '%%', which matches every
    // code that is not Null.
    QString digits;
    for (const QChar c : typed)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    // Digits only: the literal can hold nothing but them.
    condition = QStringLiteral(" where CODE_N_ID like '%") + digits + QStringLiteral("%'");
}

void TfDIC_GOODS_UKTZED::ApplyTreeRights()
{
    TfDicEx::ApplyTreeRights();
    // Rights are only taken away, never given, so a user's own folder keeps what the base class
    // granted.
    if (SystemGroupSelected()) {
        frTree->setCanInsert(false);
        frTree->setCanInsertSub(false);
        frTree->setCanUpdate(false);
        frTree->setCanDelete(false);
        frTree->setCanInsertDyn(false);
        frTree->setCanInsertDynSub(false);
    }
    // As in the DK classifier, the hook covers later recalculations and the direct call the
    // present state.
    frMaster->OnSetActionsEnable = [this](QObject* s) { UpdateMasterRights(s); };
    UpdateMasterRights(frMaster);
}

// Inserting is off in every folder. Updating and deleting are also off in a delivered folder, and
// elsewhere they stay as the base decided. The folder is queried again on each call, so the result
// follows the selection.
void TfDIC_GOODS_UKTZED::UpdateMasterRights(QObject* sender)
{
    TfDicEx::UpdateMasterRights(sender);
    frMaster->setCanInsert(false);
    if (SystemGroupSelected()) {
        frMaster->setCanUpdate(false);
        frMaster->setCanDelete(false);
    }
}

void TfDIC_GOODS_UKTZED::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    // Editing is refused in every folder, the other actions except refresh only in a delivered
    // one. The order of the tests means that neither an edit nor a refresh costs a query.
    if (action == eacEdit || (action != eacRefresh && SystemGroupSelected()))
        allow = false;
}

void TfDIC_GOODS_UKTZED::frMasterAfterScroll(dataset::Query& q)
{
    TfDicEx::frMasterAfterScroll(q);
    // The base FormCreate runs before the text box is made, so a scroll may come while the pointer
    // is still null. An empty or closed list clears the box, so the name of an earlier row does
    // not linger.
    if (mText_NTR)
        mText_NTR->setPlainText(q.isActive() && q.rowCount() > 0 ? q.value(QStringLiteral("NAME")).toString() : QString());
}

// ---- extra parameter of a goods ----------------------------------------------------

TfDIC_GOODS_ADDITIONAL_PARAM::TfDIC_GOODS_ADDITIONAL_PARAM(QWidget* owner)
    : TfEditor(owner), m_kindLink(std::make_unique<dataset::FieldDataLink>())
{
    setObjectName(QStringLiteral("fDIC_GOODS_ADDITIONAL_PARAM"));
    setWindowTitle(QStringLiteral("Goods parameter"));
    label(this, "lPARAM_ID", QStringLiteral("Parameter"), 8, 8, 404);
    edPARAM_ID = lookup(this, "edPARAM_ID", "PARAM_ID", QStringLiteral("DIC_GOODS_EXPARAMS_LIST"),
                        QStringLiteral("PARAM_NAME"), [] { return new TfDIC_GOODS_EXPARAMS_LIST; }, QRect(8, 26, 404, 24));
    label(this, "lPARAM_VALUE", QStringLiteral("Value"), 8, 56, 404);
    edPARAM_VALUE = edit(this, "edPARAM_VALUE", "PARAM_VALUE", 74);
    lCLASSIFIER_DK_ID = label(this, "lCLASSIFIER_DK_ID", QStringLiteral("Classifier DK"), 8, 104, 404);
    // This picker has no bound field of its own: the row stores the code as text in PARAM_VALUE,
    // while the picker works with the ID. The two handlers below translate between them.
    edCLASSIFIER_DK_ID = new uLookup::TUButtonEdit(this);
    edCLASSIFIER_DK_ID->setObjectName(QStringLiteral("edCLASSIFIER_DK_ID"));
    edCLASSIFIER_DK_ID->setGeometry(8, 122, 404, 24);
    edCLASSIFIER_DK_ID->setLookupTable(QStringLiteral("DIC_GOODS_CLASSIFIER_DK"));
    edCLASSIFIER_DK_ID->setLookupField(QStringLiteral("NAME"));
    edCLASSIFIER_DK_ID->LookupKeyField = QStringLiteral("ID");
    edCLASSIFIER_DK_ID->CanMultiSelect = false;
    edCLASSIFIER_DK_ID->setfDIC([] { return new TfDIC_GOODS_CLASSIFIER_DK; });
    // Hidden until edPARAM_IDChange has found out the kind of the parameter.
    lCLASSIFIER_DK_ID->setVisible(false);
    edCLASSIFIER_DK_ID->setVisible(false);
    resize(420, 160);
    InstallAligner(this);
    setActiveControl(edPARAM_ID);
}

TfDIC_GOODS_ADDITIONAL_PARAM::~TfDIC_GOODS_ADDITIONAL_PARAM() = default;

// Attaches or detaches both handlers together. FormShow attaches them and done detaches them.
void TfDIC_GOODS_ADDITIONAL_PARAM::connectHandlers(bool on)
{
    if (!on) {
        // The handler goes before the data set, so that detaching the link cannot start a lookup.
        m_kindLink->onDataChange = nullptr;
        m_kindLink->setDataSet(nullptr);
        edCLASSIFIER_DK_ID->OnValueChanged = nullptr;
        return;
    }
    // The present kind is remembered and the link attached before the handler is set, so attaching
    // is not taken for a change of kind.
    m_kind = DataSource() ? DataSource()->value(QStringLiteral("PARAM_ID")) : QVariant();
    m_kindLink->setFieldName(QStringLiteral("PARAM_ID"));
    m_kindLink->setDataSet(DataSource());
    m_kindLink->onDataChange = [this] {
        const QVariant kind = m_kindLink->value();
        // The link can report changes in which the kind stayed the same, such as a new
        // PARAM_VALUE. Comparing with the last kind seen keeps those from running the lookup and
        // resizing the dialog again.
        if (kind == m_kind)
            return;
        m_kind = kind;
        edPARAM_IDChange();
    };
    edCLASSIFIER_DK_ID->OnValueChanged = [this](QObject*) { edCLASSIFIER_DK_IDChange(); };
}

void TfDIC_GOODS_ADDITIONAL_PARAM::FormShow()
{
    TfEditor::FormShow();
    // Loading the row fires nothing: the handlers follow the showing.
    edPARAM_IDChange();
    connectHandlers(true);
}

void TfDIC_GOODS_ADDITIONAL_PARAM::done(int r)
{
    // Detached before the base finishes the dialog, so nothing it does to the row can reach the
    // handlers of a closing form.
    connectHandlers(false);
    TfEditor::done(r);
}

// Fits the dialog to the kind of parameter: it reads the kind's code, shows or hides the
// classifier picker and sets the height. FormShow calls it once for the loaded row, later calls
// come from the link.
void TfDIC_GOODS_ADDITIONAL_PARAM::edPARAM_IDChange()
{
    dataset::Query* q = DataSource();
    const QVariant kind = q ? q->value(QStringLiteral("PARAM_ID")) : QVariant();
    const QString code =
        isSet(kind) ? SqlExecValue(QStringLiteral("select PARAM_CODE from DIC_GOODS_EXPARAMS_LIST where ID = :ID"), {kind}).toString()
                    : QString();
    // The kind is recognised by its PARAM_CODE, not its id. Changing that code in the kinds table
    // would hide the picker. With no kind chosen the code is empty and the picker stays hidden.
    const bool classifier = code == QLatin1String("RXXXXG33");
    lCLASSIFIER_DK_ID->setVisible(classifier);
    edCLASSIFIER_DK_ID->setVisible(classifier);
    // The heights build on the button panel, or on 40 when there is none. With a panel of 40 the
    // dialog is 40 + 121 + 40 = 201 high with the picker and 40 + 93 + 40 = 173 without it.
    const int panel = pDlg ? pDlg->height() : 40;
    if (classifier) {
        const QString value = q ? q->value(QStringLiteral("PARAM_VALUE")).toString().trimmed() : QString();
        // The handler is taken aside while the picker is filled from the stored code, then put
        // back. Run at this point, it would write the code into PARAM_VALUE again and put an
        // untouched row into edit. On the call from FormShow it is still empty.
        const auto handler = std::move(edCLASSIFIER_DK_ID->OnValueChanged);
        edCLASSIFIER_DK_ID->setValue(
            SqlExecValue(QStringLiteral("select ID from DIC_GOODS_CLASSIFIER_DK where CODE_N = :CODE_N"), {value}));
        edCLASSIFIER_DK_ID->OnValueChanged = handler;
        resize(width(), panel + 121 + 40);
    } else {
        resize(width(), panel + 93 + 40);
    }
}

void TfDIC_GOODS_ADDITIONAL_PARAM::edCLASSIFIER_DK_IDChange()
{
    dataset::Query* q = DataSource();
    const QVariant id = edCLASSIFIER_DK_ID->Value();
    // Clearing the picker leaves PARAM_VALUE as it is; only a chosen entry overwrites it.
    if (!q || !isSet(id))
        return;
    const QVariant code = SqlExecValue(QStringLiteral("select CODE_N from DIC_GOODS_CLASSIFIER_DK where ID = :ID"), {id});
    // A row that is only being browsed must be switched to edit before a value is set. A row
    // already in edit or insert must not be switched again.
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("PARAM_VALUE"), code.toString());
}

// ---- dated customs code of a goods --------------------------------------------------

TfDIC_GOODS_CL_DK_H_EDITOR::TfDIC_GOODS_CL_DK_H_EDITOR(QWidget* owner)
    : TfEditor(owner), m_classifierLink(std::make_unique<dataset::FieldDataLink>())
{
    setObjectName(QStringLiteral("fDIC_GOODS_CL_DK_H_EDITOR"));
    setWindowTitle(QStringLiteral("UKTZED code"));
    label(this, "lDateFrom", QStringLiteral("Date from"), 8, 8, 404);
    edDateFrom = control<TUDBDateTimeEditor>(this, "edDateFrom", "DATE_TIME", QRect(8, 26, 160, 24));
    label(this, "lCLASSIFIER_UKTZED_ID", QStringLiteral("UKTZED"), 8, 56, 404);
    edCLASSIFIER_UKTZED_ID = lookup(this, "edCLASSIFIER_UKTZED_ID", "CLASSIFIER_UKTZED_ID", QStringLiteral("DIC_GOODS_UKTZED"),
                                    QStringLiteral("NAME"), [] { return new TfDIC_GOODS_UKTZED; }, QRect(8, 74, 404, 24));
    label(this, "lCode", QStringLiteral("Code"), 8, 104, 404);
    edCode = edit(this, "edCode", "CODE", 122);
    // Lets this dialog's eventFilter see the focus changes and the Enter key of the code field.
    edCode->installEventFilter(this);
    resize(420, 200);
    InstallAligner(this);
    setActiveControl(edDateFrom);
}

TfDIC_GOODS_CL_DK_H_EDITOR::~TfDIC_GOODS_CL_DK_H_EDITOR() = default;

// The stored classifier is remembered and the link attached before its handler is set, so opening
// an existing row does not overwrite the CODE saved with it.
void TfDIC_GOODS_CL_DK_H_EDITOR::FormShow()
{
    TfEditor::FormShow();
    m_classifier = DataSource() ? DataSource()->value(QStringLiteral("CLASSIFIER_UKTZED_ID")) : QVariant();
    m_classifierLink->setFieldName(QStringLiteral("CLASSIFIER_UKTZED_ID"));
    m_classifierLink->setDataSet(DataSource());
    m_classifierLink->onDataChange = [this] {
        const QVariant v = m_classifierLink->value();
        if (v == m_classifier)
            return;
        // Remembered before the handler runs. The handler writes CODE, and should that raise
        // another data change, the comparison above ends it there.
        m_classifier = v;
        edCLASSIFIER_UKTZED_IDChange();
    };
}

void TfDIC_GOODS_CL_DK_H_EDITOR::done(int r)
{
    // Handler first, then the data set, then the base: the row can be saved or dropped without
    // another lookup.
    m_classifierLink->onDataChange = nullptr;
    m_classifierLink->setDataSet(nullptr);
    TfEditor::done(r);
}

// Copies the code of the chosen classifier entry into the row's CODE. When the classifier is
// cleared, or its entry has no code, CODE becomes empty, so an old code never stays beside a
// different classifier.
void TfDIC_GOODS_CL_DK_H_EDITOR::edCLASSIFIER_UKTZED_IDChange()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    const QVariant id = q->value(QStringLiteral("CLASSIFIER_UKTZED_ID"));
    const QVariant code =
        isSet(id) ? SqlExecValue(QStringLiteral("select CODE_N from DIC_GOODS_UKTZED where ID = :ID"), {id}) : QVariant();
    q->setValue(QStringLiteral("CODE"), isSet(code) ? code.toString() : QString());
}

// Finds the classifier entry for a typed piece of code. One match is taken at once, several open
// the picker on just those rows, none leaves the row alone. Only the classifier id is set here;
// CODE follows through the data link and edCLASSIFIER_UKTZED_IDChange, so a partial code gives way
// to the full one.
void TfDIC_GOODS_CL_DK_H_EDITOR::edCodeEnter()
{
    dataset::Query* q = DataSource();
    const QString typed = edCode->text().trimmed();
    if (q && !typed.isEmpty()) {
        // The typed code is bound as a value; the picker lists only the rows found.
        TParams ids;
        // CONTAINING finds the text anywhere in the code without regard to case. The query stops
        // at 1001 rows, which bounds the work for a very short entry.
        SqlSelectColumn(QStringLiteral("select first 1001 ID from DIC_GOODS_UKTZED where CODE_N containing :CODE order by CODE_N"),
                        {typed}, ids);
        QVariant chosen;
        if (ids.size() == 1) {
            chosen = ids.first();
        } else if (!ids.isEmpty()) {
            // At most 1000 ids go into the filter, so with 1001 found the last in code order is
            // left out. Ids 5, 9 and 12 give "ID in (5,9,12)".
            QStringList list;
            for (const QVariant& id : ids.mid(0, 1000))
                list << QString::number(id.toLongLong());
            // Whole numbers read back from the database: nothing typed reaches the filter.
            chosen = GetRecordEx(q->value(QStringLiteral("CLASSIFIER_UKTZED_ID")), [] { return new TfDIC_GOODS_UKTZED; },
                                 nullptr, QStringLiteral("ID in (") + list.join(QLatin1Char(',')) + QLatin1Char(')'), true,
                                 nullptr, this, false);
        }
        // Choosing the entry the row already has changes nothing, so the row is not put into edit
        // for it.
        if (isSet(chosen) && chosen != q->value(QStringLiteral("CLASSIFIER_UKTZED_ID"))) {
            if (q->state() == dataset::State::Browse)
                q->edit();
            q->setValue(QStringLiteral("CLASSIFIER_UKTZED_ID"), chosen);
        }
    }
    // The focus moves to OK even when nothing was found. Leaving the code field also makes OK the
    // default button again, so a second Enter confirms the dialog.
    if (btOk)
        btOk->setFocus();
}

// Gives Enter a meaning of its own in the code field: it starts the search instead of pressing OK.
// Before the button exists, events go straight to the base.
bool TfDIC_GOODS_CL_DK_H_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edCode && btOk) {
        // While the code has the focus Enter stays in it.
        if (event->type() == QEvent::FocusIn) {
            // Both settings are switched off, because an auto-default button can also become the
            // one that Enter presses in a dialog.
            btOk->setDefault(false);
            btOk->setAutoDefault(false);
        } else if (event->type() == QEvent::FocusOut) {
            btOk->setDefault(true);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Returning true afterwards stops the key here; passed on, it could reach the
                // dialog and close it during the search.
                edCodeEnter();
                return true;
            }
        }
    }
    return TfEditor::eventFilter(watched, event);
}

void RegisterGoodsClassifiers()
{
    // The names are those of the tables the lookup fields above use, so the same three windows can
    // also be opened by table name.
    RegisterTableForm(QStringLiteral("DIC_GOODS_EXPARAMS_LIST"), [](QWidget* o) { return new TfDIC_GOODS_EXPARAMS_LIST(o); });
    RegisterTableForm(QStringLiteral("DIC_GOODS_CLASSIFIER_DK"), [](QWidget* o) { return new TfDIC_GOODS_CLASSIFIER_DK(o); });
    RegisterTableForm(QStringLiteral("DIC_GOODS_UKTZED"), [](QWidget* o) { return new TfDIC_GOODS_UKTZED(o); });
}

} // namespace tarvik
