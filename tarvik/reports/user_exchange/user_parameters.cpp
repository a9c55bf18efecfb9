#include "tarvik/reports/user_exchange/user_parameters.h"

#include "common/dataset/query.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfrGrid.h"

#include <QLineEdit>
#include <QTimeEdit>

namespace tarvik::reports {

namespace {

QString text(dataset::Query& q, const char* name)
{
    const int i = q.fieldIndex(QString::fromLatin1(name));
    return i < 0 ? QString() : q.field(i).asString();
}

bool isEmptyVariant(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// A date-time read from a default text: the workstation's own form, then ISO.
QDateTime defaultDateTime(const QVariant& v)
{
    if (v.canConvert<QDateTime>() && v.typeId() != QMetaType::QString)
        return v.toDateTime();
    const QString s = v.toString().trimmed();
    for (const char* f : {"dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", "dd.MM.yyyy", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(s, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    const QTime t = QTime::fromString(s, QStringLiteral("hh:mm:ss"));
    if (t.isValid())
        return QDateTime(ZeroDateTime().date(), t);
    return QDateTime::fromString(s, Qt::ISODate);
}

TfDicEx* pickerFormOf(const QString& dicId)
{
    if (dicId.isEmpty())
        return nullptr;
    QWidget* w = FindTableFormClass(dicId.toUpper())(nullptr);
    auto* form = qobject_cast<TfDicEx*>(w);
    if (!form)
        delete w;
    return form;
}

}  // namespace

std::vector<UserParameterDefinition> ReadParameterDefinitions(const QString& table, const QString& ownerColumn,
                                                              std::int64_t ownerId)
{
    // Both names are ours, never a user's: they name one of the three parameter tables.
    auto q = SqlOpenQuery(QStringLiteral("select * from %1 where %2 = :ID").arg(table, ownerColumn),
                          {QVariant::fromValue<qlonglong>(ownerId)});
    std::vector<UserParameterDefinition> out;
    q->fetchAll();
    for (q->first(); !q->eof(); q->next()) {
        UserParameterDefinition d;
        d.ID = q->field(QStringLiteral("ID")).asInt64();
        d.NAME = text(*q, "NAME").trimmed();
        d.DISPLAY_NAME = text(*q, "DISPLAY_NAME");
        d.PARAM_TYPE = q->hasField(QStringLiteral("PARAM_TYPE")) ? q->field(QStringLiteral("PARAM_TYPE")).asInt() : 0;
        d.IS_ASK_USER = q->hasField(QStringLiteral("IS_ASK_USER")) ? q->field(QStringLiteral("IS_ASK_USER")).asInt() : 0;
        if (q->hasField(QStringLiteral("DEFAULT_SOURCE")))
            d.DEFAULT_SOURCE = q->value(QStringLiteral("DEFAULT_SOURCE"));
        d.DIC_ID = text(*q, "DIC_ID");
        d.TABLE_NAME = text(*q, "TABLE_NAME");
        d.KEY_FIELD = text(*q, "KEY_FIELD");
        d.DISPLAY_FIELD = text(*q, "DISPLAY_FIELD");
        d.LIST_ = text(*q, "LIST_");
        if (q->hasField(QStringLiteral("ORDER_IDX")))
            d.ORDER_IDX = q->field(QStringLiteral("ORDER_IDX")).asInt();
        out.push_back(std::move(d));
    }
    return out;
}

const UserParameterDefinition* FindDefinition(const std::vector<UserParameterDefinition>& defs, const QString& name)
{
    for (const UserParameterDefinition& d : defs)
        if (d.NAME.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

const QStringList& ParameterTypeItems()
{
    static const QStringList items{QStringLiteral("Text->0"),     QStringLiteral("Numeric->1"), QStringLiteral("Date->2"),
                                   QStringLiteral("DateTime->3"), QStringLiteral("Time->4"),    QStringLiteral("Dic->5"),
                                   QStringLiteral("List->6"),     QStringLiteral("Groups->7")};
    return items;
}

void LoadGroupTableList(TUComboBoxEx* box, const QVariant& tableName, bool withNullItem)
{
    box->Clear();
    const QString table = tableName.isNull() ? QString() : tableName.toString().trimmed().toUpper();
    if (table.isEmpty())
        return;
    const QString groups = table + QStringLiteral("_GRP");
    if (SqlExecValue(QStringLiteral("select first 1 1 from RDB$RELATIONS where RDB$RELATION_NAME = :TABLE_NAME"), {groups})
            .toInt() != 1)
        return;
    // The name is a table of the database's own catalogue (checked just above), so it may
    // stand in the statement; it is still quoted as an identifier.
    QString quoted = groups;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    if (withNullItem)
        box->AddValue(QString(), QVariant());
    auto q = SqlOpenQuery(QStringLiteral("select ID, NAME from \"%1\" order by NAME").arg(quoted));
    q->fetchAll();
    for (q->first(); !q->eof(); q->next())
        box->AddValue(q->field(1).asString(), q->field(0).asVariant());
}

TfSOURCE_PANEL_EDIT::TfSOURCE_PANEL_EDIT(QWidget* parent) : TUPanel(parent) {}

void TfSOURCE_PANEL_EDIT::BuildEditor(const UserParameterDefinition& def, int left, int top, int width, int height)
{
    type_comp = def.PARAM_TYPE;
    param_name = def.NAME;
    const QVariant& dflt = def.DEFAULT_SOURCE;
    const bool hasDefault = !isEmptyVariant(dflt);
    switch (def.PARAM_TYPE) {
    case uptNumeric: {
        auto* e = new TUDBCalcEdit(this);
        if (hasDefault)
            e->setText(QString::number(dflt.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 'g', 15));
        Editor = e;
        break;
    }
    case uptDate:
    case uptDateTime:
    case uptTime: {
        auto* e = new TUDateTimePicker(this);
        e->SetKind(def.PARAM_TYPE == uptTime ? TDateTimeKind::dtkTime : TDateTimeKind::dtkDate);
        if (def.PARAM_TYPE == uptDateTime)
            e->SetFormat(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        else if (def.PARAM_TYPE == uptDate)
            e->SetFormat(QStringLiteral("dd.MM.yyyy"));
        else
            e->SetFormat(QStringLiteral("hh:mm:ss"));
        e->SetNullDate(ZeroDateTime());
        if (def.PARAM_TYPE == uptTime) {
            // The time of day of the default, midnight when there is none.
            const QDateTime d = hasDefault ? defaultDateTime(dflt) : QDateTime();
            e->SetValue(QDateTime(QDate::currentDate(), d.isValid() ? d.time() : QTime(0, 0)));
        } else {
            const QDateTime d = hasDefault ? defaultDateTime(dflt) : QDateTime();
            e->SetValue(d.isValid() ? d : ZeroDateTime());
        }
        Editor = e;
        break;
    }
    case uptDic: {
        auto* e = new TUButtonEdit(this);
        e->db = mainConnection();
        e->LookupKeyField = def.KEY_FIELD;
        e->setLookupTable(def.TABLE_NAME);
        e->setLookupField(def.DISPLAY_FIELD);
        e->CanMultiSelect = false;
        const QString dic = def.DIC_ID;
        e->OnGetValue = [dic, e](QObject*) -> QVariant {
            std::unique_ptr<TfDicEx> form(pickerFormOf(dic));
            if (!form)
                return e->Value();
            return GetRecordExOn(*form, e->Value(), nullptr, QString(), false, nullptr, false);
        };
        if (hasDefault)
            e->SetValue(dflt);
        Editor = e;
        break;
    }
    case uptList:
    case uptGroups: {
        auto* e = new TUComboBoxEx(this);
        if (def.PARAM_TYPE == uptList)
            e->SetTextWithValues(def.LIST_);
        else
            LoadGroupTableList(e, def.DIC_ID, false);
        if (hasDefault) {
            for (int i = 0; i < e->count(); ++i)
                if (e->GetValueOfIndex(i).toString() == dflt.toString()) {
                    e->setCurrentIndex(i);
                    break;
                }
        }
        Editor = e;
        break;
    }
    default: {
        auto* e = new QLineEdit(this);
        if (hasDefault)
            e->setText(dflt.toString());
        Editor = e;
        break;
    }
    }
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setGeometry(left, top, width, height);
}

bool TfSOURCE_PANEL_EDIT::Answer(QVariant& value) const
{
    switch (type_comp) {
    case uptNumeric:
        value = static_cast<const TUDBCalcEdit*>(Editor)->value();
        return true;
    case uptDate:
    case uptDateTime: {
        const auto* e = static_cast<const TUDateTimePicker*>(Editor);
        if (e->IsNullValue(e->Value()))
            return false;
        value = type_comp == uptDate ? QVariant(e->Value().date()) : QVariant(e->Value());
        return true;
    }
    case uptTime: {
        const auto* e = static_cast<const TUDateTimePicker*>(Editor);
        if (e->IsNullValue(e->Value()))
            return false;
        value = e->Value().time();
        return true;
    }
    case uptDic:
        value = static_cast<const TUButtonEdit*>(Editor)->Value();
        return true;
    case uptList:
    case uptGroups:
        value = static_cast<const TUComboBoxEx*>(Editor)->Value();
        return true;
    default:
        value = static_cast<const QLineEdit*>(Editor)->text();
        return true;
    }
}

QVariant MasterRowId(UfrGrid::TfrGrid* frame)
{
    if (!frame)
        return {};
    try {
        dataset::Query* master = frame->MasterSource();
        // A catalogue's rows follow its group tree through the tree's selected row.
        if (!master)
            for (QObject* o = frame->parent(); o; o = o->parent())
                if (auto* dic = qobject_cast<TfDicEx*>(o)) {
                    if (dic->frTree && dic->frMaster == frame)
                        master = dic->frTree->qr();
                    break;
                }
        if (!master || !master->isActive() || master->recordCount() == 0 || !master->hasField(QStringLiteral("ID")))
            return {};
        return master->value(QStringLiteral("ID"));
    } catch (...) {
        return {};
    }
}

bool FrameFieldValue(UfrGrid::TfrGrid* frame, const QString& name, QVariant& value)
{
    dataset::Query* q = frame ? frame->qr() : nullptr;
    if (!q || !q->isActive() || !q->hasField(name))
        return false;
    value = q->recordCount() > 0 ? q->value(name) : QVariant();
    return true;
}

namespace {

TfSOURCE_PANEL_EDIT* newPanel(QWidget* dialog, const UserParameterDefinition& def, int editorLeft)
{
    auto* p = new TfSOURCE_PANEL_EDIT(dialog);
    p->resize(dialog->width(), 37);
    p->Label_ = new TULabel(p);
    p->Label_->setObjectName(QStringLiteral("Label_"));
    p->Label_->setText(def.DISPLAY_NAME.isEmpty() ? def.NAME : def.DISPLAY_NAME);
    p->Label_->setGeometry(8, 13, editorLeft - 12, 17);
    return p;
}

}  // namespace

QList<TfSOURCE_PANEL_EDIT*> ExportParameterPanels::CreatePanels(QWidget* dialog, dataset::Query& qrExec,
                                                                const std::vector<UserParameterDefinition>& defs,
                                                                UfrGrid::TfrGrid* owner)
{
    m_panels.clear();
    const QStringList names = qrExec.paramNames();
    QStringList seen;
    // From the last parameter to the first, each new panel going above the earlier ones,
    // so that the panels read in statement order.
    for (int i = names.size() - 1; i >= 0; --i) {
        const QString& name = names[i];
        if (seen.contains(name, Qt::CaseInsensitive))
            continue;
        seen << name;
        const UserParameterDefinition* def = FindDefinition(defs, name);
        if (def && def->IS_ASK_USER == 1) {
            TfSOURCE_PANEL_EDIT* p = newPanel(dialog, *def, 200);
            p->setObjectName(QStringLiteral("pp") + name);
            p->BuildEditor(*def, 200, 6, 186, 21);
            p->param_name = name;
            m_panels.prepend(p);
            dialog->resize(dialog->width(), dialog->height() + p->height());
        } else if (def) {
            qrExec.setParam(name, isEmptyVariant(def->DEFAULT_SOURCE) ? QVariant() : def->DEFAULT_SOURCE);
        } else if (owner) {
            QVariant v;
            if (FrameFieldValue(owner, name, v))
                qrExec.setParam(name, v);
        }
    }
    return m_panels;
}

void ExportParameterPanels::ReadParameters(dataset::Query& qrExec, UfrGrid::TfrGrid* owner) const
{
    for (const QString& name : qrExec.paramNames()) {
        const TfSOURCE_PANEL_EDIT* panel = nullptr;
        for (const TfSOURCE_PANEL_EDIT* p : m_panels)
            if (p->param_name.toUpper() == name.toUpper())
                panel = p;
        if (panel) {
            QVariant v;
            qrExec.setParam(name, panel->Answer(v) ? v : QVariant());
            continue;
        }
        if (!owner)
            continue;
        QVariant v;
        if (FrameFieldValue(owner, name, v))
            qrExec.setParam(name, v);
        if (name.compare(QLatin1String("GRP_ID"), Qt::CaseInsensitive) == 0 && isEmptyVariant(qrExec.param(name)))
            qrExec.setParam(name, MasterRowId(owner));
    }
}

QList<TfSOURCE_PANEL_EDIT*> FunctionParameterPanels::CreatePanels(QWidget* dialog, const QStringList& paramNames,
                                                                  const std::vector<UserParameterDefinition>& defs,
                                                                  UfrGrid::TfrGrid* owner, QHash<QString, QVariant>& values)
{
    m_panels.clear();
    int top = 0;
    for (const QString& name : paramNames) {
        const QString key = name.toUpper();
        if (dialog->findChild<TfSOURCE_PANEL_EDIT*>(QStringLiteral("pp") + name, Qt::FindDirectChildrenOnly) ||
            values.contains(key))
            continue;
        const UserParameterDefinition* def = FindDefinition(defs, name);
        if (def && def->IS_ASK_USER == 1) {
            TfSOURCE_PANEL_EDIT* p = newPanel(dialog, *def, 190);
            p->setObjectName(QStringLiteral("pp") + name);
            p->move(0, top);
            p->BuildEditor(*def, 190, (37 - 21) / 2, 186, 21);
            p->param_name = name;
            top += 37;
            m_panels << p;
            dialog->resize(dialog->width(), dialog->height() + p->height());
            continue;
        }
        if (def) {
            values.insert(key, isEmptyVariant(def->DEFAULT_SOURCE) ? QVariant() : def->DEFAULT_SOURCE);
            continue;
        }
        QVariant v;
        if (owner && FrameFieldValue(owner, name, v))
            values.insert(key, v);
        if (key == QLatin1String("GRP_ID") && isEmptyVariant(values.value(key)) && owner)
            values.insert(key, MasterRowId(owner));
    }
    return m_panels;
}

void FunctionParameterPanels::ReadParameters(QHash<QString, QVariant>& values) const
{
    for (const TfSOURCE_PANEL_EDIT* p : m_panels) {
        QVariant v;
        values.insert(p->param_name.toUpper(), p->Answer(v) ? v : QVariant());
    }
}

}  // namespace tarvik::reports
