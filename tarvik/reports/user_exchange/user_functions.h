#pragma once
// User-defined functions: a stored statement that changes data, run once with its asked
// parameters in a transaction of its own; and the lists of functions and imports.
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/reports/user_exchange/definition_list.h"
#include "tarvik/reports/user_exchange/user_parameters.h"

#include <cstdint>

namespace tarvik::reports {

// The function list of a form key: functions above, their parameters below.
class TfUSER_FUNCTIONS_EXECUTE : public TfUserDefinitionList {
public:
    explicit TfUSER_FUNCTIONS_EXECUTE(const QString& formKey, QWidget* owner = nullptr);
};
// The import list of a form key: imports above, their parameters below.
class TfUSER_IMPORT : public TfUserDefinitionList {
public:
    explicit TfUSER_IMPORT(const QString& formKey, QWidget* owner = nullptr);
};

// The function definitions of the grid's form key; true when closed with OK.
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
