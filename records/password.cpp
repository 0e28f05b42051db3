#include "records/password.h"

#include "records/codec.h"
#include "records/creature_record.h"

#include <sodium.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace mrv {
namespace {

// About 0.16 s a hash on the machines the game is played on.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// A digest read from a file could ask for any amount of work. One check must stay well under a second
// whatever the file says, so a digest asking for more memory than the game's own or more than twice its
// passes is refused. Less work is no risk: whoever wrote the file could as well have written the digest
// of any password.
constexpr std::uint64_t kMostMemoryKiB = kMemLimit / 1024;
constexpr std::uint64_t kMostPasses = 2 * kOpsLimit;

// The digests the game writes are about a hundred characters; a line far longer is no digest of ours
// and is turned away before it is read any further.
constexpr std::size_t kLongestDigest = 256;

constexpr std::string_view kMarker = "$argon2id$";
constexpr std::size_t kMostDigits = 10;
constexpr std::size_t kShortestSalt = 22;
constexpr std::size_t kShortestHash = 43;

struct WorkFactor {
    std::uint64_t memoryKiB = 0;
    std::uint64_t passes = 0;
};

bool isBase64(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Reads the line once from left to right: its cost is linear in the line's length, and no input can
// make it recurse.
class DigestReader {
  public:
    explicit DigestReader(std::string_view line) : rest(line) {}

    bool literal(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    bool number(std::uint64_t& value) {
        std::size_t digits = 0;
        value = 0;
        for (; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'; ++digits) {
            if (digits == kMostDigits) return false;
            value = value * 10 + static_cast<std::uint64_t>(rest[digits] - '0');
        }
        rest.remove_prefix(digits);
        return digits > 0;
    }

    bool base64(std::size_t atLeast) {
        std::size_t length = 0;
        while (length < rest.size() && isBase64(rest[length])) ++length;
        rest.remove_prefix(length);
        return length >= atLeast;
    }

    bool atEnd() const { return rest.empty(); }

  private:
    std::string_view rest;
};

std::optional<WorkFactor> readDigest(std::string_view line) {
    if (line.size() > kLongestDigest) return std::nullopt;
    DigestReader reader(line);
    WorkFactor work;
    const bool whole = reader.literal(kMarker) && reader.literal("v=19$m=") &&
                       reader.number(work.memoryKiB) && reader.literal(",t=") && reader.number(work.passes) &&
                       reader.literal(",p=1$") && reader.base64(kShortestSalt) && reader.literal("$") &&
                       reader.base64(kShortestHash) && reader.atEnd();
    if (!whole) return std::nullopt;
    return work;
}

void ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

}  // namespace

bool isPasswordDigest(std::string_view line) {
    return readDigest(line).has_value();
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
    // A line this long that begins as a digest is a damaged or forged one, not a password a player
    // typed: no text opens it.
    if (stored.size() > kLongestDigest && stored.starts_with(kMarker)) return false;
    const std::optional<WorkFactor> work = readDigest(stored);
    if (!work) return stored == typed;
    if (work->memoryKiB > kMostMemoryKiB || work->passes > kMostPasses) return false;
    ensureSodium();
    const std::string bytes = encodeWindows1252(typed);
    return crypto_pwhash_str_verify(stored.c_str(), bytes.data(), bytes.size()) == 0;
}

}  // namespace mrv
