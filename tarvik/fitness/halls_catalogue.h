#pragma once
// The catalogue of halls (rooms, courts, saunas ...) where time is sold and trainings take
// place: per hall its subdivision, colour and working hours, its places (the bookable
// units inside it), the services sold in it and the turnstiles leading into it.
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/forms/UfDicEx.h"

class QTabWidget;

namespace tarvik {

class TUDBColorBox;
class TUDBEdit;
class TUDBLookupCombo;
class TUDBTimeEditor;

namespace uGeoGrid {
class TfrGrid;
class TLinkDBGrid;
}

class TfDIC_ROOMS : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS(QWidget* owner = nullptr);
};

// A hall: its places and services are written in the hall grid's transaction with the
// hall itself.
class TfDIC_ROOMS_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS_EDITOR(QWidget* owner = nullptr);
    void FormCreate() override;
    void FormShow() override;

    TUDBLookupCombo* beSUBDIVISION = nullptr;
    TUDBColorBox* cbCOLOR = nullptr;
    TUDBTimeEditor* edWORK_TIME_FROM = nullptr;
    TUDBTimeEditor* edWORK_TIME_TO = nullptr;
    // The pages: places first, then the services sold in the hall and the turnstiles of
    // the access-control service that lead into it.
    QTabWidget* pcPages = nullptr;
    uGeoGrid::TfrGrid* frPlaces = nullptr;
    uGeoGrid::TLinkDBGrid* frGoods = nullptr;
    uGeoGrid::TfrGrid* frTourniquet = nullptr;

private:
    void workTimeChanged(bool opening);
    // A row of a page's grid refers to the hall: a hall not yet saved is posted first,
    // inside the transaction, and edited on.
    void postNewHall();
};

// A place of a hall: its name and colour.
class TfDIC_ROOMS_PLACES_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS_PLACES_EDITOR(QWidget* owner = nullptr);
    TUDBColorBox* cbCOLOR = nullptr;
};

// A turnstile leading into a hall: its identifier at the access-control service.
class TfDIC_ROOMS_TOURNIUQET_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS_TOURNIUQET_EDITOR(QWidget* owner = nullptr);
    TUDBEdit* edUID = nullptr;
};

void RegisterHallForms();

} // namespace tarvik
