#pragma once
// The operator's window of one telephone order: the client panel with the order's
// header, the order's lines and the goods panel of the price list; it sends the order to
// the kitchen, prints the pre-cheque and opens the front's payment window. Every save
// posts the order, commits the journal's write transaction and edits the order again.
#include "common/money/money.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/front/uFRONT.h"

#include <QPointer>
#include <QPushButton>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

class QTimer;

namespace tarvik {

class TfFRONT_TEMPLATE;
class TUDBLookupCombo;

namespace uGeoGrid {
class TfrGrid;
}

// The goods and group buttons are the order screen's own (tarvik/front/uFRONT.h).

// An earlier order of the client.
class TCheckBtn : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    std::int64_t Tag = 0;
};

class TfJOR_CALL_CENTER_EDITOR_EX : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_CALL_CENTER_EDITOR_EX(QWidget* owner = nullptr);
    ~TfJOR_CALL_CENTER_EDITOR_EX() override;

    // Nothing opens when the session has no employee or the workstation no price list.
    int exec() override;
    void FormCreate() override;
    void FormShow() override;
    void BindMasterSource(QObject* component) override;

    // The client panel and the order's header.
    QLineEdit *edPHONE = nullptr, *edSURNAME = nullptr, *edNAME = nullptr, *edNUM = nullptr;
    QComboBox* cbAF_NTR[5] = {};
    QPlainTextEdit* mClientDescr = nullptr;
    QLabel* lClientBonusSum_NTR = nullptr;
    TUDBLookupCombo* edSHIPPING_AGENT_ID = nullptr;
    TUDBLookupCombo* edSaleID = nullptr;
    QWidget* mCheckDescr = nullptr;
    QCheckBox* cbReserv = nullptr;
    QLabel *lDateTime_NTR = nullptr, *lCheckNum_NTR = nullptr, *lCheckSum_NTR = nullptr,
           *lCurrentEmployee_NTR = nullptr;
    // The lines and the goods panel.
    uGeoGrid::TfrGrid* frDetail = nullptr;
    QWidget* pCategories = nullptr;
    QWidget* pGoods = nullptr;
    QMenu* pmModels = nullptr;
    QMenu* pmPrinters = nullptr;
    QTimer* tInit = nullptr;

    QAction *acOK = nullptr, *acCancel = nullptr, *acFind = nullptr, *acCreate = nullptr, *acSetDefClient = nullptr,
            *acOrder = nullptr, *acPrecheck = nullptr, *acPayCheck = nullptr, *acPrevReservs_NTR = nullptr,
            *acHomeGroup = nullptr, *acGroupUp = nullptr, *acGroupDown = nullptr, *acGoodsUp = nullptr,
            *acGoodsDown = nullptr, *acGoodsAllUp = nullptr, *acGoodsAllDown = nullptr, *acFindGood = nullptr;

    std::int64_t CurrCheckID = 0;
    std::int64_t CurrClientID = 0;
    std::int64_t SubdivServID = 0;
    std::int64_t CurrentGrp = 0;
    std::int64_t LastCheckID = 0;
    int g_step = 0;
    int g_cols = 4;
    int g_btn_per_page = 5;
    bool PriceView = true;
    std::int64_t PrintSubdivision = 0;
    QPointer<TGoodsBtn> FLastButtonClicked;

    // --- the order ---
    void SaveOrder();
    void SaveOrderClient();
    // -1 loads the order's client.
    void LoadOrderClient(std::int64_t clientId);
    void ShowOrderSum();
    void FillFeatureCombos();
    // 0 a pre-cheque, 1 a cheque: printed only by a shipping agent unless the option allows.
    bool CheckShippingAgentForPrint(int documentKind);
    void acFindExecute();
    void acCreateExecute();
    void acSetDefClientExecute();
    void acOrderExecute();
    void acPrecheckExecute();
    void acPayCheckExecute();
    void edSaleIDAfterValueChanging();
    void frDetailGridCellClick(const QString& fieldName);

    // --- the goods panel ---
    void ShowGroup(std::int64_t groupId);
    void ShowPrevOrders();
    void ShowPrevOrderGoods(std::int64_t chequeId);
    // The new line's id, -1 when none was added.
    std::int64_t AddOrderLine(const QString& code, const QString& goodsName, std::int64_t goodsId,
                              const QString& priceGroup, Money price, double count, int salesControl, int divisible,
                              const QVariant& tableId, const QVariant& roundTo, const QVariant& subdivision,
                              const QVariant& printSubdivision);
    static bool ScrollButtons(QWidget* panel, int dx, bool page, int dy);
    void GoodsBtnClick(TGoodsBtn* button);
    void CategBtnClick(TCategBtn* button);
    void CheckBtnClick(TCheckBtn* button);
    void ModelItemClick(std::int64_t modelId);
    void acPrevReservsExecute();
    void pageGoods(int delta, bool page);
    QList<TGoodsBtn*> goodsButtons() const;
    QList<TCategBtn*> groupButtons() const;

    // --- printing by the workstation's print settings ---
    // A setting id above 0 prints only that setting, -1 every setting of the type.
    void PrintDocument(int docType, bool preview, std::int64_t settingId, fbsql::Transaction* tr,
                       std::int64_t chequeId);
    bool ShowPrecheckPrinterMenu();
    void PrecheckClick(std::int64_t settingId);

    static std::int64_t DefClient();

private:
    void buildClientPanel(QWidget* parent);
    void buildLines(QWidget* parent);
    void buildGoodsPanel(QWidget* parent);
    void applyClient(std::int64_t clientId, bool showSum);
    void setMasterValue(const char* field, const QVariant& value);
    void editMaster();
    void postMaster();
    void reopenLines(const QVariant& keepId);
    void goodsPage(dataset::Query& rows);
    QString message(const QString& key) const;
    fbsql::Transaction* workTr() const;
    TfFRONT_TEMPLATE& front();
    bool m_ok = false;
    std::unique_ptr<TfFRONT_TEMPLATE> m_front;
};

}  // namespace tarvik
