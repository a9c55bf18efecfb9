/*
 * Builds and drives the dialog that describes one parameter: its name, its type, the lookup or
 * list behind it and a default value whose control is rebuilt for each type. The constructor
 * places the fixed fields; FormShow then makes the default's control, loads its lists and only
 * after that binds it to the data. Later changes of type, catalogue, table name or list text clear
 * what depended on the old choice or reload the lists. The editor kind decides whether the default
 * is bound to the record at all.
 */
#include "tarvik/reports/user_exchange/param_editors.h"

#include "common/dataset/query.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/user_exchange/editor_controls.h"
#include "tarvik/reports/user_exchange/user_parameters.h"

#include <QEvent>
#include <QLabel>

namespace tarvik::reports {

namespace {

// Top of the default's label; the control below it starts 18 lower, at 170.
constexpr int kDefaultTop = 152;

}  // namespace

TfParamEditorBase::TfParamEditorBase(QWidget* owner, TParamEditorKind kind, const QString& name)
    : TfEditor(owner), m_kind(kind)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Parameter"));
    resize(440, 420);
    PlaceLabel(this, "lNAME", QStringLiteral("Name"), 8, 8);
    edNAME = PlaceEdit(this, "edNAME", "NAME", 8, 26, 200);
    PlaceLabel(this, "lDISPLAY_NAME", QStringLiteral("Caption"), 220, 8);
    edDISPLAY_NAME = PlaceEdit(this, "edDISPLAY_NAME", "DISPLAY_NAME", 220, 26, 212);
    PlaceLabel(this, "lPARAM_TYPE", QStringLiteral("Type"), 8, 56);
    cbPARAM_TYPE_ID = PlaceCombo(this, "cbPARAM_TYPE_ID", "PARAM_TYPE_ID", 8, 74, 200);
    cbPARAM_TYPE_ID->SetTextWithValues(ParameterTypeItems().join(QLatin1Char('\n')));
    // The box exists for the other kinds only, so code that uses it must allow for a user
    // parameter without one.
    if (m_kind != TParamEditorKind::UserParam) {
        cbIS_ASK_USER = new TUDBCheckBox(this);
        cbIS_ASK_USER->setObjectName(QStringLiteral("cbIS_ASK_USER"));
        cbIS_ASK_USER->setText(QStringLiteral("Is ask user"));
        cbIS_ASK_USER->SetDataField(QStringLiteral("IS_ASK_USER"));
        cbIS_ASK_USER->SetValueChecked(QStringLiteral("1"));
        cbIS_ASK_USER->SetValueUnchecked(QStringLiteral("0"));
        cbIS_ASK_USER->setGeometry(220, 74, 212, 24);
    }
    lDIC_ID = PlaceLabel(this, "lDIC_ID", QStringLiteral("Catalogue"), 8, 104);
    cbDIC_ID = PlaceCombo(this, "cbDIC_ID", "DIC_ID", 8, 122, 200);
    lTABLE_NAME = PlaceLabel(this, "lTABLE_NAME", QStringLiteral("Table"), 220, 104);
    edTABLE_NAME_HID = PlaceEdit(this, "edTABLE_NAME_HID", "TABLE_NAME_HID", 220, 122, 212);
    lDEFAULT_SOURCE = PlaceLabel(this, "lDEFAULT_SOURCE", QStringLiteral("Default"), 8, kDefaultTop);
    lKEY_FIELD = PlaceLabel(this, "lKEY_FIELD", QStringLiteral("Key field"), 8, 200);
    cbKEY_FIELD_HID = PlaceCombo(this, "cbKEY_FIELD_HID", "KEY_FIELD_HID", 8, 218, 200);
    lDISPLAY_FIELD = PlaceLabel(this, "lDISPLAY_FIELD", QStringLiteral("Display field"), 220, 200);
    cbDISPLAY_FIELD_HID = PlaceCombo(this, "cbDISPLAY_FIELD_HID", "DISPLAY_FIELD_HID", 220, 218, 212);
    // The list takes the same place as the key and display fields, both starting at 200;
    // buildDefaultControl shows at most one of the two groups.
    lLIST = PlaceLabel(this, "lLIST", QStringLiteral("List (text->value)"), 8, 200);
    mLIST_HID = new TUDBMemo(this);
    mLIST_HID->setObjectName(QStringLiteral("mLIST_HID"));
    mLIST_HID->SetDataField(QStringLiteral("LIST_HID"));
    mLIST_HID->setGeometry(8, 218, 424, 120);
    for (QWidget* w : std::initializer_list<QWidget*>{cbPARAM_TYPE_ID, cbDIC_ID, edTABLE_NAME_HID, mLIST_HID})
        w->installEventFilter(this);
    // The focus test limits the reset to a change made in the combo itself. A value set while the
    // focus is elsewhere, such as one loaded from the record, must not clear the fields that
    // depend on the type.
    cbPARAM_TYPE_ID->OnChange = [this] {
        if (cbPARAM_TYPE_ID->hasFocus())
            TypeChanged();
    };
    cbDIC_ID->OnChange = [this] {
        if (cbDIC_ID->hasFocus())
            DicChanged();
    };
    // No focus test is needed here, as nothing is cleared: the lookup simply follows the combo.
    // The cast gives null when the current type's default is not a button edit, or when there is
    // no control yet.
    cbKEY_FIELD_HID->OnChange = [this] {
        if (auto* b = qobject_cast<TUButtonEdit*>(edDEFAULT_SOURCE))
            b->LookupKeyField = cbKEY_FIELD_HID->Value().toString();
    };
    cbDISPLAY_FIELD_HID->OnChange = [this] {
        if (auto* b = qobject_cast<TUButtonEdit*>(edDEFAULT_SOURCE))
            b->setLookupField(cbDISPLAY_FIELD_HID->Value().toString());
    };
    fillDicList();
    setActiveControl(edNAME);
}

void TfParamEditorBase::BindDataSource(QObject* component)
{
    if (component == edDEFAULT_SOURCE)
        return;  // bound by the show step once its list is loaded
    TfEditor::BindDataSource(component);
    if (component == mLIST_HID)
        mLIST_HID->SetDataSource(DataSource());
}

bool TfParamEditorBase::eventFilter(QObject* watched, QEvent* event)
{
    // Acting when the focus leaves, and not on each keystroke, runs the field queries once for a
    // finished name. The event is still passed on, so the control handles its own loss of focus.
    if (event->type() == QEvent::FocusOut) {
        if (watched == edTABLE_NAME_HID)
            TableLeft();
        else if (watched == mLIST_HID)
            ListLeft();
    }
    return TfEditor::eventFilter(watched, event);
}

int TfParamEditorBase::currentType() const
{
    return cbPARAM_TYPE_ID->Value().isNull() ? 0 : cbPARAM_TYPE_ID->Value().toInt();
}

// Does nothing without a data source or when the row lacks the field, so callers may name fields
// that not every kind's row has. A row that is only being browsed is put into edit first; one
// already being edited or inserted is written as it stands.
void TfParamEditorBase::setField(const char* name, const QVariant& value)
{
    dataset::Query* q = DataSource();
    if (!q || !q->hasField(QString::fromLatin1(name)))
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QString::fromLatin1(name), value);
}

void TfParamEditorBase::fillDicList()
{
    cbDIC_ID->Clear();
    const std::int64_t lng = InterfaceLanguage();
    for (const QString& table : RegisteredTableForms()) {
        // The caption is the one stored for the main form's control named "ac" plus the table, so
        // a table UNITS is looked up as "acUNITS". Without a connection the entry has an empty
        // caption but keeps its value.
        const QString caption =
            mainConnection()
                ? SqlExecValue(QStringLiteral("select LNI.CAPTION from LNG_INTERFACE LNI where LNI.LNG_ID = :LNG_ID and "
                                              "LNI.FORM_NAME = 'fMain' and LNI.CONTROL_NAME = :DIC_ID"),
                               {QVariant::fromValue<qlonglong>(lng), QStringLiteral("ac") + table})
                      .toString()
                : QString();
        cbDIC_ID->AddValue(caption, table);
    }
}

// Replaces the default's control by one that fits the type. The old control is destroyed, so no
// pointer to it may be kept across this call. All lookup and list fields are hidden first, and
// each case shows only those it needs.
void TfParamEditorBase::buildDefaultControl(int type)
{
    delete edDEFAULT_SOURCE;
    edDEFAULT_SOURCE = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{lDIC_ID, cbDIC_ID, lTABLE_NAME, edTABLE_NAME_HID, lKEY_FIELD,
                                                      cbKEY_FIELD_HID, lDISPLAY_FIELD, cbDISPLAY_FIELD_HID, lLIST, mLIST_HID})
        w->hide();
    // A user parameter's default is not tied to the record: q stays null and the control works
    // unbound.
    const bool bound = m_kind != TParamEditorKind::UserParam;
    dataset::Query* q = bound ? DataSource() : nullptr;
    const QString field = QStringLiteral("DEFAULT_SOURCE");
    QWidget* c = nullptr;
    int bottom = kDefaultTop + 48;
    switch (type) {
    case uptNumeric: {
        auto* e = new TUDBCalcEdit(this);
        e->SetDataField(field);
        e->SetDataSource(q);
        c = e;
        break;
    }
    case uptDate:
    case uptDateTime:
    case uptTime: {
        auto* e = new TUDBDateTimePicker(this);
        // A date with time also uses the date kind; its time part comes from the format.
        e->SetKind(type == uptTime ? TDateTimeKind::dtkTime : TDateTimeKind::dtkDate);
        e->SetFormat(type == uptDate ? QStringLiteral("dd.MM.yyyy")
                     : type == uptTime ? QStringLiteral("hh:mm:ss")
                                       : QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        e->SetDataField(field);
        e->SetDataSource(q);
        c = e;
        break;
    }
    case uptDic: {
        auto* e = new TUDBButtonEdit(this);
        e->db = mainConnection();
        e->setDataField(field);
        // On the first show the lookup is not set up yet, so FormShow binds the control
        // afterwards. Later rebuilds bind here, because TypeChanged has no such step.
        if (!m_firstLoad)
            e->setDataSource(q);
        for (QWidget* w : std::initializer_list<QWidget*>{lDIC_ID, cbDIC_ID, lTABLE_NAME, edTABLE_NAME_HID, lKEY_FIELD,
                                                          cbKEY_FIELD_HID, lDISPLAY_FIELD, cbDISPLAY_FIELD_HID})
            w->show();
        c = e;
        bottom = 248;
        break;
    }
    case uptList:
    case uptGroups: {
        auto* e = new TUDBComboBoxEx(this);
        e->SetDataField(field);
        if (!m_firstLoad)
            e->SetDataSource(q);
        if (type == uptList) {
            lLIST->show();
            mLIST_HID->show();
            bottom = 340;
        } else {
            // Groups need only the catalogue they are taken from; the table and field names stay
            // hidden.
            lDIC_ID->show();
            cbDIC_ID->show();
        }
        c = e;
        break;
    }
    default: {
        auto* e = new TUDBEdit(this);
        e->SetDataField(field);
        e->SetDataSource(q);
        c = e;
        break;
    }
    }
    c->setObjectName(QStringLiteral("edDEFAULT_SOURCE"));
    c->setGeometry(8, kDefaultTop + 18, 424, 24);
    // A child created while the dialog is already visible stays hidden until it is shown
    // explicitly.
    c->show();
    edDEFAULT_SOURCE = c;
    // The list memo ends at 218 + 120 = 338, so its bottom of 340 gives a height of 380; a
    // catalogue gives 288 and the remaining types 240.
    resize(width(), bottom + 40);
}

void TfParamEditorBase::FormShow()
{
    TfEditor::FormShow();
    const int type = currentType();
    buildDefaultControl(type);
    dataset::Query* q = m_kind != TParamEditorKind::UserParam ? DataSource() : nullptr;
    if (type == uptDic) {
        LoadFieldLists();
    } else if (type == uptList) {
        ListLeft();
    } else if (type == uptGroups) {
        // The last argument asks for an empty first item, which only a user parameter gets, so
        // that its group can be left open.
        if (auto* box = qobject_cast<TUComboBoxEx*>(edDEFAULT_SOURCE))
            LoadGroupTableList(box, cbDIC_ID->Value(), m_kind == TParamEditorKind::UserParam);
    }
    // The lists are loaded: now the controls may show the stored default.
    if (auto* b = qobject_cast<TUDBButtonEdit*>(edDEFAULT_SOURCE))
        b->setDataSource(q);
    else if (auto* box = qobject_cast<TUDBComboBoxEx*>(edDEFAULT_SOURCE))
        box->SetDataSource(q);
    m_firstLoad = false;
}

void TfParamEditorBase::TypeChanged()
{
    const int type = currentType();
    if (m_kind == TParamEditorKind::Export && type == uptGroups) {
        // An export parameter switched to groups keeps its default.
    } else if (m_kind != TParamEditorKind::UserParam) {
        // A numeric default restarts at 0 and the other types at null, since a value of the old
        // type may mean nothing to the new one.
        dataset::Query* q = DataSource();
        if (!(m_kind == TParamEditorKind::Function && q && !q->hasField(QStringLiteral("DEFAULT_SOURCE"))))
            setField("DEFAULT_SOURCE", type == uptNumeric ? QVariant(0) : QVariant());
    }
    mLIST_HID->clear();
    for (const char* f : {"DIC_ID", "TABLE_NAME_HID", "KEY_FIELD_HID", "DISPLAY_FIELD_HID", "LIST_HID"})
        setField(f, QVariant());
    // Comes after the clearing, so that the new control binds to the emptied fields and not to
    // values of the previous type.
    buildDefaultControl(type);
}

void TfParamEditorBase::DicChanged()
{
    const int type = currentType();
    if (m_kind != TParamEditorKind::UserParam)
        setField("DEFAULT_SOURCE", QVariant());
    if (type == uptDic) {
        if (auto* b = qobject_cast<TUButtonEdit*>(edDEFAULT_SOURCE))
            b->SetValue(QVariant());
        setField("KEY_FIELD_HID", QVariant());
        setField("DISPLAY_FIELD_HID", QVariant());
        setField("TABLE_NAME_HID", cbDIC_ID->Value());
        // The edit is set directly as well as the field, because LoadFieldLists takes the table
        // name from the edit's text.
        edTABLE_NAME_HID->setText(cbDIC_ID->Value().toString());
        LoadFieldLists();
    } else if (type == uptGroups) {
        if (auto* box = qobject_cast<TUComboBoxEx*>(edDEFAULT_SOURCE))
            LoadGroupTableList(box, cbDIC_ID->Value(), m_kind == TParamEditorKind::UserParam);
    }
}

void TfParamEditorBase::TableLeft()
{
    if (currentType() != uptDic)
        return;
    // The chosen fields belonged to the former table. They must be emptied before LoadFieldLists,
    // which reads them back and would select them again.
    setField("KEY_FIELD_HID", QVariant());
    setField("DISPLAY_FIELD_HID", QVariant());
    if (auto* b = qobject_cast<TUButtonEdit*>(edDEFAULT_SOURCE))
        b->SetValue(QVariant());
    LoadFieldLists();
}

void TfParamEditorBase::ListLeft()
{
    // The type is tested as well as the control, because a groups default is a combo too and would
    // lose its group list to the memo's text.
    if (auto* box = qobject_cast<TUComboBoxEx*>(edDEFAULT_SOURCE); box && currentType() == uptList)
        box->SetTextWithValues(mLIST_HID->toPlainText());
}

void TfParamEditorBase::LoadFieldLists()
{
    const QString table = edTABLE_NAME_HID->text().trimmed().toUpper();
    dataset::Query* q = DataSource();
    // Both choices are read before the boxes are emptied and set again at the end, so that a
    // reload keeps the selection.
    const QVariant key = q && q->hasField(QStringLiteral("KEY_FIELD_HID")) ? q->value(QStringLiteral("KEY_FIELD_HID")) : QVariant();
    const QVariant shown =
        q && q->hasField(QStringLiteral("DISPLAY_FIELD_HID")) ? q->value(QStringLiteral("DISPLAY_FIELD_HID")) : QVariant();
    for (TUDBComboBoxEx* box : {cbKEY_FIELD_HID, cbDISPLAY_FIELD_HID}) {
        box->Clear();
        if (table.isEmpty())
            continue;
        // The system tables hold ordinary names in upper case and padded with blanks, hence
        // toUpper on the table, so "units" finds UNITS, and trim on the field names. An empty
        // table name skips the query and leaves both boxes empty.
        auto cols = SqlOpenQuery(QStringLiteral("select trim(RDB$FIELD_NAME) as FIELD_NAME from RDB$RELATION_FIELDS where "
                                                "RDB$RELATION_NAME = :RDB$RELATION_NAME order by RDB$FIELD_POSITION"),
                                 {table});
        cols->fetchAll();
        for (cols->first(); !cols->eof(); cols->next())
            box->AddValue(cols->field(0).asString(), cols->field(0).asString());
    }
    cbKEY_FIELD_HID->SetValue(key);
    cbDISPLAY_FIELD_HID->SetValue(shown);
    if (auto* b = qobject_cast<TUButtonEdit*>(edDEFAULT_SOURCE)) {
        b->LookupKeyField = key.toString();
        b->setLookupTable(table);
        b->setLookupField(shown.toString());
        const QString dic = cbDIC_ID->Value().toString();
        if (!dic.isEmpty())
            (void)FindTableFormClass(dic.toUpper());  // an unknown catalogue fails here, shown to the user
    }
}

}  // namespace tarvik::reports
