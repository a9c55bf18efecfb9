#pragma once
// Selling a pack to a club client: the pack and its price variant make or rewrite the
// client's pack record at the price after his sales, fitness cheques are issued for it,
// paid (automatically, one document at a time, released) and registered fiscally. And
// the members of a group pack.
#include "tarvik/forms/UfEditor.h"

#include <QVariant>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace tarvik {

class TUComboBoxEx;
class TUDBCalcEdit;

namespace uGeoGrid {
class TfrGrid;
}

class TfFT_CLIENT_PACK_EDITOR : public TfEditor {
    Q_OBJECT
public:
    // A new sale (packQuery null) or the pack of the card's current pack row (ID,
    // PACK_ID, PACK_PRICE_ID), in the card's work transaction.
    TfFT_CLIENT_PACK_EDITOR(QWidget* owner, fbsql::Transaction* tr, std::int64_t clientId,
                            dataset::Query* packQuery = nullptr);
    // A sale for a training: the pack and its variant chosen beforehand, for the client.
    static TfFT_CLIENT_PACK_EDITOR* CreateWithPack(QWidget* owner, fbsql::Transaction* tr,
                                                   const QVariant& salePackFromTrainingId,
                                                   const QVariant& salePackDtFromTrainingId, std::int64_t clientId);

    void FormCreate() override;
    void FormShow() override;
    // The controls bind to no record.
    void BindDataSource(QObject*) override {}
    void BindMasterSource(QObject*) override {}

    void PackChanged();
    void VariantChanged();
    void ComputeSale();
    void SetPrice(const QVariant& price);
    void ShowSum();
    void UpdateActions();
    void CommitAndReopen(bool commit = true);
    void Print();
    void AutoPay();
    void PayCheque();
    void UnpayCheque();
    void PayByCertificate();
    void FiscalPrint();
    void FiscalReturn();

    std::int64_t client_id = 0;
    QVariant pack_id, pack_price_id, client_pack_id;
    QVariant FBasePrice, fprice, all_visit, all_days;
    bool dlg_in_editing = false;
    bool Busy = false;
    std::int64_t FClientID = 0;
    QVariant FSalePackFromTraining, FSalePackDtFromTraining;
    bool FromTraining = false;

    TUComboBoxEx *cbPack_ID_NTR = nullptr, *cbPackPrices_NTR = nullptr, *edTrainer = nullptr;
    QLabel* lSumToPay_NTR = nullptr;
    uGeoGrid::TfrGrid *frFT_CHECK = nullptr, *frFT_PAYS = nullptr;
    QComboBox* cbPAY_DOC_TYPE = nullptr;
    QDateEdit *dtPAY_FROM = nullptr, *dtPAY_TO = nullptr;
    QPushButton *btPrint = nullptr, *btAutoPay = nullptr, *btPay = nullptr, *btUnPay = nullptr,
                *btFiscalPrint = nullptr, *btFiscalReturn = nullptr, *btPayByCertification = nullptr;
    QAction *acAutoPay = nullptr, *acFiscalPrint = nullptr, *acFiscalReturn = nullptr;
    QCheckBox* cbFiscal_NTR = nullptr;

protected:
    void done(int r) override;

private:
    void build();
    void refreshPays();
    bool hasPostedCheque() const;
    bool hasCheque() const;
    fbsql::Transaction* m_tr = nullptr;
    dataset::Query* m_packQuery = nullptr;
    bool m_loading = false;
    // The pay type whose journal gave the id of the pay document being added.
    int m_newPayIdType = 0;
};

// A fitness cheque's sum to pay.
class TfFT_CHECK_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfFT_CHECK_EDITOR(QWidget* owner = nullptr);
    TUDBCalcEdit* edSUM = nullptr;
};

// The members of one group pack; a member is chosen on a client card in picker mode.
class TfFT_CLIENT_CARD_GROUP_EDITOR : public TfEditor {
    Q_OBJECT
public:
    TfFT_CLIENT_CARD_GROUP_EDITOR(QWidget* owner, std::int64_t clientPackId, std::int64_t clientOwnerId,
                                  fbsql::Transaction* tr);
    void FormCreate() override;
    void BindDataSource(QObject*) override {}
    void AddGroupMember();

    std::int64_t FClient_pack_id = 0;
    std::int64_t FClient_owner_id = 0;
    uGeoGrid::TfrGrid* frGroups = nullptr;

private:
    void updateDelete();
    fbsql::Transaction* m_tr = nullptr;
};

} // namespace tarvik
