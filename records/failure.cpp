/*
 * Builds the texts of failure messages, leaving it to callers such as pathInFolder to throw them.
 */
#include "records/failure.h"

namespace mrv::failure_text {

std::string cannotOpenFile(std::string_view path) {
    return "Cannot open file " + std::string(path);
}

std::string cannotCreateFile(std::string_view path) {
    return "Cannot create file " + std::string(path);
}

std::string fileTooLarge(std::string_view path) {
    return "O arquivo " + std::string(path) + " é grande demais para ser um arquivo do jogo e não foi lido.";
}

std::string notAnInteger(std::string_view text) {
    // The quotes keep an empty or blank text visible in the message.
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::string unknownPictureExtension(std::string_view extension) {
    // The dot is added here, so the extension comes without one: "xyz" shows as "(.xyz)".
    return "Unknown picture file extension (." + std::string(extension) + ")";
}

std::string invalidBitmap() {
    return "Bitmap image is not valid";
}

std::string divisionByZero() {
    return "Division by zero";
}

std::string rangeCheck() {
    return "Range check error";
}

}  // namespace mrv::failure_text
