/*
 * Runs curl_global_init once per process; threads that call meanwhile wait until it is done.
 */
#include "common/mail/curl_global.h"

#include <curl/curl.h>

#include <mutex>

namespace tarvik {

void CurlGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace tarvik
