#pragma once
// Registers the outside-service clients at the places the lower layers offer: the loyalty
// cheque sender's work and the card readers' loyalty-card service.
namespace tarvik::integrations {

void InstallIntegrations();

} // namespace tarvik::integrations
