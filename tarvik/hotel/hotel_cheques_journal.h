#pragma once
// The journal of all hotel cheques by folder with their lines, posted and reopened like
// every state journal, and the completion certificate made from a hotel cheque, from the
// journal or from the "Checks" page of the reservation line editor.
#include "tarvik/forms/UfJorEx.h"

#include <QObject>

class QAction;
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
