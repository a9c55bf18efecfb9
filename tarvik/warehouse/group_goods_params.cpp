#include "tarvik/warehouse/group_goods_params.h"

#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/window_services.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

namespace {

// The parameters a row offers: the user's own, then the goods' classification code (-1)
// and the classifier's unit (-2), named in the user's language.
void loadParameters(TUComboBoxEx* box)
{
    FillComboFromSQL(box, QStringLiteral("select ID, PARAM_NAME from DIC_GOODS_EXPARAMS_LIST order by PARAM_NAME"), {},
                     false);
    TUDBDialogs* d = MainGridFrameSources().dlg;
    box->AddValue(d ? d->GetMessage(QStringLiteral("goodsclassifiercode")) : QStringLiteral("goodsclassifiercode"), -1);
    box->AddValue(d ? d->GetMessage(QStringLiteral("goodsclassifierunit")) : QStringLiteral("goodsclassifierunit"), -2);
}

} // namespace

void TParamEditor::OnParameterChange()
{
    const QVariant v = Parameter->Value();
    const bool unit = isSet(v) && v.toLongLong() == -2;
    ParameterType = unit ? TParamEditorType::peButtonEdit : TParamEditorType::peEdit;
    ValueEdit->setVisible(!unit);
    ValueButtonEdit->setVisible(unit);
}

TfGroupGoodAdditionalParamsEditor::TfGroupGoodAdditionalParamsEditor(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fGroupGoodAdditionalParamsEditor"));
    setWindowTitle(QStringLiteral("Parameters of the group's goods"));
    resize(640, 120);
    CreateDlgPanel();
}

void TfGroupGoodAdditionalParamsEditor::FormCreate()
{
    TfTemplateEx::FormCreate();
}

void TfGroupGoodAdditionalParamsEditor::FormShow()
{
    TfTemplateEx::FormShow();
    if (FParamEditors.isEmpty())
        AddParamEditor();
}

void TfGroupGoodAdditionalParamsEditor::AddParamEditor()
{
    auto row = std::make_shared<TParamEditor>();
    const int n = static_cast<int>(FParamEditors.size());
    row->Parameter = new TUComboBoxEx(this);
    row->Parameter->setObjectName(QStringLiteral("Parameter%1_NTR").arg(n));
    row->Parameter->setEditable(false);
    const int comboHeight = row->Parameter->sizeHint().height();
    row->Parameter->setGeometry(7, n * (comboHeight + 7) + 7, 250, comboHeight);
    row->ValueEdit = new QLineEdit(this);
    row->ValueEdit->setObjectName(QStringLiteral("ValueEdit%1_NTR").arg(n));
    const int editHeight = comboHeight;
    const int left = row->Parameter->x() + row->Parameter->width() + 7;
    const int valueWidth = width() - row->Parameter->width() - editHeight - 35;
    row->ValueEdit->setGeometry(left, row->Parameter->y(), valueWidth, editHeight);
    row->ValueButtonEdit = new uLookup::TUButtonEdit(this);
    row->ValueButtonEdit->setObjectName(QStringLiteral("ValueButtonEdit%1_NTR").arg(n));
    row->ValueButtonEdit->setLookupTable(QStringLiteral("DIC_TAX_SERVICE_UNITS"));
    row->ValueButtonEdit->setLookupField(QStringLiteral("FULL_NAME"));
    row->ValueButtonEdit->LookupKeyField = QStringLiteral("ID");
    row->ValueButtonEdit->CanMultiSelect = false;
    // The unit is picked in the units catalogue the main window opens.
    row->ValueButtonEdit->OnGetValue = [](QObject*) -> QVariant {
        const RecordPickWindow& pick = recordPickWindow();
        if (!pick)
            return {};
        const QVariant id = pick(QStringLiteral("DIC_TAX_SERVICE_UNITS"), false);
        return isSet(id) && id.toLongLong() != 0 ? id : QVariant();
    };
    row->ValueButtonEdit->setGeometry(left, row->Parameter->y(), valueWidth, editHeight);
    row->Add = new QPushButton(QStringLiteral("+"), this);
    row->Add->setObjectName(QStringLiteral("btAdd%1_NTR").arg(n));
    const int side = editHeight + 2;
    row->Add->setGeometry(width() - side - 14, row->ValueEdit->y() - 1, side, side);
    connect(row->Add, &QPushButton::clicked, this, [this] { AddParamEditor(); });
    loadParameters(row->Parameter);
    row->Parameter->setCurrentIndex(0);
    TParamEditor* r = row.get();
    connect(row->Parameter, &QComboBox::currentIndexChanged, this, [r] { r->OnParameterChange(); });
    for (QWidget* w : {static_cast<QWidget*>(row->Parameter), static_cast<QWidget*>(row->ValueEdit),
                       static_cast<QWidget*>(row->Add)})
        w->show();
    row->ValueButtonEdit->hide();
    FParamEditors.append(row);
    resize(width(), row->ValueEdit->y() + row->ValueEdit->height() + 2 * (pDlg ? pDlg->height() : 40) + 7);
}

void TfGroupGoodAdditionalParamsEditor::SaveFor(qint64 groupId)
{
    TResults goods;
    SqlSelectRows(QStringLiteral("select * from GET_ALL_GOODS_FOR_GRP(:GRP_ID)"),
                  {QVariant::fromValue<qlonglong>(groupId)}, goods);
    for (const QVariantList& g : goods)
        for (const auto& row : std::as_const(FParamEditors)) {
            const QVariant param = row->Parameter->Value();
            if (!isSet(param))
                continue;
            const QVariant value = row->ParameterType == TParamEditorType::peEdit ? QVariant(row->ValueEdit->text())
                                                                                  : row->ValueButtonEdit->Value();
            SqlExecValue(QStringLiteral("execute procedure Z$DIC_GOODS_ADD_PARAMS_IU(:GOODS_ID, :PARAM_ID, :VALUE)"),
                         {g.value(0), param, isSet(value) ? QVariant(value.toString()) : QVariant()});
        }
}

void TfGroupGoodAdditionalParamsEditor::GetParams(qint64 groupId)
{
    TfGroupGoodAdditionalParamsEditor form(nullptr);
    form.ensureCreated();
    if (form.exec() != QDialog::Accepted)
        return;
    form.SaveFor(groupId);
    if (TUDBDialogs* d = MainGridFrameSources().dlg)
        d->Information(d->GetMessage(QStringLiteral("done")));
}

} // namespace tarvik
