#include "tarvik/front/front_services.h"

#include "tarvik/core/fire_data.h"

namespace tarvik {

void CreateFrontWindows() {}

bool HasFrontRight(const QString& key) { return FireData().GetFrontPrivileges(key); }

std::int64_t GetCashSubdivisionID() { return 0; }

bool TfIDENTIFY_FORM::exec(QWidget*) { return false; }

void TfFRONT_DIV_CHEQUE::Create() {}

void TPrivateTerminalExV2Thread::CloseTerminal() {}

}  // namespace tarvik
