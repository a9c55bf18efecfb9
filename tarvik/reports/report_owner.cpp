/*
 * Feeds a report from the form it was opened from. The owner arrives as a plain widget and is cast
 * at each call: a catalogue supplies list rows, marked ids and current values, a journal supplies
 * its period, and another kind of form or a null owner supplies nothing. Rows and marked ids are
 * copied into the report up front, while the value and function lookups read the form at the
 * moment they are asked.
 */
#include "tarvik/reports/report_owner.h"

#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/reports/report_functions.h"

#include <QDateEdit>

namespace tarvik {

namespace {

TfDicEx* catalogue(QWidget* owner)
{
    return qobject_cast<TfDicEx*>(owner);
}

// Null when the owner is no catalogue or has no list; callers must test for it before use.
dataset::Query* ownerList(QWidget* owner)
{
    TfDicEx* dic = catalogue(owner);
    return dic && dic->frMaster ? dic->frMaster->qr() : nullptr;
}

bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

void AddOwnerDataset(report::Report& rep, QWidget* owner)
{
    dataset::Query* q = ownerList(owner);
    if (!q || !q->isActive())
        return;
    // Done before the rows are counted, so the loop below covers the whole list.
    q->fetchAll();
    QStringList fields;
    for (int f = 0; f < q->fieldCount(); ++f)
        fields << q->fieldDef(f).name;
    // The values are copied in the order of the field names, cell f of a row belonging to field f.
    // The report then works on this copy and not on the form's query.
    std::vector<QVariantList> rows;
    for (int r = 0; r < q->rowCount(); ++r) {
        QVariantList row;
        for (int f = 0; f < q->fieldCount(); ++f)
            row << q->cellValue(r, f);
        rows.push_back(std::move(row));
    }
    rep.addDataSource(QStringLiteral("CurrentDataset"),
                      std::make_shared<report::RowsDataSource>(std::move(fields), std::move(rows)));
}

QString OwnerSelectedValues(QWidget* owner)
{
    TfDicEx* dic = catalogue(owner);
    if (!dic || !dic->frMaster || !dic->frMaster->SelectedValueMem())
        return {};
    // Each id gets a leading dot and the first dot is cut at the end: 5, 12 and 7 build ".5.12.7"
    // and return "5.12.7". An empty list stays empty.
    QString text;
    for (const QVariant& v : *dic->frMaster->SelectedValueMem())
        text += QLatin1Char('.') + v.toString();
    return text.mid(1);
}

void LoadOwnerValues(report::Report& rep, QWidget* owner)
{
    // The name starts with a space and its first letter after "New " is the Cyrillic U+0421;
    // retyped in Latin it would be a different variable.
    rep.setVariable(QStringLiteral(" New \u0421ategory1"), report::Report::quoted(QString()));
    rep.setVariable(QStringLiteral("SelectedValues"), report::Report::quoted(OwnerSelectedValues(owner)));
}

bool OwnerValue(QWidget* owner, const QString& name, QVariant& value)
{
    TfDicEx* dic = catalogue(owner);
    if (!dic)
        return false;
    // Names are accepted with or without angle brackets. When the list or the tree is absent the
    // name counts as unknown and the value stays untouched.
    if ((sameName(name, "id") || sameName(name, "<id>")) && dic->frMaster) {
        value = QVariant::fromValue<qint64>(dic->frMaster->ID());
        return true;
    }
    if ((sameName(name, "grp_id") || sameName(name, "<grp_id>")) && dic->frTree) {
        value = QVariant::fromValue<qint64>(dic->frTree->ID());
        return true;
    }
    return false;
}

bool OwnerFieldValue(QWidget* owner, const QString& name, QVariant& value)
{
    dataset::Query* q = ownerList(owner);
    // The row test covers a list with no current row, and the field test lets unknown names be
    // answered elsewhere.
    if (!q || !q->isActive() || q->currentRow() < 0 || !q->hasField(name))
        return false;
    value = q->value(name);
    return true;
}

bool OwnerFunction(QWidget* owner, const QString& name, QVariant& result)
{
    auto* jor = qobject_cast<TfJorEx*>(owner);
    if (!jor)
        return false;
    if (sameName(name, "DATEFROM") && jor->dtFROM_DATE_TIME) {
        result = jor->dtFROM_DATE_TIME->date();
        return true;
    }
    if (sameName(name, "DATETO") && jor->dtTO_DATE_TIME) {
        result = jor->dtTO_DATE_TIME->date();
        return true;
    }
    return false;
}

// The guarded pointer is copied into the hook, so once the form is destroyed it reads as null and
// only the program's functions answer.
void SetOwnerFunctionHook(report::Report& rep, const QPointer<QWidget>& owner)
{
    const report::Report::FunctionHook programFunctions = ReportFunctionHook();
    rep.setFunctionHook([owner, programFunctions](const QString& name, const QVariantList& args, QVariant& r) {
        // Outside the try block, so errors of the program's functions reach the report. The owner
        // is asked even after an answer, and its result then replaces the first.
        bool answered = programFunctions && programFunctions(name, args, r);
        try {
            if (OwnerFunction(owner, name, r))
                answered = true;
        } catch (const std::exception&) {
        }
        return answered;
    });
}

} // namespace tarvik
