#include "records/password.h"

#include <sodium.h>

#include <charconv>
#include <regex>
#include <stdexcept>
#include <string>

#include "records/codec.h"
#include "records/creature_record.h"

namespace mrv {
namespace {

// About 0.16 s a hash on the machines the game is played on.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// A digest read from a file could ask for any amount of work; one beyond these is refused rather
// than letting a crafted file stall the game.
constexpr unsigned long kMostMemoryKiB = 1024UL * 1024UL;
constexpr unsigned long kMostPasses = 16;

const std::regex& digestForm() {
    static const std::regex form(
        R"(\$argon2id\$v=19\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=1\$[A-Za-z0-9+/]{22,}\$[A-Za-z0-9+/]{43,})");
    return form;
}

void ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

unsigned long fieldValue(const std::ssub_match& field) {
    unsigned long value = 0;
    std::from_chars(&*field.first, &*field.first + field.length(), value);
    return value;
}

}  // namespace

bool isPasswordDigest(std::string_view line) {
    return std::regex_match(line.begin(), line.end(), digestForm());
}

void setPassword(LineRecord& creature, std::string_view typed) {
    ensureSodium();
    const std::string bytes = encodeWindows1252(typed);
    char digest[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(digest, bytes.data(), bytes.size(), kOpsLimit, kMemLimit) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    creature.setLine(creature::kPassword, digest);
}

bool verifyPassword(const LineRecord& creature, std::string_view typed) {
    const std::string& stored = creature.line(creature::kPassword);
    std::smatch parts;
    if (!std::regex_match(stored, parts, digestForm())) return stored == typed;
    if (fieldValue(parts[1]) > kMostMemoryKiB || fieldValue(parts[2]) > kMostPasses) return false;
    ensureSodium();
    const std::string bytes = encodeWindows1252(typed);
    return crypto_pwhash_str_verify(stored.c_str(), bytes.data(), bytes.size()) == 0;
}

}  // namespace mrv
