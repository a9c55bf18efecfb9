#pragma once
// The scale catalogue of a workstation and the editor of one scale row: model, port or
// network address, the model's own settings and the goods and price-list groups whose
// goods go to the scale.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QVariant>

#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QWidget;

namespace tarvik {
class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBEdit;
} // namespace tarvik

namespace tarvik::devices::scales {

class TfSCALES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfSCALES_EDITOR(QWidget* owner = nullptr);
    // Gives the borrowed transaction back to its owner unfinished.
    ~TfSCALES_EDITOR() override;

    TUDBComboBoxEx* edModel = nullptr;
    TUDBEdit* edNAME = nullptr;
    QWidget* pCOM_PORT = nullptr;
    TUDBEdit* edCOM_PORT_NUM = nullptr;
    QWidget* pETHERNET = nullptr;
    TUDBEdit* edIP = nullptr;
    TUDBEdit* edPort = nullptr;
    QLabel* lConnectPassword = nullptr;
    TUDBEdit* edCONNECT_PASSWORD = nullptr;
    TUDBCheckBox* cbClearGoodsBefore = nullptr;
    TUDBCheckBox* cbSendDayMax = nullptr;
    QLabel* lAdditionalParam1 = nullptr;
    TUDBEdit* edADDITIONAL_PARAM_1_ID = nullptr;
    QLabel* lLineLength = nullptr;
    TUDBEdit* edLINE_LENGTH = nullptr;
    uGeoGrid::TfrGrid* frGroup = nullptr;
    QMenu* pmAdd = nullptr;
    QAction* acAddGoodsGroup = nullptr;
    QAction* acAddPLGroup = nullptr;

    // The group picker: a goods group (priceList false) or a price-list group; Null when
    // nothing was picked. The catalogues' pickers unless a test sets it.
    std::function<QVariant(bool priceList)> PickGroup;

    void FormCreate() override;
    void FormShow() override;
    void edModelChange();
    void AddGroup(bool priceList);

protected:
    void BindDataSource(QObject* component) override;

private:
    void frGroupBeforeOpen(dataset::Query& q);
    void frGroupGridOnBeforAction(QObject* sender, TEditAction action, bool& allow);
    // The id of the edited scale row, posted first when it is new or being edited.
    std::int64_t postedScaleId();
};

// The scales of this workstation ("fDIC_SCALES"): a list with the scale editor, new rows
// taking the workstation, no shelf-life date and lines of 27 characters.
class TfDIC_SCALES : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfDIC_SCALES(QWidget* owner = nullptr);
    // As the main window opens its catalogues (the form translates itself).
    explicit TfDIC_SCALES(std::int64_t lngId, QWidget* owner = nullptr) : TfDIC_SCALES(owner) { (void)lngId; }
    void FormCreate() override;
    void FormShow() override;
    uGeoGrid::TfrGrid* frScales = nullptr;
};

} // namespace tarvik::devices::scales
