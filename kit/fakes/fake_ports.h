#pragma once

#include "kit/ports.h"
#include "records/failure.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Scripted stand-ins for the ports: they record what the rules asked for and answer from a script.
namespace mrv::fakes {

class FakeDialogs : public Dialogs {
  public:
    struct Shown {
        enum class Kind { Information, Warning, Error, Confirmation } kind;
        std::string text;
        bool operator==(const Shown&) const = default;
    };

    void information(const std::string& text) override;
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
    bool confirm(const std::string& text) override;

    // Answers for the next confirmations; with none left the answer is No.
    std::deque<bool> answers;
    std::vector<Shown> shown;

    // Reading the texts or the errors takes note of every box shown so far.
    std::vector<std::string> texts() const;
    std::vector<std::string> errors() const;
    // The error boxes shown since the texts or errors were last read: a test that ends with one did not
    // expect it.
    std::vector<std::string> errorsNotRead() const;

  private:
    mutable std::size_t read = 0;
};

class FakeFileDialogs : public FileDialogs {
  public:
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<std::string> openPicture(const FileDialogRequest& request) override;
    std::optional<std::string> openFolder(const FileDialogRequest& request) override;

    // The next choices of the player: a path, or nothing for a cancelled dialog. With none left the
    // dialog is cancelled.
    std::deque<std::optional<std::string>> choices;
    std::vector<FileDialogRequest> requests;

  private:
    std::optional<std::string> answer(const FileDialogRequest& request);
};

// Knows the pictures it is told of; any other file fails as a missing one.
class FakePictures : public Pictures {
  public:
    Picture load(const std::string& path) override;

    void add(const std::string& path, int width, int height) { sizes[path] = {width, height}; }
    void addInvalid(const std::string& path) { invalid.insert(path); }
    // From then on every picture path loads (as 1 by 1 pixels) unless it was told to be missing.
    void acceptAll() { everyPicture = true; }
    void addMissing(const std::string& path) { missing.insert(path); }

    std::vector<std::string> loaded;

  private:
    std::map<std::string, std::pair<int, int>> sizes;
    std::set<std::string> invalid;
    std::set<std::string> missing;
    bool everyPicture = false;
};

class FakeMediaPlayer : public MediaPlayer {
  public:
    void setDevice(SoundDevice device) override;
    void open(const std::string& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;

    // Files whose opening fails with "Cannot open file %s".
    std::set<std::string> unplayable;
    // Every call in order: "open <path>", "play", "close", ...
    std::vector<std::string> calls;
    std::optional<std::string> openFile;
    bool playing = false;
    SoundDevice device = SoundDevice::Automatic;
};

class FakeShell : public Shell {
  public:
    void open(const std::string& address) override {
        if (!browser) throw Failure(noProgramToOpen(address));
        opened.push_back(address);
    }
    std::vector<std::string> opened;
    // Without one, nothing opens.
    bool browser = true;
};

// Answers every font dialog from a script; with no answer left the player cancels.
class FakeFontDialogs : public FontDialogs {
  public:
    std::optional<TextStyle> chooseFont(const TextStyle& font) override {
        offered.push_back(font);
        if (answers.empty()) return std::nullopt;
        auto answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<TextStyle>> answers;
    // The font each dialog opened with.
    std::vector<TextStyle> offered;
};

class FakeWindowHost : public WindowHost {
  public:
    void show(Window& window) override;
    void showModal(Window& window) override;
    void hide(Window& window) override;
    void maximise(Window& window) override;
    void bringToFront(Window& window) override;
    void centre(Window& window) override;

    // Runs while a modal window is open, as the player would act in it; by default it closes it.
    std::function<void(Window&)> whileModal;
    std::vector<std::string> calls;
};

// One of each, for tests that build a whole program's rules.
struct FakePorts {
    FakeDialogs dialogs;
    FakeFileDialogs files;
    FakePictures pictures;
    FakeMediaPlayer media;
    FakeShell shell;
    FakeWindowHost windows;
    FakeFontDialogs fonts;

    Ports ports() { return {dialogs, files, pictures, media, shell, windows, fonts}; }
};

}  // namespace mrv::fakes
