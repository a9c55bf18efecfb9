#pragma once
// Goods moves from one stock to another: the journal with the automatic out-price run, the
// write-off of the moved goods at the target stock and posting with the question about
// dependent documents; the header editor and the filter.
#include "tarvik/warehouse/bill_in_journal.h"

class QComboBox;

namespace tarvik {
class TUDBComboBoxEx;
}

namespace tarvik {

class TfJOR_GOODS_MOVE : public TfJOR_GOODS_OPERATIONS_BASE {
    Q_OBJECT
public:
    explicit TfJOR_GOODS_MOVE(QWidget* owner = nullptr);

    QAction* acAutoCalcOutPrice = nullptr;
    QAction* acMakeWriteOff = nullptr;
    QAction* acDocsReupAllByDoc = nullptr;

    void FormCreate() override;
    // A new move takes the price source of the newest move.
    void frMasterAfterInsert(dataset::Query& q) override;
    // Posting: the dependent documents are read first and, when there are any, re-posted
    // after the question "reupallassigneddocs".
    void StateUpExecute();
    // A write-off of the moved goods at the target stock.
    void acMakeWriteOffExecute();
};

class TfJOR_GOODS_MOVE_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_GOODS_MOVE_EDITOR(QWidget* owner = nullptr);
    TUDBComboBoxEx* cbOUT_PRICE_FROM_ID = nullptr;
    void FormCreate() override;
    void FormShow() override;
};

class TfJOR_GOODS_MOVE_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_GOODS_MOVE_FILTER_EDITOR(QWidget* owner = nullptr);
    void GetFilterForForm(QObject* component, QString& resultString) override;
};

} // namespace tarvik
