// The journals' date fields and the filter editors that build a journal's filter from
// their controls and keep it in the base.
#include "tarvik/forms/UfJorEx.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/grid_sort.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/forms/form_components.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvik {

// ---- date fields ---------------------------------------------------------------------

TUDateTimeEditor* NewFilterDateEdit(QWidget* parent, const QString& name, int width)
{
    auto* e = new TUDateTimeEditor(parent);
    // The name carries meaning: SaveFilterParam derives the stored parameter name from it, and
    // GetFilterForForm the column and the kind of comparison.
    e->setObjectName(name);
    e->SetKind(TdtKind::dtDate);
    e->setFixedWidth(width);
    return e;
}

// A null pointer gives the same Null as a cleared field, so callers need no check of their own.
QVariant FilterDateValue(const TUDateTimeEditor* edit)
{
    return edit ? edit->Value() : QVariant();
}

void SetFilterDateValue(TUDateTimeEditor* edit, const QVariant& value)
{
    if (!isSet(value) || value.toString().isEmpty()) {
        edit->SetValue(QVariant());
        return;
    }
    // The date-time reading is tried first; a value that gives no valid one is handed on as a
    // plain date.
    const QDateTime d = value.toDateTime();
    edit->SetValue(d.isValid() ? QVariant(d) : QVariant(value.toDate()));
}

// ---- filter editors ------------------------------------------------------------------

TfBASE_FILTER_EDITOR::TfBASE_FILTER_EDITOR(QWidget* owner) : TfBASE_GRP_EDITOR(owner)
{
    setObjectName(QStringLiteral("fBASE_FILTER_EDITOR"));
    // The name edit holds the node's name, not a parameter.
    edNAME->setProperty("DataField", QStringLiteral("NAME"));
}

// Hides the name row and closes the gap: with edNAME at y 8 and 24 high the shift is 32, so a
// control at y 60 goes to 28 and the form gets 32 lower. The button panel pDlg is left out of the
// move. Call it with true at most once, since each such call moves the controls again and false
// restores nothing.
void TfBASE_FILTER_EDITOR::setForGrid(bool v)
{
    m_forGrid = v;
    if (!v)
        return;
    const int shift = edNAME->y() + edNAME->height();
    lNAME->hide();
    edNAME->hide();
    for (QObject* c : children())
        if (auto* w = qobject_cast<QWidget*>(c); w && w != lNAME && w != edNAME && w != pDlg)
            w->move(w->x(), w->y() - shift);
    resize(width(), height() - shift);
}

// Looks at direct children alone, so a control placed inside a panel is neither stored nor loaded.
// Widgets of other kinds may be in the list; filterControlOf gives None for them and they are
// passed over later.
QList<QWidget*> TfBASE_FILTER_EDITOR::parameterControls() const
{
    QList<QWidget*> list;
    for (QObject* c : children())
        if (auto* w = qobject_cast<QWidget*>(c); w && !qobject_cast<QLabel*>(w) && !w->property("DataField").isValid())
            list << w;
    return list;
}

namespace {

enum class FilterControl { None, CheckBox, Edit, Lookup, ValueCombo, Date };

// The first match wins, and the plain line edit is tested last, after the more special controls
// have been recognised.
FilterControl filterControlOf(const QObject* c)
{
    if (qobject_cast<const TUDateTimeEditor*>(c))
        return FilterControl::Date;
    if (qobject_cast<const TUComboBoxEx*>(c))
        return FilterControl::ValueCombo;
    if (qobject_cast<const TUButtonEdit*>(c))
        return FilterControl::Lookup;
    if (qobject_cast<const QCheckBox*>(c))
        return FilterControl::CheckBox;
    // The text part of a lookup edit, a combo or a date editor belongs to that control.
    if (qobject_cast<const QLineEdit*>(c) && !qobject_cast<const TUButtonEdit*>(c->parent()) &&
        !qobject_cast<const QAbstractSpinBox*>(c->parent()) && !qobject_cast<const QComboBox*>(c->parent()))
        return FilterControl::Edit;
    return FilterControl::None;
}

// The value of a lookup edit or a value combo box (Null when none is chosen).
QVariant chosenValue(const QObject* c)
{
    if (auto* l = qobject_cast<const TUButtonEdit*>(c))
        return l->Value();
    if (auto* cb = qobject_cast<const TUComboBoxEx*>(c)) {
        // A combo box whose Value() throws out_of_range counts as having no choice, so one such
        // control does not break off saving or building the filter.
        try {
            return cb->Value();
        } catch (const std::out_of_range&) {
            return {};
        }
    }
    return {};
}

}  // namespace

// Dates go into the value column and the other kinds into the text column. A cleared control or an
// unchecked box still gives a row, with both columns Null, so that saving it replaces the value
// stored before.
bool TfBASE_FILTER_EDITOR::SaveFilterParam(QWidget* control, QVariantList& row)
{
    QVariant value, valueStr;
    switch (filterControlOf(control)) {
    case FilterControl::None:
        return false;
    case FilterControl::Date:
        value = FilterDateValue(static_cast<TUDateTimeEditor*>(control));
        break;
    case FilterControl::Lookup:
    case FilterControl::ValueCombo:
        if (const QVariant v = chosenValue(control); isSet(v))
            valueStr = v.toString();
        break;
    case FilterControl::Edit:
        valueStr = static_cast<QLineEdit*>(control)->text();
        break;
    case FilterControl::CheckBox:
        if (static_cast<QCheckBox*>(control)->isChecked())
            valueStr = QStringLiteral("1");
        break;
    }
    // The order is that of the placeholders in the statement of SetFilterInBase; change both
    // together.
    row = {m_userId, m_grpId, m_dicName, ControlFieldName(control->objectName()), value, valueStr};
    return true;
}

// Writes one row per parameter, replacing the row of the same user, node, catalogue and parameter.
// Without a connection it does nothing.
void TfBASE_FILTER_EDITOR::SetFilterInBase()
{
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return;
    for (QWidget* w : parameterControls()) {
        QVariantList row;
        if (!SaveFilterParam(w, row))
            continue;
        // Each parameter has its own transaction, so when one fails the parameters before it stay
        // saved.
        auto tr = CreateWriteTransaction(*db);
        DBExecValue(*db,
                    QStringLiteral("update or insert into INT_FILTER (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME, PARAM_VALUE, "
                                   "PARAM_VALUE_STR) values (:USER_ID, :GRP_ID, :DIC_NAME, :PARAM_NAME, :PARAM_VALUE, "
                                   ":PARAM_VALUE_STR) matching (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME)"),
                    row, tr.get());
        tr->commit();
    }
}

// Puts the stored values into the controls. A control for which no row comes back keeps what it
// shows. The coalesce takes the date column first and the text column when that is null, matching
// how SaveFilterParam fills them.
void TfBASE_FILTER_EDITOR::SetFilterInEditor()
{
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return;
    TResults rows;
    DBSelectRows(*db,
                 QStringLiteral("select PARAM_NAME, coalesce(PARAM_VALUE, PARAM_VALUE_STR) as PARAM_VALUE from "
                                "Z$INT_FILTER_S(:USER_ID, :GRP_ID, :DIC)"),
                 {m_userId, m_grpId, m_dicName}, rows);
    const QList<QWidget*> controls = parameterControls();
    for (const auto& r : rows) {
        const QString name = r.value(0).toString().trimmed();
        // The stored name is looked for inside the object name, ignoring case: DOC_STATE finds
        // cbDOC_STATE. The first match in child order takes the value, so a parameter name must
        // not be part of another control's name.
        for (QWidget* w : controls)
            if (w->objectName().contains(name, Qt::CaseInsensitive)) {
                LoadFilterParam(w, r.value(1));
                break;
            }
    }
}

// The reverse of SaveFilterParam: an override of one usually needs the matching override of the
// other.
void TfBASE_FILTER_EDITOR::LoadFilterParam(QWidget* control, const QVariant& value)
{
    if (!control)
        return;
    const bool empty = !isSet(value) || value.toString().isEmpty();
    switch (filterControlOf(control)) {
    case FilterControl::None:
        break;
    case FilterControl::Date:
        SetFilterDateValue(static_cast<TUDateTimeEditor*>(control), value);
        break;
    case FilterControl::Lookup:
        static_cast<TUButtonEdit*>(control)->setValue(value);
        break;
    case FilterControl::ValueCombo:
        // An empty text is passed to the combo box as Null, not as a value to look for.
        static_cast<TUComboBoxEx*>(control)->SetValue(empty ? QVariant() : value);
        break;
    case FilterControl::Edit:
        static_cast<QLineEdit*>(control)->setText(value.toString());
        break;
    case FilterControl::CheckBox:
        // Checked is stored as the text 1; anything else, Null included, unchecks the box.
        static_cast<QCheckBox*>(control)->setChecked(isSet(value) && value.toString() == QLatin1String("1"));
        break;
    }
}

// Appends the condition of one control, ending in " AND ", to the text. Controls bound to a data
// field, empty ones and check boxes add nothing; a check box is stored as a parameter, but an
// editor that filters by it has to override this method.
void TfBASE_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    auto* control = qobject_cast<QWidget*>(component);
    if (!control || control->property("DataField").isValid())
        return;
    QString text;
    bool date = false;
    switch (filterControlOf(control)) {
    case FilterControl::None:
    case FilterControl::CheckBox:
        return;
    case FilterControl::Date: {
        const QVariant v = FilterDateValue(static_cast<TUDateTimeEditor*>(control));
        date = isSet(v);
        text = date ? v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString();
        break;
    }
    case FilterControl::Lookup:
    case FilterControl::ValueCombo:
        if (const QVariant v = chosenValue(control); isSet(v))
            text = v.toString();
        break;
    case FilterControl::Edit:
        text = static_cast<QLineEdit*>(control)->text();
        break;
    }
    if (text.isEmpty())
        return;
    // The nearest journal among the parents supplies the table alias; without one it stays empty.
    // The alias is joined directly to the column, so its separator must already be part of it.
    QString alias;
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* jor = qobject_cast<TfJorEx*>(o)) {
            alias = jor->TblAlias();
            break;
        }
    const QString field = ControlFieldName(control->objectName());
    if (field.contains(QLatin1String("FROM_"))) {
        // Cuts off the five characters of FROM_, so FROM_DATE_TIME compares DATE_TIME. The column
        // goes into the SQL unquoted, which is why a name that is not a plain column name gives no
        // condition.
        const QString column = field.mid(5);
        if (IsPlainColumnName(column))
            resultString += QStringLiteral("(%1%2 >= %3) AND ")
                                .arg(alias, column, SqlLiteral(date ? FilterDateText(text, 0) : text));
    } else if (field.contains(QLatin1String("TO_"))) {
        // The upper bound is exclusive: a plain edit TO_SUM holding 100 leaves out rows with
        // exactly 100. A date goes through FilterDateText with 1 where the lower bound passes 0.
        const QString column = field.mid(3);
        if (IsPlainColumnName(column))
            resultString += QStringLiteral("(%1%2 < %3) AND ")
                                .arg(alias, column, SqlLiteral(date ? FilterDateText(text, 1) : text));
    } else if (IsPlainColumnName(field)) {
        // A comma turns the text into a list, so 1,2 becomes an "in" condition with two values.
        // Unlike the range conditions, these put no alias before the field.
        if (text.contains(QLatin1Char(',')))
            resultString += QStringLiteral("%1 in (%2) AND ").arg(field, SqlLiteralList(text));
        else
            resultString += QStringLiteral("%1 = %2 AND ").arg(field, SqlLiteral(text));
    }
}

// Goes through nested children as well, which is why filterControlOf has to reject the inner line
// edits of composite controls. The " AND " left after the last condition is trimmed at the end.
QString TfBASE_FILTER_EDITOR::GetFilter()
{
    QString result;
    for (QObject* c : findChildren<QObject*>())
        GetFilterForForm(c, result);
    return TrimTrailingJoin(result);
}

TfBASE_STATE_FILTER_EDITOR::TfBASE_STATE_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fBASE_STATE_FILTER_EDITOR"));
    resize(406, 150);
    lDate = new QLabel(QStringLiteral("Period"), this);
    lDate->setObjectName(QStringLiteral("lDate"));
    lDate->setGeometry(8, 60, 80, 24);
    dtFROM_DATE_TIME = NewFilterDateEdit(this, QStringLiteral("dtFROM_DATE_TIME"), 110);
    dtFROM_DATE_TIME->move(92, 60);
    dtTO_DATE_TIME = NewFilterDateEdit(this, QStringLiteral("dtTO_DATE_TIME"), 110);
    dtTO_DATE_TIME->move(208, 60);
    lStat = new QLabel(QStringLiteral("State"), this);
    lStat->setObjectName(QStringLiteral("lStat"));
    lStat->setGeometry(8, 90, 80, 24);
    cbDOC_STATE = new TUComboBoxEx(this);
    cbDOC_STATE->setObjectName(QStringLiteral("cbDOC_STATE"));
    cbDOC_STATE->setGeometry(92, 90, 226, 24);
    // Each item is the shown text and its value, parted by "->"; Loaded() has to follow addItems
    // so that it finds them.
    cbDOC_STATE->addItems({QStringLiteral("All->null"), QStringLiteral("NotFixed->0"), QStringLiteral("Fixed->1")});
    cbDOC_STATE->Loaded();
    cbDOC_STATE->setCurrentIndex(0);
}

// The base goes first because it may replace the items with translated ones, still in their
// "text->value" form.
void TfBASE_STATE_FILTER_EDITOR::FormCreate()
{
    TfBASE_FILTER_EDITOR::FormCreate();
    // Translated items come with their values: they are read again.
    QStringList lines;
    for (int i = 0; i < cbDOC_STATE->count(); ++i)
        lines << cbDOC_STATE->itemText(i);
    // When no item holds "->", the values have already been read and the list stays as it is.
    if (!std::any_of(lines.cbegin(), lines.cend(), [](const QString& l) { return l.contains(QLatin1String("->")); }))
        return;
    // Clear() loses the selection, so it is kept and set again; no selection (-1) becomes the
    // first item.
    const int current = std::max(0, cbDOC_STATE->currentIndex());
    cbDOC_STATE->Clear();
    cbDOC_STATE->addItems(lines);
    cbDOC_STATE->Loaded();
    cbDOC_STATE->setCurrentIndex(current);
}

}  // namespace tarvik
