// The header editors of the cash, bank and certificate documents: the feature of the
// document, and for the bank the accounts of the business and of the counterparty.
#include "tarvik/catalogues/money_editors.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QComboBox>
#include <QLabel>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// The document feature: folder AF1 of the documents' features.
uLookup::TUDBButtonEdit* documentFeature(QWidget* parent, int y)
{
    // The label sits at y and the edit 18 below it, so the pair takes 18 + 24 = 42 pixels. The
    // constructors make their forms 48 higher for it.
    label(parent, "lAF1_ID", QStringLiteral("Add Feature 1"), 8, y, 300);
    auto* e = new uLookup::TUDBButtonEdit(parent);
    e->setObjectName(QStringLiteral("edAF1_ID"));
    e->setDataField(QStringLiteral("AF1_ID"));
    e->setLookupKind(lkAddFeat);
    e->AF_MARK = QStringLiteral("JOR_DOC");
    e->AF_SUB_MARK = QStringLiteral("AF1");
    e->setGeometry(8, y + 18, 504, 24);
    return e;
}

QVariant globalOption(const QString& name)
{
    // The source of the options is a callable that may not be set; the result is then an invalid
    // value, which FillOwnAccounts treats as no organisation.
    const auto& opts = MainGridFrameSources().globalOptions;
    return opts ? opts().value(name) : QVariant();
}

// An empty item, then the accounts of the organisation, by account text.
void addAccounts(TUComboBoxEx* combo, const QVariant& orgId)
{
    // The empty item is added by the callers, not here, because FillOwnAccounts may call this
    // twice for one list. Without an organisation nothing is read and the list stays as it was.
    if (!isSet(orgId))
        return;
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, BANK_ACC from DIC_ORG_ACCOUNT where ORG_ID = :ORG_ID"), {orgId}, rows);
    // The account text is shown and the ID is the item's value, so the order of the columns in the
    // select matters.
    for (const TParams& r : rows)
        combo->AddValue(r.value(1).toString(), r.value(0));
}

} // namespace

TfJOR_CASH_EDITOR::TfJOR_CASH_EDITOR(QWidget* owner) : TfBASE_FIN_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_CASH_EDITOR"));
    resize(width(), height() + 48);
    edAF1_ID = documentFeature(this, 248);
}

TfJOR_CERTIFICATES_EDITOR::TfJOR_CERTIFICATES_EDITOR(QWidget* owner) : TfBASE_FIN_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_CERTIFICATES_EDITOR"));
    setWindowTitle(QStringLiteral("Certificate document"));
    resize(width(), height() + 48);
    // The certificate documents show no paid sum.
    for (const char* name : {"lPaidSum", "edPaidSUM"})
        if (auto* w = findChild<QWidget*>(QLatin1String(name)))
            w->setVisible(false);
    edAF1_ID = documentFeature(this, 248);
}

TfJOR_BANK_EDITOR::TfJOR_BANK_EDITOR(QWidget* owner) : TfBASE_FIN_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_BANK_EDITOR"));
    setWindowTitle(QStringLiteral("Bank"));
    // Two rows of 48 are added: the accounts at 248 and the feature at 296.
    resize(width(), height() + 96);
    ClearsCounterparty = false;
    const char* kinds[] = {"Org", "Empl", "Clent"};
    // Only the captions change. The positions must stay, because KindChanged takes index 0 to be
    // the organisation.
    for (int i = 0; i < 3; ++i)
        cbCONTRAGENT_TYPE_ID->setItemText(i, QLatin1String(kinds[i]));
    label(this, "lORG_ACC_ID", QStringLiteral("Organization account"), 8, 248, 248);
    cbORG_ACC_ID = control<TUDBComboBoxEx>(this, "cbORG_ACC_ID", "ORG_ACC_ID", QRect(8, 266, 248, 24));
    label(this, "lCONTRAGENT_ACC_ID", QStringLiteral("Contragent account"), 264, 248, 248);
    cbCONTRAGENT_ACC_ID =
        control<TUDBComboBoxEx>(this, "cbCONTRAGENT_ACC_ID", "CONTRAGENT_ACC_ID", QRect(264, 266, 248, 24));
    edAF1_ID = documentFeature(this, 296);
    // The handlers are set here, but the links get their data set only in FormShow, once the lists
    // and the last values are ready.
    m_centre.onDataChange = [this] { watched(m_centre, m_lastCentre, true); };
    m_contragent.onDataChange = [this] { watched(m_contragent, m_lastContragent, false); };
}

void TfJOR_BANK_EDITOR::FormShow()
{
    TfBASE_FIN_EDITOR::FormShow();
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    // Both ids are read before the lists are rebuilt, since the combos are bound to these same
    // fields. They are chosen again once the lists hold their accounts.
    const QVariant own = q->value(QStringLiteral("ORG_ACC_ID"));
    const QVariant theirs = q->value(QStringLiteral("CONTRAGENT_ACC_ID"));
    FillOwnAccounts();
    FillContragentAccounts();
    cbORG_ACC_ID->SetValue(own);
    cbCONTRAGENT_ACC_ID->SetValue(theirs);
    // The last values are stored before the links are attached. A notice raised by attaching them
    // then finds nothing changed, and the stored accounts stay chosen.
    m_lastCentre = q->value(QStringLiteral("CENTER_RESPONSIBLE_ID"));
    m_lastContragent = q->value(QStringLiteral("CONTRAGENT_ID"));
    m_lastKind = q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt();
    m_centre.setFieldName(QStringLiteral("CENTER_RESPONSIBLE_ID"));
    m_centre.setDataSet(q);
    m_contragent.setFieldName(QStringLiteral("CONTRAGENT_ID"));
    m_contragent.setDataSet(q);
}

void TfJOR_BANK_EDITOR::FillOwnAccounts()
{
    cbORG_ACC_ID->Clear();
    // The empty item lets the user choose no account, and it is there even when no organisation is
    // known.
    cbORG_ACC_ID->AddValue(QString(), QVariant());
    const QVariant ourOrg = globalOption(QStringLiteral("OUR_ORG"));
    addAccounts(cbORG_ACC_ID, ourOrg);
    // The centre's own accounts follow when it is another organisation.
    dataset::Query* q = DataSource();
    const QVariant centre = q ? q->value(QStringLiteral("CENTER_RESPONSIBLE_ID")) : QVariant();
    // With OUR_ORG 1 and centre 1 the accounts are read once; with centre 5 those of 1 come first
    // and those of 5 after them. Without the comparison, the first case would list each account
    // twice.
    if (isSet(centre) && (!isSet(ourOrg) || centre.toLongLong() != ourOrg.toLongLong()))
        addAccounts(cbORG_ACC_ID, centre);
}

void TfJOR_BANK_EDITOR::FillContragentAccounts()
{
    cbCONTRAGENT_ACC_ID->Clear();
    cbCONTRAGENT_ACC_ID->AddValue(QString(), QVariant());
    dataset::Query* q = DataSource();
    // Only kind 0, an organisation, has its accounts listed; for the others the list keeps just
    // the empty item. A null kind also reads as 0.
    if (q && q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt() == 0)
        addAccounts(cbCONTRAGENT_ACC_ID, q->value(QStringLiteral("CONTRAGENT_ID")));
}

void TfJOR_BANK_EDITOR::KindChanged(bool byUser)
{
    // The base class handles the change first. The accounts are dropped only when the user changed
    // the kind, so a change made by the program leaves the stored account alone.
    TfBASE_FIN_EDITOR::KindChanged(byUser);
    // An employee or a client has no account of the business's kind.
    if (byUser && cbCONTRAGENT_ACC_ID && cbCONTRAGENT_TYPE_ID->currentIndex() != 0) {
        cbCONTRAGENT_ACC_ID->Clear();
        cbCONTRAGENT_ACC_ID->AddValue(QString(), QVariant());
        // The value is emptied together with the list, so that no account of the former
        // counterparty stays chosen.
        cbCONTRAGENT_ACC_ID->SetValue(QVariant());
    }
}

void TfJOR_BANK_EDITOR::watched(dataset::FieldDataLink& link, QVariant& last, bool centre)
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    const QVariant now = q->value(link.fieldName());
    // A notice does not mean that this field has a new value. Without the comparison, any notice
    // would refill the list and drop the account already chosen.
    if (now == last)
        return;
    // This is stored before the list is refilled, so that a further notice raised by the lines
    // below stops at the comparison above.
    last = now;
    // Another centre or counterparty: its list again, nothing chosen in it.
    if (centre) {
        FillOwnAccounts();
        cbORG_ACC_ID->SetValue(QVariant());
    } else {
        FillContragentAccounts();
        cbCONTRAGENT_ACC_ID->SetValue(QVariant());
    }
}

} // namespace tarvik
