#pragma once

#include "records/rich_text.h"

#include <memory>
#include <optional>
#include <string>

// The rules reach the world outside only through these ports. The program plugs in the Qt
// implementations; tests plug in scripted fakes.
namespace mrv {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual void information(const std::string& text) = 0;
    virtual void warning(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    // Yes gives true, No gives false.
    virtual bool confirm(const std::string& text) = 0;
};

// A filter is written as the game writes it: "Description (*.ext)|*.ext|Other|*.oth".
struct FileDialogRequest {
    std::string filter;
    int filterIndex = 1;
    std::string initialFolder;
    std::string fileName;
    std::string title;
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // Each gives the chosen path, or nothing when the player cancels.
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    // Asks before overwriting an existing file.
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
    // An open dialog that previews the picture chosen.
    virtual std::optional<std::string> openPicture(const FileDialogRequest& request) = 0;
    // Chooses an existing folder; the request's filter and file name are not used.
    virtual std::optional<std::string> openFolder(const FileDialogRequest& request) = 0;
};

class FontDialogs {
  public:
    virtual ~FontDialogs() = default;
    // The font the player chose, starting from `font`, or nothing when the player cancels.
    virtual std::optional<TextStyle> chooseFont(const TextStyle& font) = 0;
};

// What a picture control shows. The loader that made it may hang its decoded image on `image`.
struct PictureImage {
    virtual ~PictureImage() = default;
};

struct Picture {
    std::string path;
    int width = 0;
    int height = 0;
    std::shared_ptr<const PictureImage> image;

    bool empty() const { return path.empty() && !image; }
    bool operator==(const Picture& other) const { return path == other.path && image == other.image; }
};

class Pictures {
  public:
    virtual ~Pictures() = default;
    // Raises the game's failures: "Unknown picture file extension (.%s)" for a name that is not a
    // picture (an empty name included), "Cannot open file %s" for a missing file and "Bitmap image is
    // not valid" for one that does not decode.
    virtual Picture load(const std::string& path) = 0;
};

enum class SoundDevice { Automatic, CdAudio };

class MediaPlayer {
  public:
    virtual ~MediaPlayer() = default;
    virtual void setDevice(SoundDevice device) = 0;
    // Raises a failure with the player's text when the file cannot be opened or played.
    virtual void open(const std::string& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Opens a web address or document with the desktop's default program; when the desktop has none to
    // open it with, raises a failure that tells the player so (noProgramToOpen).
    virtual void open(const std::string& address) = 0;

    static std::string noProgramToOpen(const std::string& address) {
        return "Não há neste computador um programa que abra " + address + ".";
    }
};

class Window;

class WindowHost {
  public:
    virtual ~WindowHost() = default;
    virtual void show(Window& window) = 0;
    // Returns when the window has been closed.
    virtual void showModal(Window& window) = 0;
    virtual void hide(Window& window) = 0;
    virtual void maximise(Window& window) = 0;
    virtual void bringToFront(Window& window) = 0;
    // Places the window in the middle of the screen.
    virtual void centre(Window& window) = 0;
};

// Everything the rules of a program reach outside through.
struct Ports {
    Dialogs& dialogs;
    FileDialogs& files;
    Pictures& pictures;
    MediaPlayer& media;
    Shell& shell;
    WindowHost& windows;
    FontDialogs& fonts;
};

}  // namespace mrv
