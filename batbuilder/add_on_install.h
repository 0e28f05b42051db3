#pragma once

#include "kit/ports.h"
#include "records/batch_file.h"

#include <string>
#include <vector>

// Installing an add-on from its batch file without running it: the files its "move" lines name are
// copied from the batch file's folder into the game's folders, and its "@echo" messages are shown.
namespace mrv {

struct AddOnFile {
    enum class State {
        New,
        // The game already has a file of that name there: it is replaced only when the player says so.
        Replaces,
        // Not a plain file of the batch file's folder (absent, a folder, a link): never read.
        Missing,
    };

    std::string fileName;
    std::string folder;
    std::string source;
    std::string target;
    State state = State::New;
};

struct AddOnPlan {
    std::vector<AddOnFile> files;
    std::vector<std::string> messages;
    std::vector<std::string> skipped;
};

// A folder holding at least one of the folders an add-on goes into: the game's data folder, not one of
// its folders or some other place.
bool isGameDataFolder(const std::string& folder);

// Each file once, however often the batch file moves it, with its state as the folders are now.
AddOnPlan planAddOn(const batch::Reading& reading, const std::string& batchFolder,
                    const std::string& gameFolder);

// Copies the file into its game folder, written whole or not at all; the add-on's own folder stays as
// it was, so it can be installed again into another game folder. Raises the failure of the read or the
// write.
void copyAddOnFile(const AddOnFile& file);

// "Instalar no jogo...": the batch file, then the game's data folder, then the list to confirm, each
// replacement, and last the report with the add-on's messages. A batch file that cannot be read stops
// it with the file failure; a file that cannot be copied is reported and the others go on.
void installAddOn(Dialogs& dialogs, FileDialogs& files, const std::string& offeredGameFolder);

}  // namespace mrv
