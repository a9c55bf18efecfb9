#pragma once
// The catalogue of halls (rooms, courts, saunas ...) where time is sold and trainings take
// place: per hall its subdivision, colour and working hours and its places, the bookable
// units inside it.
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/forms/UfDicEx.h"

namespace tarvik {

class TUDBColorBox;
class TUDBLookupCombo;
class TUDBTimeEditor;

namespace uGeoGrid {
class TfrGrid;
}

class TfDIC_ROOMS : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS(QWidget* owner = nullptr);
};

// A hall: its places are written in the hall grid's transaction with the hall itself.
class TfDIC_ROOMS_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;

    TUDBLookupCombo* beSUBDIVISION = nullptr;
    TUDBColorBox* cbCOLOR = nullptr;
    TUDBTimeEditor* edWORK_TIME_FROM = nullptr;
    TUDBTimeEditor* edWORK_TIME_TO = nullptr;
    uGeoGrid::TfrGrid* frPlaces = nullptr;

private:
    void workTimeChanged(bool opening);
};

// A place of a hall: its name and colour.
class TfDIC_ROOMS_PLACES_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_ROOMS_PLACES_EDITOR(QWidget* owner = nullptr);
    TUDBColorBox* cbCOLOR = nullptr;
};

void RegisterHallForms();

} // namespace tarvik
