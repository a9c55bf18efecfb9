#pragma once
// The access-control service's options ("fTOURNIQUET_SERVICE_OPTIONS"): the one settings
// row the service reads, edited in the window's write transaction and stored on OK, the
// list of its controller devices (each stored and committed as soon as its editor is
// confirmed) and the control of the service.
#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "tarvik/forms/UfEditor.h"

#include <QPointer>

#include <memory>

class QPushButton;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUDBButtonEdit;
class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBEdit;
class TUDBMemo;
class TUDBSpinEdit;

namespace uGeoGrid {
class TfrGrid;
}

class TfTOURNIQUET_SERVICE_OPTIONS : public TfEditor {
    Q_OBJECT
public:
    explicit TfTOURNIQUET_SERVICE_OPTIONS(QWidget* owner = nullptr);
    ~TfTOURNIQUET_SERVICE_OPTIONS() override;

    // Shows the window; on OK the settings row is stored, in every case what is still open
    // is rolled back. True when the row was stored.
    static bool Execute(QWidget* owner);

    void FormCreate() override;
    void FormShow() override;
    // While the timer is used, the shift, cheque and price settings are not the window's.
    void cbUseTimerClick();
    void frMitecDevicesAfterInsert(dataset::Query& q);
    // Posts the settings row when it is edited and commits the write transaction.
    void CommitData();
    // Rolls the write transaction back when it is still active.
    void FinalRollbackData();

    dataset::Query* qrOptions() const { return m_qr.get(); }
    fbsql::Transaction* trWrite() const { return m_trWrite.get(); }

    TUDBButtonEdit* edSUBDIVISION_ID = nullptr;
    TUDBButtonEdit* edSHIFTS_GRP_ID = nullptr;
    TUDBButtonEdit* edSHIFT_EMPLOYEE_STARTER_ID = nullptr;
    TUDBMemo* mSHIFT_DESCR = nullptr;
    TUDBButtonEdit* edCHECKS_GRP_ID = nullptr;
    TUDBButtonEdit* edMALE_SERVICE_ID = nullptr;
    TUDBButtonEdit* edFEMALE_SERVICE_ID = nullptr;
    TUDBButtonEdit* edTYPE_PRICE_ID = nullptr;
    TUDBCheckBox* cbUSE_HARD_CONTROL = nullptr;
    TUDBButtonEdit* edFREE_CLIENT_GRP_ID = nullptr;
    TUDBCheckBox* cbUseTimer = nullptr;
    TUDBComboBoxEx* cbTOURNIQUET_TYPE = nullptr;
    TUDBSpinEdit* edFREE_TIME = nullptr;
    TUDBEdit* edCARD_PREFIX = nullptr;
    TUDBEdit* edCARD_POSTFIX = nullptr;
    TUDBButtonEdit* edCASH_GRP_ID = nullptr;
    TUDBButtonEdit* edIO_ITEM_ID = nullptr;
    TUDBEdit* edINCASATOR_CARD = nullptr;
    TUDBButtonEdit* edREP_CHECK_ID = nullptr;
    TUDBButtonEdit* edREP_INCASSATOR_ID = nullptr;
    uGeoGrid::TfrGrid* frMitecDevices = nullptr;
    QPushButton* btInstallTourniquetService = nullptr;
    QPushButton* btStartTourniquetService = nullptr;
    QPushButton* btStopTourniquetService = nullptr;
    QPushButton* btUninstallTourniquetService = nullptr;

protected:
    void done(int r) override;

private:
    TUDBButtonEdit* lookup(QWidget* parent, const char* name, const char* field, const QString& table,
                           const QString& display, const char* pickerForm, bool folders);
    void refreshButtons(int state);

    std::unique_ptr<fbsql::Transaction> m_trRead;
    std::unique_ptr<fbsql::Transaction> m_trWrite;
    std::unique_ptr<dataset::Query> m_qr;
    dataset::UpdateSql m_upd;
    QList<TUDBButtonEdit*> m_lookups;
    QPointer<QWidget> m_body;
};

} // namespace tarvik
