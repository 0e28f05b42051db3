#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace mrv {

// The one error the game raises: it carries the text the player is shown. Whatever raises it stops
// the running handler; the dispatcher reports it and the game goes on.
class Failure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The player-facing texts of the failures of file, number and picture operations.
namespace failure_text {
std::string cannotOpenFile(std::string_view path);
std::string cannotCreateFile(std::string_view path);
// A file far larger than any the game writes, or with a line far longer: someone else's, or damaged.
std::string fileTooLarge(std::string_view path);
std::string notAnInteger(std::string_view text);
std::string unknownPictureExtension(std::string_view extension);
std::string invalidBitmap();
std::string divisionByZero();
// A value read from a file that lies outside the few the game knows.
std::string rangeCheck();
}  // namespace failure_text

}  // namespace mrv
