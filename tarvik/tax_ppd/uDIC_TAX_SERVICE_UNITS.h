#pragma once
// The units of measure the tax service knows ("fDIC_TAX_SERVICE_UNITS"): groups and
// units; the units and groups that come with the database are shown in bold and are
// neither changed nor deleted.
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

class QLabel;

namespace tarvik::uGeo {
class TUDBEdit;
}

namespace tarvik::tax {

class TfDIC_TAX_SERVICE_UNITS : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_TAX_SERVICE_UNITS(QWidget* owner = nullptr);

    void FormCreate() override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
    void frMasterGridOnDrawColumnCell(QStyleOptionViewItem& option, const QModelIndex& index);
    void frTreetreeOnBeforActionExecute(QObject* sender, TEditAction action, bool& allow);
};

// One unit: its code, short and full name, and the international unit.
class TfDIC_TAX_SERVICE_UNITS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_TAX_SERVICE_UNITS_EDITOR(QWidget* owner = nullptr);
    uGeo::TUDBEdit* edCODE = nullptr;
    uGeo::TUDBEdit* edNAME = nullptr;
    uGeo::TUDBEdit* edFULL_NAME = nullptr;
    uGeo::TUDBEdit* edSI_CODE = nullptr;
    uGeo::TUDBEdit* edSI_NAME = nullptr;
};

} // namespace tarvik::tax
