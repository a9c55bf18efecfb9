/*
 * Turns what is chosen in the organisation and shift filter forms into SQL conditions, and does
 * the same for stored period parameters of the shifts. Each form's GetFilterForForm is given one
 * component at a time, writes the condition for the controls it knows and leaves the others to the
 * base class. The period conditions end in "and ", so further ones can be appended, while the
 * employee's condition is put in front of the text built so far. A control with nothing chosen
 * adds no condition.
 */
#include "tarvik/catalogues/list_filters.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QLabel>

#include <algorithm>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// The id of a chosen row as a number; none for an empty or non-numeric value.
std::optional<qlonglong> idOf(const QVariant& v)
{
    if (!isSet(v))
        return std::nullopt;
    bool ok = false;
    // The whole text has to be a number: " 12 " gives 12, while "12a" gives none. The id is later
    // written into the SQL as digits, so no other text gets through.
    const qlonglong id = v.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(id) : std::nullopt;
}

} // namespace

// ---- organisations ------------------------------------------------------------------

QString OrgEmployeeCondition(const QVariant& employeeId)
{
    const std::optional<qlonglong> id = idOf(employeeId);
    // Empty text means no restriction, and GetFilterForForm tests for it before adding its "AND".
    if (!id)
        return {};
    // The database recognises this condition at the front of the filter and runs it with
    // the employee as a parameter.
    return QStringLiteral(" exists(select first 1 1 from DIC_ORG_EMPLOYEE E where E.ORG_ID = ID and E.EMPLOYEE_ID = ") +
           QString::number(*id) + QStringLiteral(") ");
}

TfDIC_ORG_FILTER_EDITOR::TfDIC_ORG_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_ORG_FILTER_EDITOR"));
    setWindowTitle(QStringLiteral("Organizations filter"));
    const int y = edNAME->y() + edNAME->height() + 10;
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, y + 4, 100);
    edEMPLOYEE_ID = lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(110, y, 290, 24));
    // The employee edit ends at 110 + 290 = 400, so 410 leaves a margin; a base form that is
    // already wider keeps its width.
    resize(std::max(width(), 410), y + 74);
}

void TfDIC_ORG_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    // The employee is not a column of the organisation but a link in another table, so this edit
    // needs a condition of its own.
    if (component != edEMPLOYEE_ID) {
        TfBASE_FILTER_EDITOR::GetFilterForForm(component, resultString);
        return;
    }
    // The employee's condition goes in front of the conditions built so far.
    if (const QString c = OrgEmployeeCondition(edEMPLOYEE_ID->Value()); !c.isEmpty())
        resultString = c + QStringLiteral("AND ") + resultString;
}

// ---- shifts -------------------------------------------------------------------------

QString ShiftsPeriodCondition(const QString& paramName, const QVariant& value)
{
    // Upper case lets the prefix tests below accept "from_dt_start" as well.
    const QString name = paramName.trimmed().toUpper();
    const QString text = isSet(value) ? value.toString() : QString();
    if (text.isEmpty())
        return {};
    QString literal = text;
    // A real date-time is written in one fixed form, independent of the locale and without
    // fractions of a second. A value of another type, such as a string, goes on as its own text.
    if (const QDateTime d = value.toDateTime(); value.metaType().id() == QMetaType::QDateTime && d.isValid())
        literal = d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // FROM_DT_START becomes a condition on DT_START with >=. The column name enters the SQL
    // unquoted, hence the check that it is a plain name; a name that fails it ends up with no
    // condition.
    if (name.startsWith(QLatin1String("FROM_")) && IsPlainColumnName(name.mid(5)))
        return QStringLiteral(" (") + name.mid(5) + QStringLiteral(" >= ") + SqlLiteral(literal) +
               QStringLiteral(") and ");
    // With an end of 18:00:00, a row at exactly that time is left out, so two adjoining periods do
    // not both take it.
    if (name.startsWith(QLatin1String("TO_")) && IsPlainColumnName(name.mid(3)))
        return QStringLiteral(" (") + name.mid(3) + QStringLiteral(" < ") + SqlLiteral(literal) +
               QStringLiteral(") and ");
    return {};
}

TfJOR_SHIFTS_FILTER_EDITOR::TfJOR_SHIFTS_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_SHIFTS_FILTER_EDITOR"));
    setWindowTitle(QStringLiteral("Shifts filter"));
    int y = edNAME->y() + edNAME->height() + 10;
    // The editors are passed as references to pointers, so the lambda fills the members
    // themselves. It also moves y down by 30 on each call, which places the next row.
    auto dates = [this, &y](const char* name, const char* caption, TUDateTimeEditor*& from, const char* fromName,
                            TUDateTimeEditor*& to, const char* toName) {
        label(this, name, QString::fromLatin1(caption), 8, y + 4, 100);
        from = NewFilterDateEdit(this, QLatin1String(fromName), 170);
        to = NewFilterDateEdit(this, QLatin1String(toName), 170);
        for (TUDateTimeEditor* e : {from, to}) {
            e->SetKind(TdtKind::dtDateTime);
            // Both ends start empty, and GetFilterForForm skips an empty end, so a period may be
            // open on either side.
            SetFilterDateValue(e, QVariant());
        }
        from->move(110, y);
        to->move(290, y);
        y += 30;
    };
    dates("lDT_START", "Date start", dtFROM_DT_START, "dtFROM_DT_START", dtTO_DT_START, "dtTO_DT_START");
    dates("lDT_STOP", "Date stop", dtFROM_DT_STOP, "dtFROM_DT_STOP", dtTO_DT_STOP, "dtTO_DT_STOP");
    label(this, "lSTATE", QStringLiteral("State"), 8, y + 4, 100);
    cbSTATE = new TUComboBoxEx(this);
    cbSTATE->setObjectName(QStringLiteral("cbSTATE"));
    cbSTATE->setGeometry(110, y, 200, 24);
    // Each item is written as caption->value; "null" stands for no choice of state.
    cbSTATE->addItems({QStringLiteral("All->null"), QStringLiteral("NotFixed->0"), QStringLiteral("Fixed->1")});
    cbSTATE->Loaded();
    cbSTATE->setCurrentIndex(0);
    y += 30;
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, y + 4, 100);
    edSUBDIVISION_ID = lookupFilter(
        this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(110, y, 350, 24));
    y += 30;
    resize(std::max(width(), 470), y + 44);
}

void TfJOR_SHIFTS_FILTER_EDITOR::FormCreate()
{
    TfBASE_FILTER_EDITOR::FormCreate();
    // Translated items come with their values: they are read again.
    QStringList lines;
    // The texts are collected before Clear, which would lose them.
    for (int i = 0; i < cbSTATE->count(); ++i)
        lines << cbSTATE->itemText(i);
    // If no text holds "->", there are no values to read, and the items made in the constructor
    // stay as they are.
    if (!std::any_of(lines.cbegin(), lines.cend(), [](const QString& l) { return l.contains(QLatin1String("->")); }))
        return;
    // Clear also loses the selection, so its index is kept; -1 for none becomes 0, the first item.
    const int current = std::max(0, cbSTATE->currentIndex());
    cbSTATE->Clear();
    cbSTATE->addItems(lines);
    cbSTATE->Loaded();
    cbSTATE->setCurrentIndex(current);
}

void TfJOR_SHIFTS_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    // The cast gives null for a component of another type, which then goes to the base class.
    auto* date = qobject_cast<TUDateTimeEditor*>(component);
    if (!date ||
        !(date == dtFROM_DT_START || date == dtTO_DT_START || date == dtFROM_DT_STOP || date == dtTO_DT_STOP)) {
        TfBASE_FILTER_EDITOR::GetFilterForForm(component, resultString);
        return;
    }
    if (!isSet(FilterDateValue(date)))
        return;
    // The column comes from the edit's object name: dtFROM_DT_START compares DT_START with >=, and
    // dtTO_DT_START the same column with <. Renaming an edit therefore changes the SQL.
    const QString param = ControlFieldName(date->objectName());
    const bool from = param.startsWith(QLatin1String("FROM_"));
    // Five characters are cut for FROM_ and three for TO_. The test above lets only the four
    // period edits through, so a name without FROM_ begins with TO_.
    const QString field = param.mid(from ? 5 : 3);
    resultString += QStringLiteral("(") + field + (from ? QStringLiteral(" >= ") : QStringLiteral(" < ")) +
                    SqlLiteral(date->text()) + QStringLiteral(") and ");
}

} // namespace tarvik
