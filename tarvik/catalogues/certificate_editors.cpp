/*
 * Builds the editors of a certificate and of a standard nominal, with most controls bound to
 * fields of the edited record. The nominals combo on the certificate is unbound: choosing an item
 * reads that nominal from the database and copies its defaults into the record. Item values are
 * nominal ids, with 0 for the empty item, and the filling and reading functions both rely on that.
 */
#include "tarvik/catalogues/certificate_editors.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/catalogues/discounts_certificates.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"

#include <QPushButton>

namespace tarvik {

namespace {

using namespace catalogue_controls;

bool isSet(const QVariant& v) { return v.isValid() && !v.isNull(); }

// Writes one field of the record. A dataset that is only browsing is put into edit first, one
// already editing or inserting is written directly, and a missing or closed one is passed over
// silently.
void setField(dataset::Query* q, const QString& field, const QVariant& value)
{
    if (!q || !q->isActive())
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(field, value);
}

// Shared by both editors, so the goods field is bound and named alike in each.
TUDBLookupCombo* goodsLookup(QWidget* parent, const QRect& bounds)
{
    return lookup(parent, "edGOODS_ID", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
                  [] { return NewDicGoods(); }, bounds);
}

} // namespace

// The values 0 and 1 are what the bound combos hold for WRITE_OFF_TYPE_ID. The items are appended
// without clearing, so call this once per combo.
void FillWriteOffTypes(TUComboBoxEx* combo)
{
    combo->AddValue(FormMessage(QStringLiteral("one time")), 0);
    combo->AddValue(FormMessage(QStringLiteral("few times")), 1);
}

void FillNominalCombo(TUComboBoxEx* combo, bool activeOnly)
{
    // Cleared first, so the combo can be filled again without doubled items.
    combo->Clear();
    combo->AddValue(QString(), 0);
    TResults rows;
    SqlSelectRows(activeOnly ? QStringLiteral("select ID, NOMINAL from DIC_CERTIFICATE_NOMINALS where IS_ACTIVE = 1 order by NOMINAL")
                             : QStringLiteral("select ID, NOMINAL from DIC_CERTIFICATE_NOMINALS order by NOMINAL"),
                  {}, rows);
    for (const TParams& r : rows)
        combo->AddValue(QString::number(r.value(1).toLongLong()), r.value(0));
}

std::optional<NominalDefaults> ReadNominal(const QVariant& nominalId)
{
    // The empty item and a null value are answered without a query.
    if (!isSet(nominalId) || nominalId.toLongLong() == 0)
        return std::nullopt;
    TParams row;
    if (SqlSelectRow(QStringLiteral("select NOMINAL, WRITE_OFF_TYPE_ID, DEFAULT_VALIDITY_PERIOD, GOODS_ID from "
                                    "DIC_CERTIFICATE_NOMINALS where ID = :ID"),
                     {nominalId}, row) == 0)
        return std::nullopt;
    // The values are taken by position, so the select list, these indexes and the order of the
    // members in NominalDefaults must change together.
    return NominalDefaults{row.value(0), row.value(1), row.value(2), row.value(3)};
}

TfDIC_CERTIFICATES_EDITOR::TfDIC_CERTIFICATES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_CERTIFICATES_EDITOR"));
    setWindowTitle(QStringLiteral("Certificate"));
    label(this, "lSetDefParams", QStringLiteral("Standard nominal"), 8, 8, 200);
    cbSetDefParams_NTR = new TUComboBoxEx(this);
    cbSetDefParams_NTR->setObjectName(QStringLiteral("cbSetDefParams_NTR"));
    cbSetDefParams_NTR->setGeometry(8, 26, 200, 24);
    label(this, "lCREATE_DATE", QStringLiteral("Created"), 216, 8, 196);
    edCREATE_DATE = control<TUDBDateTimeEditor>(this, "edCREATE_DATE", "CREATE_DATE", QRect(216, 26, 196, 24));
    edCREATE_DATE->setReadOnly(true);
    label(this, "lNOMINAL", QStringLiteral("Nominal"), 8, 56, 200);
    edNOMINAL = control<TUDBCalcEdit>(this, "edNOMINAL", "NOMINAL", QRect(8, 74, 200, 24));
    label(this, "lBARCODE", QStringLiteral("Barcode"), 216, 56, 196);
    edBARCODE = control<TUDBEdit>(this, "edBARCODE", "BARCODE", QRect(216, 74, 160, 24));
    btMakeBarcode = new QPushButton(QStringLiteral("..."), this);
    btMakeBarcode->setObjectName(QStringLiteral("btMakeBarcode"));
    btMakeBarcode->setGeometry(380, 74, 32, 24);
    connect(btMakeBarcode, &QPushButton::clicked, this, &TfDIC_CERTIFICATES_EDITOR::btMakeBarcodeClick);
    label(this, "lWRITE_OFF_TYPE_ID", QStringLiteral("Write off"), 8, 104, 200);
    cbWRITE_OFF_TYPE_ID = control<TUDBComboBoxEx>(this, "cbWRITE_OFF_TYPE_ID", "WRITE_OFF_TYPE_ID", QRect(8, 122, 200, 24));
    FillWriteOffTypes(cbWRITE_OFF_TYPE_ID);
    label(this, "lVALIDITY_PERIOD", QStringLiteral("Validity period, days"), 216, 104, 196);
    edVALIDITY_PERIOD = control<TUDBCalcEdit>(this, "edVALIDITY_PERIOD", "VALIDITY_PERIOD", QRect(216, 122, 196, 24));
    label(this, "lGOODS_ID", QStringLiteral("Goods"), 8, 152, 404);
    edGOODS_ID = goodsLookup(this, QRect(8, 170, 404, 24));
    // Filled before OnChange is set, so filling cannot copy defaults into the record. Inactive
    // nominals are listed here as well.
    FillNominalCombo(cbSetDefParams_NTR, false);
    cbSetDefParams_NTR->OnChange = [this] { cbSetDefParams_NTRChange(); };
    resize(420, 250);
    InstallAligner(this);
    setActiveControl(edNOMINAL);
}

// The barcode goes into the record's field rather than the edit's text. Each click takes another
// number and replaces the barcode already there.
void TfDIC_CERTIFICATES_EDITOR::btMakeBarcodeClick()
{
    setField(DataSource(), QStringLiteral("BARCODE"), CertificateBarcode(NewCertificateNumber()));
}

// The empty item, or a nominal deleted since the list was filled, leaves the record as it is.
// Otherwise all four fields are overwritten, including values typed by hand: a nominal of 500 with
// write-off 1, validity 365 and no goods sets the first three and clears the goods.
void TfDIC_CERTIFICATES_EDITOR::cbSetDefParams_NTRChange()
{
    const std::optional<NominalDefaults> n = ReadNominal(cbSetDefParams_NTR->Value());
    if (!n)
        return;
    dataset::Query* q = DataSource();
    // The first write moves a browsing dataset into edit; the three after it then find it editing.
    setField(q, QStringLiteral("NOMINAL"), n->nominal);
    setField(q, QStringLiteral("WRITE_OFF_TYPE_ID"), n->writeOffType);
    setField(q, QStringLiteral("VALIDITY_PERIOD"), n->validity);
    // The certificate is tied to the nominal's goods, or to none when the nominal has none.
    setField(q, QStringLiteral("GOODS_ID"), n->goods);
}

// Edits the defaults that ReadNominal later hands to certificates. Nothing here touches existing
// certificates, since those hold copies of the values.
TfDIC_CERTIFICATE_NOMINALS_EDITOR::TfDIC_CERTIFICATE_NOMINALS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_CERTIFICATE_NOMINALS_EDITOR"));
    setWindowTitle(QStringLiteral("Nominal"));
    label(this, "lNOMINAL", QStringLiteral("Nominal"), 8, 8, 200);
    edNOMINAL = control<TUDBCalcEdit>(this, "edNOMINAL", "NOMINAL", QRect(8, 26, 200, 24));
    label(this, "lWRITE_OFF_TYPE_ID", QStringLiteral("Write off"), 216, 8, 196);
    cbWRITE_OFF_TYPE_ID = control<TUDBComboBoxEx>(this, "cbWRITE_OFF_TYPE_ID", "WRITE_OFF_TYPE_ID", QRect(216, 26, 196, 24));
    FillWriteOffTypes(cbWRITE_OFF_TYPE_ID);
    label(this, "lDEFAULT_VALIDITY_PERIOD", QStringLiteral("Validity period, days"), 8, 56, 200);
    // Copied into a certificate's VALIDITY_PERIOD when this nominal is chosen there.
    edDEFAULT_VALIDITY_PERIOD =
        control<TUDBCalcEdit>(this, "edDEFAULT_VALIDITY_PERIOD", "DEFAULT_VALIDITY_PERIOD", QRect(8, 74, 200, 24));
    cbIS_ACTIVE = control<TUDBCheckBox>(this, "cbIS_ACTIVE", "IS_ACTIVE", QRect(216, 74, 196, 24));
    cbIS_ACTIVE->setText(QStringLiteral("Active"));
    // The checked value has to stay 1, because FillNominalCombo selects active nominals by
    // IS_ACTIVE = 1.
    cbIS_ACTIVE->SetValueChecked(QStringLiteral("1"));
    cbIS_ACTIVE->SetValueUnchecked(QStringLiteral("0"));
    label(this, "lGOODS_ID", QStringLiteral("Goods"), 8, 104, 404);
    // May stay empty; a certificate that takes this nominal then gets no goods.
    edGOODS_ID = goodsLookup(this, QRect(8, 122, 404, 24));
    resize(420, 200);
    InstallAligner(this);
    setActiveControl(edNOMINAL);
}

} // namespace tarvik
