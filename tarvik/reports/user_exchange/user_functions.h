#pragma once
// User-defined functions: a stored statement that changes data, run once with its asked
// parameters in a transaction of its own; and the lists of functions and imports.
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/reports/user_exchange/user_parameters.h"

#include <cstdint>

namespace tarvik::reports {

bool OpenUserFunctionList(QWidget* gridFrame);
// True when the statement ran and was committed, false when the dialog was cancelled; a
// failing statement is rolled back and its error goes to the caller.
bool ExecuteUserFunction(QWidget* gridFrame, std::int64_t id);

// The import definitions of the grid's form key; true when closed with OK.
bool OpenUserImportList(QWidget* gridFrame);

// The parameter dialog of a function.
class TfASK_USER_PARAMETERS : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfASK_USER_PARAMETERS(QWidget* owner = nullptr);
    FunctionParameterPanels Panels;
};

}  // namespace tarvik::reports
