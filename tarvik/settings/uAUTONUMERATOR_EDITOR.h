#pragma once
// The editor of one document autonumerator: the last number given, the prefix, the
// character that fills a number to its width, and whether it starts from 1 every day.
#include "tarvik/forms/UfEditor.h"

namespace tarvik {

class TUDBCheckBox;
class TUDBEdit;

class TfAUTONUMERATOR_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfAUTONUMERATOR_EDITOR(QWidget* owner = nullptr);

    TUDBEdit* edCURR_VALUE = nullptr;
    TUDBEdit* edPREFIX = nullptr;
    TUDBEdit* edFILL_CHAR = nullptr;
    TUDBEdit* edFILL_COUNT = nullptr;
    TUDBCheckBox* chRESTART_DAILY = nullptr;
};

} // namespace tarvik
