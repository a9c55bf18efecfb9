#pragma once

namespace tarvik::test {

// Day logs are dropped while their volume is short of space. Tests take the volume to have
// room, so that what a test finds in a log does not depend on how full the machine's disk
// is; the tests of that rule set their own figures and hand this back when they end.
void GiveTheLogsRoom();

}  // namespace tarvik::test
