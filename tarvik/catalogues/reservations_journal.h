#pragma once
// The journal of table reservations: each reservation with its cheque, whose lines are
// entered on the front's order screen inside the journal's transaction and whose
// advances are money documents linked to that cheque; the reservation's editor and its
// filter editor.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

namespace tarvik {

class TUDBLookupCombo;
namespace uGeoGrid {
class TLinkDBGrid;
}

class TfJOR_RESERVATION : public TfJorDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_RESERVATION(QWidget* owner = nullptr);
    QAction* acPayCash = nullptr;
    QAction* acPayBank = nullptr;
    QAction* acPayCard = nullptr;

    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
    bool NodeHasSubNodes() override;
    bool NodeHasRecords() override;
    void ApplyMasterRights() override;
    void frMasterAfterOpen(dataset::Query& q) override;
    // The order of the current reservation on the order screen, in the lines' transaction.
    void EnterOrder();
    // An advance for the current reservation in the money journal of the action's tag
    // (0 cash, 1 bank, 2 card).
    void PayDoc(QAction* sender);

private:
    // The order and its lines change exactly when the reservation may be edited.
    void linesFollowHeader();
};

class TfJOR_RESERVATION_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_RESERVATION_EDITOR(QWidget* owner = nullptr);
    TUDBLookupCombo* edSHIFTS_ID = nullptr;
    // The tables of the reservation and the extra employees of its cheque, kept in the
    // transaction the reservation is saved in.
    uGeoGrid::TLinkDBGrid* dbgTables = nullptr;
    uGeoGrid::TLinkDBGrid* dbgEmployee = nullptr;
    void FormShow() override;
    // The shift field took a new value (Null: cleared); No puts the previous one back.
    void ShiftChanged(const QVariant& previous);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariant m_shiftBeforeClear;
};

class TfJOR_RESERVATION_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_RESERVATION_FILTER_EDITOR(QWidget* owner = nullptr);
};

void RegisterReservationForms();

} // namespace tarvik
