// The visit desk's packs (their list, state, stops and starts) and its trainings and
// visits.
#include "tarvik/fitness/uFT_VISIT.h"

#include "common/fbsql/transaction.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/fitness_clients.h"
#include "tarvik/fitness/fitness_functions.h"
#include "tarvik/fitness/fitness_hot_keys.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace front_values;

namespace {

bool confirm(const char* key)
{
    return ShowConfirmMessage(QString::fromLatin1(key));
}

// Text for the pack labels. The type is tested exactly, so a plain date and a plain time get their
// own formats (five past nine gives 09:05) and other types use their default text.
QString shown(const QVariant& v)
{
    if (!given(v))
        return QStringLiteral("___");
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().toString(QStringLiteral("hh:mm"));
    return v.toString();
}

} // namespace

// --- packs ---

std::int64_t TfFT_VISIT::chosenPack() const
{
    // This is the ID of the client's own pack row in JOR_FT_CLIENT_PACK, not the pack kind held in
    // FPack_ID. Zero stands for no choice, and callers test for a positive value.
    return cbPacks_NTR->currentIndex() >= 0 ? asId(cbPacks_NTR->currentData()) : 0;
}

void TfFT_VISIT::FillPacks()
{
    // Clearing, adding and selecting would each signal a change while the list is half filled. The
    // signals are held back and cbPacksChange is called once by hand at the end.
    const QSignalBlocker block(cbPacks_NTR);
    cbPacks_NTR->clear();
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, PACK_NAME, IS_ACTIVE from Z$JOR_FT_CLIENT_PACK_FILL_CB(:CLIENT_ID)"),
                  {id(FClient_ID)}, rows, m_tr.get());
    int chosen = -1;
    for (const TParams& r : rows) {
        cbPacks_NTR->addItem(r.value(1).toString(), r.value(0));
        const bool usable = r.value(2).toInt() > 0;
        cbPacks_NTR->setItemData(cbPacks_NTR->count() - 1, usable ? QColor(104, 249, 130) : QColor(250, 114, 114),
                                 Qt::BackgroundRole);
        if (chosen < 0 && usable)
            chosen = cbPacks_NTR->count() - 1;
    }
    // The first usable pack is chosen, otherwise the first pack, otherwise none. IS_ACTIVE values
    // 0, 0, 1, 1 select index 2; 0, 0 select index 0; an empty list gives -1.
    cbPacks_NTR->setCurrentIndex(chosen >= 0 ? chosen : (cbPacks_NTR->count() > 0 ? 0 : -1));
    btStopStart_NTR->setEnabled(cbPacks_NTR->count() > 0);
    cbPacksChange();
}

void TfFT_VISIT::cbPacksChange()
{
    // Both fields are emptied first, so a missing choice or row cannot leave the previous pack's
    // values behind. They must be set before ShowPackInfo, whose day marks are read through
    // FPack_ID.
    FPack_ID = QVariant();
    FPack_price_ID = QVariant();
    TParams row;
    if (chosenPack() > 0 &&
        SqlSelectRow(QStringLiteral("select PACK_ID, PACK_PRICE_ID from JOR_FT_CLIENT_PACK where ID = :ID"),
                     {id(chosenPack())}, row, m_tr.get()) > 0) {
        FPack_ID = row.value(0);
        FPack_price_ID = row.value(1);
    }
    ShowPackInfo();
    refreshGrids(true, false, false);
    UpdatePackStateButton();
}

void TfFT_VISIT::ShowPackInfo()
{
    TParams r;
    // The columns are taken by position from a select of everything, so the labels depend on the
    // column order of GET_FT_CLIENT_PACK_INFO.
    SqlSelectRow(QStringLiteral("select * from GET_FT_CLIENT_PACK_INFO(:ID)"), {id(chosenPack())}, r, m_tr.get());
    lDateFrom_NTR->setText(shown(r.value(1)));
    lDateTo_NTR->setText(shown(r.value(2)));
    lTimeFrom_NTR->setText(shown(r.value(3)));
    lTimeTo_NTR->setText(shown(r.value(4)));
    lTrainAll_NTR->setText(shown(r.value(5)));
    // Trainings left are column 5 minus column 7: 12 and 5 give 7. If either is null the label
    // shows the blank mark rather than a misleading number.
    lTrainLeft_NTR->setText(given(r.value(5)) && given(r.value(7))
                                ? QString::number(r.value(5).toInt() - r.value(7).toInt())
                                : shown(QVariant()));
    lStopFrom_NTR->setText(shown(r.value(8)));
    lStopTo_NTR->setText(shown(r.value(9)));
    lStopMin_NTR->setText(shown(r.value(11)));
    lStopMax_NTR->setText(shown(r.value(12)));
    // The labels about a stop are shown just when the pack has a stop start in column 8.
    for (QLabel* l : stopLabels)
        l->setVisible(given(r.value(8)));
    ShowPackDays();
}

void TfFT_VISIT::ShowPackDays()
{
    const QVariant v = FPack_ID.isValid() && !FPack_ID.isNull()
                           ? SqlExecValue(QStringLiteral("select DAYS_OF_WEEK from DIC_FT_PACK where ID = :ID"),
                                          {FPack_ID}, m_tr.get())
                           : QVariant();
    // DAYS_OF_WEEK is a sum of powers of two, one for each list item, taken apart from 64 down to
    // 1. The value 42 checks item 5 (32, rest 10), item 3 (8, rest 2) and item 1 (2, rest 0). Null
    // counts as 0 and unchecks all seven items, so no marks remain from the pack shown before.
    int rest = given(v) ? v.toInt() : 0;
    for (int n = 6; n >= 0; --n) {
        const bool on = rest >= (1 << n);
        if (on)
            rest -= 1 << n;
        clbDays->item(n)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

void TfFT_VISIT::UpdatePackStateButton()
{
    const QVariant active = chosenPack() > 0
                                ? SqlExecValue(QStringLiteral("select IS_ACTIVE from GET_FT_CLIENT_PACK_INFO(:ID)"),
                                               {id(chosenPack())}, m_tr.get())
                                : QVariant();
    // The sales and visit actions refuse to work while this field is false, so it has to follow
    // every change of pack. A null state counts as not active.
    FPack_is_active = given(active) && active.toInt() == 1;
    const QString control = FPack_is_active ? QStringLiteral("bbStopPack") : QStringLiteral("bbStartPack");
    // The tag has the meaning StopStartPack gives it: 0 asks for a stop, 1 for a start.
    btStopStart_NTR->setProperty("Tag", FPack_is_active ? 0 : 1);
    btStopStart_NTR->setText(PackStateCaption(control));
}

QString TfFT_VISIT::PackStateCaption(const QString& control)
{
    // The caption is borrowed from the texts of the form fFT_PACK in the current language. A
    // missing or empty text gives a fixed English caption, so the button is not left blank.
    const QString caption =
        SqlExecValue(QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = :LNG_ID and FORM_NAME = :MN and "
                                    "CONTROL_NAME = :CONTROL_NAME"),
                     {id(CurrLng()), QStringLiteral("fFT_PACK"), control}, m_tr.get())
            .toString();
    return caption.isEmpty() ? QStringLiteral("Start/Stop Pack") : caption;
}

// Changes the pack's state in one of three ways: ends a stop that is running today, begins a new
// stop for a number of days, or starts the pack. Any refusal or cancelled window returns before
// the procedure is called.
void TfFT_VISIT::StopStartPack(int tag)
{
    if (FClient_ID <= 0) {
        ShowErrorMessage(QStringLiteral("setclient"));
        return;
    }
    if (!given(FPack_ID)) {
        ShowErrorMessage(QStringLiteral("packnotselected"));
        cbPacks_NTR->setFocus();
        return;
    }
    const QVariant pack = id(chosenPack());
    try {
        // A running stop is looked for before the tag is considered, so a stopped pack is started
        // whatever the button last said. STOP_TO is not part of the stop: one from the 1st to the
        // 5th covers the 1st to the 4th.
        if (SqlExecValue(QStringLiteral("select first 1 1 from JOR_FT_CLIENT_PACK_STOP where CLIENT_PACK_ID = :PACK_ID "
                                        "and current_date >= STOP_FROM and current_date < STOP_TO"),
                         {pack}, m_tr.get())
                .toInt() == 1) {
            if (!confirm("startftpack"))
                return;
            SqlExecValue(QStringLiteral("execute procedure SET_FT_CLIENT_PACK_STATE(:ID, :VAL, :STOP)"), {pack, 1, 0},
                         m_tr.get());
        } else {
            TUDBDialogs* d = MainDialogs();
            if (!d || !d->WarningConfirm(d->GetMessage(QStringLiteral("ftwrstatepacksave"))))
                return;
            if (tag == 0) {
                TParams limits;
                SqlSelectRow(QStringLiteral("select MIN_STOP, MAX_STOP from DIC_FT_PACK_DT where ID = :ID"),
                             {FPack_price_ID}, limits, m_tr.get());
                const int lo = limits.value(0).toInt(), hi = limits.value(1).toInt();
                QDialog ask(this);
                ask.setObjectName(QStringLiteral("fAskStop"));
                ask.setWindowTitle(FormMessage(QStringLiteral("fAskStop")));
                auto* lay = new QVBoxLayout(&ask);
                auto* spin = new QSpinBox(&ask);
                spin->setObjectName(QStringLiteral("seDays"));
                // A maximum of 0 or null means no limit of its own, and 3650 is used. A maximum
                // below the minimum is raised to it, so the range is not reversed.
                spin->setRange(lo, hi > 0 ? std::max(hi, lo) : 3650);
                // The spin box brings the value into its range: limits 7 and 30 start at 7, limits
                // 0 and 0 start at 1.
                spin->setValue(1);
                // Equal limits other than zero leave one possible length, so the number is shown
                // but cannot be edited.
                if (lo == hi && lo != 0) {
                    spin->setValue(lo);
                    spin->setReadOnly(true);
                }
                lay->addWidget(spin);
                auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
                connect(box, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
                connect(box, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
                lay->addWidget(box);
                ask.resize(168, 92);
                if (withoutReaders([&] { return ask.exec(); }) != QDialog::Accepted)
                    return;
                SqlExecValue(QStringLiteral("execute procedure SET_FT_CLIENT_PACK_STATE(:ID, :VAL, :STOP)"),
                             {pack, 0, spin->value()}, m_tr.get());
            } else {
                SqlExecValue(QStringLiteral("execute procedure SET_FT_CLIENT_PACK_STATE(:ID, :VAL, :STOP)"),
                             {pack, 1, 0}, m_tr.get());
            }
        }
    } catch (const std::exception& e) {
        // After a failure the method goes on to the refresh below, so the desk shows what the
        // database holds and not what was attempted.
        ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e);
    }
    cbPacks_NTR->update();
    ShowPackInfo();
    CommitAndReopen();
}

// --- trainings and visits ---

void TfFT_VISIT::UpdateMarkVisitAction()
{
    dataset::Query* q = frTrain->qr();
    // The order of the tests matters: the query must exist, be open and have a row before its
    // fields are read.
    acMarkVisit->setEnabled(q && q->isActive() && frTrain->RecordCount() > 0 && chosenPack() > 0 &&
                            given(q->value(QStringLiteral("GOODS_ID"))) &&
                            q->value(QStringLiteral("STATE_HID")).toInt() == 0);
}

// Turns the chosen sign-up into a visit: a cheque line is added, a visit row points to that line,
// and the sign-up points to the visit. The conditions are tested again here, since the row may
// have changed after the action was enabled.
void TfFT_VISIT::acMarkVisitExecute()
{
    dataset::Query* q = frTrain->qr();
    if (!q || !q->isActive() || frTrain->RecordCount() == 0 || chosenPack() <= 0 ||
        !given(q->value(QStringLiteral("GOODS_ID"))) || q->value(QStringLiteral("STATE_HID")).toInt() == 1)
        return;
    if (!FPack_is_active) {
        ShowErrorMessage(QStringLiteral("ftpackmustbeactive"));
        return;
    }
    try {
        const std::int64_t signUp = asId(q->value(QStringLiteral("DT_ID")));
        std::int64_t goods = asId(q->value(QStringLiteral("GOODS_ID")));
        const std::int64_t cheque = openChequeForLines(0);
        if (cheque <= 0)
            return;
        // The line's ID is drawn before the line exists, because the visit row must name it and is
        // then found again by it.
        const std::int64_t line = GenID(QStringLiteral("GEN_JOR_CHECKS_DT_ID"));
        // The variable goes in with the sign-up's goods and is read back afterwards: if the client
        // has a paid service, the line is written for the goods found in it.
        QVariant service = id(goods);
        const bool prepaid = TFintnessFunctions::CheckAvailableService(service, QDate(), FClient_ID, m_tr.get());
        if (!prepaid && !confirm("clienthavenotserv"))
            return;
        if (prepaid && given(service))
            goods = asId(service);
        addChequeLine(line, cheque, goods, 1, true, prepaid);
        SqlExecValue(
            QStringLiteral("insert into JOR_FT_VISIT (ID, CLIENT_PACK_ID, CHECK_DT_ID, DATE_TIME_IN) values "
                           "(:ID, :CP_ID, :CD_ID, :DT_IN)"),
            {id(GenID(QStringLiteral("GEN_JOR_FT_VISIT_ID"))), id(chosenPack()), id(line), GetServerDateTime()},
            m_tr.get());
        const QVariant visit =
            SqlExecValue(QStringLiteral("select ID from JOR_FT_VISIT where CHECK_DT_ID = :ID"), {id(line)}, m_tr.get());
        SqlExecValue(QStringLiteral("update JOR_FT_SCHEDULER_DT set VISIT_ID = :VID where ID = :ID"),
                     {visit, id(signUp)}, m_tr.get());
        // A prepaid line needs no money, so the cheque is closed without the payment window. Both
        // ways commit the desk's transaction, so the line, visit and sign-up must be written
        // before this point.
        if (prepaid)
            AutoPayCheque();
        else
            FrontPay();
    } catch (const std::exception& e) {
        // When the database error helper does not take the error, a general message with the raw
        // text is shown instead.
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("cantinscheck"), QString::fromUtf8(e.what()));
    }
    refreshGrids(true, false, false);
    ShowPackInfo();
}

void TfFT_VISIT::OpenChessForClient()
{
    if (FClient_ID <= 0) {
        ShowErrorMessage(QStringLiteral("setclient"));
        return;
    }
    if (!fitnessWindows().chessForClient)
        return;
    std::int64_t goods = -1, priceRow = -1;
    if (dataset::Query* q = frClientAvalibServ->qr(); q && q->isActive()) {
        // The first service with something left is used. The walk moves the grid's own query,
        // which stays on the row found, or at the end if there is none.
        for (q->first(); !q->eof(); q->next()) {
            if (q->value(QStringLiteral("CNT")).toDouble() > 0) {
                goods = asId(q->value(QStringLiteral("GOODS_ID")));
                break;
            }
        }
    }
    if (goods > 0) {
        const QVariant row =
            SqlExecValue(QStringLiteral("select first 1 ID from DIC_PRICE_LIST where GOODS_ID = :ID"), {id(goods)});
        // The value -1 tells the window that there is no price row, just as it does for the goods.
        priceRow = given(row) ? row.toLongLong() : -1;
    }
    withoutReaders([&] {
        fitnessWindows().chessForClient(this, priceRow, goods, chosenPack(), FClient_ID);
        return 0;
    });
    refreshGrids(true, false, false);
}

void TfFT_VISIT::acGoToClientCardExecute()
{
    if (!fitnessWindows().clientCardForVisit)
        return;
    // Hiding a modal dialog ends its exec loop in Qt. That is why the method leaves a flag for
    // exec below once the desk is shown again.
    hide();
    // The desk's work is committed before the card opens, so a window that uses another
    // transaction can see it.
    if (m_tr->isActive())
        m_tr->commit();
    const std::int64_t back = withoutReaders([&] { return fitnessWindows().clientCardForVisit(this, FClient_ID); });
    if (back > 0) {
        ShowBirthday = false;
        setClient_ID(back);
        RefreshAllBeforeShow();
    }
    show();
    // A modal run the hiding ended starts again (exec).
    m_backFromCard = m_modalRuns > 0;
}

// Keeps the desk modal across a visit to the client card. Hiding the desk ends the inner run, so
// when the flag says that the card was the cause and the desk is visible again, another run
// begins; otherwise the result goes to the caller.
int TfFT_VISIT::exec()
{
    ++m_modalRuns;
    int result = QDialog::Rejected;
    for (;;) {
        m_backFromCard = false;
        result = TfTemplateEx::exec();
        // Closed by the user (or its run was not ended by the card): done.
        if (!m_backFromCard || !isVisible())
            break;
        // Qt applies modality when a window is shown, so the desk is hidden first and the next run
        // shows it as modal.
        hide();
    }
    --m_modalRuns;
    return result;
}

// Runs a button's work and turns standard exceptions into messages, because an exception must not
// escape from a slot into Qt's event loop.
void guardedPress(const std::function<void()>& press)
{
    try {
        press();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e)) {
            if (TUDBDialogs* d = MainDialogs())
                d->Error(text);
        }
    }
}

void ShowFitnessVisitDesk(QWidget* owner)
{
    TfFT_VISIT desk(owner);
    desk.ensureCreated();
    desk.exec();
}

} // namespace tarvik
