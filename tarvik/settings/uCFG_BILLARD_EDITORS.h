#pragma once
// The editors of a workstation's billiard relay boards and of the tables each board
// switches: a table's channel on the board and the time tariff it is billed at.
#include "tarvik/forms/UfEditor.h"

#include <QVariant>

namespace tarvik {

class TUDBComboBoxEx;
class TUDBEdit;

class TfCFG_BILLARD_DEVICES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfCFG_BILLARD_DEVICES_EDITOR(QWidget* owner = nullptr);

    TUDBComboBoxEx* cbDEVICE_TYPE = nullptr;
    TUDBEdit* edCOM_PORT_NUM = nullptr;
};

class TfCFG_BILLARD_ASSIGN_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfCFG_BILLARD_ASSIGN_EDITOR(QWidget* owner = nullptr);

    // The hall tables and the price-list rows under their goods' names.
    void FormCreate() override;
    // Remembers the tariff the row had, and the table has the focus first.
    void FormShow() override;
    // A changed tariff of an existing row changes the tariff of every table of its kind:
    // the user is told so.
    void edPRICE_LIST_IDChange();

    TUDBComboBoxEx* edTABLE_ID = nullptr;
    TUDBEdit* edCHANEL_NO = nullptr;
    TUDBComboBoxEx* edPRICE_LIST_ID = nullptr;
    QVariant OldPriceListID;
};

} // namespace tarvik
