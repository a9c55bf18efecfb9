#pragma once
// The one place that includes the Firebird client's headers.
#include <firebird/Interface.h>
#include <ibase.h>
