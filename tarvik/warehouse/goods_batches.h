#pragma once
// The batch choice of one goods-out line: every batch of the goods still at the line's stock
// and date, and the batches the line has chosen. A goods whose group writes off by hand
// (write-off kind 2) gets its count from batches added and removed here; the procedures
// run in the line editor's transaction, so the choice lives and dies with the line.
#include "tarvik/core/window_services.h"
#include "tarvik/forms/uTemplate.h"

#include <memory>

class QLabel;

namespace dataset {
class Query;
}

namespace tarvik {

class TUDBGrid;

class TfGOODS_BATCHES : public TfTemplate {
    Q_OBJECT
public:
    explicit TfGOODS_BATCHES(QWidget* owner = nullptr);
    ~TfGOODS_BATCHES() override;

    // The document code of the line: outgoing bill -1, production write-off -2,
    // processing -3, write-off -7, goods move -8.
    int doc_type = 0;
    // The write-off kind of the goods' group; -1 until the opener sets it.
    int wok = -1;
    QLabel* lGoodsName = nullptr;
    TUDBGrid* dbgAllBatche = nullptr;
    TUDBGrid* dbgSelected = nullptr;
    std::unique_ptr<dataset::Query> qrAll;
    std::unique_ptr<dataset::Query> qrSel;
    QAction* acAdd = nullptr;
    QAction* acRem = nullptr;
    QAction* acClose = nullptr;

    // Opens both lists for the request; the line is the current row of the line grid.
    void Open(const TGoodsBatchesRequest& request, dataset::Query* line);
    void acAddExecute();
    void acRemExecute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reopen();
    TGoodsBatchesRequest m_request;
    dataset::Query* m_line = nullptr;
};

// Shows the choice modally for the line editor that owns it; the number of chosen batches
// afterwards.
int ShowGoodsBatches(QWidget* owner, const TGoodsBatchesRequest& request);

} // namespace tarvik
