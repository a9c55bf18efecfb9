#pragma once
// The universal touch list: a statement's rows in a front grid, chosen with OK, cleared
// with Clear, passed over with Skip. One window serves every call (FrontUniversalSelect).
#include "common/dataset/query.h"
#include "common/types/utypes.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <memory>

class QPushButton;

namespace tarvik {

class TfFRONT_UNIVERSAL_SELECT : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    static constexpr int mrOk = 1, mrCancel = 2, mrClear = 3, mrSkip = 11;

    explicit TfFRONT_UNIVERSAL_SELECT(QWidget* owner = nullptr);
    ~TfFRONT_UNIVERSAL_SELECT() override;

    TUDBGrid* dbgSelect = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btSkip = nullptr;
    QPushButton* btCancel = nullptr;

    std::int64_t LineID = -1;
    QString GridName;
    QString GroupStatement;
    // The base of quick search: the statement as given.
    QString BaseStatement;

    // Frees the previous query and opens this one in the given transaction (the window's
    // own when null), all rows fetched.
    dataset::Query& OpenStatement(const QString& sql, const TParams& params, fbsql::Transaction* tr);
    dataset::Query* query() const { return m_query.get(); }
    void CloseStatement();
    // The window's own transaction, started anew when it has ended.
    fbsql::Transaction& OwnTransaction();
    // The key of the focused row (the first row when none is focused).
    QVariant ChosenKey(const QString& keyField) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void placeButtons();
    std::unique_ptr<dataset::Query> m_query;
    std::unique_ptr<fbsql::Transaction> m_tr;
};

// The one list window of the program, created at first use.
TfFRONT_UNIVERSAL_SELECT& FrontUniversalSelectWindow();

}  // namespace tarvik
