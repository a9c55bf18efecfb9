#pragma once
// Excise stamps of a cheque line: excise goods carry one scanned stamp (10 characters) per
// unit sold. The editor scans, lists and removes the stamps of one line; CheckExcises is
// the rule before a cheque is printed.
#include "common/dataset/query.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvik {

class TfFRONT_EXCISES_EDITOR : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    static constexpr int mrOk = 1, mrCancel = 2;

    // With a transaction every change runs in it and the caller ends it; without one
    // the editor's own is committed on OK and rolled back otherwise.
    TfFRONT_EXCISES_EDITOR(fbsql::Transaction* tr, std::int64_t lineId, QWidget* owner = nullptr);
    ~TfFRONT_EXCISES_EDITOR() override;

    // Shows the editor for a line of an excise goods: true when closed with OK. A line of
    // other goods answers false at once and shows nothing.
    static bool EditExcises(fbsql::Transaction* tr, std::int64_t lineId);
    // True when printing may go on: no excise line lacks stamps, or the user may go on
    // without them and says so.
    static bool CheckExcises(fbsql::Transaction* tr, std::int64_t chequeId);
    // True when there is nothing to stamp: the line (lineId > 0) or the cheque's lines
    // not refused are of no excise goods.
    static bool CheckIsExciseGood(fbsql::Transaction* tr, std::int64_t lineId, std::int64_t chequeId);

    std::int64_t FCheckDetailID = -1;
    bool FScanModeAdd = true;

    QPushButton* btAddExcise = nullptr;
    QPushButton* btRemoveExcise = nullptr;
    QLabel* lBarcode = nullptr;
    QLineEdit* edBarcode = nullptr;
    TUDBGrid* frExcises = nullptr;
    QPushButton* btHdBwPg = nullptr;
    QPushButton* btHdFwdPg = nullptr;
    QPushButton* btClearOllCodes = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;
    QAction* acBarcodeEnter = nullptr;
    QAction* acClearOllCodes = nullptr;
    QAction* acCloseOk = nullptr;

    void FormShow() override;
    void acBarcodeEnterExecute();
    void acClearOllCodesExecute();
    void SetScanMode(bool add);
    // Touching the IS_DEL cell of a stored stamp deletes it.
    void frExcisesGridCellClick(int row, const QString& field);
    dataset::Query& query() { return *m_query; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void reopen(std::int64_t focusId = 0);
    void placeControls();
    fbsql::Transaction& tr() { return m_given ? *m_given : *m_own; }
    fbsql::Transaction* m_given;
    std::unique_ptr<fbsql::Transaction> m_own;
    std::unique_ptr<dataset::Query> m_query;
};

}  // namespace tarvik
