#pragma once
// Every terminal driver behind the facade.
#include "tarvik/devices/terminals/automation_terminal.h"
#include "tarvik/devices/terminals/aval_terminal.h"
#include "tarvik/devices/terminals/private_terminal_json.h"
#include "tarvik/devices/terminals/private_terminal_v2.h"
#include "tarvik/devices/terminals/tag_terminal.h"
#include "tarvik/devices/terminals/websocket_terminal.h"
