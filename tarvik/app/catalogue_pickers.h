#pragma once
#include "tarvik/forms/UfDicEx.h"

#include <QString>

namespace tarvik {

// The catalogue form class of a form name ("fDIC_GOODS") from the form registry; none
// when the table has no registered window or its window is no catalogue.
TDicClass RegisteredCatalogueClass(const QString& formName);

// Lets other windows pick catalogue rows and groups by form name through the registry.
void InstallRegistryCataloguePickers();

}  // namespace tarvik
