#include "tarvik/catalogues/money_filters.h"
#include "tarvik/catalogues/editor_controls.h"

#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QLineEdit>

namespace tarvik {

namespace {

using namespace catalogue_controls;

TUComboBoxEx* valueCombo(QWidget* parent, const char* name, const QStringList& items, const QRect& bounds)
{
    auto* c = new TUComboBoxEx(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(bounds);
    c->addItems(items);
    c->Loaded();
    c->setCurrentIndex(0);
    return c;
}

TDicClass tableCatalogue(const char* table)
{
    const QString t = QLatin1String(table);
    return [t]() -> TfDicEx* { return NewTableCatalogue(t).release(); };
}

} // namespace

TfBASE_FIN_FILTER_EDITOR::TfBASE_FIN_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fBASE_FIN_FILTER_EDITOR"));
    int y = 120;
    // The kind is the document's in or out (DOC_TYPE_ID); DOC_TYPE marks payroll payments.
    label(this, "lDOC_TYPE_ID", QStringLiteral("Kind"), 8, y + 4, 120);
    cbDOC_TYPE_ID =
        valueCombo(this, "cbDOC_TYPE_ID",
                   {QStringLiteral("All->null"), QStringLiteral("Income->0"), QStringLiteral("Consumption->1")},
                   QRect(130, y, 226, 24));
    y += 30;
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, y + 4, 120);
    edSUBDIVISION_ID = lookupFilter(
        this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(130, y, 306, 24));
    y += 30;
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, y + 4, 120);
    edCENTER_RESPONSIBLE_ID = lookupFilter(
        this, "edCENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, y, 306, 24));
    y += 30;
    label(this, "lNUM", QStringLiteral("Number"), 8, y + 4, 120);
    edNUM = new QLineEdit(this);
    edNUM->setObjectName(QStringLiteral("edNUM"));
    edNUM->setGeometry(130, y, 110, 24);
    label(this, "lDOC_SUM", QStringLiteral("Sum"), 248, y + 4, 40);
    edDOC_SUM = new QLineEdit(this);
    edDOC_SUM->setObjectName(QStringLiteral("edDOC_SUM"));
    edDOC_SUM->setGeometry(290, y, 146, 24);
    y += 30;
    label(this, "lIO_ITEM_ID", QStringLiteral("Money item"), 8, y + 4, 120);
    edIO_ITEM_ID = lookupFilter(this, "edIO_ITEM_ID", QStringLiteral("DIC_IO_ITEMS"), QStringLiteral("NAME"),
                                tableCatalogue("DIC_IO_ITEMS"), QRect(130, y, 306, 24));
    y += 30;
    label(this, "lCONTRAGENT_TYPE", QStringLiteral("Contragent"), 8, y + 4, 120);
    cbCONTRAGENT_TYPE = valueCombo(this, "cbCONTRAGENT_TYPE",
                                   {QStringLiteral("All->null"), QStringLiteral("Organization->0"),
                                    QStringLiteral("Employee->1"), QStringLiteral("Client->2")},
                                   QRect(130, y, 226, 24));
    y += 30;
    // The three lookups share one place; the kind shows one of them.
    edORG_ID = lookupFilter(
        this, "edORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, y, 306, 24));
    edEMPLOYEE_ID = lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(130, y, 306, 24));
    edCLIENT_ID = lookupFilter(
        this, "edCLIENT_ID", QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"), [] { return NewDicClient(); },
        QRect(130, y, 306, 24));
    for (uLookup::TUButtonEdit* e : {edORG_ID, edEMPLOYEE_ID, edCLIENT_ID})
        e->setEnabled(false);
    edEMPLOYEE_ID->setVisible(false);
    edCLIENT_ID->setVisible(false);
    y += 30;
    m_nextY = y;
    resize(qMax(width(), 446), y + 50);
    connect(cbCONTRAGENT_TYPE, &QComboBox::currentIndexChanged, this, [this] { ContragentTypeChange(); });
}

void TfBASE_FIN_FILTER_EDITOR::ContragentTypeChange()
{
    const QVariant kind = cbCONTRAGENT_TYPE->Value();
    uLookup::TUButtonEdit* edits[] = {edORG_ID, edEMPLOYEE_ID, edCLIENT_ID};
    for (uLookup::TUButtonEdit* e : edits)
        e->setValue(QVariant());
    if (!kind.isValid() || kind.isNull()) {
        // All: nothing chosen; the organisation stays in its place, as on opening.
        edEMPLOYEE_ID->setEnabled(false);
        edCLIENT_ID->setEnabled(false);
        return;
    }
    const int chosen = qBound(0, kind.toInt(), 2);
    for (int i = 0; i < 3; ++i) {
        edits[i]->setVisible(i == chosen);
        edits[i]->setEnabled(i == chosen);
    }
}

TfJOR_CASH_FILTER_EDITOR::TfJOR_CASH_FILTER_EDITOR(QWidget* owner, const QString& mark)
    : TfBASE_FIN_FILTER_EDITOR(owner)
{
    setObjectName(mark == QStringLiteral("JOR_CASH") ? QStringLiteral("fJOR_CASH_FILTER_EDITOR")
                                                     : QStringLiteral("fJOR_BANK_FILTER_EDITOR"));
    label(this, "lAF1_ID", QStringLiteral("Add Feature 1"), 8, m_nextY + 4, 120);
    edAF1_ID = new uLookup::TUButtonEdit(this);
    edAF1_ID->setObjectName(QStringLiteral("edAF1_ID"));
    edAF1_ID->LookupKind = lkAddFeat;
    edAF1_ID->AF_MARK = mark;
    edAF1_ID->AF_SUB_MARK = QStringLiteral("AF1_ID");
    edAF1_ID->setLookupTable(QStringLiteral("DIC_ADDITIONAL_FEATURES"));
    edAF1_ID->setLookupField(QStringLiteral("VAL"));
    edAF1_ID->LookupKeyField = QStringLiteral("ID");
    edAF1_ID->setGeometry(130, m_nextY, 306, 24);
    m_nextY += 30;
    resize(width(), m_nextY + 50);
}

TfJOR_BANK_FILTER_EDITOR::TfJOR_BANK_FILTER_EDITOR(QWidget* owner)
    : TfJOR_CASH_FILTER_EDITOR(owner, QStringLiteral("JOR_BANK"))
{
}

} // namespace tarvik
