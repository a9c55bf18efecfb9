#pragma once
// New sale prices from what a document bought: the dialog that lists the proposed prices
// per goods and price-list row, and the run that opens it for a document, asks from when
// the prices hold and saves them.
#include "tarvik/forms/UfTemplateEx.h"
#include "common/fbsql/transaction.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QDateTime>
#include <QVariant>

#include <cstdint>
#include <map>
#include <memory>

class QLineEdit;
class QPushButton;

namespace tarvik {

// The current markup and price of a row when the dialog opened (or when its last edit began).
struct TPrice_ {
    double percent = 0;
    double price = 0;
};

// What the user chose on a row, kept while the rows are read again.
struct TSaveData {
    QVariant NewPrice;
    QVariant IsActive;
    QVariant IsCanOverpirce;
};

class TfAUTO_CALC_OUT_PRICES : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfAUTO_CALC_OUT_PRICES(QWidget* owner = nullptr);
    // The grid goes first: it works in the dialog's transaction to its end.
    ~TfAUTO_CALC_OUT_PRICES() override;
    uGeoGrid::TfrGrid* frGrid = nullptr;
    QPushButton* btSelectAll = nullptr;
    QPushButton* btUnselectAll = nullptr;
    // The current values by row id, filled by the run before the dialog shows.
    std::map<std::int64_t, TPrice_>* Prices = nullptr;
    // The proposed markup or price typed into its cell.
    QLineEdit* edCell = nullptr;
    // The current markup and price of the row whose edit began last.
    double perc = 0;
    double price = 0;

    void FormCreate() override;
    // Opens the rows of the document (kind 0 incoming bill, 1 goods move).
    void OpenFor(int kind, std::int64_t docId);
    // A click on a flag turns it (0 to 1, anything else to 0... a flag holding 2 becomes 1).
    void ToggleFlag(const QString& field);
    void SetAllCanOverprice(int value);
    fbsql::Transaction* tr() const;
    // What a current column shows for the row: the value kept for it, "0.00" without one.
    QString CurrentText(const QVariant& rowId, bool percent) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The cells of the proposal are typed into; Enter posts the row.
    QString focusedField() const;
    void StartCellEdit(const QString& typed);
    void FinishCellEdit();
    QString m_cellField;
    // Reads and writes the rows: the run commits or rolls it back.
    std::unique_ptr<fbsql::Transaction> m_tr;
    int m_kind = 0;
    std::int64_t m_docId = 0;
};

// Runs the dialog for the lines of one document and saves the prices chosen in it.
void AutoCalcOutPrices(int kind, const QDateTime& docDate, std::int64_t docId);

} // namespace tarvik
