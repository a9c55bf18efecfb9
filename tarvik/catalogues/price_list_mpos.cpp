/*
 * Edits the mobile POS discounts of a price row and shows them in a second detail grid that takes
 * turns with the price grid. The dialog binds one start time and fifteen figures to the fields of
 * a record. On the list form, createMposDiscounts must run before setUpMposDiscounts: the first
 * builds the grid and the two switching actions hidden, the second ties the grid to the current
 * master row and reveals the actions if a mobile station exists. Switching to the discounts opens
 * the grid when needed and then lets mposRights copy the master grid's right to edit.
 */
#include "tarvik/catalogues/price_list_mpos.h"

#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/price_list.h"
#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/main_sql.h"

#include <QAction>
#include <QSplitter>

namespace tarvik {

using namespace catalogue_controls;

TfDIC_PRICE_LIST_MPOS::TfDIC_PRICE_LIST_MPOS(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_PRICE_LIST_MPOS"));
    setWindowTitle(QStringLiteral("Mobile POS discount"));
    resize(430, 240);
    label(this, "lDATE_TIME", QStringLiteral("From"), 8, 8, 200);
    edDATE_TIME = control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(8, 26, 200, 24));
    edDATE_TIME->SetKind(TdtKind::dtDateTime);
    // Five columns of three rows: groups 1 to 15.
    for (int i = 0; i < 15; ++i) {
        // For i = 7 the column is 2 and the row is 1, so x is 176 and y is 112, and the control
        // edDG8 is bound to DG8. Names and fields count from 1, the array from 0.
        const int x = 8 + (i % 5) * 84;
        const int y = 62 + (i / 5) * 50;
        const QByteArray name = "lDG" + QByteArray::number(i + 1);
        const QByteArray edit = "edDG" + QByteArray::number(i + 1);
        const QByteArray field = "DG" + QByteArray::number(i + 1);
        label(this, name.constData(), QString::number(i + 1), x, y, 76);
        edDG[static_cast<std::size_t>(i)] =
            control<TUDBCalcEdit>(this, edit.constData(), field.constData(), QRect(x, y + 18, 76, 24));
    }
    InstallAligner(this);
    setActiveControl(edDG[0]);
}

void TfDIC_PRICE_LIST::createMposDiscounts()
{
    frmPOS = new uGeoGrid::TfrGrid(pData);
    frmPOS->setObjectName(QStringLiteral("frmPOS"));
    // Shares the splitter with the price grid; one of the two is hidden at a time, and
    // MoveSplitter resizes the visible one.
    spData->addWidget(frmPOS);
    frmPOS->hide();
    acShowmPOSDiscount = addFormAction(QStringLiteral("acShowmPOSDiscount"));
    acShowmPOSDiscount->setText(QStringLiteral("Mobile POS discounts"));
    acShowPrices = addFormAction(QStringLiteral("acShowPrices"));
    acShowPrices->setText(QStringLiteral("Prices"));
    // Both stay hidden and disabled unless setUpMposDiscounts finds a mobile station.
    for (QAction* a : {acShowmPOSDiscount, acShowPrices}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
}

void TfDIC_PRICE_LIST::setUpMposDiscounts()
{
    frmPOS->setDicName(QStringLiteral("DIC_PRICE_LIST"));
    frmPOS->setDataTableName(QStringLiteral("DIC_PRICE_LIST_MPOS"));
    frmPOS->setGenerator(QStringLiteral("GEN_DIC_PRICE_LIST_MPOS_ID"));
    frmPOS->setNewName(frmPOS->objectName());
    frmPOS->MasterFieldName = QStringLiteral("id");
    frmPOS->DetailFieldName = QStringLiteral("hd_id");
    frmPOS->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PRICE_LIST_MPOS(o); };
    frmPOS->setMasterSource(frMaster->qr());
    // With no open master or no current row the parameter is null, so the grid does not go on
    // showing the discounts of an earlier row.
    frmPOS->BeforeOpen = [this](dataset::Query& q) {
        dataset::Query* m = frMaster->qr();
        q.setParam(QStringLiteral("ID"),
                   m && m->isActive() && m->currentRow() >= 0 ? m->value(QStringLiteral("ID")) : QVariant());
    };
    // The start comes from the database server's clock, so workstations with differing clocks
    // agree. The fifteen discounts start at 0 and not at null.
    frmPOS->AfterInsert = [](dataset::Query& q) {
        q.setValue(QStringLiteral("DATE_TIME"),
                   SqlExecValue(QStringLiteral("select current_timestamp from RDB$DATABASE")));
        for (int i = 1; i <= 15; ++i)
            q.setValue(QStringLiteral("DG%1").arg(i), 0);
    };
    frmPOS->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        dataset::Query* m = frMaster->qr();
        // Anything but an add, and an add on a row that has an ID, passes unhindered. Just a
        // current row with a null ID goes on to be stored.
        if (a != eacAdd || !m || !m->isActive() || m->currentRow() < 0 || !m->value(QStringLiteral("ID")).isNull())
            return;
        // A goods without its price row: the row the discounts belong to is made first.
        try {
            m->edit();
            m->post();
            // The commit makes the new row visible outside the master's transaction; refreshRecord
            // then reads the row again, so that its ID is there for the discount about to be
            // added.
            if (frMaster->tru() && frMaster->tru()->isActive())
                frMaster->tru()->commit();
            m->refreshRecord();
        } catch (...) {
            frmPOS->showError(QStringLiteral("cantinsertdata"), std::current_exception());
            // Without a stored price row a discount would have nothing to belong to, so the add is
            // called off after the error is shown.
            allow = false;
        }
    };
    frmPOS->GridOnAction = [this](QObject*, TEditAction) { frmPOS->Refresh(); };

    // Discounts are offered only where some workstation is a mobile POS station.
    const bool stations =
        SqlExecValue(
            QStringLiteral("select first 1 1 from SEC_WS_OPTIONS SWO, SEC_WS_DEF_OPTIONS SWDO where SWDO.NAME = "
                           "SWO.PARAM_NAME and SWDO.NAME = 'IS_RESTAURANT_FRONT' and SWO.PARAM_VALUE = 2"))
            .toInt() == 1;
    // Leaves before the buttons are added, so without such a station the user has no way to the
    // grid and it stays hidden.
    if (!stations)
        return;
    for (QAction* a : {acShowmPOSDiscount, acShowPrices}) {
        a->setVisible(true);
        a->setEnabled(true);
    }
    // The two switches have no picture of their own: they show their names. They are the
    // last buttons of their bars, so their width moves nothing else.
    const auto named = [](TUSpeedButton* b) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFixedWidth(b->sizeHint().width() + 8);
    };
    named(frDetail->AddToolButton(QStringLiteral("tbShowmPOSDiscount"), frDetail->BtnCount(), acShowmPOSDiscount));
    // The button was added first, so the divider goes in one place before the end, ahead of it. On
    // the other bar the divider is added first and needs no such correction.
    frDetail->AddToolDivider(QStringLiteral("tbdiv6"), frDetail->BtnCount() - 1);
    frmPOS->AddToolDivider(QStringLiteral("tbdiv7"), frmPOS->BtnCount());
    named(frmPOS->AddToolButton(QStringLiteral("tbShowPrices"), frmPOS->BtnCount(), acShowPrices));
    connect(acShowmPOSDiscount, &QAction::triggered, this, [this] {
        frDetail->hide();
        frmPOS->show();
        // Opened on the first switch; later ones find it active. The rights come after the opening
        // because they depend on whether the grid has rows.
        if (frmPOS->qr() && !frmPOS->qr()->isActive())
            frmPOS->Open();
        mposRights();
    });
    connect(acShowPrices, &QAction::triggered, this, [this] {
        frmPOS->hide();
        frDetail->show();
    });
}

// Sets both what the grid permits and the present state of its actions. Editing and deleting also
// need a row to work on, and copying is off whatever the rights. It may be called before the grid
// exists, hence the test for null.
void TfDIC_PRICE_LIST::mposRights()
{
    if (!frmPOS)
        return;
    // The discounts of a row are kept by whoever may change the row's prices.
    const bool edit = frMaster->acEdit->isEnabled();
    frmPOS->setCanInsert(edit);
    frmPOS->setCanUpdate(edit);
    frmPOS->setCanDelete(edit);
    frmPOS->acAdd->setEnabled(edit);
    frmPOS->acEdit->setEnabled(edit && frmPOS->hasRows());
    frmPOS->acDel->setEnabled(edit && frmPOS->hasRows());
    frmPOS->acCopy->setEnabled(false);
}

} // namespace tarvik
