#include "tarvik/core/form_services.h"

namespace tarvik {

FormServices& formServices()
{
    // Set at start on the GUI thread, read afterwards.
    static FormServices services;
    return services;
}

} // namespace tarvik
