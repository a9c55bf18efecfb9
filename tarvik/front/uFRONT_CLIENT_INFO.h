#pragma once
// Who the chosen client is, on the front: names, sex, birthday, phone, address, description,
// photo, his balance and his bonuses; and a new client made from a tax number that a
// search by tax number did not find.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvik {

class TfFRONT_CLIENT_INFO : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_CLIENT_INFO(QWidget* owner = nullptr);
    ~TfFRONT_CLIENT_INFO() override;

    // The bonuses an outside loyalty service reported; -1 until the caller sets them.
    Money LoyalBonuses = Money::fromRaw(-Money::Scale);
    bool IsSelfService = false;
    // The window hides when it loses the focus.
    bool HideOnDeactivate = true;

    // "select * from FRONT_GET_CLIENT_INFO(:user_id, :ws_id, :client_id)"; the caller sets
    // CLIENT_ID before showing.
    dataset::Query& qr() { return *m_qr; }
    void setClientId(std::int64_t clientId);

    QLabel* lDBSURNAME = nullptr;
    QLabel* lDBNAME = nullptr;
    QLabel* lDBSEC_NAME = nullptr;
    QLabel* lDBSEX = nullptr;
    QLabel* lDBBIRTHDAY = nullptr;
    QLabel* lDBPHONE = nullptr;
    QLabel* lDBADDRESS = nullptr;
    QLabel* lDBDescr = nullptr;
    QLabel* iPHOTO = nullptr;
    QLabel* lDBSaldo = nullptr;
    QLabel* lDBBonuses = nullptr;
    // The captions of the address, balance and bonus lines (hidden with them for a
    // self-service client).
    QLabel* lADDRESS = nullptr;
    QLabel* lSaldo = nullptr;
    QLabel* lBonuses = nullptr;
    QPushButton* btExit = nullptr;

    // The bonuses of a card-service client (KK_USE 1); the front's card service unless
    // replaced.
    std::function<std::optional<Money>(const QString& uid)> coolCardBonuses;

    void FormCreate() override;
    void FormShow() override;
    void FormDeactivate();
    void qrBeforeOpen();
    // Hides the address, balance and bonus lines (the self-service screen shows the
    // client to himself).
    void hidePrivateLines();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showRow();
    std::unique_ptr<dataset::Query> m_qr;
};

// The front's client window (ShowFrontClientInfo): made at first use, then reused.
TfFRONT_CLIENT_INFO& FrontClientInfo();
// Registers it as frontWindows().showClientInfo.
void InstallFrontClientInfo();

class TfFRONT_INPUT_NIP : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    static constexpr int mrOk = 1, mrCancel = 2;
    static constexpr int kTaxNumberLength = 10;

    explicit TfFRONT_INPUT_NIP(QWidget* owner = nullptr);

    QLineEdit* edNIP = nullptr;
    QLineEdit* edSurname = nullptr;
    QLineEdit* edName = nullptr;
    QLineEdit* edSecname = nullptr;
    // Shown, not stored.
    QLineEdit* edRegon = nullptr;
    QLineEdit* edPesel = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

    // The new client's id, taken when the window is made.
    std::int64_t newId = 0;
    // The text of a failed insert, shown to the user (replaceable in a headless run).
    std::function<void(const QString& message, const QString& detail)> showError;

    void FormShow() override;
    void btOkClick();

    // A new client with the tax number: true when one was inserted, clientId then his id;
    // false (clientId 0) when cancelled or the insert failed. runWindow shows the window
    // (exec unless given).
    static bool CreateClient(const QString& taxNumber, std::int64_t& clientId,
                             const std::function<int(TfFRONT_INPUT_NIP&)>& runWindow = {});
};

// Registers TfFRONT_INPUT_NIP.CreateClient as frontWindows().createClientByTaxNumber.
void InstallFrontInputNip();

}  // namespace tarvik
