// The data-aware memos are templates in the header; this unit gives them their meta-objects.
#include "tarvik/controls/db_memo.h"
