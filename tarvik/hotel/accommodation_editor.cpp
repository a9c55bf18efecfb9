/*
 * Two dialogs built on TfEditor. In the first, each input control is tied to one column of an
 * accommodation, and nothing here writes the values back. The second is not bound to columns: it
 * gathers a room and a moment, which the caller reads through roomId() and moveDate() once the
 * dialog is accepted. Both choose a room with the form that roomPicker() makes.
 */
#include "tarvik/hotel/accommodation_editor.h"

#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/hotel_catalogues.h"

#include <QLineEdit>
#include <QToolButton>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// Makes a new picker form at each call. It has no parent here, so whoever receives the pointer
// takes charge of its lifetime.
TfDicEx* roomPicker()
{
    auto* f = new TfDIC_ROOMS_FUND();
    // With this attribute off, closing the form does not destroy it, so the pointer can still be
    // used after the user has chosen.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    return f;
}

} // namespace

TfJOR_HT_ACCOM_EDITOR::TfJOR_HT_ACCOM_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_ACCOM_EDITOR"));
    setWindowTitle(QStringLiteral("Accomodation"));
    resize(430, 260);
    label(this, "lROOM_ID", QStringLiteral("Room"), 8, 8, 410);
    edROOM_ID = lookup(this, "edROOM_ID", "ROOM_ID", QStringLiteral("DIC_ROOMS_FUND"), QStringLiteral("NAME"),
                       &roomPicker, QRect(8, 26, 410, 24));
    label(this, "lTYPE_ID", QStringLiteral("Settlement"), 8, 56, 200);
    cbTYPE_ID = control<TUDBComboBoxEx>(this, "cbTYPE_ID", "TYPE_ID", QRect(8, 74, 200, 24));
    // TYPE_ID holds the number, not the text: 0 stands for "htroom" and 1 for "htplace".
    cbTYPE_ID->AddValue(FormMessage(QStringLiteral("htroom")), 0);
    cbTYPE_ID->AddValue(FormMessage(QStringLiteral("htplace")), 1);
    label(this, "lSUMM", QStringLiteral("Sum"), 218, 56, 200);
    edSUMM = control<TUDBEdit>(this, "edSUMM", "SUMM", QRect(218, 74, 200, 24));
    edSUMM->SetReadOnly(true);
    label(this, "lDATE_START", QStringLiteral("Date coming"), 8, 104, 200);
    edDATE_START = control<TUDBDateTimeEditor>(this, "edDATE_START", "DATE_START", QRect(8, 122, 200, 24));
    edDATE_START->SetKind(TdtKind::dtDateTime);
    label(this, "lDATE_STOP", QStringLiteral("Departure date"), 218, 104, 200);
    edDATE_STOP = control<TUDBDateTimeEditor>(this, "edDATE_STOP", "DATE_STOP", QRect(218, 122, 200, 24));
    edDATE_STOP->SetKind(TdtKind::dtDateTime);
    InstallAligner(this);
}

// The base goes first, so the lookup's result is what the room field finally shows.
void TfJOR_HT_ACCOM_EDITOR::FormShow()
{
    TfEditor::FormShow();
    edROOM_ID->setText(edROOM_ID->LookupResult());
}

TfJOR_HT_RESETL_EDITOR::TfJOR_HT_RESETL_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_RESETL_EDITOR"));
    setWindowTitle(QStringLiteral("Resettlement"));
    resize(430, 160);
    label(this, "lRoom", QStringLiteral("Room"), 8, 8, 410);
    edRoom = new QLineEdit(this);
    edRoom->setObjectName(QStringLiteral("edRoom"));
    edRoom->setGeometry(8, 26, 380, 24);
    edRoom->setReadOnly(true);
    auto* pick = new QToolButton(this);
    pick->setObjectName(QStringLiteral("btRoom_NTR"));
    pick->setText(QStringLiteral("..."));
    pick->setGeometry(392, 26, 26, 24);
    connect(pick, &QToolButton::clicked, this, [this] {
        const QVariant picked = GetRecordEx(m_room, &roomPicker, nullptr, QString(), false, nullptr, this, false);
        // An invalid or Null pick leaves the former room and its name as they are.
        if (picked.isValid() && !picked.isNull())
            setRoom(picked);
    });
    label(this, "lDate", QStringLiteral("Move date"), 8, 56, 410);
    deStart = new TUDateTimeEditor(this);
    deStart->setObjectName(QStringLiteral("deStart"));
    deStart->SetKind(TdtKind::dtDateTime);
    deStart->setGeometry(8, 74, 200, 24);
    deStart->SetValue(GetServerDateTime());
    InstallAligner(this);
}

// Sets the id and the displayed name together. The text box is read-only and is not read back, so
// a change of room has to go through here.
void TfJOR_HT_RESETL_EDITOR::setRoom(const QVariant& id)
{
    m_room = id;
    edRoom->setText(SqlSelectString(QStringLiteral("select NAME from DIC_ROOMS_FUND where ID = :ID"), {id}));
}

// An empty editor gives an invalid QDateTime, which done() tests for.
QDateTime TfJOR_HT_RESETL_EDITOR::moveDate() const
{
    return deStart->Value().toDateTime();
}

// Only acceptance is checked, so a cancel closes the dialog even when it is empty. With both
// values missing, the message about the room comes first and the one about the date only at the
// next attempt.
void TfJOR_HT_RESETL_EDITOR::done(int r)
{
    // A move needs a room and a moment; the dialog stays open until both are given.
    if (r == QDialog::Accepted && (m_room.isNull() || !m_room.isValid())) {
        ShowErrorMessage(QStringLiteral("inputroomnumber"));
        return;
    }
    if (r == QDialog::Accepted && !moveDate().isValid()) {
        ShowErrorMessage(QStringLiteral("inputdatetime"));
        return;
    }
    TfEditor::done(r);
}

} // namespace tarvik
