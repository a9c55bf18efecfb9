/*
 * Builds three record editors in code: controls are laid out and bound to dataset fields by name
 * in the constructors, and what needs the dataset itself waits until the form is shown. The goods
 * editor's group tree is joined to the record by hand: showGroup reads the field, a change handler
 * writes it, and m_showingGroup keeps the first from setting off the second. In the document line
 * editor, PickGoods fills the row from the goods picker, and showSum recomputes a sum that is
 * displayed but not bound to a field.
 */
#include "tarvik/app/demo_editors.h"

#include "tarvik/app/demo_catalogue.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "common/dataset/update_sql.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeo.h"

#include <QLabel>
#include <QRadioButton>

namespace tarvik {

namespace {

// The parent owns the label. The size is fixed at 190 by 16, so a longer text is cut off rather
// than widening it.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, 190, 16);
    return l;
}

// C needs a constructor taking the parent, and SetDataField. Only the field's name is set here, so
// a control can be built before there is a dataset; a misspelt name still compiles.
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

// Controls are created from top to bottom because Qt's default tab order follows the order of
// creation. Moving a block here also moves its place in the tab order.
TfDIC_DEMO_EDITOR::TfDIC_DEMO_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_DEMO_EDITOR"));
    resize(600, 452);
    lNAME = label(this, "lNAME", QStringLiteral("Name"), 8, 10);
    edNAME = control<uGeo::TUDBEdit>(this, "edNAME", "NAME", QRect(8, 28, 390, 24));
    lGRP_ID = label(this, "lGRP_ID", QStringLiteral("Group"), 8, 60);
    edGRP_ID = new TULookupTree(this);
    edGRP_ID->setObjectName(QStringLiteral("edGRP_ID"));
    edGRP_ID->setGeometry(8, 78, 390, edGRP_ID->height());
    // The tree is not bound to a field, so this handler stands in for the binding. It ignores
    // changes made by showGroup and those that come while no open dataset is there to write to.
    edGRP_ID->OnValueChanged = [this] {
        dataset::Query* q = DataSource();
        if (m_showingGroup || !q || !q->isActive())
            return;
        // A browsed row must enter edit mode before it takes a value; a row already being edited
        // or inserted is left in its state.
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("GRP_ID"), edGRP_ID->Value());
    };

    lPRICE = label(this, "lPRICE", QStringLiteral("Price"), 8, 110);
    edPRICE = control<uGeo::TUDBCalcedit>(this, "edPRICE", "PRICE", QRect(8, 128, 160, 24));
    edPRICE->SetMaxValue(kMoneyMax);
    lPRICE_KIND = label(this, "lPRICE_KIND", QStringLiteral("Price at the till"), 184, 110);
    cbPRICE_KIND = control<TUDBComboBoxEx>(this, "cbPRICE_KIND", "PRICE_KIND", QRect(184, 128, 214, 24));
    // Each line pairs a shown text with the value after the arrow: "Fixed" goes with 0, "Typed by
    // the cashier" with 1.
    cbPRICE_KIND->SetTextWithValues(QStringLiteral("Fixed->0\nTyped by the cashier->1"));

    cbIS_ACTIVE = control<TUDBCheckBox>(this, "cbIS_ACTIVE", "IS_ACTIVE", QRect(8, 162, 190, 22));
    cbIS_ACTIVE->setText(QStringLiteral("On sale"));
    rgKIND = control<TUDBRadioGroup>(this, "rgKIND", "KIND", QRect(8, 190, 190, 104));
    rgKIND->setTitle(QStringLiteral("Kind"));
    rgKIND->SetItems({QStringLiteral("Goods"), QStringLiteral("Dish"), QStringLiteral("Service")});
    // Named, so that each item takes its text in the user's language.
    const QList<QRadioButton*> kinds = rgKIND->findChildren<QRadioButton*>();
    // The buttons exist only once SetItems has run, so the naming must follow it. The three items
    // become rbKIND0 (Goods), rbKIND1 (Dish) and rbKIND2 (Service); reordering the items would
    // shift which text belongs to which name.
    for (int i = 0; i < kinds.size(); ++i)
        kinds[i]->setObjectName(QStringLiteral("rbKIND%1").arg(i));

    lTAX_GROUP = label(this, "lTAX_GROUP", QStringLiteral("Tax group"), 212, 162);
    cbTAX_GROUP = control<TUDBComboBox>(this, "cbTAX_GROUP", "TAX_GROUP", QRect(212, 180, 186, 24));
    cbTAX_GROUP->addItems({QStringLiteral("A — VAT 20%"), QStringLiteral("B — VAT 7%"), QStringLiteral("C — no VAT")});
    lBTN_COLOR = label(this, "lBTN_COLOR", QStringLiteral("Button colour"), 212, 212);
    edBTN_COLOR = control<TUDBColorBox>(this, "edBTN_COLOR", "BTN_COLOR", QRect(212, 230, 186, 24));

    lSHELF_DAYS = label(this, "lSHELF_DAYS", QStringLiteral("Shelf life, days"), 8, 304);
    edSHELF_DAYS = control<TUDBSpinEdit>(this, "edSHELF_DAYS", "SHELF_DAYS", QRect(8, 322, 120, 24));
    edSHELF_DAYS->setRange(0, 36500);
    lSALE_FROM = label(this, "lSALE_FROM", QStringLiteral("Sold from"), 143, 304);
    edSALE_FROM = control<TUDBTimeEditor>(this, "edSALE_FROM", "SALE_FROM", QRect(143, 322, 120, 24));
    lOFFER_TILL = label(this, "lOFFER_TILL", QStringLiteral("Offer until"), 278, 304);
    edOFFER_TILL = control<TUDBDateTimePicker>(this, "edOFFER_TILL", "OFFER_TILL", QRect(278, 322, 120, 24));
    edOFFER_TILL->SetNullText(QStringLiteral("—"));
    edOFFER_TILL->SetWeekNumbers(true);

    lPHOTO = label(this, "lPHOTO", QStringLiteral("Photo"), 414, 10);
    imPHOTO = control<TUDBPhoto>(this, "imPHOTO", "PHOTO", QRect(414, 28, 140, 180));
    lMARKS = label(this, "lMARKS", QStringLiteral("Marks"), 414, 212);
    // Bound to the record's own key, not to a field that holds marks. The list comes from
    // DIC_DEMO_MARKS, and a checked mark is a row of the link table: item 7 with marks 2 and 5 has
    // the DEMO_ID, MARK_ID pairs (7, 2) and (7, 5).
    clMARKS = control<TUDBChecklistBox>(this, "clMARKS", "ID", QRect(414, 230, 178, 116));
    clMARKS->ListTable = QStringLiteral("DIC_DEMO_MARKS");
    clMARKS->ListField = QStringLiteral("NAME");
    clMARKS->ListKeyField = QStringLiteral("ID");
    clMARKS->LinkTable = QStringLiteral("DIC_DEMO_MARK_LINKS");
    clMARKS->LinkDataField = QStringLiteral("DEMO_ID");
    clMARKS->LinkListField = QStringLiteral("MARK_ID");

    SetAnchors(edNAME, akLeft | akTop | akRight);
    SetAnchors(edGRP_ID, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edNAME);
}

// The dataset is first needed here, not in the constructor. Without one the mark list and the tree
// stay unconnected and the form still opens.
void TfDIC_DEMO_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // The marks and the group tree work in the editor's write transaction: what is checked
    // is kept or dropped with the record.
    fbsql::Transaction* w = q->updateObject() && q->updateObject()->transaction() ? q->updateObject()->transaction()
                                                                                 : q->transaction();
    // When there is no update object, or it has no transaction, w is the query's own transaction.
    // List and tree get the same one, so both see the same uncommitted state.
    clMARKS->SetTransaction(w);
    clMARKS->SetDB(&q->connection());
    edGRP_ID->SetDB(&q->connection());
    edGRP_ID->SetTransaction(w);
    edGRP_ID->SetTableName(QStringLiteral("DIC_DEMO_GRP"));
    // Comes last, when the tree has its connection, transaction and table and can look up the
    // group it is given.
    showGroup();
}

void TfDIC_DEMO_EDITOR::showGroup()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    // SetValue can call OnValueChanged. Without the flag, merely showing a record would put it
    // into edit mode and write its group back.
    m_showingGroup = true;
    edGRP_ID->SetValue(q->value(QStringLiteral("GRP_ID")));
    m_showingGroup = false;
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
    // Anchored on both sides, the note keeps its 8 pixel margins (406 - 8 - 390 = 8 on the right)
    // and grows with the window.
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
    // The field holds the goods' id; the combo shows the NAME found for it in DIC_DEMO.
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
    // Made without the control helper because the sum has no data field: it is worked out from the
    // two other edits and is not stored from here.
    edSUM = new uGeo::TUDBCalcedit(this);
    edSUM->setObjectName(QStringLiteral("edSUM"));
    edSUM->setGeometry(278, 78, 120, 24);
    edSUM->SetReadOnly(true);
    edSUM->SetMaxValue(kMoneyMax);
    // Quantity times price must fit the sum, whichever of the two is typed.
    edQTY->AddLink(edPRICE, edSUM);
    // textChanged also fires when the text is set by code, so the sum follows a loaded record as
    // well as typing. Connected after edSUM is made, since showSum uses it.
    connect(edQTY, &QLineEdit::textChanged, this, &TfJOR_DEMO_DT_EDITOR::showSum);
    connect(edPRICE, &QLineEdit::textChanged, this, &TfJOR_DEMO_DT_EDITOR::showSum);
    InstallAligner(this);
    setActiveControl(edQTY);
}

// Multiplies the numeric values, not the texts: quantity 3 at price 2.5 gives 7.5. Nothing listens
// to edSUM's own change here, so setting it starts no loop.
void TfJOR_DEMO_DT_EDITOR::showSum()
{
    edSUM->setText(CalcEditDisplayText(edQTY->value() * edPRICE->value()));
}

void TfJOR_DEMO_DT_EDITOR::PickGoods()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // A factory rather than a ready form: the picker decides when to call it.
    const TDicClass goods = [] {
        auto* form = new TfDIC_DEMO(0);
        // The picker owns the form it shows.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        return form;
    };
    const QVariant current = q->value(QStringLiteral("DEMO_ID"));
    // Text typed over the goods' name narrows the picker to the names that contain it (one
    // such name is taken at once); it reaches the list as a quoted literal.
    QString filter;
    // A text equal to the current goods' name is no search, so the filter stays empty and the
    // whole list is offered. Quotes inside the text are doubled: Joe's becomes NAME containing
    // 'Joe''s'.
    if (QString typed = edDEMO_ID->text().trimmed(); !typed.isEmpty() && typed != edDEMO_ID->LookupResult())
        filter = QStringLiteral("NAME containing '%1'").arg(typed.replace(QLatin1Char('\''), QStringLiteral("''")));
    const QVariant picked = GetRecordEx(current, goods, nullptr, filter, false, nullptr, this, false);
    // No pick, a null pick or the same goods again leaves the row as it was; picking the same
    // goods therefore does not reread the price.
    if (!picked.isValid() || picked.isNull() || picked == current)
        return;
    TParams row;
    // Read before q->edit(), so an error raised here leaves the row's state unchanged. The values
    // come in select order: 0 is NAME, 1 is PRICE.
    DBSelectRow(q->connection(), QStringLiteral("select NAME, PRICE from DIC_DEMO where ID = :ID"), {picked}, row,
                q->transaction());
    q->edit();
    q->setValue(QStringLiteral("DEMO_ID"), picked);
    q->setValue(QStringLiteral("NAME"), row.value(0));
    q->setValue(QStringLiteral("PRICE"), row.value(1));
}

} // namespace tarvik
