#pragma once

#include <string>
#include <string_view>

namespace mrv {

// Every file of the game is the program folder followed by a relative path. Stored paths may use
// "\" as their separator; here it names the same folder as "/".
std::string dataPath(std::string_view programFolder, std::string_view relative);

// A file named by a record inside one of the game's folders ("img1\", "img3\" ...). A name that would
// leave that folder (an absolute name or one with a ".." step) is refused as a missing file, so a
// record cannot make the game read or overwrite files elsewhere.
std::string pathInFolder(std::string_view programFolder, std::string_view folder, std::string_view name);

// True for the names that the desktop the files were made on keeps for its devices (CON, NUL, COM1 ...),
// with any extension and in any case: such a name is no file of a folder.
bool namesADevice(std::string_view name);

// The name of a file without its folder, whichever separator the path uses.
std::string fileNameOf(std::string_view path);

}  // namespace mrv
