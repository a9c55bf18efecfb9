#pragma once
// Gift certificates paying a cheque: the cashier scans certificate codes; each accepted
// certificate becomes a line of the cheque's one certificate pay document, for the money
// the rules below allow.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvik {

class TfFRONT_CHECK_CERTIFICATES : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    static constexpr int mrOk = 1, mrCancel = 2;

    TfFRONT_CHECK_CERTIFICATES(fbsql::Transaction* tr, QWidget* owner = nullptr);
    ~TfFRONT_CHECK_CERTIFICATES() override;

    // Opens the window for the cheque (type 0 restaurant, 1 hotel, 3 fitness) and answers
    // its certificate money. postOnOk posts the document when the cashier confirms. With
    // a transaction every change runs in it; without, OK commits and anything else rolls
    // back. A restaurant cheque of several responsibility centres is refused.
    static Money CheckCertificates(int checkType, bool postOnOk, std::int64_t checkId, Money checkSum,
                                   fbsql::Transaction* tr = nullptr);
    // What a goods-bound certificate may pay: at most what is left on it, and what the
    // goods still lacks once certificate money on other goods beyond the cheque's other
    // goods is counted against it.
    static Money GetCertGoodsPaySum(Money available, Money goodsSum, Money goodsPaid, Money paid, Money checkSum);

    std::int64_t FCheckID = 0;
    Money FCheckSum;
    int FCheckType = 0;
    std::int64_t FCertHdID = 0;

    QLabel* lBarcode = nullptr;
    QLineEdit* edBarcode = nullptr;
    TUDBGrid* frCheckCertificates = nullptr;
    QPushButton *btOk = nullptr, *btCancel = nullptr, *btClearOllCodes = nullptr, *btHdBwPg = nullptr,
                *btHdFwdPg = nullptr;
    QAction* acEnterCertificate = nullptr;

    void FormShow() override;
    void acEnterCertificateExecute();
    void btClearOllCodesClick();
    void cellClick(int row, const QString& field);
    dataset::Query& query() { return *m_query; }
    fbsql::Transaction& tr() { return m_given ? *m_given : *m_own; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void reopen(std::int64_t focusId = 0);
    void placeControls();
    bool refuse(const QString& key, const QString& tail = {});
    fbsql::Transaction* m_given;
    std::unique_ptr<fbsql::Transaction> m_own;
    std::unique_ptr<dataset::Query> m_query;
};

}  // namespace tarvik
