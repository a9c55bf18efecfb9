#pragma once
// The fitness client card: one club client found or created, his personal data, phones,
// photos, linked clients and sales, his balance and packs with the sale, annulment,
// advance and group membership started from them, and his entry into and exit from the
// club. The pack sale editor and the group members' editor are in pack_sale.h.
#include "common/money/money.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QVariant>

#include <cstdint>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUAddressMemo;
class TUComboBoxEx;
class TUImageEx;

namespace uGeoGrid {
class TfrGrid;
}

class TfFT_CLIENT_CARD_EDITOR : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfFT_CLIENT_CARD_EDITOR(QWidget* owner = nullptr);
    // Picker mode (forAddClient): the card works in the caller's transaction, shows no
    // packs, balance or entry, commits nothing, and the caller reads FClient_ID after OK.
    TfFT_CLIENT_CARD_EDITOR(QWidget* owner, bool forAddClient, fbsql::Transaction* tr);
    ~TfFT_CLIENT_CARD_EDITOR() override;

    void FormCreate() override;
    void FormShow() override;

    void LoadClient(std::int64_t clientId);
    void SaveClient();
    void RefreshSaldo();
    void CommitAndReopen(bool commit = true);

    void SearchByTypedData();
    void SearchByCard();
    void SearchByPhone();
    void ClearClient();
    void ClientEnter();
    void ClientExit();
    void SellPack(bool editSelected);
    void AnnulPack();
    void AdvancePack();
    void AddToGroup();
    void DelFromGroup();
    void LinkClient(bool chosenIsChild);
    void GoToVisit();
    void OpenChess();
    void PrintSchedule();
    void UpdatePackActions();

    // The client whose card this is (-1: none).
    std::int64_t FClient_ID = -1;
    QVariant FAdress_ID;
    Money FSaldo;
    bool ShowBirthday = true;
    bool _WasChange = false;
    bool _ForAddClient = false;
    // The client the visit desk takes over after "go to visit", 0 until then.
    std::int64_t ClientForVisit = 0;

    fbsql::Transaction* tr() const { return m_tr; }
    // The action the entry/exit button carries now (acEnter or acExit), none without a client.
    QAction* enterExitAction() const { return m_enterExit; }

    QLineEdit *edSURNAME = nullptr, *edNAME = nullptr, *edSECNAME = nullptr, *edCodeName = nullptr,
              *edBIRTHDAY = nullptr, *edDocument = nullptr, *edSeria = nullptr, *edDocNum = nullptr, *edUID = nullptr,
              *edTMP_UID = nullptr;
    TUComboBoxEx* edClient_status = nullptr;
    QButtonGroup* rgSex = nullptr;
    QRadioButton *rbMale = nullptr, *rbFemale = nullptr;
    TUImageEx* imgPhoto = nullptr;
    TUAddressMemo* edAddress = nullptr;
    QLabel *lAGE_NTR = nullptr, *lSALDO_NTR = nullptr, *lSALDO = nullptr;
    QTabWidget* pcClient = nullptr;
    uGeoGrid::TfrGrid *frPHONES = nullptr, *dbgPhotoMat = nullptr, *frLinqClients = nullptr,
                      *frFT_CLIENT_PACK = nullptr;
    QListWidget* clbSales_NTR = nullptr;
    QCheckBox* cbShowInactivePacks = nullptr;
    QPushButton *btSearch = nullptr, *btCardSearch = nullptr, *btPhoneFind = nullptr, *btClear = nullptr,
                *btSellPack = nullptr, *btOpenChess = nullptr, *btPrintSchedule = nullptr, *btGoToVisit = nullptr,
                *btEnterExit = nullptr;
    QAction *acSellPack = nullptr, *acGoToVisit = nullptr, *acOpenChess = nullptr, *acPrintSchedule = nullptr,
            *acEnter = nullptr, *acExit = nullptr, *acClrCLient = nullptr, *acAddToGroup = nullptr,
            *acDelFromGroup = nullptr, *acAnulPack = nullptr, *acAdvancePack = nullptr, *acLingChildren = nullptr,
            *acToOwner = nullptr;
    QMenu* pmPrint = nullptr;

protected:
    void done(int r) override;

private:
    // The application-wide focus watch, let go before the card is taken apart.
    QMetaObject::Connection m_focusWatch;
    void build();
    void buildPersonal(QWidget* parent);
    void setUpFrames();
    void setEnterExit(QAction* a);
    bool clientInClub();
    void fillSales();
    void showAge();
    void changed();
    void reopenFrames();
    std::int64_t selectedPack() const;
    void chooseFrom(const QString& sql, const QVariantList& params);

    fbsql::Transaction* m_tr = nullptr;
    std::unique_ptr<fbsql::Transaction> m_own;
    QAction* m_enterExit = nullptr;
    bool m_loading = false;
};

// Whether the session's user may sign a client up from the card for a paid training that
// no pack service pays: the general right CAN_SET_FT_TRAIN_WITHOUT_PAY at this workstation.
bool ClientCardMaySignUpUnpaid();

// Installs the card as the fitness desk's client card window (the front window's button,
// the visit desk's "to the client" button).
void InstallFitnessClientCard();

} // namespace tarvik
