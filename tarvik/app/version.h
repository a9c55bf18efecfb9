#pragma once

namespace tarvik {

// The program's version, as the database version check and the captions show it.
inline constexpr const char* ProgramVersion = TARVIK_PROGRAM_VERSION;
inline constexpr const char* ProductName = "Tarvik";

}  // namespace tarvik
