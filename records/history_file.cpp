/*
 * Turns a creature's life history into lines of text and back, and keeps it within its limits as
 * it grows. Bytes from load() go to read(), which splits them through LineRecord, checks the first
 * line against the creature's code and hands each record it can parse to addSample() or
 * addEvent(), so records from a file meet the same limits as new ones. What cannot be used is
 * counted or flagged in the Reading, and damage() puts that into words. toFileBytes() writes the
 * same layout, both directions sharing one table of kind words and one order of sample fields.
 */
#include "records/history_file.h"

#include "records/failure.h"
#include "records/line_record.h"
#include "records/numbers.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace mrv {
namespace {

// Compared with the first line after LineRecord has decoded it; if this text changes, files
// already written count as another creature's.
constexpr std::string_view kHeader = "Morvelo III - história";
constexpr std::string_view kSample = "S";
constexpr std::string_view kEvent = "E";
constexpr char kSeparator = ';';

// Serves writing and reading alike. A kind without a row would be written as an empty word and its
// line set aside on the next read; changing a word does the same to lines that already hold it.
constexpr std::array<std::pair<LifeEventKind, std::string_view>, 12> kKindWords = {{
    {LifeEventKind::Birth, "nascimento"},
    {LifeEventKind::Stage, "fase"},
    {LifeEventKind::Victory, "vitoria"},
    {LifeEventKind::Defeat, "derrota"},
    {LifeEventKind::Spell, "feitico"},
    {LifeEventKind::Sabbat, "saba"},
    {LifeEventKind::Oracle, "oraculo"},
    {LifeEventKind::Encounter, "encontro"},
    {LifeEventKind::Child, "filho"},
    {LifeEventKind::Ascension, "ascensao"},
    {LifeEventKind::Reign, "reinado"},
    {LifeEventKind::Death, "morte"},
}};

// The fields of a sample line after its "S", in the order they are written.
constexpr std::array<std::int32_t LifeSample::*, 13> kSampleFields = {
    &LifeSample::age,           &LifeSample::humour,           &LifeSample::lowestHumour,
    &LifeSample::highestHumour, &LifeSample::confidence,       &LifeSample::ownerConfidence,
    &LifeSample::power,         &LifeSample::maxPower,         &LifeSample::strength,
    &LifeSample::intelligence,  &LifeSample::strengthPractice, &LifeSample::intelligencePractice,
    &LifeSample::powerPractice,
};

// What happens once or twice in a life is never let go to make room for what happens every day.
bool milestone(LifeEventKind kind) {
    switch (kind) {
        case LifeEventKind::Birth:
        case LifeEventKind::Stage:
        case LifeEventKind::Child:
        case LifeEventKind::Ascension:
        case LifeEventKind::Reign:
        case LifeEventKind::Death:
            return true;
        // A kind not listed above counts as frequent, so addEvent() may let it go.
        default:
            return false;
    }
}

// The line split at its separators, the last field taking the rest of the line whatever it holds.
std::vector<std::string_view> fields(std::string_view line, std::size_t most) {
    std::vector<std::string_view> parts;
    // Stops one part short of `most`, so the last part keeps its separators: with most = 4,
    // "E;12;fase;a;b" gives "E", "12", "fase" and "a;b". The parts are views into the line and
    // last only as long as it does.
    while (parts.size() + 1 < most) {
        const std::size_t at = line.find(kSeparator);
        if (at == std::string_view::npos) break;
        parts.push_back(line.substr(0, at));
        line.remove_prefix(at + 1);
    }
    parts.push_back(line);
    return parts;
}

std::optional<LifeSample> sampleOf(const std::vector<std::string_view>& parts) {
    // The leading "S" is among the parts, so fourteen are needed and field i comes from part i +
    // 1. One unreadable number rejects the whole line, and no half-filled sample gets through.
    if (parts.size() != kSampleFields.size() + 1) return std::nullopt;
    LifeSample sample;
    for (std::size_t i = 0; i < kSampleFields.size(); ++i) {
        const auto value = numberIn(parts[i + 1]);
        if (!value) return std::nullopt;
        sample.*kSampleFields[i] = *value;
    }
    return sample;
}

std::optional<LifeEvent> eventOf(const std::vector<std::string_view>& parts) {
    if (parts.size() != 4) return std::nullopt;
    const auto age = numberIn(parts[1]);
    const auto kind = eventKindOf(parts[2]);
    if (!age || !kind) return std::nullopt;
    return LifeEvent{*age, *kind, std::string(parts[3])};
}

}  // namespace

std::string_view eventKindWord(LifeEventKind kind) {
    for (const auto& [known, word] : kKindWords) {
        if (known == kind) return word;
    }
    return {};
}

std::optional<LifeEventKind> eventKindOf(std::string_view word) {
    for (const auto& [kind, known] : kKindWords) {
        if (known == word) return kind;
    }
    return std::nullopt;
}

LifeHistory::Reading LifeHistory::read(std::string_view bytes, std::string_view code) {
    Reading reading{.history = LifeHistory(std::string(code))};
    if (bytes.size() > kLargestFileBytes) {
        // Without a single line break up to the limit, find_last_of gives npos, npos + 1 is 0 and
        // nothing is kept: the result is an empty history marked as cut short.
        reading.cutShort = true;
        // What the limit cuts through is no whole line.
        bytes = bytes.substr(0, bytes.find_last_of("\r\n", kLargestFileBytes) + 1);
    }
    const LineRecord record = LineRecord::fromFileBytes(bytes);
    const std::vector<std::string>& lines = record.lines();
    // An empty file gives an empty history, not a stranger's; the check also has to precede
    // front().
    if (lines.empty()) return reading;
    const auto header = fields(lines.front(), 2);
    // Splitting into two parts at most lets the code itself hold a separator.
    if (header.size() != 2 || header[0] != kHeader || header[1] != code) {
        reading.someoneElses = true;
        return reading;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto kind = fields(lines[i], 2).front();
        if (kind == kSample) {
            if (const auto sample = sampleOf(fields(lines[i], kSampleFields.size() + 1))) {
                reading.history.addSample(*sample);
                continue;
            }
        } else if (kind == kEvent) {
            if (auto event = eventOf(fields(lines[i], 4))) {
                reading.history.addEvent(std::move(*event));
                continue;
            }
        }
        // Reached by a line of unknown kind, an empty one included, and by a known kind whose
        // fields did not parse; good records have already continued the loop.
        ++reading.linesSetAside;
    }
    return reading;
}

std::optional<LifeHistory::Reading> LifeHistory::load(const std::string& path, std::string_view code) {
    std::error_code error;
    // Only a definite "not there" gives nothing. When the look-up itself fails, control goes on to
    // the open, whose failure is raised instead of passing for a missing file.
    if (!std::filesystem::exists(path, error) && !error) return std::nullopt;
    // A stranger's file may be of any size: no more is read than a history can hold, and one byte over
    // says it was longer.
    std::ifstream in(path, std::ios::binary);
    std::string bytes(kLargestFileBytes + 1, '\0');
    if (in) in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the stream's eof and fail bits, so only bad() is tested.
    // The directory test is needed because some platforms let a directory be opened as a stream.
    if (!in.is_open() || in.bad() || std::filesystem::is_directory(path, error)) {
        throw Failure("Não foi possível ler " + std::filesystem::path(path).filename().string() + ".");
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return read(bytes, code);
}

std::string LifeHistory::Reading::damage() const {
    // Reported alone, since read() returns at the first line in this case and has no lines set
    // aside to tell of.
    if (someoneElses) return "ele guarda a vida de outro morvelo, e nada dele foi lido";
    std::string wrong;
    if (cutShort) wrong = "ele é maior do que uma história pode ser e foi lido só até onde cabe";
    if (linesSetAside > 0) {
        if (!wrong.empty()) wrong += "; ";
        wrong +=
            numberText(linesSetAside) + (linesSetAside == 1 ? " linha ilegível foi deixada de lado"
                                                            : " linhas ilegíveis foram deixadas de lado");
    }
    return wrong;
}

std::string LifeHistory::toFileBytes() const {
    const auto record = [](std::string_view kind, const std::vector<std::string>& fields) {
        std::string line(kind);
        for (const std::string& field : fields) line += kSeparator + field;
        return line;
    };
    std::vector<std::string> lines;
    lines.reserve(1 + weeks.size() + happenings.size());
    lines.push_back(record(kHeader, {creatureCode}));
    for (const LifeSample& sample : weeks) {
        std::vector<std::string> numbers;
        for (const auto member : kSampleFields) numbers.push_back(numberText(sample.*member));
        lines.push_back(record(kSample, numbers));
    }
    for (const LifeEvent& event : happenings) {
        // The words go last because they may hold separators, which fields() leaves alone only in
        // the final part.
        lines.push_back(
            record(kEvent, {numberText(event.age), std::string(eventKindWord(event.kind)), event.text}));
    }
    return LineRecord(std::move(lines)).toFileBytes();
}

std::string LifeHistory::pathBeside(std::string_view creaturePath) {
    const std::size_t folderEnd = creaturePath.find_last_of("/\\");
    const std::size_t nameStart = folderEnd == std::string_view::npos ? 0 : folderEnd + 1;
    const std::size_t dot = creaturePath.rfind('.');
    // A dot in a folder's name or at the start of the file's name begins no ending: "pets/rex.mrv"
    // gives "pets/rex.hst", while "pets.d/rex" gives "pets.d/rex.hst" and ".rex" gives ".rex.hst".
    const std::size_t stemEnd = dot == std::string_view::npos || dot <= nameStart ? creaturePath.size() : dot;
    return std::string(creaturePath.substr(0, stemEnd)) + kEnding;
}

bool LifeHistory::addSample(const LifeSample& sample) {
    if (!weeks.empty() && weeks.back().age == sample.age) {
        weeks.back() = sample;
        return false;
    }
    weeks.push_back(sample);
    if (weeks.size() <= kMostSamples) return false;
    // Every second week goes, the first and the newest stay: the whole life is still drawn.
    std::vector<LifeSample> kept;
    kept.reserve(weeks.size() / 2 + 1);
    // Thinning starts at 2001 weeks: indexes 0, 2, ... 1998 give 1000 samples, and the newest,
    // index 2000, is added after the loop to make 1001. The bound i + 1 < size keeps the newest
    // from being taken twice.
    for (std::size_t i = 0; i + 1 < weeks.size(); i += 2) kept.push_back(weeks[i]);
    kept.push_back(weeks.back());
    weeks = std::move(kept);
    return true;
}

bool LifeHistory::addEvent(LifeEvent event) {
    // A line break in the words would make a second record of the file.
    std::replace_if(
        event.text.begin(), event.text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    happenings.push_back(std::move(event));
    if (happenings.size() <= kMostEvents) return false;
    // Events stand in the order they were added, so the first match from the front is the oldest
    // frequent one. Only when every event is a milestone does the very first go.
    const auto frequent = std::find_if(happenings.begin(), happenings.end(),
                                       [](const LifeEvent& e) { return !milestone(e.kind); });
    happenings.erase(frequent != happenings.end() ? frequent : happenings.begin());
    return true;
}

}  // namespace mrv
