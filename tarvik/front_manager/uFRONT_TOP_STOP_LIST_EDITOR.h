#pragma once
// The top and stop list editor: the goods of the workstation's price list with their top
// and stop marks and the portions still available, by group or as the marked lists. All
// changes stay in the window's transaction: OK commits them, any other close rolls back.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QPushButton>

#include <cstdint>
#include <memory>

class QLabel;
class QTimer;
class QVBoxLayout;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUDBGrid;

// A group button of the editor's group panel.
class TTopStopGroupBtn : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    std::int64_t Tag = 0;
    std::int64_t ParentID = 0;
    bool GoodsExists = false;
};

class TfFRONT_TOP_STOP_LIST_EDITOR : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_TOP_STOP_LIST_EDITOR(QWidget* owner = nullptr);
    ~TfFRONT_TOP_STOP_LIST_EDITOR() override;

    // Shows the one editor of the program modally; OK commits its changes, else they are
    // rolled back.
    static void SetTopStopList();
    // The editor SetTopStopList shows (made at the first call).
    static TfFRONT_TOP_STOP_LIST_EDITOR* Instance();
    static void FreeInstance();

    void FormShow() override;
    void FormHide();
    void ApplyFilter();
    void ShowGroups(std::int64_t groupId);
    void btGroupClick(TTopStopGroupBtn* button);
    void btGrpHome_NTRClick();
    // A touch on a TOP, STOP or AVAILABLE_CNT cell of a row.
    void frTopStopListdbgCellClick(int row, const QString& field);
    void tTimeTimer();

    std::int64_t FCurrGrpID = 0;
    std::int64_t FFilterGrpID = -1;
    int FFilterShowType = -1;

    QPushButton* btTopStopList = nullptr;
    QPushButton* btTopList = nullptr;
    QPushButton* btStopList = nullptr;
    QPushButton* btPriceList = nullptr;
    QPushButton* btGrpHome_NTR = nullptr;
    QPushButton* btListUp_NTR = nullptr;
    QPushButton* btListDown_NTR = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;
    QLabel* lDBEmployee_NTR = nullptr;
    QLabel* lTime_NTR = nullptr;
    QWidget* pGroups = nullptr;
    TUDBGrid* frTopStopList = nullptr;
    QTimer* tTime = nullptr;
    dataset::Query& query() { return *m_query; }
    fbsql::Transaction* transaction() const { return m_tr.get(); }
    QList<TTopStopGroupBtn*> groupButtons() const;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void reopen();
    std::int64_t rootGroup() const;
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_query;
    QVBoxLayout* m_groupsLayout = nullptr;
};

} // namespace tarvik
