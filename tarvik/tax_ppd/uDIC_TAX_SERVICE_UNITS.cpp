/*
 * Shows a catalogue of units arranged in a tree of groups, and keeps the entries marked IS_SYSTEM
 * from being edited or deleted. The form attaches its handlers to the tree and the grid in
 * FormCreate(); the frames then ask them before an action runs and while cells are drawn. A unit
 * without a mark may be changed, whereas a group without one may not. The separate editor dialog
 * binds its edit boxes to the unit's fields by name.
 */
#include "tarvik/tax_ppd/uDIC_TAX_SERVICE_UNITS.h"

#include "tarvik/controls/align.h"
#include "tarvik/forms/uGeo.h"

#include <QLabel>
#include <QStyleOptionViewItem>

namespace tarvik::tax {

namespace {

// IS_SYSTEM of a row read as a whole number; an empty value reads as 0.
int systemMark(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

} // namespace

TfDIC_TAX_SERVICE_UNITS::TfDIC_TAX_SERVICE_UNITS(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_TAX_SERVICE_UNITS"));
    setWindowTitle(QStringLiteral("Tax service units"));
    // The form deletes itself when closed, so it must be created with new, and pointers to it are
    // invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 440);
    ensureCreated();
}

void TfDIC_TAX_SERVICE_UNITS::FormCreate()
{
    // The base runs first, so the settings below are applied on top of its own. The generator name
    // used here has 29 characters; with "_ID" it would have 32.
    TfDicEx::FormCreate();
    // The usual "_ID" ending would pass the 31 characters of a name.
    frTree->setGenerator(QStringLiteral("GEN_DIC_TAX_SERVICE_UNITS_GRP"));
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfDIC_TAX_SERVICE_UNITS_EDITOR(owner); };
    frMaster->GridOnDrawColumnCell = [this](QStyleOptionViewItem& o, const QModelIndex& i) {
        frMasterGridOnDrawColumnCell(o, i);
    };
    frTree->treeOnBeforActionExecute = [this](QObject* s, TEditAction a, bool& allow) {
        frTreetreeOnBeforActionExecute(s, a, allow);
    };
}

void TfDIC_TAX_SERVICE_UNITS::frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow)
{
    // The base may already have refused the action. The code after it only ever sets allow to
    // false, so such a refusal stands.
    TfDicEx::frMasterGridOnBeforAction(sender, action, allow);
    if (action != eacEdit && action != eacDel)
        return;
    dataset::Query* q = frMaster->qr();
    if (q && q->isActive() && q->rowCount() > 0 && systemMark(q->value(QStringLiteral("IS_SYSTEM"))) != 0)
        allow = false;
}

void TfDIC_TAX_SERVICE_UNITS::frMasterGridOnDrawColumnCell(QStyleOptionViewItem& option, const QModelIndex& index)
{
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive())
        return;
    const int field = q->fieldIndex(QStringLiteral("IS_SYSTEM"));
    // The mark is read from the row being drawn, not from the current one.
    if (field >= 0 && index.row() < q->rowCount() && systemMark(q->cellValue(index.row(), field)) == 1)
        option.font.setBold(true);
}

void TfDIC_TAX_SERVICE_UNITS::frTreetreeOnBeforActionExecute(QObject*, TEditAction action, bool& allow)
{
    if (action != eacEdit && action != eacDel)
        return;
    dataset::Query* q = frTree->qr();
    // A node is changed only when it is marked as not coming with the database.
    const QVariant mark = q && q->isActive() ? q->value(QStringLiteral("IS_SYSTEM")) : QVariant();
    // A missing mark blocks the change here, so with a closed query no group can be edited or
    // deleted.
    if (!mark.isValid() || mark.isNull() || mark.toInt() != 0)
        allow = false;
}

TfDIC_TAX_SERVICE_UNITS_EDITOR::TfDIC_TAX_SERVICE_UNITS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_TAX_SERVICE_UNITS_EDITOR"));
    setWindowTitle(QStringLiteral("Tax service unit"));
    resize(420, 230);
    const auto field = [this](const char* labelName, const QString& caption, const char* name, const char* data, int y) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(labelName));
        l->setGeometry(8, y, 400, 16);
        auto* e = new uGeo::TUDBEdit(this);
        e->setObjectName(QLatin1String(name));
        e->SetDataField(QLatin1String(data));
        // Each box ends 42 pixels below its y, so the step of 44 between the calls leaves a gap of
        // 2.
        e->setGeometry(8, y + 18, 404, 24);
        SetAnchors(e, akLeft | akTop | akRight);
        return e;
    };
    edCODE = field("lCODE", QStringLiteral("Code"), "edCODE", "CODE", 8);
    edNAME = field("lNAME", QStringLiteral("Name"), "edNAME", "NAME", 52);
    edFULL_NAME = field("lFULL_NAME", QStringLiteral("Full name"), "edFULL_NAME", "FULL_NAME", 96);
    edSI_CODE = field("lSI_CODE", QStringLiteral("International code"), "edSI_CODE", "SI_CODE", 140);
    edSI_NAME = field("lSI_NAME", QStringLiteral("International name"), "edSI_NAME", "SI_NAME", 184);
    resize(420, 236 + 40);
    InstallAligner(this);
    setActiveControl(edCODE);
}

} // namespace tarvik::tax
