#pragma once
// Grid frames inside front windows: TfrFRONT, a query with a grid whose layout is kept per
// workstation, and TfrFRONT_CHECK_DT, the lines of one cheque, whose billiard-time and
// package lines show their count as a time.
#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/transaction.h"

#include <QFrame>
#include <QVariant>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;

namespace tarvik {

class TUDBGrid;

class TfrFRONT : public QFrame {
    Q_OBJECT
public:
    explicit TfrFRONT(QWidget* owner = nullptr);
    ~TfrFRONT() override;

    TUDBGrid* dbg = nullptr;
    dataset::Query* qr() const { return m_qr.get(); }
    fbsql::Transaction* tr() const { return m_tr.get(); }
    fbsql::Transaction* tru() const { return m_tru.get(); }
    // Its statements run in tru and commit after each change.
    dataset::UpdateSql upd;
    QAction* acColPref = nullptr;
    QMenu* pm = nullptr;

    void Open();
    void Close();
    // Reopens keeping the current row (found again by its ID, else by its place); on a
    // list that became empty there is no current row.
    void Refresh();
    // Re-reads the current row.
    void RefreshRecord();

    virtual void qrAfterOpen();
    void acColPrefExecute();
    // Column settings of the grid, answering whether the user changed them (replaceable
    // for a headless run).
    std::function<bool(TUDBGrid* grid)> columnSettings;

    bool firstOpenPending() const { return qrFirstOpen; }

private:
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<fbsql::Transaction> m_tru;
    std::unique_ptr<dataset::Query> m_qr;
    bool qrFirstOpen = true;
};

class TfrFRONT_CHECK_DT : public TfrFRONT {
    Q_OBJECT
public:
    explicit TfrFRONT_CHECK_DT(QWidget* owner = nullptr);

    // The cheque shown.
    std::int64_t HD_ID = 0;

    void qrBeforeOpen();
    void qrAfterOpen() override;
    void qrAfterInsert();

    // The display text of CNT: a billiard-time line (B_TB_ID given) or a package
    // (IS_PACKAGE above 0) shows it as "hh:mm:ss", CNT counting units of 1/B_ROUND_TO of an
    // hour ("00:00:00" without B_ROUND_TO); any other line, or a Null count, as text.
    static QString GetBillardTime(const QVariant& cnt, const QVariant& bTbId, const QVariant& isPackage,
                                  const QVariant& bRoundTo);
    // The text of CNT for a row of the query.
    QString cntText(int row) const;
};

}  // namespace tarvik
