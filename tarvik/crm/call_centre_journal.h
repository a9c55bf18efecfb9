#pragma once
// The call-centre journal: telephone orders by state and colour, their lines, the order
// editor for new and changed orders, the order screen for an order's lines, its payment,
// the shifts and the front cash, the shipping agent, and the notice of dishes the kitchen
// has prepared.
#include "tarvik/forms/UfJorEx.h"

#include <QColor>

class QTimer;

namespace tarvik {

class TUComboBoxEx;

class TfJOR_CALL_CENTER_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_CALL_CENTER_FILTER_EDITOR(QWidget* owner = nullptr);
};

class TfJOR_CALL_CENTER : public TfJorDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_CALL_CENTER(QWidget* owner = nullptr);

    TUComboBoxEx* cbStateFilter = nullptr;
    QTimer* tCookCheck = nullptr;
    QAction *acShifts = nullptr, *acPays = nullptr, *acPay = nullptr, *acSetShippingAgent = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void GetTreeTableName(QString& tableName) override;
    bool NodeHasSubNodes() override;
    bool NodeHasRecords() override;
    QString GetJorDate() override;
    void frMasterqrBeforeOpen(dataset::Query& q) override;
    void frMasterAfterInsert(dataset::Query& q) override;
    void frMasterAfterScroll(dataset::Query& q) override;

    // The colours of a row that is neither current nor marked: background and text (an
    // invalid colour keeps the grid's own).
    void RowColors(int row, QColor& background, QColor& text);
    void OpenOrderInFront();
    void acPayExecute();
    void acPaysExecute();
    void acShiftsExecute();
    void acSetShippingAgentExecute();
    void tCookCheckTimer();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    QColor m_colors[8];
};

void RegisterCallCentreForms();

}  // namespace tarvik
