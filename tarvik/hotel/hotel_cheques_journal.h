#pragma once
// The journal of all hotel cheques by folder with their lines, posted and reopened like
// every state journal, and the completion certificate made from a hotel cheque, from the
// journal or from the "Checks" page of the reservation line editor.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

#include <QObject>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TfJOR_HT_RESERVATION_DT_EDITOR;

namespace uGeoGrid {
class TfrGrid;
}

// The certificate actions over a list of hotel cheques. From the journal the certificate
// and its lines are committed at once; from the reservation line editor they are written
// in the editor's write transaction and left to its OK.
class HotelChequeCertificates : public QObject {
    Q_OBJECT
public:
    // Over the journal's cheques.
    HotelChequeCertificates(QWidget* journal, uGeoGrid::TfrGrid* cheques);
    // Over the cheques of a reservation line; the actions join the list's pop-up menu.
    HotelChequeCertificates(TfJOR_HT_RESERVATION_DT_EDITOR* editor, uGeoGrid::TfrGrid* cheques);

    // A new certificate from the current cheque, refused when the cheque has one.
    void AddComplCert();
    // The certificates of the current cheque.
    void GoComplCert();

    QAction* acAddComplCert = nullptr;
    QAction* acGoComplCert = nullptr;

private:
    void makeActions(QWidget* owner);
    fbsql::Transaction* work() const;
    // The number of the cheque's certificate, when it has one; shows the refusal.
    bool refusedAsExisting(std::int64_t cheque);
    QWidget* m_owner;
    uGeoGrid::TfrGrid* m_cheques;
    TfJOR_HT_RESERVATION_DT_EDITOR* m_editor = nullptr;
};

// The header of a hotel cheque: number, date, payer among the stay's possible payers,
// subdivision and the seller it was made for.
class TfJOR_HT_CHECKS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_HT_CHECKS_EDITOR(QWidget* owner = nullptr);
    // The payers of the whole group (the line editor's group view), else of the line.
    bool GroupView = false;
    // Opened from a reservation line editor, in whose write transaction it reads.
    bool FromReservationLine = false;
    fbsql::Transaction* Work = nullptr;
    QComboBox* cbPayer = nullptr;
    QLineEdit* edSPD = nullptr;
    void FormShow() override;
    // The stay's possible payers; the cheque's own is chosen (the first one for a cheque
    // without a payer among them), and a choice is written into the cheque.
    void FillChequePayers();
};

class TfJOR_HT_CHECKS : public TfJorDSDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_HT_CHECKS(QWidget* owner = nullptr);
    HotelChequeCertificates* certificates = nullptr;
    QMenu* miCompCert = nullptr;
    void FormCreate() override;
};

class TfJOR_HT_CHECKS_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_HT_CHECKS_FILTER_EDITOR(QWidget* owner = nullptr);
    TUComboBoxEx* cbPAYER_TYPE = nullptr;
    QWidget* edORG_ID = nullptr;
    QWidget* edEMPLOYEE_ID = nullptr;
    QWidget* edCLIENT_ID = nullptr;

    void FormCreate() override;
    void showEvent(QShowEvent* e) override;
    // "all" empties and disables the three payer pickers; a type shows its own.
    void cbPAYER_TYPEChange();
};

void RegisterHotelChequeForms();

} // namespace tarvik
