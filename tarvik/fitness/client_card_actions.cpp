// The fitness client card's actions: finding a client, entry and exit, packs, groups and
// links, and the windows it opens.
#include "tarvik/fitness/client_card.h"

#include "common/fbsql/transaction.h"
#include "common/util/text.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/address_memo.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/images.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/fitness/fitness_clients.h"
#include "tarvik/fitness/fitness_hot_keys.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/fitness/pack_dialogs.h"
#include "tarvik/fitness/pack_sale.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/read_editor.h"
#include "tarvik/reports/UCustomRepExec.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik {

using namespace front_values;

namespace {

// Without a main dialogs object the key itself comes back as the text, so callers always have
// something to show.
QString msg(const char* key)
{
    TUDBDialogs* d = MainDialogs();
    return d ? d->GetMessage(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

// A small OK/Cancel window with one field (the locker key); false for Cancel.
bool askKey(QWidget* owner, QString& text)
{
    QDialog d(owner);
    d.setObjectName(QStringLiteral("fAscLockKey"));
    d.setWindowTitle(FormMessage(QStringLiteral("fAscLockKey")));
    auto* lay = new QVBoxLayout(&d);
    auto* ed = new QLineEdit(&d);
    ed->setObjectName(QStringLiteral("edText"));
    ed->setMaxLength(50);
    lay->addWidget(ed);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(box);
    d.resize(200, 92);
    if (d.exec() != QDialog::Accepted)
        return false;
    // The caller's text is written only after OK; a key of blanks is trimmed to an empty string,
    // which ClientEnter() takes as no key given.
    text = ed->text().trimmed();
    return true;
}

} // namespace

// --- finding a client ---

void TfFT_CLIENT_CARD_EDITOR::chooseFrom(const QString& sql, const QVariantList& params)
{
    const std::int64_t picked =
        asId(FrontUniversalSelect(QVariant(), sql, params, QStringLiteral("ID"), QStringLiteral("CLIENTS")));
    // Only a positive ID counts as a choice; otherwise the card keeps the client it had.
    if (picked > 0)
        LoadClient(picked);
    _WasChange = false;
}

// The search ends in one of three ways: a single match is loaded at once, several matches go to a
// selection window, and no match leads to an offer to create a client from the texts typed in the
// card.
void TfFT_CLIENT_CARD_EDITOR::SearchByTypedData()
{
    // Every typed field narrows by the start of its column; the texts are parameters.
    const struct {
        QLineEdit* e;
        const char* column;
    } fields[] = {{edSURNAME, "C.SURNAME"},    {edNAME, "C.NAME"}, {edSECNAME, "C.SEC_NAME"},
                  {edCodeName, "C.CODE_NAME"}, {edUID, "C.UID"},   {edTMP_UID, "C.UID_TEMP"}};
    // Conditions and parameters grow in step. With surname "Iv" and UID "12" typed, the conditions
    // are on C.SURNAME with :P0 and on C.UID with :P1, joined by "and", and params holds "Iv",
    // "12".
    QStringList where;
    QVariantList params;
    for (const auto& f : fields) {
        const QString t = f.e->text().trimmed();
        // An empty field sets no condition. With all six empty the query has no where clause and
        // lists every client.
        if (t.isEmpty())
            continue;
        where << QStringLiteral("upper(%1) starting with upper(cast(:P%2 as varchar(100)))")
                     .arg(QLatin1String(f.column))
                     .arg(params.size());
        // The text is appended after its placeholder is built, because params.size() before the
        // append is the index the placeholder carries.
        params << t;
    }
    const QString sql =
        QStringLiteral("select C.ID, C.CODE_NAME, C.SURNAME, C.NAME, C.SEC_NAME, C.UID from "
                       "DIC_CLIENT C") +
        (where.isEmpty() ? QString() : QStringLiteral(" where ") + where.join(QStringLiteral(" and "))) +
        QStringLiteral(" order by C.CODE_NAME");
    // The rows are read here first to count them; when there are several, the selection window
    // gets the same SQL and parameters.
    TResults rows;
    SqlSelectRows(sql, params, rows, m_tr);
    std::int64_t chosen = 0;
    if (rows.size() == 1)
        chosen = asId(rows.first().value(0));
    else if (!rows.isEmpty())
        chosen =
            asId(FrontUniversalSelect(id(FClient_ID), sql, params, QStringLiteral("ID"), QStringLiteral("CLIENTS")));
    if (chosen > 0) {
        LoadClient(chosen);
        _WasChange = false;
        return;
    }
    // Matches existed but none was chosen. Returning here keeps a cancelled choice from falling
    // through to the offer to create a client.
    if (!rows.isEmpty()) {
        _WasChange = false;
        return;
    }
    if (!ShowConfirmMessage(QStringLiteral("clientcreateconf")))
        return;
    // The card gives up its current client while the new one is saved, and the old ID is put back
    // if the save throws, so the card doesn't lose its client to a failed creation.
    const std::int64_t keep = FClient_ID;
    FClient_ID = -1;
    TFitnessClientTexts t;
    t.surname = edSURNAME->text().trimmed();
    t.name = edNAME->text().trimmed();
    t.secondName = edSECNAME->text().trimmed();
    t.codeName = edCodeName->text().trimmed();
    t.birthday = edBIRTHDAY->text().trimmed();
    t.document = edDocument->text();
    t.series = edSeria->text();
    t.documentNumber = edDocNum->text();
    t.uid = edUID->text().trimmed();
    t.uidTemp = edTMP_UID->text().trimmed();
    t.sex = QString::number(rgSex->checkedId());
    // With no status selected an empty text is sent instead of asking the combo box for a value.
    t.statusId = edClient_status->currentIndex() >= 0 ? edClient_status->Value().toString() : QString();
    std::int64_t created = 0;
    try {
        created = SaveFitnessClient(*m_tr, nullptr, -1, t);
    } catch (...) {
        FClient_ID = keep;
        throw;
    }
    // In picker mode the new client stays uncommitted in the caller's transaction, and it is for
    // the caller to commit or drop it. LoadClient() below still finds it, being in the same
    // transaction.
    if (!_ForAddClient)
        CommitAndReopen();
    LoadClient(created);
    _WasChange = false;
}

void TfFT_CLIENT_CARD_EDITOR::SearchByCard()
{
    // The search starts from the client already on the card. Without the right to change clients
    // by card, or with no code entry window installed, that client is simply loaded again, and
    // "not found" appears only when the card is empty.
    std::int64_t client = FClient_ID;
    if (HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD")) && codeEntryWindow()) {
        const QString code = codeEntryWindow()(this, true);
        QString uid;
        devices::CheckClientCode(code, uid);
        client = devices::GetClientIDByUID(uid);
    }
    if (client > 0)
        LoadClient(client);
    else
        ShowInfoMessage(QStringLiteral("clientnotfound"));
}

void TfFT_CLIENT_CARD_EDITOR::SearchByPhone()
{
    TClientPhoneSearch found;
    // The search window is run through the callback passed in, so this method only handles the
    // outcome; false leaves the card untouched.
    if (!SearchClientsByPhone(this, FClient_ID, m_tr, [](QDialog& d) { return d.exec(); }, found))
        return;
    if (found.rows.isEmpty()) {
        ShowInfoMessage(QStringLiteral("clientphonenotfound"));
        return;
    }
    if (found.rows.size() == 1) {
        LoadClient(asId(found.rows.first().value(0)));
        _WasChange = false;
        return;
    }
    // Several clients share the number: the search's own SQL and parameters are handed on so that
    // the selection window shows the same set.
    chooseFrom(found.sql, found.params);
}

void TfFT_CLIENT_CARD_EDITOR::ClearClient()
{
    LoadClient(-1);
    FSaldo = Money();
    // A dash, not a zero amount, stands for the balance when there is no client.
    lSALDO_NTR->setText(QStringLiteral("-"));
}

// --- entry and exit ---

void TfFT_CLIENT_CARD_EDITOR::ClientEnter()
{
    if (FClient_ID <= 0 || _ForAddClient)
        return;
    const QVariant can =
        SqlExecValue(QStringLiteral("select result from Z$FT_CAN_ENTER(:CLIENT_ID)"), {id(FClient_ID)}, m_tr);
    // A null answer counts as 0. A negative result asks whether to enter at the wrong time, 0 asks
    // whether to enter without a pack, and a positive one goes on without a question. Refusing
    // either question ends the entry before anything is written.
    const int result = given(can) ? can.toInt() : 0;
    if (result < 0 && !ShowConfirmMessage(QStringLiteral("cliententeronwrongtime")))
        return;
    if (result == 0 && !ShowConfirmMessage(QStringLiteral("clienthavenoftpack")))
        return;
    // The key stays null, and is passed on as null, when the workstation doesn't ask for it or the
    // field was left empty.
    QVariant key;
    if (WsOptionInt(QStringLiteral("FT_ASK_LOCKKEY_NUM")) != 0) {
        QString text;
        if (!askKey(this, text))
            return;
        if (!text.isEmpty()) {
            // A key counts as taken while some entry with it has no exit time. No such row gives a
            // null value, whose toInt() is 0, so the question is skipped. The user may still
            // confirm a key that is in use.
            if (SqlExecValue(QStringLiteral("select first 1 1 from JOR_FT_CLIENT_ENTER C where C.DATE_TIME_OUT is null "
                                            "and C.LOCK_KEY = :KEY"),
                             {text}, m_tr)
                        .toInt() == 1 &&
                !ShowConfirmMessage(QStringLiteral("thiskeyusedcontinue")))
                return;
            key = text;
        }
    }
    try {
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_FT_CLIENT_IN(:CID, :KNUM, :EID)"),
                     {id(FClient_ID), key, CurrentSession().EmployeeID()}, m_tr);
    } catch (const std::exception& e) {
        if (TUDBDialogs* d = MainDialogs())
            d->Error(QString::fromUtf8(e.what()));
    }
    // Pending edits of the card are saved before the commit below, so they are kept together with
    // the entry.
    if (_WasChange)
        SaveClient();
    CommitAndReopen();
    // The button follows what clientInClub() reports after the reopening, not the assumption that
    // the entry succeeded, since an error above is only shown and doesn't end the method.
    setEnterExit(clientInClub() ? acExit : acEnter);
}

void TfFT_CLIENT_CARD_EDITOR::ClientExit()
{
    if (FClient_ID <= 0 || _ForAddClient)
        return;
    try {
        TParams row;
        int late = 0;
        // The interval is used only when a row came back with RESULT 1. The division is whole: 150
        // gives 2, while 59 gives 0, which shows no warning and is recorded as no lateness.
        if (SqlSelectRow(QStringLiteral("select RESULT, LATE_INTERVAL from Z$FT_IS_LATE_EXIT(:CID)"), {id(FClient_ID)},
                         row, m_tr) > 0 &&
            row.value(0).toInt() == 1)
            late = row.value(1).toInt() / 60;
        if (late > 0) {
            if (TUDBDialogs* d = MainDialogs())
                d->Warning(msg("clientlateexit").replace(QStringLiteral("%d"), QString::number(late)));
        }
        // The same rounded number that the warning showed goes to the exit procedure.
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_FT_CLIENT_OUT (:CID, :LATE, :EID)"),
                     {id(FClient_ID), late, CurrentSession().EmployeeID()}, m_tr);
        // The newest entry of this client since the start of today supplies the locker key, so
        // that the desk is reminded to take it back.
        const QVariant key =
            SqlExecValue(QStringLiteral("select first 1 LOCK_KEY from JOR_FT_CLIENT_ENTER where CLIENT_ID = :CID and "
                                        "DATE_TIME_IN > current_date order by DATE_TIME_IN desc"),
                         {id(FClient_ID)}, m_tr);
        if (given(key) && !key.toString().isEmpty()) {
            if (TUDBDialogs* d = MainDialogs())
                d->Information(msg("keyfromambry") + u' ' + key.toString());
        }
    } catch (const std::exception& e) {
        if (TUDBDialogs* d = MainDialogs())
            d->Error(QString::fromUtf8(e.what()));
    }
    if (_WasChange)
        SaveClient();
    CommitAndReopen();
    setEnterExit(clientInClub() ? acExit : acEnter);
}

// --- packs ---

void TfFT_CLIENT_CARD_EDITOR::SellPack(bool editSelected)
{
    if (_ForAddClient)
        return;
    if (FClient_ID <= 0) {
        ShowErrorMessage(QStringLiteral("setclient"));
        return;
    }
    // Editing needs a selected pack; a new sale doesn't.
    if (editSelected && selectedPack() <= 0)
        return;
    if (_WasChange) {
        TUDBDialogs* d = MainDialogs();
        if (!d || !d->WarningConfirm(d->GetMessage(QStringLiteral("ftconfirmbeforcheck"))))
            return;
        // Saved now and committed by CommitAndReopen() below, before the editor opens, so
        // cancelling the sale can't roll back the client's own data.
        SaveClient();
    }
    // Taken before the reopening, which rereads the list and may leave it on another row.
    const std::int64_t remembered = selectedPack();
    CommitAndReopen();
    if (editSelected) {
        // The reopened list stands on the remembered pack again.
        dataset::Query* q = frFT_CLIENT_PACK->qr();
        for (q->first(); !q->eof(); q->next())
            if (asId(q->value(QStringLiteral("ID"))) == remembered)
                break;
        // The pack is no longer in the reopened list, so there is nothing to edit.
        if (q->eof())
            return;
    }
    {
        // The editor is given the list's query itself when editing, which is why the list had to
        // be put on the right row first; a null query means a new sale. The inner block destroys
        // the editor before the lists are reopened.
        TfFT_CLIENT_PACK_EDITOR e(this, m_tr, FClient_ID, editSelected ? frFT_CLIENT_PACK->qr() : nullptr);
        e.ensureCreated();
        const int r = e.exec();
        // OK keeps the sale and anything else drops it. The check is needed because commit or
        // rollback makes sense only if the transaction is still running after the editor closes.
        if (m_tr->isActive()) {
            if (r == QDialog::Accepted)
                m_tr->commit();
            else
                m_tr->rollback();
        }
    }
    reopenFrames();
    dataset::Query* q = frFT_CLIENT_PACK->qr();
    // The list returns to the pack selected before the sale, or to its first row if that pack has
    // gone from it.
    if (remembered > 0 && q->isActive()) {
        for (q->first(); !q->eof(); q->next())
            if (asId(q->value(QStringLiteral("ID"))) == remembered)
                break;
        if (q->eof())
            q->first();
    }
    // The pack actions depend on the selected row and the balance on the sale, so both are
    // refreshed last.
    UpdatePackActions();
    RefreshSaldo();
}

void TfFT_CLIENT_CARD_EDITOR::AnnulPack()
{
    const std::int64_t pack = selectedPack();
    // The action's enabled state is checked here too, so a call that doesn't come through the
    // action obeys the same condition.
    if (pack <= 0 || !acAnulPack->isEnabled())
        return;
    AnnulPackAsked(this, *m_tr, pack);
    // The commit and reread follow whether or not the pack was annulled, as AnnulPackAsked()
    // reports nothing back here.
    CommitAndReopen();
    RefreshSaldo();
}

void TfFT_CLIENT_CARD_EDITOR::AdvancePack()
{
    const std::int64_t pack = selectedPack();
    if (pack <= 0 || !acAdvancePack->isEnabled())
        return;
    AdvancePackAsked(this, *m_tr, pack);
    CommitAndReopen();
    RefreshSaldo();
}

void TfFT_CLIENT_CARD_EDITOR::AddToGroup()
{
    const std::int64_t pack = selectedPack();
    if (pack <= 0 || !acAddToGroup->isEnabled())
        return;
    TfFT_CLIENT_CARD_GROUP_EDITOR e(this, pack, FClient_ID, m_tr);
    e.ensureCreated();
    // The group editor works in the card's transaction, so its outcome decides whether that work
    // is to be committed; the card is reopened in both cases.
    if (e.exec() == QDialog::Accepted)
        CommitAndReopen();
    else
        CommitAndReopen(false);
}

void TfFT_CLIENT_CARD_EDITOR::DelFromGroup()
{
    const std::int64_t pack = selectedPack();
    if (pack <= 0 || !acDelFromGroup->isEnabled())
        return;
    if (!ShowConfirmMessage(QStringLiteral("confirmdelclientfromftgroup")))
        return;
    // The condition names the client and the pack but no group, so all rows of this client under
    // this pack go at once.
    SqlExecValue(
        QStringLiteral("delete from JOR_FT_CLIENT_PACK_GROUP where CLIENT_ID = :CID and CLIENT_PACK_ID = :CPID"),
        {id(FClient_ID), id(pack)}, m_tr);
    CommitAndReopen();
}

void TfFT_CLIENT_CARD_EDITOR::LinkClient(bool chosenIsChild)
{
    if (FClient_ID <= 0) {
        ShowErrorMessage(QStringLiteral("setclient"));
        return;
    }
    // A second card in picker mode shares this card's transaction, so a client created in it can
    // be linked before anything is committed.
    TfFT_CLIENT_CARD_EDITOR picker(this, true, m_tr);
    picker.ensureCreated();
    if (picker.exec() != QDialog::Accepted || picker.FClient_ID <= 0)
        return;
    try {
        // With client 10 on the card and 25 picked, a true chosenIsChild stores owner 10 and child
        // 25, and false stores owner 25 and child 10.
        SqlExecValue(QStringLiteral("insert into DIC_CLIENT_LINQ_TO_CLIENT (OWNER_CLIENT_ID, CHILD_CLIENT_ID) values "
                                    "(:OCID, :CCID)"),
                     chosenIsChild ? TParams{id(FClient_ID), id(picker.FClient_ID)}
                                   : TParams{id(picker.FClient_ID), id(FClient_ID)},
                     m_tr);
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("cantaddclientlinq"), QString::fromUtf8(e.what()));
    }
    // Closing and opening rereads the list. There is no commit here; the link stays in the card's
    // transaction until a later one, at the latest when the card closes.
    frLinqClients->Close();
    frLinqClients->Open();
}

// --- the other windows ---

void TfFT_CLIENT_CARD_EDITOR::GoToVisit()
{
    if (_ForAddClient)
        return;
    hide();
    if (_WasChange && FClient_ID > 0)
        SaveClient();
    // The work is committed before the visit desk takes over, so that it doesn't depend on this
    // card's open transaction.
    if (m_tr->isActive())
        m_tr->commit();
    _WasChange = false;
    // The parent's type picks the way: a card opened from a visit desk closes and leaves the
    // client in ClientForVisit, while any other card runs a visit desk of its own on top and comes
    // back afterwards.
    if (auto* desk = qobject_cast<TfFT_VISIT*>(parentWidget())) {
        // The desk that opened the card takes the client back.
        ClientForVisit = FClient_ID;
        accept();
        Q_UNUSED(desk);
        return;
    }
    TfFT_VISIT desk(this);
    desk.ensureCreated();
    desk.ShowBirthday = false;
    desk.setClient_ID(FClient_ID);
    desk.RefreshAllBeforeShow();
    desk.exec();
    show();
    // The visit desk may have changed the client's data, so the card reads it again.
    LoadClient(FClient_ID);
}

void TfFT_CLIENT_CARD_EDITOR::OpenChess()
{
    if (FClient_ID <= 0) {
        ShowErrorMessage(QStringLiteral("setclient"));
        return;
    }
    // The window is reached through an installable hook; where none is set the action does
    // nothing.
    if (!fitnessWindows().chessForCard)
        return;
    // -1 tells the window that no pack is selected.
    fitnessWindows().chessForCard(this, FClient_ID, selectedPack() > 0 ? selectedPack() : -1,
                                  ClientCardMaySignUpUnpaid());
    CommitAndReopen();
}

void TfFT_CLIENT_CARD_EDITOR::PrintSchedule()
{
    // The menu is refilled at every call, so reports from the last call don't pile up.
    pmPrint->clear();
    TResults rows;
    SqlSelectRows(
        QStringLiteral("select R.ID, R.NAME from REP_REPORTS R, REP_REPORTS_GRP RG where RG.ID = R.GRP_ID and "
                       "RG.FORM_NAME = :FN"),
        {QStringLiteral("ft_client")}, rows, m_tr);
    for (const TParams& r : rows) {
        // The ID is copied into the handler because the rows are gone when the user picks a
        // report. The client is read from the card only at that moment.
        const std::int64_t report = asId(r.value(0));
        QAction* a = pmPrint->addAction(r.value(1).toString());
        connect(a, &QAction::triggered, this, [this, report] {
            guarded([this, report] { TUCustomRepExec::___PrintCustomRep(report, FClient_ID, m_tr); });
        });
    }
    // popup() returns at once, and the handlers run later from the event loop.
    if (!pmPrint->isEmpty())
        pmPrint->popup(QCursor::pos());
}

void TfFT_CLIENT_CARD_EDITOR::done(int r)
{
    // Closing saves and commits first. OK saves even an unchanged card, and other ways of closing
    // save only when something changed. Without a client nothing is written.
    if (m_tr && m_tr->isActive() && FClient_ID > 0) {
        try {
            if (_WasChange || r == QDialog::Accepted)
                SaveClient();
            // In picker mode the commit is left to the caller, who owns the transaction.
            if (!_ForAddClient)
                m_tr->commit();
        } catch (const std::exception& e) {
            // The error is passed through guarded() and the base done() isn't reached, so the card
            // stays open with the user's input.
            guarded([&e] { throw std::runtime_error(e.what()); });
            return;
        }
    }
    TfTemplateEx::done(r);
}

// --- the desk's windows ---

bool ClientCardMaySignUpUnpaid()
{
    // Only the value 1 grants the right; a missing or null option converts to 0 and refuses it.
    return SqlExecValue(
               QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(:USER_ID, :WS_ID, :OPTION_NAME)"),
               {id(CurrentSession().UserID()), id(CurrentSession().WSID()),
                QStringLiteral("CAN_SET_FT_TRAIN_WITHOUT_PAY")})
               .toInt() == 1;
}

void InstallFitnessClientCard()
{
    FitnessWindows& w = fitnessWindows();
    w.clientCard = [](QWidget* owner) {
        TfFT_CLIENT_CARD_EDITOR card(owner);
        card.ensureCreated();
        card.exec();
    };
    w.clientCardForVisit = [](QWidget* owner, std::int64_t clientId) -> std::int64_t {
        TfFT_CLIENT_CARD_EDITOR card(owner);
        card.ensureCreated();
        // Set before the client is loaded and the card shown.
        card.ShowBirthday = false;
        if (clientId > 0)
            card.LoadClient(clientId);
        card.exec();
        // This is 0 unless the card was closed through GoToVisit(), so the visit desk can tell a
        // handover from a plain closing.
        return card.ClientForVisit;
    };
    // The pack sale of a training's sign-up, in the transaction the training editor gives.
    w.packSale = [](QWidget* owner, fbsql::Transaction& tr, std::int64_t clientId, const QVariant& packId,
                    const QVariant& packPriceId) {
        // The factory returns a bare pointer that this function owns, so the editor is destroyed
        // on return. Nothing is committed here: true only reports OK, and the caller decides about
        // its transaction.
        std::unique_ptr<TfFT_CLIENT_PACK_EDITOR> e(
            TfFT_CLIENT_PACK_EDITOR::CreateWithPack(owner, &tr, packId, packPriceId, clientId));
        e->ensureCreated();
        return e->exec() == QDialog::Accepted;
    };
}

} // namespace tarvik
