// A terminal behind the library's C entry points. Configuration: a comma-separated list
// of event codes pos_receive returns in turn (then 1, cancelled), and the names of calls
// that fail ("open", "close", "set:<param>", "send:<action>").
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::mutex g_mutex;
std::vector<int> g_events;
std::size_t g_next = 0;
std::string g_fail;
std::string g_transcript;
std::vector<std::pair<std::string, std::string>> g_params;
std::size_t g_param = 0;
int g_session = 0;

bool fails(const std::string& what)
{
    return (',' + g_fail + ',').find(',' + what + ',') != std::string::npos;
}

void note(const std::string& s)
{
    g_transcript += s + ';';
}

void eventParams(int code)
{
    g_params.clear();
    g_param = 0;
    if (code == 3) {
        g_params = {{" RRN ", " 500100200300 "},
                    {"bank_acquir", "Aval"},
                    {"terminal_id", "T77"},
                    {"card_pan", "4149********0001"},
                    {"Approval", "X1Y2Z3"}};
    } else {
        g_params = {{"message", "event " + std::to_string(code)}};
    }
}

bool copyParam(char* name, int nameSize, char* value, int valueSize)
{
    if (g_param >= g_params.size())
        return false;
    std::strncpy(name, g_params[g_param].first.c_str(), std::size_t(nameSize));
    std::strncpy(value, g_params[g_param].second.c_str(), std::size_t(valueSize));
    ++g_param;
    return true;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void posapi_sim_configure(const char* events, const char* failing)
{
    std::lock_guard l(g_mutex);
    g_events.clear();
    g_next = 0;
    std::stringstream in(events ? events : "");
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            g_events.push_back(std::stoi(item));
    g_fail = failing ? failing : "";
    g_transcript.clear();
}

__attribute__((visibility("default"))) const char* posapi_sim_transcript()
{
    std::lock_guard l(g_mutex);
    return g_transcript.c_str();
}

__attribute__((visibility("default"))) unsigned char pos_open(void** handle, const char* name, const char* log)
{
    std::lock_guard l(g_mutex);
    note(std::string("open(") + name + "," + log + ")");
    if (fails("open"))
        return 0;
    *handle = &g_session;
    return 1;
}

__attribute__((visibility("default"))) unsigned char pos_open_with_timeout(void**, const char*, const char*, int)
{
    return 0;
}

__attribute__((visibility("default"))) unsigned char pos_close(void** handle)
{
    std::lock_guard l(g_mutex);
    note("close");
    *handle = nullptr;
    return fails("close") ? 0 : 1;
}

__attribute__((visibility("default"))) unsigned char pos_set(void* handle, const char* name, const char* value)
{
    std::lock_guard l(g_mutex);
    note(std::string("set(") + name + "," + value + ")");
    return handle == &g_session && !fails(std::string("set:") + name);
}

__attribute__((visibility("default"))) unsigned char pos_get(void*, const char*, char*, int)
{
    return 0;
}

__attribute__((visibility("default"))) unsigned char pos_send(void* handle, int action)
{
    std::lock_guard l(g_mutex);
    note("send(" + std::to_string(action) + ")");
    return handle == &g_session && !fails("send:" + std::to_string(action));
}

__attribute__((visibility("default"))) int pos_receive(void* handle, int timeoutMs)
{
    std::lock_guard l(g_mutex);
    const int code = g_next < g_events.size() ? g_events[g_next++] : 1;
    note("receive(" + std::to_string(timeoutMs) + ")=" + std::to_string(code));
    eventParams(code);
    return code;
}

__attribute__((visibility("default"))) unsigned char pos_get_first(void*, char* name, int nameSize, char* value,
                                                                   int valueSize)
{
    std::lock_guard l(g_mutex);
    g_param = 0;
    return copyParam(name, nameSize, value, valueSize);
}

__attribute__((visibility("default"))) unsigned char pos_get_next(void*, char* name, int nameSize, char* value,
                                                                  int valueSize)
{
    std::lock_guard l(g_mutex);
    return copyParam(name, nameSize, value, valueSize);
}

__attribute__((visibility("default"))) int pos_error(void*, char*, int)
{
    return 0;
}

} // extern "C"
