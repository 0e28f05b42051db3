#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The add-on batch file (".bat"): lines for the desktop's command interpreter that move the add-on's
// files into the game's folders and print messages. The game never runs one: it reads the lines it
// understands and installs the files itself, so a batch file from a stranger can do nothing else.
namespace mrv::batch {

// The game folders an add-on's files go into, as they are named on disk.
inline constexpr std::array<std::string_view, 4> kFolders = {"img1", "img2", "img3", "texto"};

// "move " + the file name + " .\folder\". A name the interpreter would split or take for an operator
// is quoted, and its percent signs doubled, so that the line moves that file and does nothing else.
// An empty name is written as it is: the line then moves nothing, as it always has.
std::string moveLine(std::string_view fileName, std::string_view folder);

// "@echo " + the message, with the interpreter's operators escaped so that it prints the message as
// typed. A message the interpreter would take as a switch of its own ("", "on", "off") is written as
// "@echo." + the message, which prints it too.
std::string echoLine(std::string_view message);

// A name that names one file of the batch file's own folder, and only there: no folder steps, no drive,
// no device, no wildcard, nothing the desktop the files were made on forbids in a name.
bool isBareFileName(std::string_view name);

struct Move {
    std::string fileName;
    // One of kFolders.
    std::string folder;

    bool operator==(const Move&) const = default;
};

struct Reading {
    std::vector<Move> moves;
    // What the "@echo" lines print, in their order.
    std::vector<std::string> messages;
    // Every other line that is not blank, as it is written: nothing in it is ever done.
    std::vector<std::string> skipped;
};

// Takes a "move" line only when it moves one bare file name into one of kFolders, and an "@echo" line
// only when it prints a message and nothing else. Quoted and unquoted names, escaped and plain messages
// are read alike, so the files written before names were quoted read as they always meant.
Reading read(const std::vector<std::string>& lines);

}  // namespace mrv::batch
