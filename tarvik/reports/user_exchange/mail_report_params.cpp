// The answer rows of a mailed report's parameters in the scheduler's task editor: the
// answer controls of the run dialogs, answered as the text the mailing stores.
#include "tarvik/reports/user_exchange/mail_report_params.h"

#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/reports/user_exchange/param_editors.h"
#include "tarvik/reports/user_exchange/user_parameters.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace tarvik::reports {

namespace {

// The names of a pick's lookup go into its statement: they must be a table of the database
// and two of its columns.
bool knownLookup(const QString& table, const QString& key, const QString& shown)
{
    // No name of the catalogue is longer than 63 characters.
    if (table.isEmpty() || key.isEmpty() || shown.isEmpty() || table.size() > 63 || key.size() > 63 ||
        shown.size() > 63)
        return false;
    int found = 0;
    try {
        found = SqlExecValue(QStringLiteral("select count(distinct trim(RDB$FIELD_NAME)) from RDB$RELATION_FIELDS "
                                            "where RDB$RELATION_NAME = :T and trim(RDB$FIELD_NAME) in (:K, :D)"),
                             {table, key, shown})
                    .toInt();
    } catch (const std::exception&) {
        // A name the catalogue cannot even compare is no name of it.
        return false;
    }
    return found == (key == shown ? 1 : 2);
}

} // namespace

QWidget* CreateMailReportParamPanel(QWidget* parent, const TReportParamAnswer& param)
{
    UserParameterDefinition def;
    def.NAME = param.name;
    def.DISPLAY_NAME = param.displayName;
    def.PARAM_TYPE = param.type;
    def.IS_ASK_USER = 1;
    def.DEFAULT_SOURCE = param.value;
    def.DIC_ID = param.dicId;
    def.TABLE_NAME = param.tableName;
    def.KEY_FIELD = param.keyField;
    def.DISPLAY_FIELD = param.displayField;
    def.LIST_ = param.list;
    if (def.PARAM_TYPE == uptDic && !knownLookup(def.TABLE_NAME, def.KEY_FIELD, def.DISPLAY_FIELD))
        def.TABLE_NAME = def.KEY_FIELD = def.DISPLAY_FIELD = QString();
    auto* p = new TfSOURCE_PANEL_EDIT(parent);
    p->resize(parent ? parent->width() : 340, 28);
    p->Label_ = new TULabel(p);
    p->Label_->setObjectName(QStringLiteral("Label_"));
    p->Label_->setText(def.DISPLAY_NAME.isEmpty() ? def.NAME : def.DISPLAY_NAME);
    p->Label_->setGeometry(8, 7, 133, 17);
    p->BuildEditor(def, 145, (28 - 21) / 2, 186, 21);
    if (def.PARAM_TYPE == uptGroups) {
        // A mailing may leave the group open: the group list starts with an empty item.
        auto* box = static_cast<TUComboBoxEx*>(p->Editor);
        LoadGroupTableList(box, def.DIC_ID, true);
        for (int i = 0; i < box->count(); ++i)
            if (!param.value.toString().isEmpty() && box->GetValueOfIndex(i).toString() == param.value.toString())
                box->setCurrentIndex(i);
    }
    return p;
}

bool MailReportParamAnswer(QWidget* panel, QString& text)
{
    const auto* p = qobject_cast<TfSOURCE_PANEL_EDIT*>(panel);
    QVariant v;
    if (!p || !p->Answer(v))
        return false;
    switch (p->type_comp) {
    case uptNumeric:
        text = QString::number(v.toDouble(), 'g', 15);
        break;
    case uptDate:
        text = v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        break;
    case uptDateTime:
        text = v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        break;
    case uptTime:
        text = v.toTime().toString(QStringLiteral("hh:mm:ss"));
        break;
    default:
        text = v.isNull() ? QString() : v.toString();
        break;
    }
    return true;
}

void RegisterMailReportParams()
{
    formServices().createReportParamPanel = &CreateMailReportParamPanel;
    formServices().reportParamAnswer = &MailReportParamAnswer;
    RegisterRecordEditor(QStringLiteral("fUSER_PARAM_EDITOR"),
                         [](QWidget* owner) -> QDialog* { return new TfUSER_PARAM_EDITOR(owner); });
}

} // namespace tarvik::reports
