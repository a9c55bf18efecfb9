#pragma once
// The sub-pages of the fiscal page: one per kind of fiscal printer, shown for the chosen
// model only. Several of them carry the same option (header, footer, baud rate, indicator,
// time range): the first copy is named as every option control is, the others carry the
// sub-page's tag before "WOP_", and a change in one is copied into all the others.
#include "tarvik/settings/workstation_pages.h"

#include <QString>

#include <vector>

class QFormLayout;
class QWidget;

namespace tarvik {

struct FiscalModelPage {
    const char* name; // object name of the sub-page
    const char* tag;  // put before "WOP_" in the names of second copies
    const char* caption;
    std::vector<int> models; // the F_MODEL codes that show this sub-page
    std::vector<OptionEntry> options;
};

const std::vector<FiscalModelPage>& FiscalModelPages();

// The name of the option's control on that sub-page.
QString FiscalControlName(const FiscalModelPage& page, const OptionEntry& entry);

// The models a family of the universal driver speaks to, one per line.
QString FiscalFamilyModels(int family);

// Adds the stack of sub-pages ("pcFiscalModels", an empty page for models without one)
// to the fiscal page and ties the copies of shared options together.
void BuildFiscalModelPages(QFormLayout* fiscalPage);

// Shows the sub-page of the model (a Null model counts as 0); the stack is hidden for
// the model of several fiscal devices.
void ShowFiscalModelPage(QWidget* form, int model);

} // namespace tarvik
