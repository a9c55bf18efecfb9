#pragma once
// The answer rows of a mailed report's parameters and the editor of their descriptions,
// offered to the scheduler's task editor.
#include "tarvik/core/form_services.h"

class QWidget;

namespace tarvik::reports {

QWidget* CreateMailReportParamPanel(QWidget* parent, const TReportParamAnswer& param);
bool MailReportParamAnswer(QWidget* panel, QString& text);
// Registers both, and "fUSER_PARAM_EDITOR", with the form services.
void RegisterMailReportParams();

} // namespace tarvik::reports
