/*
 * Shows a filter above a list of reservations and gives the caller the stay, room and start date
 * of the row chosen. The filter's values reach the query through a hook that runs before the grid
 * opens, so a new search is a close followed by an open. A row is taken over either by a double
 * click or when the dialog is accepted, and the caller's variables are written only if a row with
 * a positive ID was taken.
 */
#include "tarvik/hotel/chessboard_fast_find.h"

#include "common/dataset/query.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tarvik {

namespace {

// One kind of counterparty: its table, the column shown as its name, and the function that makes
// its picker form.
struct Catalogue {
    const char* table;
    const char* shown;
    TfDicEx* (*picker)();
};

// The counterparty's catalogue by its kind: 0 organisation, 1 employee, 2 client.
const Catalogue* catalogueOf(int kind)
{
    // The position in the array is the kind. A kind outside 0 to 2, such as the 3 used for "all",
    // gives null, which callers take as no catalogue.
    static const Catalogue kinds[] = {{"DIC_ORG", "NAME", &NewDicOrg},
                                      {"DIC_EMPLOYEE", "CODE_NAME", &NewDicEmployee},
                                      {"DIC_CLIENT", "CODE_NAME", &NewDicClient}};
    return kind >= 0 && kind <= 2 ? &kinds[kind] : nullptr;
}

bool isSet(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

// Gives an empty text without a query when there is no catalogue or no id. The table and column
// come from the constant array above; the id goes in as a parameter.
QString shownName(const Catalogue* c, const QVariant& id)
{
    if (!c || !isSet(id))
        return {};
    return SqlSelectString(QStringLiteral("select ") + QLatin1String(c->shown) + QStringLiteral(" from ") +
                               QLatin1String(c->table) + QStringLiteral(" where ID = :ID"),
                           {id});
}

} // namespace

TfCheckboardFastFind::TfCheckboardFastFind(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fCheckboardFastFind"));
    setWindowTitle(QStringLiteral("Find a reservation"));
    resize(900, 560);
    auto* filter = new QGroupBox(this);
    filter->setObjectName(QStringLiteral("gbFilter"));
    filter->setGeometry(4, 4, 892, 120);
    auto* grid = new QGridLayout(filter);
    auto label = [filter](const char* name) {
        auto* l = new QLabel(filter);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    // Builds a read-only edit with a button beside it and stores both in the members passed by
    // reference. The edit cannot be typed in, so its text changes together with the id it stands
    // for.
    auto picked = [filter](QLineEdit*& edit, QToolButton*& button, const char* name, const char* buttonName) {
        auto* box = new QWidget(filter);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(box);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        button = new QToolButton(box);
        button->setObjectName(QLatin1String(buttonName));
        button->setText(QStringLiteral("..."));
        row->addWidget(edit, 1);
        row->addWidget(button);
        return box;
    };
    grid->addWidget(label("lClient"), 0, 0);
    grid->addWidget(picked(edClient, btClient, "edClient", "btClient_NTR"), 0, 1);
    grid->addWidget(label("lNum"), 0, 2);
    edNum = new QLineEdit(filter);
    edNum->setObjectName(QStringLiteral("edNum"));
    grid->addWidget(edNum, 0, 3);
    grid->addWidget(label("lContrType"), 1, 0);
    cbContrType = new QComboBox(filter);
    cbContrType->setObjectName(QStringLiteral("cbContrType"));
    grid->addWidget(cbContrType, 1, 1);
    grid->addWidget(label("lContrID"), 1, 2);
    grid->addWidget(picked(edContrID, btContr, "edContrID", "btContr_NTR"), 1, 3);
    grid->addWidget(label("lMaxStatus"), 2, 0);
    cbMaxStatus = new QComboBox(filter);
    cbMaxStatus->setObjectName(QStringLiteral("cbMaxStatus"));
    grid->addWidget(cbMaxStatus, 2, 1);
    grid->addWidget(label("lPhoneNum"), 2, 2);
    edPhoneNum = new QLineEdit(filter);
    edPhoneNum->setObjectName(QStringLiteral("edPhoneNum"));
    grid->addWidget(edPhoneNum, 2, 3);
    btFind = new QPushButton(filter);
    btFind->setObjectName(QStringLiteral("btFind"));
    grid->addWidget(btFind, 0, 4, 3, 1);
    SetAlign(filter, TAlign::alTop);
    frReservations = new uGeoGrid::TfrGrid(this);
    frReservations->setObjectName(QStringLiteral("frReservations"));
    frReservations->CanFastFind = false;
    frReservations->CanMultiSelect = false;
    SetAlign(frReservations, TAlign::alClient);
    InstallAligner(this);

    connect(btFind, &QPushButton::clicked, this, [this] { btFindClick(); });
    // activated is sent for the user's choices and not for changes made by code, so FormShow calls
    // the handler itself after filling the list.
    connect(cbContrType, &QComboBox::activated, this, [this] { cbContrTypeChange(); });
    connect(btClient, &QToolButton::clicked, this, [this] {
        // An unset result leaves the client picked earlier in place.
        const QVariant id = GetRecordEx(m_client, &NewDicClient, nullptr, QString(), false, nullptr, this, false);
        if (isSet(id))
            setClient(id);
    });
    connect(btContr, &QToolButton::clicked, this, [this] {
        const Catalogue* c = catalogueOf(cbContrType->currentData().toInt());
        if (!c)
            return;
        // The picker form follows the kind selected at this moment, the same one setContr uses to
        // look up the name.
        const QVariant id = GetRecordEx(m_contr, c->picker, nullptr, QString(), false, nullptr, this, false);
        if (isSet(id))
            setContr(id);
    });
}

// The grid is deleted here while this object's members still exist, because its BeforeOpen hook
// reads them. Left to Qt, child widgets go in the base class destructor, after those members are
// destroyed.
TfCheckboardFastFind::~TfCheckboardFastFind()
{
    delete frReservations;
    frReservations = nullptr;
}

// Fills both lists before the grid is opened, since the hook set below reads their current values
// during that first opening.
void TfCheckboardFastFind::FormShow()
{
    TfEditor::FormShow();
    cbContrType->clear();
    // The code reads the item's data and not its position: organisation is the second entry but
    // carries 0.
    cbContrType->addItem(FormMessage(QStringLiteral("htffall")), 3);
    cbContrType->addItem(FormMessage(QStringLiteral("htorg")), 0);
    cbContrType->addItem(FormMessage(QStringLiteral("htemployee")), 1);
    cbContrType->addItem(FormMessage(QStringLiteral("htclient")), 2);
    cbMaxStatus->clear();
    // -1 stands for every status, as 0 is a status of its own.
    cbMaxStatus->addItem(FormMessage(QStringLiteral("htffall")), -1);
    for (int s = 0; s <= 4; ++s)
        cbMaxStatus->addItem(FormMessage(QStringLiteral("htffstatus%1").arg(s)), s);
    cbContrTypeChange();
    // A list to choose from, nothing more.
    frReservations->setToolBarVisible(false);
    for (QAction* a : {frReservations->acCopy, frReservations->acAdd, frReservations->acEdit, frReservations->acDel})
        if (a) {
            a->setEnabled(false);
            a->setVisible(false);
        }
    frReservations->Editor = nullptr;
    // Called at each opening, so the parameters take what the filter holds then. The client and
    // counterparty go in as null values until one is picked.
    frReservations->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("CLIENT_ID"), m_client);
        q.setParam(QStringLiteral("CONTR_TYPE"), cbContrType->currentData().toInt());
        q.setParam(QStringLiteral("CONTR_ID"), m_contr);
        q.setParam(QStringLiteral("NUM"), edNum->text().trimmed());
        q.setParam(QStringLiteral("STATUS"), cbMaxStatus->currentData().toInt());
        q.setParam(QStringLiteral("PHONE"), edPhoneNum->text().trimmed());
    };
    frReservations->GridOnDblClick = [this](QObject*, bool& allow) {
        allow = false;
        if (takeRow())
            accept();
    };
    frReservations->Open();
}

// Clears the counterparty on a change of kind, because an id has meaning only within its
// catalogue: 15 in DIC_ORG is not the record 15 in DIC_CLIENT. With "all" (3) there is nothing to
// pick from, so the field and its button are disabled.
void TfCheckboardFastFind::cbContrTypeChange()
{
    setContr(QVariant());
    const bool chosen = cbContrType->currentData().toInt() < 3;
    edContrID->setEnabled(chosen);
    btContr->setEnabled(chosen);
}

void TfCheckboardFastFind::setClient(const QVariant& id)
{
    m_client = id;
    edClient->setText(shownName(catalogueOf(2), id));
}

// Looks the name up by the kind now selected, so the kind must be set before the id.
void TfCheckboardFastFind::setContr(const QVariant& id)
{
    m_contr = id;
    edContrID->setText(shownName(catalogueOf(cbContrType->currentData().toInt()), id));
}

void TfCheckboardFastFind::btFindClick()
{
    frReservations->Close();
    frReservations->Open();
}

// Copies the current row into the result members. They are left untouched when the grid has no
// open query, no rows or no positive ID.
bool TfCheckboardFastFind::takeRow()
{
    dataset::Query* q = frReservations->qr();
    if (!q || !q->isActive() || q->isEmpty())
        return false;
    const std::int64_t stay = q->value(QStringLiteral("ID")).toLongLong();
    if (stay <= 0)
        return false;
    ID = stay;
    RoomID = q->value(QStringLiteral("ROOM_ID")).toLongLong();
    DateTime = q->value(QStringLiteral("DATE_FROM")).toDateTime();
    return true;
}

// Accepting without a chosen row becomes a rejection. After a double click the ID is already set,
// so the row is not read a second time.
void TfCheckboardFastFind::done(int r)
{
    if (r == QDialog::Accepted && ID <= 0 && !takeRow())
        r = QDialog::Rejected;
    TfEditor::done(r);
}

bool TfCheckboardFastFind::GetReservID(std::int64_t& stay, std::int64_t& room, QDateTime& start, QWidget* owner)
{
    TfCheckboardFastFind dialog(owner);
    // Any value not above zero marks that nothing is chosen yet; done() then tries the current
    // row.
    dialog.ID = -1;
    if (dialog.exec() != QDialog::Accepted || dialog.ID <= 0)
        return false;
    stay = dialog.ID;
    room = dialog.RoomID;
    start = dialog.DateTime;
    return true;
}

} // namespace tarvik
