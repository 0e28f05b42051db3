#pragma once

#include <QString>

#include <string>

namespace mrv::ui {

// Where a program of ours reads and writes the game's data.
struct DataFolder {
    std::string path;  // ends in a separator
    bool installed = false;
};

// Run from where it was built, a program keeps its data in the folders beside it. Installed, the data
// beside it is gone: it lies read-only in `installedData` (relative to `programFolder`, or absolute),
// and each player plays in a folder of their own, `playerFolder`, seeded from it with the files it
// lacks. Where neither holds the data, the folder beside the program is kept, and the game says what
// it misses as it always has.
DataFolder findDataFolder(const QString& programFolder, const QString& installedData,
                          const QString& playerFolder);

// The same for the running program: its own folder, the installed data where this build installs it,
// and "mrv" in the player's data folder (XDG_DATA_HOME, ~/.local/share), shared by the game and its
// tools so that they work on one world.
DataFolder programDataFolder();

}  // namespace mrv::ui
