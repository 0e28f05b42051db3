/*
 * Cuts a SoundFont file down to the presets a tune can select, without copying its samples. cut
 * checks the layout of the file, marks the wanted presets, follows them down to instruments and
 * samples, and builds a new preset data list with every index renumbered. The result holds only a
 * patched head and that list; read joins them with the untouched middle of the font, which the
 * caller must supply as an open file. A font whose layout fails a check gives nullopt, and
 * loadSoundFont then loads it whole.
 */
#include "ui/media/sound_font_subset.h"

#include "records/little_endian.h"

#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

namespace mrv {

namespace {

// A chunk starts with an id of four bytes and a size of four. A list has four more for its type,
// which its size counts, while the id and the size itself are left out.
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kListHeaderBytes = 12;
// Many times the preset data of the largest General MIDI fonts: a header that claims more is not
// trusted with that much memory.
constexpr std::uint64_t kMostPresetDataBytes = 32u << 20;
// A generator with one of these numbers holds an index into the level below instead of a setting,
// so its value must change when that level is renumbered.
constexpr unsigned kInstrumentGenerator = 41;
constexpr unsigned kSampleGenerator = 53;
constexpr unsigned kDrumBank = 128;
// Byte offsets of fields within the records of the preset, instrument and sample headers.
constexpr std::size_t kPresetNumberAt = 20;
constexpr std::size_t kPresetBankAt = 22;
constexpr std::size_t kPresetBagAt = 24;
constexpr std::size_t kInstrumentBagAt = 20;
constexpr std::size_t kSampleLinkAt = 42;
constexpr std::size_t kSampleTypeAt = 44;
// The sample types of either side of a stereo pair, whose other side the sample's link names.
constexpr unsigned kStereoSampleTypes = 0x0E;

unsigned readWord(const char* bytes) {
    return littleEndian(std::span(bytes, 2));
}

std::uint32_t readDoubleWord(const char* bytes) {
    return littleEndian(std::span(bytes, 4));
}

// Only the low 16 bits are kept. Renumbered indexes fit, since dropping records can only lower an
// index that was itself read from a word.
void writeWord(char* bytes, unsigned value) {
    bytes[0] = static_cast<char>(value & 0xFF);
    bytes[1] = static_cast<char>((value >> 8) & 0xFF);
}

void writeDoubleWord(char* bytes, std::uint32_t value) {
    writeWord(bytes, value & 0xFFFF);
    writeWord(bytes + 2, value >> 16);
}

// One list of the preset data: records of a fixed size, the last of them the terminal one.
class Records {
  public:
    Records(std::span<const char> bytes, std::size_t recordBytes) : bytes(bytes), recordBytes(recordBytes) {}

    // Counts the terminal record too, so loops over real entries stop one short of it.
    std::size_t count() const { return bytes.size() / recordBytes; }
    std::size_t recordSize() const { return recordBytes; }
    std::span<const char> record(std::size_t index) const {
        return bytes.subspan(index * recordBytes, recordBytes);
    }
    unsigned word(std::size_t index, std::size_t at) const { return readWord(record(index).data() + at); }

  private:
    std::span<const char> bytes;
    std::size_t recordBytes;
};

// The presets or the instruments: headers, each with its zones, each zone with its generators and
// modulators, one generator of a zone naming a record of the level below.
struct Level {
    Records headers;
    std::size_t bagAt;
    Records bags;
    Records modulators;
    Records generators;
    unsigned namingGenerator;

    // The zones of a header end where the next header's begin, so asking for `header + 1` is valid
    // for every header but the terminal one. The same holds for the generators and modulators of a
    // zone.
    unsigned firstBag(std::size_t header) const { return headers.word(header, bagAt); }
    unsigned firstGenerator(std::size_t bag) const { return bags.word(bag, 0); }
    unsigned firstModulator(std::size_t bag) const { return bags.word(bag, 2); }
};

struct ListLayout {
    std::string_view id;
    std::size_t recordBytes;
};

// In the order of the file, the presets' four lists, then the instruments', then the samples'.
constexpr std::array<ListLayout, 9> kPresetDataLists = {{{"phdr", 38},
                                                         {"pbag", 4},
                                                         {"pmod", 10},
                                                         {"pgen", 4},
                                                         {"inst", 22},
                                                         {"ibag", 4},
                                                         {"imod", 10},
                                                         {"igen", 4},
                                                         {"shdr", 46}}};
constexpr std::size_t kListsOfALevel = 4;
constexpr std::size_t kSampleHeaders = 8;

bool hasId(const char* bytes, std::string_view id) {
    return std::string_view(bytes, id.size()) == id;
}

// Leaves the file at its end, which does no harm here because readFileAt seeks before each read.
std::optional<std::uint64_t> sizeOf(std::FILE* file) {
    if (fseeko(file, 0, SEEK_END) != 0) return std::nullopt;
    const off_t size = ftello(file);
    if (size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

// The size of the list with `id` at `offset`, its type included, when it lies whole within the file.
std::optional<std::uint64_t> listSize(std::FILE* file, std::uint64_t fileSize, std::uint64_t offset,
                                      std::string_view id) {
    std::array<char, kListHeaderBytes> header;
    // The offset is compared first, so that the subtraction after it cannot wrap around.
    if (offset > fileSize || fileSize - offset < header.size() || !readFileAt(file, offset, header) ||
        !hasId(header.data(), "LIST") || !hasId(header.data() + kChunkHeaderBytes, id)) {
        return std::nullopt;
    }
    const std::uint64_t size = readDoubleWord(header.data() + 4);
    // The size may reach just to the end of the file: in a file of 100 bytes, a list at 40 can
    // claim at most 52, as 8 go to its id and size.
    if (size > fileSize - offset - kChunkHeaderBytes) return std::nullopt;
    return size;
}

std::optional<std::vector<Records>> splitPresetData(std::span<const char> data) {
    std::vector<Records> lists;
    for (const ListLayout& layout : kPresetDataLists) {
        // The nine lists must follow each other in the order of the table; a missing or extra one
        // between them refuses the font.
        if (data.size() < kChunkHeaderBytes || !hasId(data.data(), layout.id)) return std::nullopt;
        const std::uint64_t size = readDoubleWord(data.data() + 4);
        data = data.subspan(kChunkHeaderBytes);
        // Every record size in the table is even, so a list of whole records has an even length
        // and no padding byte to skip.
        if (size > data.size() || size % layout.recordBytes != 0) return std::nullopt;
        lists.emplace_back(data.first(size), layout.recordBytes);
        data = data.subspan(size);
    }
    return lists;
}

// The synthesiser takes each header's zones, and each zone's generators and modulators, to run up to the
// next one's first, the terminal record's for the last; it reads lists numbered otherwise in ways a copy
// would not keep.
bool numberedInOrder(const Records& records, std::size_t at, const Records& indexed) {
    // The first index must be 0, or records at the front of the indexed list would belong to
    // nothing.
    if (records.count() == 0 || indexed.count() == 0 || records.word(0, at) != 0) return false;
    for (std::size_t i = 1; i < records.count(); ++i) {
        if (records.word(i, at) < records.word(i - 1, at)) return false;
    }
    // The terminal record must name the terminal record of the indexed list: with three zones and
    // a terminal one, the terminal header holds 3. With the rising order this keeps every index in
    // range, so later loops need no checks of their own.
    return records.word(records.count() - 1, at) == indexed.count() - 1;
}

// Once this holds, namedBy and appendLevel can follow the level's indexes unchecked. An empty list
// below is refused first, because `below.count() - 1` would wrap around.
bool wellFormed(const Level& level, const Records& below) {
    if (below.count() == 0 || !numberedInOrder(level.headers, level.bagAt, level.bags) ||
        !numberedInOrder(level.bags, 0, level.generators) ||
        !numberedInOrder(level.bags, 2, level.modulators)) {
        return false;
    }
    // A generator may not name the terminal record below, which stands for no instrument or
    // sample.
    for (std::size_t i = 0; i + 1 < level.generators.count(); ++i) {
        if (level.generators.word(i, 0) == level.namingGenerator &&
            level.generators.word(i, 2) >= below.count() - 1)
            return false;
    }
    return true;
}

// The records of the level below that the kept headers' zones name.
std::vector<bool> namedBy(const Level& level, const std::vector<bool>& kept, std::size_t belowCount) {
    // Has a flag for each record below, the terminal one included, so that the result can serve as
    // `kept` for the next level. The terminal flag stays false.
    std::vector<bool> named(belowCount);
    for (std::size_t header = 0; header + 1 < level.headers.count(); ++header) {
        if (!kept[header]) continue;
        for (unsigned bag = level.firstBag(header); bag < level.firstBag(header + 1); ++bag) {
            for (unsigned i = level.firstGenerator(bag); i < level.firstGenerator(bag + 1); ++i) {
                if (level.generators.word(i, 0) == level.namingGenerator)
                    named[level.generators.word(i, 2)] = true;
            }
        }
    }
    return named;
}

// A stereo sample sounds with its other side.
void keepStereoPartners(const Records& samples, std::vector<bool>& kept) {
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]) pending.push_back(i);
    }
    // A sample is flagged as it is queued, so each is handled once and links in a circle end: if 4
    // and 5 name each other and 4 is kept, 5 is added, and its link back to 4 adds nothing.
    while (!pending.empty()) {
        const std::size_t sample = pending.back();
        pending.pop_back();
        const unsigned link = samples.word(sample, kSampleLinkAt);
        if ((samples.word(sample, kSampleTypeAt) & kStereoSampleTypes) && link + 1 < samples.count() &&
            !kept[link]) {
            kept[link] = true;
            pending.push_back(link);
        }
    }
}

// Gives kept records consecutive numbers in their old order: flags no, yes, no, yes give 0, 0, 0,
// 1. A dropped record also reads 0, so look at its flag before using its index.
std::vector<unsigned> newIndexes(const std::vector<bool>& kept) {
    std::vector<unsigned> indexes(kept.size());
    unsigned next = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i]) indexes[i] = next++;
    }
    return indexes;
}

// Returns where the copy starts, for patching its indexes. The pointer holds only until the list
// next grows.
char* append(std::vector<char>& list, std::span<const char> record) {
    list.insert(list.end(), record.begin(), record.end());
    return list.data() + list.size() - record.size();
}

void appendList(std::vector<char>& out, std::string_view id, const std::vector<char>& records) {
    out.insert(out.end(), id.begin(), id.end());
    out.resize(out.size() + 4);
    writeDoubleWord(out.data() + out.size() - 4, static_cast<std::uint32_t>(records.size()));
    out.insert(out.end(), records.begin(), records.end());
}

// Appends the level's lists of headers, zones, modulators and generators holding only the kept headers,
// every index renumbered to match, and the records of the level below named by their new indexes.
void appendLevel(std::vector<char>& out, const Level& level,
                 std::span<const ListLayout, kListsOfALevel> layouts, const std::vector<bool>& kept,
                 const std::vector<unsigned>& belowIndexes) {
    std::vector<char> headers, bags, modulators, generators;
    // The number of zones written so far is the index of the header's first zone, so this must run
    // before the header's zones are appended. After kept headers with 2 and 3 zones, the next one
    // gets 5.
    const auto appendHeader = [&](std::size_t header) {
        writeWord(append(headers, level.headers.record(header)) + level.bagAt,
                  static_cast<unsigned>(bags.size() / level.bags.recordSize()));
    };
    // Must likewise run before the zone's generators and modulators are appended.
    const auto appendBag = [&](std::size_t bag) {
        char* record = append(bags, level.bags.record(bag));
        writeWord(record, static_cast<unsigned>(generators.size() / level.generators.recordSize()));
        writeWord(record + 2, static_cast<unsigned>(modulators.size() / level.modulators.recordSize()));
    };
    for (std::size_t header = 0; header + 1 < level.headers.count(); ++header) {
        if (!kept[header]) continue;
        appendHeader(header);
        for (unsigned bag = level.firstBag(header); bag < level.firstBag(header + 1); ++bag) {
            appendBag(bag);
            for (unsigned i = level.firstGenerator(bag); i < level.firstGenerator(bag + 1); ++i) {
                // The copy still holds the old index in its second word; the test and the lookup
                // use the original record, and only the copy is changed.
                char* generator = append(generators, level.generators.record(i));
                if (level.generators.word(i, 0) == level.namingGenerator)
                    writeWord(generator + 2, belowIndexes[level.generators.word(i, 2)]);
            }
            for (unsigned i = level.firstModulator(bag); i < level.firstModulator(bag + 1); ++i) {
                append(modulators, level.modulators.record(i));
            }
        }
    }
    // The terminal records go last, header before zone and zone before the rest, so each takes the
    // count of real records as its index. With five zones kept, the terminal header gets 5, which
    // is where the terminal zone then lands.
    appendHeader(level.headers.count() - 1);
    appendBag(level.bags.count() - 1);
    append(modulators, level.modulators.record(level.modulators.count() - 1));
    append(generators, level.generators.record(level.generators.count() - 1));
    appendList(out, layouts[0].id, headers);
    appendList(out, layouts[1].id, bags);
    appendList(out, layouts[2].id, modulators);
    appendList(out, layouts[3].id, generators);
}

}  // namespace

std::optional<SoundFontSubset> SoundFontSubset::cut(const std::string& path, const TuneInstruments& wanted) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"),
                                                                  &std::fclose);
    if (!file) return std::nullopt;
    const std::optional<std::uint64_t> fileSize = sizeOf(file.get());
    SoundFontSubset subset;
    // The size in the head must match the file exactly. The sum is made in 64 bits, so a size
    // close to the 32-bit limit cannot wrap around and match by accident.
    if (!fileSize || *fileSize < subset.head.size() || !readFileAt(file.get(), 0, subset.head) ||
        !hasId(subset.head.data(), "RIFF") || !hasId(subset.head.data() + kChunkHeaderBytes, "sfbk") ||
        readDoubleWord(subset.head.data() + 4) + std::uint64_t{kChunkHeaderBytes} != *fileSize) {
        return std::nullopt;
    }
    // The synthesiser reads the information, then the sample data, then the preset data, each list
    // straight after the one before.
    std::uint64_t offset = subset.head.size();
    for (std::string_view id : {"INFO", "sdta"}) {
        const std::optional<std::uint64_t> size = listSize(file.get(), *fileSize, offset, id);
        if (!size) return std::nullopt;
        offset += kChunkHeaderBytes + *size;
    }
    const std::optional<std::uint64_t> size = listSize(file.get(), *fileSize, offset, "pdta");
    // The type is taken off the size, leaving the bytes of the nine lists. A size under 4 is
    // refused first, as the subtraction would wrap around.
    if (!size || *size < 4 || *size - 4 > kMostPresetDataBytes) return std::nullopt;
    // The records and levels below are views into this buffer, so it must stay unchanged until the
    // new lists are built.
    std::vector<char> original(*size - 4);
    if (!readFileAt(file.get(), offset + kListHeaderBytes, original)) return std::nullopt;
    const std::optional<std::vector<Records>> lists = splitPresetData(original);
    if (!lists) return std::nullopt;

    // Four neighbouring lists from `first` on make a level: 0 to 3 for the presets, 4 to 7 for the
    // instruments.
    const auto level = [&](std::size_t first, std::size_t bagAt, unsigned namingGenerator) {
        return Level{(*lists)[first],     bagAt,          (*lists)[first + 1], (*lists)[first + 2],
                     (*lists)[first + 3], namingGenerator};
    };
    const Level presets = level(0, kPresetBagAt, kInstrumentGenerator);
    const Level instruments = level(kListsOfALevel, kInstrumentBagAt, kSampleGenerator);
    const Records& samples = (*lists)[kSampleHeaders];
    if (!wellFormed(instruments, samples) || !wellFormed(presets, instruments.headers)) return std::nullopt;

    std::vector<bool> keptPresets(presets.headers.count());
    for (std::size_t i = 0; i + 1 < presets.headers.count(); ++i) {
        // A wanted program is kept in every bank but the drum bank, which also needs the tune to
        // use drums. With program 0 wanted and no drums, preset 0 of banks 0 and 8 stays and that
        // of bank 128 goes.
        const unsigned program = presets.headers.word(i, kPresetNumberAt);
        // Only a drum channel selects from the drum bank, by its program as any channel does.
        keptPresets[i] = program < wanted.programs.size() && wanted.programs[program] &&
                         (presets.headers.word(i, kPresetBankAt) != kDrumBank || wanted.drums);
    }
    // Each step needs the flags of the one before, and stereo partners must be added before the
    // samples are numbered.
    const std::vector<bool> keptInstruments = namedBy(presets, keptPresets, instruments.headers.count());
    std::vector<bool> keptSamples = namedBy(instruments, keptInstruments, samples.count());
    keepStereoPartners(samples, keptSamples);
    const std::vector<unsigned> sampleIndexes = newIndexes(keptSamples);

    std::vector<char>& data = subset.presetData;
    // Room for the list header; its size is filled in once all the lists are appended.
    data.resize(kListHeaderBytes);
    std::memcpy(data.data(), "LIST", 4);
    std::memcpy(data.data() + kChunkHeaderBytes, "pdta", 4);
    const std::span<const ListLayout> layouts(kPresetDataLists);
    // newIndexes numbers the instruments in the same order as the second call writes them, so the
    // presets' new indexes agree with that list.
    appendLevel(data, presets, layouts.first<kListsOfALevel>(), keptPresets, newIndexes(keptInstruments));
    appendLevel(data, instruments, layouts.subspan<kListsOfALevel, kListsOfALevel>(), keptInstruments,
                sampleIndexes);
    std::vector<char> sampleHeaders;
    for (std::size_t i = 0; i + 1 < samples.count(); ++i) {
        if (!keptSamples[i]) continue;
        const unsigned link = samples.word(i, kSampleLinkAt);
        // Only the link changes. The positions of the sample within the sample data still hold,
        // because that data is not moved. A link to a dropped sample becomes 0, since its old
        // number may now be another record or none.
        writeWord(append(sampleHeaders, samples.record(i)) + kSampleLinkAt,
                  link + 1 < samples.count() && keptSamples[link] ? sampleIndexes[link] : 0);
    }
    append(sampleHeaders, samples.record(samples.count() - 1));
    appendList(data, kPresetDataLists[kSampleHeaders].id, sampleHeaders);
    writeDoubleWord(data.data() + 4, static_cast<std::uint32_t>(data.size() - kChunkHeaderBytes));

    // Leaves out the terminal record. loadSoundFont compares this with the number of presets the
    // synthesiser reports, to tell whether the cut font was the one loaded.
    subset.presets = static_cast<std::size_t>(std::count(keptPresets.begin(), keptPresets.end(), true));
    subset.presetDataOffset = offset;
    // Must come after the preset data and its offset are set, as size() is worked out from both.
    writeDoubleWord(subset.head.data() + 4, static_cast<std::uint32_t>(subset.size() - kChunkHeaderBytes));
    return subset;
}

std::uint64_t SoundFontSubset::size() const {
    // Everything before the preset data keeps its length, so with that data at 1000 and 200 bytes
    // of new lists the cut file has 1200 bytes, and its head says 1192.
    return presetDataOffset + presetData.size();
}

std::size_t SoundFontSubset::presetCount() const {
    return presets;
}

bool SoundFontSubset::read(std::FILE* font, std::uint64_t offset, std::span<char> out) const {
    // A request reaching past the end fails before anything is copied. Taking the offset from the
    // size, rather than adding to it, avoids overflow.
    if (offset > size() || out.size() > size() - offset) return false;
    // Each turn copies from one region and stops at its end. With the preset data at 1000, a read
    // of 50 bytes from 980 takes 20 from the font and then 30 from the new lists.
    while (!out.empty()) {
        std::size_t count = out.size();
        if (offset < head.size()) {
            count = std::min<std::uint64_t>(count, head.size() - offset);
            std::memcpy(out.data(), head.data() + offset, count);
        } else if (offset < presetDataOffset) {
            count = std::min<std::uint64_t>(count, presetDataOffset - offset);
            // On failure `out` may already be partly filled, so its content must not be used.
            if (!readFileAt(font, offset, out.first(count))) return false;
        } else {
            // The count needs no trimming here, as the check at the top has shown that the rest
            // fits.
            std::memcpy(out.data(), presetData.data() + (offset - presetDataOffset), count);
        }
        out = out.subspan(count);
        offset += count;
    }
    return true;
}

// Moves the position of the file, so callers keep their own. An offset that off_t cannot hold is
// refused before the cast, and a short read counts as failure.
bool readFileAt(std::FILE* file, std::uint64_t offset, std::span<char> out) {
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return false;
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 &&
           std::fread(out.data(), 1, out.size(), file) == out.size();
}

}  // namespace mrv
