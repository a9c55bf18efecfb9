#pragma once
// The editor of one document autonumerator: the last number given, the prefix, and the
// character that fills a number to its width.
#include "tarvik/forms/UfEditor.h"

namespace tarvik {

class TUDBEdit;

class TfAUTONUMERATOR_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfAUTONUMERATOR_EDITOR(QWidget* owner = nullptr);

    TUDBEdit* edCURR_VALUE = nullptr;
    TUDBEdit* edPREFIX = nullptr;
    TUDBEdit* edFILL_CHAR = nullptr;
    TUDBEdit* edFILL_COUNT = nullptr;
};

} // namespace tarvik
