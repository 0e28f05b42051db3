/*
 * Stands in for dialogs, pictures, media player and windows without any real device. The dialog
 * fakes note each request and take the reply from the front of a queue, while the picture fake
 * decides from the paths it was told of. The media and window fakes write their calls down as
 * short texts in order, and the media fake also keeps which file is open and whether it plays.
 */
#include "kit/fakes/fake_ports.h"

#include "kit/picture_names.h"
#include "kit/window.h"
#include "records/failure.h"

#include <algorithm>

namespace mrv::fakes {

void FakeDialogs::information(const std::string& text) {
    shown.push_back({Shown::Kind::Information, text});
}

void FakeDialogs::warning(const std::string& text) {
    shown.push_back({Shown::Kind::Warning, text});
}

void FakeDialogs::error(const std::string& text) {
    shown.push_back({Shown::Kind::Error, text});
}

bool FakeDialogs::confirm(const std::string& text) {
    shown.push_back({Shown::Kind::Confirmation, text});
    // The question is already recorded, so an unscripted one still appears in shown. With answers
    // holding only true, a first question gets Yes and a second gets No.
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::string> FakeDialogs::texts() const {
    // Moves the mark that errorsNotRead starts from. It is mutable because reading is const for
    // the caller.
    read = shown.size();
    std::vector<std::string> all;
    for (const auto& box : shown) all.push_back(box.text);
    return all;
}

std::vector<std::string> FakeDialogs::errors() const {
    // Boxes of other kinds count as read too, since the mark is a position in shown and not a
    // number of errors.
    read = shown.size();
    std::vector<std::string> all;
    for (const auto& box : shown) {
        if (box.kind == Shown::Kind::Error) all.push_back(box.text);
    }
    return all;
}

std::vector<std::string> FakeDialogs::errorsNotRead() const {
    std::vector<std::string> unread;
    // The min covers a test that emptied shown after reading: with read at 3 and one box in shown,
    // the loop starts at 1 and lists nothing. The mark itself stays put, so asking twice gives the
    // same errors.
    for (std::size_t i = std::min(read, shown.size()); i < shown.size(); ++i) {
        if (shown[i].kind == Shown::Kind::Error) unread.push_back(shown[i].text);
    }
    return unread;
}

// Shared by the four dialogs, so their choices come from one queue in the order of the calls,
// whichever dialog asks. A queued nullopt is a scripted cancel and uses up its place.
std::optional<std::string> FakeFileDialogs::answer(const FileDialogRequest& request) {
    requests.push_back(request);
    if (choices.empty()) return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
}

std::optional<std::string> FakeFileDialogs::openFile(const FileDialogRequest& request) {
    return answer(request);
}

std::optional<std::string> FakeFileDialogs::saveFile(const FileDialogRequest& request) {
    return answer(request);
}

std::optional<std::string> FakeFileDialogs::openFolder(const FileDialogRequest& request) {
    return answer(request);
}

std::optional<std::string> FakeFileDialogs::openPicture(const FileDialogRequest& request) {
    return answer(request);
}

Picture FakePictures::load(const std::string& path) {
    // The checks run in a fixed order: extension, then invalid, then missing. A path added as both
    // invalid and missing therefore fails as an invalid bitmap.
    requireKnownPictureType(path);
    if (invalid.contains(path)) throw Failure(failure_text::invalidBitmap());
    const auto known = sizes.find(path);
    // Being marked missing wins over a known size and over acceptAll.
    if (missing.contains(path) || (known == sizes.end() && !everyPicture)) {
        throw Failure(failure_text::cannotOpenFile(path));
    }
    // Only loads that succeed are listed.
    loaded.push_back(path);
    // An unknown size gets this far only after acceptAll.
    if (known == sizes.end()) return Picture{path, 1, 1, nullptr};
    return Picture{path, known->second.first, known->second.second, nullptr};
}

void FakeMediaPlayer::setDevice(SoundDevice newDevice) {
    device = newDevice;
    calls.push_back(newDevice == SoundDevice::CdAudio ? "device cd" : "device automatic");
}

void FakeMediaPlayer::open(const std::string& path) {
    // Recorded before the check, so a failed opening shows in calls too. The throw leaves openFile
    // and playing as they were.
    calls.push_back("open " + path);
    if (unplayable.contains(path)) throw Failure(failure_text::cannotOpenFile(path));
    openFile = path;
}

void FakeMediaPlayer::play() {
    calls.push_back("play");
    // Without an open file the call is recorded but playing stays false.
    playing = openFile.has_value();
}

void FakeMediaPlayer::pause() {
    calls.push_back("pause");
    playing = false;
}

void FakeMediaPlayer::stop() {
    calls.push_back("stop");
    // The file stays open, so a later play starts it again; close is what forgets it.
    playing = false;
}

void FakeMediaPlayer::close() {
    calls.push_back("close");
    openFile.reset();
    playing = false;
}

void FakeWindowHost::show(Window& window) {
    calls.push_back("show " + window.name());
}

void FakeWindowHost::showModal(Window& window) {
    calls.push_back("modal " + window.name());
    // A whileModal hook replaces the closing altogether, so a hook that wants the window closed
    // has to do it itself.
    if (whileModal) {
        whileModal(window);
    } else {
        window.close();
    }
}

void FakeWindowHost::hide(Window& window) {
    calls.push_back("hide " + window.name());
}

void FakeWindowHost::maximise(Window& window) {
    calls.push_back("maximise " + window.name());
}

void FakeWindowHost::bringToFront(Window& window) {
    calls.push_back("front " + window.name());
}

void FakeWindowHost::centre(Window& window) {
    calls.push_back("centre " + window.name());
}

}  // namespace mrv::fakes
