#pragma once

#include <QFunctionPointer>

#include <string_view>

namespace mrv {

// Parts of the programs that bring large libraries with them (the sound back end, the chart) are
// libraries of their own, loaded when first needed rather than with the program. Each lies beside the
// programs, or where an installed copy keeps them; never anywhere a player's files could put another
// in its place. Loaded once and never unloaded: what they make lives to the program's end.

// The function `entry` of the library `file`, or null. The first time a library will not load, the log
// says why, and `withoutIt`: what the program does without it.
QFunctionPointer programModuleEntry(const char* file, const char* entry, std::string_view withoutIt);

}  // namespace mrv
