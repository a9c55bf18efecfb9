#include "tarvik/app/demo_editors.h"

#include "tarvik/app/demo_catalogue.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeo.h"

#include <QLabel>

namespace tarvik {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, 190, 16);
    return l;
}

template <class C>
C* control(QWidget* parent, const char* name, const char* field, const QRect& bounds)
{
    auto* c = new C(parent);
    c->setObjectName(QLatin1String(name));
    c->SetDataField(QLatin1String(field));
    c->setGeometry(bounds);
    return c;
}

// The greatest amount a money column (numeric(18, 4)) holds.
constexpr double kMoneyMax = 99999999999999.9999;

} // namespace

TfDIC_DEMO_EDITOR::TfDIC_DEMO_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_DEMO_EDITOR"));
    resize(406, 124);
    lNAME = label(this, "lNAME", QStringLiteral("Name"), 8, 10);
    edNAME = control<uGeo::TUDBEdit>(this, "edNAME", "NAME", QRect(8, 28, 390, 24));
    SetAnchors(edNAME, akLeft | akTop | akRight);
    lPRICE = label(this, "lPRICE", QStringLiteral("Price"), 8, 60);
    edPRICE = control<uGeo::TUDBCalcedit>(this, "edPRICE", "PRICE", QRect(8, 78, 160, 24));
    edPRICE->SetMaxValue(kMoneyMax);
    InstallAligner(this);
    setActiveControl(edNAME);
}

TfJOR_DEMO_EDITOR::TfJOR_DEMO_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_DEMO_EDITOR"));
    resize(406, 124);
    lNUM = label(this, "lNUM", QStringLiteral("Number"), 8, 10);
    edNUM = control<uGeo::TUDBEdit>(this, "edNUM", "NUM", QRect(8, 28, 186, 24));
    lDATE_TIME = label(this, "lDATE_TIME", QStringLiteral("Date"), 212, 10);
    edDATE_TIME = control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(212, 28, 186, 24));
    edDATE_TIME->SetKind(TdtKind::dtDateTime);
    lNOTE = label(this, "lNOTE", QStringLiteral("Note"), 8, 60);
    edNOTE = control<uGeo::TUDBEdit>(this, "edNOTE", "NOTE", QRect(8, 78, 390, 24));
    SetAnchors(edNOTE, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edNUM);
}

TfJOR_DEMO_DT_EDITOR::TfJOR_DEMO_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_DEMO_DT_EDITOR"));
    resize(406, 124);
    lDEMO_ID = label(this, "lDEMO_ID", QStringLiteral("Goods"), 8, 10);
    edDEMO_ID = control<TUDBLookupCombo>(this, "edDEMO_ID", "DEMO_ID", QRect(8, 28, 390, 24));
    edDEMO_ID->LookupTable = QStringLiteral("DIC_DEMO");
    edDEMO_ID->LookupResultField = QStringLiteral("NAME");
    edDEMO_ID->OnBtnClick = [this](QObject*) { PickGoods(); };
    SetAnchors(edDEMO_ID, akLeft | akTop | akRight);
    lQTY = label(this, "lQTY", QStringLiteral("Quantity"), 8, 60);
    edQTY = control<uGeo::TUDBCalcedit>(this, "edQTY", "QTY", QRect(8, 78, 120, 24));
    edQTY->SetMaxValue(kMoneyMax);
    lPRICE = label(this, "lPRICE", QStringLiteral("Price"), 143, 60);
    edPRICE = control<uGeo::TUDBCalcedit>(this, "edPRICE", "PRICE", QRect(143, 78, 120, 24));
    // The price belongs to the goods: the line shows it and never writes it.
    edPRICE->SetReadOnly(true);
    lSUM = label(this, "lSUM", QStringLiteral("Sum"), 278, 60);
    edSUM = new uGeo::TUDBCalcedit(this);
    edSUM->setObjectName(QStringLiteral("edSUM"));
    edSUM->setGeometry(278, 78, 120, 24);
    edSUM->SetReadOnly(true);
    edSUM->SetMaxValue(kMoneyMax);
    // Quantity times price must fit the sum, whichever of the two is typed.
    edQTY->AddLink(edPRICE, edSUM);
    connect(edQTY, &QLineEdit::textChanged, this, &TfJOR_DEMO_DT_EDITOR::showSum);
    connect(edPRICE, &QLineEdit::textChanged, this, &TfJOR_DEMO_DT_EDITOR::showSum);
    InstallAligner(this);
    setActiveControl(edQTY);
}

void TfJOR_DEMO_DT_EDITOR::showSum()
{
    edSUM->setText(CalcEditDisplayText(edQTY->value() * edPRICE->value()));
}

void TfJOR_DEMO_DT_EDITOR::PickGoods()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    const TDicClass goods = [] {
        auto* form = new TfDIC_DEMO(0);
        // The picker owns the form it shows.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        return form;
    };
    const QVariant current = q->value(QStringLiteral("DEMO_ID"));
    const QVariant picked = GetRecordEx(current, goods, nullptr, QString(), false, nullptr, this, false);
    if (!picked.isValid() || picked.isNull() || picked == current)
        return;
    TParams row;
    DBSelectRow(q->connection(), QStringLiteral("select NAME, PRICE from DIC_DEMO where ID = :ID"), {picked}, row,
                q->transaction());
    q->edit();
    q->setValue(QStringLiteral("DEMO_ID"), picked);
    q->setValue(QStringLiteral("NAME"), row.value(0));
    q->setValue(QStringLiteral("PRICE"), row.value(1));
}

} // namespace tarvik
