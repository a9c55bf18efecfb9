#pragma once
// Production: goods made at a stock from raw goods. The journal shows the documents, their
// product lines and, under each product line, the write-off lines of the raw goods it
// consumed; posting and unposting ask what later documents depend on; an outgoing bill, a
// goods move or a write-off of the products is made from a document in one step. The line
// editors keep the amount of goods when the unit is switched.
#include "tarvik/warehouse/bill_in_journal.h"
#include "tarvik/warehouse/follow_up_documents.h"
#include "tarvik/warehouse/goods_out_editors.h"

#include <functional>

namespace tarvik {

// The factor CONVERT_UNIT gives for a count of the goods from one unit into another, Null
// when the database knows none.
QVariant UnitConversionFactor(const QVariant& goods, const QVariant& fromUnit, const QVariant& toUnit);

// The count conversion of the production and processing line editors: OldUnit is the unit
// the count is expressed in; a unit switched by the user turns the count by the factor, so
// that it stays the same amount of goods.
class TCountUnitKeeper {
public:
    QVariant OldUnit;
    // The editor was shown on its line.
    void Shown(dataset::Query* line);
    // Runs the editor's goods change (which sets the goods' first unit) without converting;
    // OldUnit is the new goods' unit after it.
    void GoodsChange(dataset::Query* line, const std::function<void()>& change);
    // The factor for the line's new unit (Null: keep the count); OldUnit becomes that unit.
    QVariant UnitChanged(dataset::Query* line);

private:
    bool m_changingGood = false;
};

// The border moves of a journal with three grids stacked in the splitter: up, the first
// gives the second 10 pixels; down, the first takes 10 from the second, or from the third
// when the second is within 10 pixels of its least height; nothing when neither has them.
void MoveThreeGridBorder(QSplitter* splitter, QWidget* panel, bool down);
// The re-posting of dependent documents on the document grid's toolbar (after a divider,
// at positions 6 and 7) and, as "miDocsReupAllByDoc", in its popup menu.
void AddReupAllByDocItems(TfJorDSDetailEx& journal, QAction* reup, const QString& dividerName);

// Posts the journal's current document; when later documents depended on it (asked before
// posting, document type of the re-posting), re-posts them after "reupallassigneddocs".
void PostAskingAboutDependents(TfJorDSEx& journal, int docType);
// A document made in one step from the current production or processing: at its stock
// (in the target's stockField), the server's time and the source's responsibility centre,
// with the further values given.
void MakeFromGoodsDocument(TfJOR_GOODS_OPERATIONS_BASE& source, std::unique_ptr<TfJOR_GOODS_OPERATIONS_BASE> target,
                           TFollowUpDocument document, const QString& stockField);

class TfJOR_PROD : public TfJOR_GOODS_OPERATIONS_BASE {
    Q_OBJECT
public:
    explicit TfJOR_PROD(QWidget* owner = nullptr);

    uGeoGrid::TfrGrid* frWriteOff = nullptr;
    QAction* acMakeGoodsMove = nullptr;
    QAction* acMakeWriteOff = nullptr;
    QAction* acMakeBillOut = nullptr;
    QAction* acDocsReupAllByDoc = nullptr;

    void FormCreate() override;
    void UpdateStateActions() override;
    // Posting: the dependent documents are read first and, when there are any, re-posted
    // after the question "reupallassigneddocs"; the lines are read again.
    void StateUpExecute();
    // Unposting asks "futureoutcomedown" when the products were taken out later.
    void StateDownExecute();
    void MoveUpExecute();
    void MoveDownExecute();
    void acMakeBillOutExecute();
    void acMakeGoodsMoveExecute();
    void acMakeWriteOffExecute();

private:
    // The write-off grid edits exactly when the product grid does.
    void followProductGrid();
};

// A product line: its price and sum are the server's, from the raw goods it consumed.
class TfJOR_PROD_DET_EDITOR : public TfJOR_BASE_GOODS_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_PROD_DET_EDITOR(QWidget* owner = nullptr);
    TCountUnitKeeper Units;
    void FormShow() override;

protected:
    void ChangingGood() override;
    void ChangingUnit() override;
    void ChangingCntPrices(QObject* sender) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A raw goods written off for a product line, from the production's stock.
class TfJOR_PROD_WO_DET_EDITOR : public TfJOR_WRITE_OFF_DET_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_PROD_WO_DET_EDITOR(QWidget* owner = nullptr);
    TCountUnitKeeper Units;
    void FormShow() override;
    // The stock of the production (Master is its row in the journal's document grid).
    std::int64_t GetSubdivisionID() override;
    int GetBatchDocType() override { return -2; }

protected:
    void ChangingGood() override;
    void ChangingUnit() override;
};

class TfJOR_PROD_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_PROD_FILTER_EDITOR(QWidget* owner = nullptr);
};

void RegisterProductionForms();

} // namespace tarvik
