/*
 * Splits in one left-to-right pass, building the current field in cur: "a\;b;c;" gives "a;b", "c"
 * and an empty last field.
 */
#include "test/emulators/pty/command_fields.h"

namespace tarvik::test {

std::vector<std::string> commandFields(const std::string& line)
{
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A backslash before any other character, or at the end, stays as text.
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == ';') {
            cur += ';';
            ++i;
        } else if (line[i] == ';') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += line[i];
        }
    }
    out.push_back(cur);
    return out;
}

} // namespace tarvik::test
