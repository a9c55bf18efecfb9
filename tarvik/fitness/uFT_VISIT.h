#pragma once
// The visit desk: a client who arrives is found (by name, card, wristband or phone), let
// into and out of the club with a locker key, his packs shown and stopped or started, his
// trainings of a day listed and visits marked on them, prepaid services issued, and his
// sales cheques of the shift made and paid.
#include "common/money/money.h"
#include "tarvik/core/scanners.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace fbsql {
class Transaction;
}

namespace tarvik {

namespace uGeoGrid {
class TfrGrid;
}

// Cuts card codes out of what a reader sends: the bytes are gathered until a code is
// whole (the code length), the code is all its bytes but the last three, without the
// track sentinels ";" and "?", and the next code starts afresh. With a start text (the
// reader's prefix) bytes before it are noise and dropped.
class TCardCodeAssembler {
public:
    TCardCodeAssembler(int codeLength, QByteArray start = {});
    // The codes completed by these bytes, in order.
    QStringList feed(const QByteArray& bytes);

private:
    int m_length;
    QByteArray m_start;
    QByteArray m_buffer;
};

class TfFT_VISIT : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfFT_VISIT(QWidget* owner = nullptr);
    ~TfFT_VISIT() override;

    void FormCreate() override;
    void FormShow() override;

    // Makes a client current (-1: none).
    std::int64_t Client_ID() const { return FClient_ID; }
    void setClient_ID(std::int64_t id);
    bool ShowBirthday = true;
    void RefreshAllBeforeShow();
    // The desk shown modally stays open while it is hidden for the client card: hiding a
    // modal window would end its run.
    int exec() override;

    // --- club entry and exit ---
    bool IsClientInside();
    void ClientEnter();
    void ClientExit();

    // --- finding a client ---
    void SearchClientByName();
    void btCardSearchClick();
    void btPhoneFindClick();
    void ClearClient();

    // --- wristbands and the card readers ---
    void ScannerRxChar(TBComPort& port, const QByteArray& bytes);
    void acFindUIDExecute();
    void acWriteUIDExecute();
    void acClearUIDExecute();
    void UpdateUIDActions();
    void CreateReaderPorts();
    void FreeReaderPorts();

    // --- packs ---
    void FillPacks();
    void cbPacksChange();
    void ShowPackInfo();
    void ShowPackDays();
    void UpdatePackStateButton();
    // The pack button's caption kept with the pack window's texts (CONTROL: bbStopPack,
    // bbStartPack, or bbStopStartPack while no pack is chosen).
    QString PackStateCaption(const QString& control);
    void StopStartPack(int tag);

    // --- trainings and visits ---
    void UpdateMarkVisitAction();
    void acMarkVisitExecute();
    void OpenChessForClient();
    void acGoToClientCardExecute();
    void ShowSaldo();
    void CommitAndReopen();

    // --- the sales page ---
    void AddCheck(int preliminary);
    void FrontEditCall();
    void FrontPay();
    void AutoPayCheque();
    void acAddGoodsExecute();
    void AddGoodInCheckForChess(std::int64_t priceRowId);
    void btShiftsClick();
    void btCashOpClick();

    fbsql::Transaction* tr_work() const { return m_tr.get(); }

    QGroupBox* gbClientData = nullptr;
    QLineEdit *edSURNAME = nullptr, *edNAME = nullptr, *edSECNAME = nullptr, *edCodeName = nullptr;
    QPushButton *btSearch = nullptr, *btCardSearch = nullptr, *btPhoneFind = nullptr, *btClear = nullptr;
    QLabel* imgPhoto = nullptr;
    QComboBox* cbPacks_NTR = nullptr;
    QPushButton* btStopStart_NTR = nullptr;
    QLabel *lDateFrom_NTR = nullptr, *lDateTo_NTR = nullptr, *lTimeFrom_NTR = nullptr, *lTimeTo_NTR = nullptr,
           *lTrainAll_NTR = nullptr, *lTrainLeft_NTR = nullptr, *lStopFrom_NTR = nullptr, *lStopTo_NTR = nullptr,
           *lStopMin_NTR = nullptr, *lStopMax_NTR = nullptr, *lSaldo_NTR = nullptr;
    QList<QLabel*> stopLabels;
    QListWidget* clbDays = nullptr;
    QTabWidget* pcMain = nullptr;
    QWidget *tsGeneral = nullptr, *tsSales = nullptr;
    uGeoGrid::TfrGrid *frTrain = nullptr, *frClientAvalibServ = nullptr, *frJOR_CHECKS = nullptr,
                      *frJOR_CHECKS_DT = nullptr;
    QDateEdit* edDateFilt = nullptr;
    QAction *acEnter = nullptr, *acExit = nullptr, *acEnterExit = nullptr, *acMarkVisit = nullptr,
            *acOpenChess = nullptr, *acWriteUID = nullptr, *acClearUID = nullptr, *acFindUID = nullptr,
            *acAddGoods = nullptr, *acGoToClientCard = nullptr;
    QPushButton *bbtNew = nullptr, *btAddCheck = nullptr, *btFront = nullptr, *btPayFront = nullptr,
                *btAutoPay = nullptr, *btShifts = nullptr;
    QPushButton *btToClient = nullptr, *btEnterExit = nullptr;
    // The action the enter/exit button carries now (acEnter or acExit), none without a client.
    QAction* enterExitAction() const { return m_enterExit; }

    std::int64_t FClient_ID = -1;
    QString FCodeName;
    QVariant FUid_temp;
    QVariant FPack_ID;
    QVariant FPack_price_ID;
    bool FPack_is_active = false;
    Money FSaldo;
    TScannerList BComList;

protected:
    int m_modalRuns = 0;
    bool m_backFromCard = false;
    // A hidden desk holds no reader: the card may read them meanwhile.
    void hideEvent(QHideEvent* e) override;

private:
    void buildClientGroup(QWidget* parent);
    void buildGeneralPage();
    void buildSalesPage();
    void prepareGrid(uGeoGrid::TfrGrid* f);
    static void hideKeyColumns(uGeoGrid::TfrGrid* f, std::initializer_list<const char*> fields);
    void setEnterExit(QAction* a);
    std::int64_t chosenPack() const;
    std::int64_t currentCheque() const;
    // The current client's cheque that lines go to: a new one when there is none or the
    // current one is closed. 0 when none could be made.
    std::int64_t openChequeForLines(int preliminary);
    void addChequeLine(std::int64_t lineId, std::int64_t chequeId, std::int64_t goodsId, double count, bool visitLine,
                       bool prepaid);
    void chooseClientFrom(const QString& sql, const QVariantList& params);
    void refreshGrids(bool trainings, bool cheques, bool services);
    // Every modal window of the desk runs without the readers, which the window may use.
    template <typename F> auto withoutReaders(F&& f);

    std::unique_ptr<fbsql::Transaction> m_tr;
    QAction* m_enterExit = nullptr;
    std::vector<std::unique_ptr<TCardCodeAssembler>> m_assemblers;
};

template <typename F> auto TfFT_VISIT::withoutReaders(F&& f)
{
    FreeReaderPorts();
    struct Reopen {
        TfFT_VISIT* desk;
        ~Reopen()
        {
            if (desk->isVisible())
                desk->CreateReaderPorts();
            desk->UpdateUIDActions();
        }
    } reopen{this};
    return f();
}

// Runs one press of the desk: an error that reaches it is shown, as the server raised it
// or with its text, and the desk stays as the database holds it.
void guardedPress(const std::function<void()>& press);
template <typename F> void guarded(F&& f)
{
    guardedPress(std::function<void()>(std::forward<F>(f)));
}

// Opens the desk (from the fitness front) modally without a client.
void ShowFitnessVisitDesk(QWidget* owner);

} // namespace tarvik
