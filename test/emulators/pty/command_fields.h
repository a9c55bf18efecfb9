#pragma once
// The fields of a command line "word;arg;...;", with "\;" standing for a ';' inside a
// field. The text after the last ';' is a field too, empty for a line that ends in ';'.
#include <string>
#include <vector>

namespace tarvik::test {

std::vector<std::string> commandFields(const std::string& line);

} // namespace tarvik::test
