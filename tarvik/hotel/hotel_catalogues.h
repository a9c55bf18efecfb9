#pragma once
// The hotel's catalogues: the room fund (buildings as the folders of the rooms), floors,
// room categories with their colour and the channel-manager actions, room features, visit
// purposes with the tourist fee and reservation guarantees; and the hotel rights of the
// current user.
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/forms/UfDicEx.h"

class QAction;

namespace tarvik {

class TUDBAddressMemo;
class TUDBCheckBox;
class TUDBColorBox;
class TUDBComboBoxEx;
class TUDBEdit;
class TUDBLookupCombo;
class TUDBCalcEdit;

namespace UfrLinkGrid {
class TLinkDBGrid;
}

// The current user's hotel right by key (any letter case): false without a logged-in
// user, true for an administrator, else the right cached at start.
bool HasHotelRight(const QString& key);

class TfDIC_ROOMS_FUND : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS_FUND(QWidget* owner = nullptr);
    // Shows the room card of the grid's current room.
    QAction* acRoomCard = nullptr;
};

// A building: the group editor with its address.
class TfDIC_ROOMS_FUND_GRP_EDITOR : public TfBASE_GRP_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS_FUND_GRP_EDITOR(QWidget* owner = nullptr);
    TUDBAddressMemo* mAddr = nullptr;

protected:
    void BindDataSource(QObject* component) override;
};

// A room: its floor, category, phone, description, place in the sort order and its
// features, which are written in the room grid's transaction with the room.
class TfDIC_ROOMS_FUND_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS_FUND_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;
    TUDBLookupCombo* beFloor = nullptr;
    TUDBLookupCombo* beCategory = nullptr;
    TUDBEdit* edPhone = nullptr;
    TUDBEdit* edDESCR = nullptr;
    TUDBEdit* edNN_SORT = nullptr;
    UfrLinkGrid::TLinkDBGrid* dbgFeat = nullptr;
    // The photos of the room, each edited in the photo editor.
    uGeoGrid::TfrGrid* dbgPhotoMat = nullptr;
};

class TfDIC_FLOOR : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_FLOOR(QWidget* owner = nullptr);
};

class TfDIC_FLOOR_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_FLOOR_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edFLOOR = nullptr;
    TUDBLookupCombo* beSUBDIV = nullptr;
};

class TfDIC_ROOM_CAT : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_ROOM_CAT(QWidget* owner = nullptr);
    void FormShow() override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
    // The colour of the current category, asked in the colour picker.
    void acSetColorExecute();

    QAction* acSetColor = nullptr;
    QAction* acTLLoadCategories = nullptr;
    QAction* acTLSendAllAvailable = nullptr;
    QAction* acTLStartSeling = nullptr;
    QAction* acTLStopSeling = nullptr;
    // The colour the picker answers; a test stands in for the user here.
    static std::function<bool(int current, int& chosen, QWidget* owner)> PickColor;

    // Takes the channel manager's room types in as categories.
    void loadCategories();
    // Queues every night of the channel manager's categories over the reservation horizon
    // and sends them, unless a workstation is kept for the exchange.
    void sendAllAvailable();

private:
    void startStopSale(bool start);
};

class TfDIC_ROOM_CAT_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_ROOM_CAT_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edMAX_BASE = nullptr;
    TUDBEdit* edMAX_ADD = nullptr;
    TUDBColorBox* cbCOLOR = nullptr;
};

class TfDIC_ROOM_FEAT : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_ROOM_FEAT(QWidget* owner = nullptr);
};

class TfDIC_VISIT : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_VISIT(QWidget* owner = nullptr);
};

class TfDIC_VISIT_EDITOR_EX : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_VISIT_EDITOR_EX(QWidget* owner = nullptr);
    TUDBCheckBox* cbIS_TOURIST_FEE = nullptr;
    TUDBComboBoxEx* cbTOURIST_TYPE_ID = nullptr;
    TUDBCalcEdit* edTOURSIT_SUM_PERCENT = nullptr;
    TUDBCheckBox* cbIS_USE_PERSON_CNT = nullptr;
};

class TfDIC_RESERV_GUARANTS : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_RESERV_GUARANTS(QWidget* owner = nullptr);
};

void RegisterHotelForms();

} // namespace tarvik
