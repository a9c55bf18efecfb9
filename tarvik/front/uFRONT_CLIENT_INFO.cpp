/*
 * Shows one client in a reusable window and adds a new client for a given tax number. For the
 * first, the caller sets the client id and the loyalty bonuses and then shows the window; FormShow
 * reruns the query, fills the labels from its row, and adds the balance and the bonuses, whose
 * source depends on the KK_USE option. For the second, CreateClient takes a new id, lets the user
 * fill in the names, and inserts the row in a write transaction of its own. The two Install
 * functions put both behind frontWindows(), through which the rest of the front can reach them.
 */
#include "tarvik/front/uFRONT_CLIENT_INFO.h"

#include "common/fbexception/fbexception.h"
#include "common/fbsql/error.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

using namespace front_values;

namespace {

constexpr const char* kMoneyFormat = "# ##0.00#";

// Word wrap lets a long address or description grow downwards instead of widening the window.
QLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont f = l->font();
    f.setPixelSize(18);
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* captionLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPixelSize(16);
    l->setFont(f);
    return l;
}

QString moneyText(Money m)
{
    return FormatNumber(m.toDouble(), QString::fromLatin1(kMoneyFormat));
}

}  // namespace

TfFRONT_CLIENT_INFO::TfFRONT_CLIENT_INFO(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_CLIENT_INFO"));
    setWindowTitle(QStringLiteral("Client"));
    resize(720, 460);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    auto* top = new QHBoxLayout;
    iPHOTO = new QLabel(this);
    iPHOTO->setObjectName(QStringLiteral("iPHOTO"));
    iPHOTO->setFixedSize(200, 250);
    iPHOTO->setAlignment(Qt::AlignCenter);
    iPHOTO->setFrameShape(QFrame::StyledPanel);
    top->addWidget(iPHOTO, 0, Qt::AlignTop);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(1, 1);
    // Each entry holds the address of a label member, so the loop below both creates the label and
    // stores it in its member.
    struct Line {
        const char* caption;
        const char* captionName;
        QLabel** value;
        const char* valueName;
    };
    const Line lines[] = {
        {"Surname", "lSURNAME", &lDBSURNAME, "lDBSURNAME"},
        {"Name", "lNAME", &lDBNAME, "lDBNAME"},
        {"Second Name", "lSEC_NAME", &lDBSEC_NAME, "lDBSEC_NAME"},
        {"Sex", "lSEX", &lDBSEX, "lDBSEX"},
        {"Birthday", "lBIRTHDAY", &lDBBIRTHDAY, "lDBBIRTHDAY"},
        {"Phone", "lPHONE", &lDBPHONE, "lDBPHONE"},
        {"Address", "lADDRESS", &lDBADDRESS, "lDBADDRESS"},
        {"Description", "lDescr", &lDBDescr, "lDBDescr"},
    };
    int row = 0;
    for (const Line& l : lines) {
        QLabel* caption = captionLabel(this, l.captionName, QString::fromLatin1(l.caption));
        // The address caption is the one caption of this table kept in a member, because
        // hidePrivateLines has to hide it. The names are compared as text, since the addresses of
        // equal literals need not be equal.
        if (qstrcmp(l.captionName, "lADDRESS") == 0)
            lADDRESS = caption;
        *l.value = valueLabel(this, l.valueName);
        grid->addWidget(caption, row, 0, Qt::AlignTop);
        grid->addWidget(*l.value, row, 1, Qt::AlignTop);
        ++row;
    }
    // After the loop row is 8, one past the last line; that empty row takes the spare height and
    // keeps the lines together at the top.
    grid->setRowStretch(row, 1);
    top->addLayout(grid, 1);
    root->addLayout(top, 1);

    auto* bottom = new QHBoxLayout;
    lSaldo = captionLabel(this, "lSaldo", QStringLiteral("Saldo"));
    lDBSaldo = valueLabel(this, "lDBSaldo");
    lBonuses = captionLabel(this, "lBonuses", QStringLiteral("Bonuses"));
    lDBBonuses = valueLabel(this, "lDBBonuses");
    // Sums are set after the layout is made: room for them from the start.
    lDBSaldo->setMinimumWidth(160);
    lDBBonuses->setMinimumWidth(160);
    bottom->addWidget(lSaldo);
    bottom->addWidget(lDBSaldo);
    bottom->addSpacing(24);
    bottom->addWidget(lBonuses);
    bottom->addWidget(lDBBonuses);
    bottom->addStretch(1);
    btExit = touchButton(this, "btExit", QStringLiteral("Exit"));
    btExit->setMinimumWidth(150);
    bottom->addWidget(btExit);
    root->addLayout(bottom);
    // A modal window has to end its exec() through done(); the non-modal one is only hidden,
    // because FrontClientInfo keeps it for the next client.
    connect(btExit, &QPushButton::clicked, this, [this] {
        if (isModal())
            done(2);
        else
            hide();
    });

    m_qr = std::make_unique<dataset::Query>(*mainConnection());
    m_qr->setOwnedTransaction(CreateMainReadTransaction());
    m_qr->setSql(QStringLiteral("select * from FRONT_GET_CLIENT_INFO(:user_id, :ws_id, :client_id)"));
    // User and workstation are bound at every open, so a change of session between two shows is
    // picked up and the caller sets only client_id.
    m_qr->events.beforeOpen = [this](dataset::Query&) { qrBeforeOpen(); };
    // The hook is looked up at each call, not here, so it may be installed after this window is
    // made. Without it the answer is nullopt and the bonuses stay at 0.00.
    coolCardBonuses = [](const QString& uid) -> std::optional<Money> {
        if (frontWindows().coolCardBonuses)
            return frontWindows().coolCardBonuses(uid);
        return std::nullopt;
    };
}

TfFRONT_CLIENT_INFO::~TfFRONT_CLIENT_INFO() = default;

// Only binds the parameter. A window already on screen keeps the previous client until it is shown
// again, when FormShow reopens the query.
void TfFRONT_CLIENT_INFO::setClientId(std::int64_t clientId)
{
    m_qr->setParam(QStringLiteral("client_id"), id(clientId));
}

void TfFRONT_CLIENT_INFO::FormCreate()
{
    // LoyalBonuses (-1) and HideOnDeactivate (true) start as the members say: a caller
    // sets them before the first show, which is when this runs.
    TfFRONT_TEMPLATE::FormCreate();
}

void TfFRONT_CLIENT_INFO::qrBeforeOpen()
{
    m_qr->setParam(QStringLiteral("user_id"), id(CurrentSession().UserID()));
    m_qr->setParam(QStringLiteral("ws_id"), id(CurrentSession().WSID()));
}

// The labels stay hidden on later shows as well: FormShow and showRow set their texts but do not
// make them visible.
void TfFRONT_CLIENT_INFO::hidePrivateLines()
{
    for (QLabel* l : {lADDRESS, lDBADDRESS, lSaldo, lDBSaldo, lBonuses, lDBBonuses})
        l->hide();
}

void TfFRONT_CLIENT_INFO::showRow()
{
    // A missing column or an empty result gives an empty text, which also wipes what the previous
    // client left in the reused window.
    auto text = [this](const char* field) {
        const int f = m_qr->fieldIndex(QString::fromLatin1(field));
        return f >= 0 && !m_qr->isEmpty() ? m_qr->field(f).asString() : QString();
    };
    lDBSURNAME->setText(text("SURNAME"));
    lDBNAME->setText(text("NAME"));
    lDBSEC_NAME->setText(text("SEC_NAME"));
    lDBSEX->setText(text("SEX1"));
    // The date is written day first, so 5 March 1990 shows as 05.03.1990; a client without a
    // birthday gets an empty label.
    const int birthday = m_qr->fieldIndex(QStringLiteral("BIRTHDAY"));
    const QVariant b = birthday >= 0 && !m_qr->isEmpty() ? m_qr->field(birthday).asVariant() : QVariant();
    lDBBIRTHDAY->setText(given(b) ? b.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString());
    lDBPHONE->setText(text("PHONE"));
    lDBADDRESS->setText(text("ADDRESS"));
    lDBDescr->setText(text("DESCR"));
    const int photo = m_qr->fieldIndex(QStringLiteral("PHOTO"));
    // The pixmap stays null when there is no row, no column, or bytes that are not a picture. The
    // label is then cleared, so that one client's photo never stays beside another's name.
    // Otherwise the picture is fitted into the fixed 200 by 250 label with its proportions kept:
    // 400 by 400 becomes 200 by 200.
    QPixmap picture;
    if (photo >= 0 && !m_qr->isEmpty())
        picture.loadFromData(m_qr->field(photo).asVariant().toByteArray());
    if (picture.isNull())
        iPHOTO->clear();
    else
        iPHOTO->setPixmap(picture.scaled(iPHOTO->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfFRONT_CLIENT_INFO::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    CentreOnScreen(this);
    // Closing first makes the query run again with the client_id set since the last show.
    m_qr->close();
    m_qr->open();
    showRow();
    // Balance and bonuses go by the bound id and not by the row, so the balance is looked up even
    // when the query returns nothing.
    const QVariant clientId = m_qr->param(QStringLiteral("client_id"));
    lDBSaldo->setText(moneyText(GetClientAvailableCredit(asId(clientId)).Saldo));
    // This is the value for every case below that finds no figure; it also replaces the bonuses of
    // the client shown before.
    lDBBonuses->setText(QStringLiteral("0.00"));
    // KK_USE chooses the source: 1 asks the card service, 2 and 3 take the figure the caller put
    // in LoyalBonuses, and any other value reads the balance kept in the database.
    switch (WsOptionInt(QStringLiteral("KK_USE"))) {
    case 1: {
        const QString uid = m_qr->isEmpty() ? QString() : m_qr->field(QStringLiteral("UID")).asString();
        // The service is asked only for a client with a UID that DIC_CLIENT also marks with
        // IS_COOLCARD_CLIENT = 1.
        const QVariant card = uid.isEmpty() ? QVariant()
                                            : SqlExecValue(QStringLiteral("select UID from DIC_CLIENT where UID = :UID "
                                                                          "and IS_COOLCARD_CLIENT = 1"),
                                                           {uid});
        // The answer is written with up to 15 significant digits and no padding, so 12.5 shows as
        // 12.5 and not as 12.50.
        if (given(card) && coolCardBonuses)
            if (const std::optional<Money> bonus = coolCardBonuses(card.toString()))
                lDBBonuses->setText(QString::number(bonus->toDouble(), 'g', 15));
        break;
    }
    case 2:
    case 3:
        // The initial -1 and a reported 0 both fail this test and leave 0.00 on the label.
        if (LoyalBonuses > Money())
            lDBBonuses->setText(moneyText(LoyalBonuses));
        break;
    default: {
        const QVariant saldo = SqlExecValue(
            QStringLiteral("select BONUS_SALDO from ACC_CLIENT_BONUSES where CLIENT_ID = :CLIENT_ID"), {clientId});
        if (given(saldo))
            lDBBonuses->setText(saldo.toString());
        break;
    }
    }
}

void TfFRONT_CLIENT_INFO::FormDeactivate()
{
    if (HideOnDeactivate)
        hide();
}

void TfFRONT_CLIENT_INFO::changeEvent(QEvent* event)
{
    TfFRONT_TEMPLATE::changeEvent(event);
    // ActivationChange arrives on gaining the focus as well as on losing it; isActiveWindow tells
    // the two apart. A modal window is left alone, because hiding it would end its exec().
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && !isModal())
        FormDeactivate();
}

TfFRONT_CLIENT_INFO& FrontClientInfo()
{
    // The QPointer turns null if the window is destroyed, and the next call then makes a new one.
    // Callers should not keep the reference for longer than they use it.
    static QPointer<TfFRONT_CLIENT_INFO> w;
    if (!w)
        w = new TfFRONT_CLIENT_INFO();
    return *w;
}

void InstallFrontClientInfo()
{
    frontWindows().showClientInfo = [](bool modal, Money bonus, std::int64_t clientId) {
        TfFRONT_CLIENT_INFO& w = FrontClientInfo();
        // Both values have to be set before the show, because FormShow reads them.
        w.setClientId(clientId);
        w.LoyalBonuses = bonus;
        if (modal) {
            // If the window is still open non-modally, it has to be hidden first so that exec()
            // shows it afresh and loads the new client.
            w.hide();
            w.exec();
        } else {
            // Shown again, so that it reloads.
            w.hide();
            w.show();
            w.raise();
            w.activateWindow();
        }
    };
}

// ---- a client by tax number ---------------------------------------------------------

TfFRONT_INPUT_NIP::TfFRONT_INPUT_NIP(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_INPUT_NIP"));
    setWindowTitle(QStringLiteral("New client"));
    resize(560, 380);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    struct Line {
        const char* caption;
        const char* captionName;
        QLineEdit** edit;
        const char* editName;
    };
    const Line lines[] = {
        {"NIP", "lNIP", &edNIP, "edNIP"},           {"Surname", "lSurname", &edSurname, "edSurname"},
        {"Name", "lName", &edName, "edName"},       {"Second Name", "lSecname", &edSecname, "edSecname"},
        {"REGON", "lRegon", &edRegon, "edRegon"},   {"PESEL", "lPesel", &edPesel, "edPesel"},
    };
    int row = 0;
    for (const Line& l : lines) {
        grid->addWidget(captionLabel(this, l.captionName, QString::fromLatin1(l.caption)), row, 0);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(l.editName));
        e->setMinimumHeight(36);
        QFont f = e->font();
        f.setPixelSize(18);
        e->setFont(f);
        grid->addWidget(e, row, 1);
        *l.edit = e;
        ++row;
    }
    root->addLayout(grid);
    root->addStretch(1);
    root->addLayout(touchOkCancelRow(this, btOk, btCancel));
    connect(btOk, &QPushButton::clicked, this, &TfFRONT_INPUT_NIP::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // By default the text goes to the main dialogs; where there are none, nothing is shown.
    showError = [](const QString& message, const QString& detail) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Error(message, detail);
    };
}

void TfFRONT_INPUT_NIP::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    CentreOnScreen(this);
    edNIP->setFocus();
}

// The test counts characters, so 123-456-32-18 with its dashes has 13 and is refused. The window
// then stays open for a correction, and done(mrOk) is reached only with exactly 10.
void TfFRONT_INPUT_NIP::btOkClick()
{
    if (edNIP->text().size() != kTaxNumberLength) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("wrongniplength")));
        return;
    }
    done(mrOk);
}

bool TfFRONT_INPUT_NIP::CreateClient(const QString& taxNumber, std::int64_t& clientId,
                                     const std::function<int(TfFRONT_INPUT_NIP&)>& runWindow)
{
    // Cleared at the start, so that every way out with false leaves 0 in it.
    clientId = 0;
    TfFRONT_INPUT_NIP w(QApplication::activeWindow());
    w.edNIP->setText(taxNumber);
    try {
        // The id is drawn before the window opens because the second name below is built from it.
        // Generators stand outside transactions, so a cancelled window leaves a gap in the ids.
        w.newId = GenID(QStringLiteral("GEN_DIC_CLIENT_ID"));
        // For id 1234 the field starts as _1234, a value no other new client gets; the user may
        // type over it.
        w.edSecname->setText(QStringLiteral("_") + QString::number(w.newId));
        const int result = runWindow ? runWindow(w) : w.exec();
        if (result != mrOk)
            return false;
        const QString surname = w.edSurname->text(), name = w.edName->text(), secName = w.edSecname->text();
        // The transaction is made only after the user confirms, so none of it is held open while
        // he types.
        const auto tr = CreateMainWriteTransaction();
        SqlExecValue(QStringLiteral("insert into DIC_CLIENT(ID, IDN, SURNAME, NAME, SEC_NAME, CODE_NAME) values (:ID, "
                                    ":IDN, :SURNAME, :NAME, :SEC_NAME, :CODE_NAME)"),
                     {id(w.newId), w.edNIP->text(), surname, name, secName, ShortPersonName(surname, name, secName)},
                     tr.get());
        tr->commit();
        // Set only after the commit, so the caller never receives the id of a row that was not
        // stored.
        clientId = w.newId;
        return true;
    } catch (const UFBException& e) {
        // GenID is inside the try as well, so its failure ends up in these handlers too, before
        // any window has been shown.
        w.showError(e.message(), e.NativMessage);
    } catch (const fbsql::Error& e) {
        w.showError(e.text(), QString());
    } catch (const std::exception& e) {
        w.showError(GetMessageText(QStringLiteral("uknownerror")), QString::fromUtf8(e.what()));
    }
    clientId = 0;
    return false;
}

void InstallFrontInputNip()
{
    // The hook has no runWindow argument, so a call through it always runs the window with exec().
    frontWindows().createClientByTaxNumber = [](const QString& taxNumber, std::int64_t& clientId) {
        return TfFRONT_INPUT_NIP::CreateClient(taxNumber, clientId);
    };
}

}  // namespace tarvik
