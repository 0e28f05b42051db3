/*
 * Converts between RTF bytes and a RichDocument of paragraphs made of styled runs. The reader
 * walks the bytes once, keeping the formatting in force in one state that is saved at an opening
 * brace and restored at the closing one; text gathers in a pending run, which is flushed when its
 * style or link changes or when a paragraph or picture comes. The writer goes over the document
 * twice, first to collect fonts and colours for the tables at the head, then to write paragraphs
 * that refer to them by index. Headings travel as \outlinelevel, links and pictures as fields.
 */
#include "records/rich_text.h"

#include "records/codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>

namespace mrv {
namespace {

constexpr int kDefaultHalfPoints = 24;
// RTF parameters are 16-bit in practice; anything past this is junk that must not overflow.
constexpr std::int64_t kParameterLimit = 1'000'000'000;
// A longer run of letters is still consumed whole, but only its first 32 are looked up; no word
// the reader knows is that long, so a cut word matches nothing.
constexpr std::size_t kControlWordLimit = 32;
// A line break inside a paragraph: \line is read as this character and written back from it.
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kReplacement = 0xFFFD;

constexpr int kDeepestHeading = 8;

enum class Destination { Text, FontTable, ColorTable, FieldInstruction, Skipped };

// What a closing brace must undo. A value kept here reverts by itself when its group ends; what
// has to outlast a group, such as the font table or the pending text, is held in Reader instead.
struct GroupState {
    Destination destination = Destination::Text;
    int font = -1;  // -1: the document's default font
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int color = 0;
    Alignment alignment = Alignment::Left;
    int headingLevel = -1;  // -1: a paragraph of text
    int unicodeSkip = 1;
    // Inside a field: the heading its result leads to, or a picture that stands in place of its result.
    std::string link;
    // Set on the field's own group by finishInstruction, so that the result group, which starts as
    // a copy of it, can be recognised and skipped.
    bool pictureField = false;
};

// Groups whose content is never text of the document, named by their first control word.
bool isSkippedDestination(std::string_view word) {
    static constexpr std::array<std::string_view, 35> kSkipped = {
        "stylesheet",   "info",       "pict",      "object",
        "header",       "headerl",    "headerr",   "headerf",
        "footer",       "footerl",    "footerr",   "footerf",
        "footnote",     "annotation", "themedata", "colorschememapping",
        "latentstyles", "datastore",  "listtable", "listoverridetable",
        "rsidtbl",      "generator",  "xmlnstbl",  "mmathPr",
        "pgdsctbl",     "bkmkstart",  "bkmkend",   "nonshppict",
        "shppict",      "revtbl",     "filetbl",   "private",
        "userprops",    "docvar",     "atnid"};
    return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

// Zero, surrogates and values past U+10FFFF become U+FFFD before encoding. The branches then pick
// one to four bytes: U+20AC falls under 0x10000 and comes out as E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The two fields the reader understands, as word processors write their instructions:
// INCLUDEPICTURE "img1/x.bmp" and HYPERLINK \l "Heading". Any other field shows its result as text.
struct FieldInstruction {
    std::string picture;
    std::string link;
};

// The words of an instruction: quoted arguments whole, switches such as \l as words of their own.
std::vector<std::string> instructionWords(std::string_view instruction) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < instruction.size()) {
        if (instruction[at] == ' ') {
            ++at;
            continue;
        }
        if (instruction[at] == '"') {
            const std::size_t close = instruction.find('"', at + 1);
            // A missing closing quote lets the argument run to the end of the text; at then
            // becomes size + 1, which still ends the loop.
            const std::size_t end = close == std::string_view::npos ? instruction.size() : close;
            words.emplace_back(instruction.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        // A bare word stops at a space or a quote, so HYPERLINK \l "My Heading" gives three words:
        // HYPERLINK, \l and My Heading.
        const std::size_t end = std::min(instruction.find_first_of(" \"", at), instruction.size());
        words.emplace_back(instruction.substr(at, end - at));
        at = end;
    }
    return words;
}

// Field names are matched exactly, in upper case. An instruction that fits neither form gives two
// empty strings, which finishInstruction takes as nothing to do.
FieldInstruction readInstruction(std::string_view instruction) {
    const std::vector<std::string> words = instructionWords(instruction);
    if (words.size() >= 2 && words[0] == "INCLUDEPICTURE") return {.picture = words[1], .link = {}};
    if (words.size() >= 3 && words[0] == "HYPERLINK") {
        // The search leaves out the last word, so a match has a word after it to serve as the
        // heading and local + 1 stays inside the vector. A hyperlink without \l gives no link.
        const auto local = std::find(words.begin() + 1, words.end() - 1, "\\l");
        if (local != words.end() - 1) return {.picture = {}, .link = *(local + 1)};
    }
    return {};
}

// Holds the whole parse in members, with a stack of saved states, so deep nesting costs heap
// entries and not call depth. An object serves for one read: the document is moved out at the end,
// and the bytes behind the view must stay alive until then.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : in(bytes) {}

    RichDocument read() {
        while (at < in.size()) step();
        finishParagraph(false);
        return std::move(document);
    }

  private:
    void step() {
        const char c = in[at++];
        if (c == '{') {
            // The copy is the group's own; popping it restores the formatting of the enclosing group.
            groups.push_back(state);
            // Fallback skipping does not cross a brace, so an unfinished count ends here instead
            // of eating the first text of the group.
            pendingUnicodeSkip = 0;
            starred = false;
            groupStart = true;
            return;
        }
        if (c == '}') {
            if (!groups.empty()) {
                // A font entry may end with its group and no semicolon, so the name is stored
                // while the state still says font table.
                if (state.destination == Destination::FontTable) finishFontName();
                const bool instructionEnds = state.destination == Destination::FieldInstruction;
                state = groups.back();
                groups.pop_back();
                // Only leaving the outermost instruction group completes it; groups nested inside
                // go on adding to the same text. The state has to be restored first, because
                // finishInstruction marks the field's group.
                if (instructionEnds && state.destination != Destination::FieldInstruction)
                    finishInstruction();
            }
            pendingUnicodeSkip = 0;
            groupStart = false;
            return;
        }
        if (c == '\\') {
            controlSequence();
            return;
        }
        groupStart = false;
        if (c == '\r' || c == '\n') return;
        characterByte(static_cast<unsigned char>(c));
    }

    void controlSequence() {
        if (at >= in.size()) return;
        const bool wasGroupStart = groupStart;
        groupStart = false;
        const char c = in[at];
        if (!isLetter(c)) {
            ++at;
            controlSymbol(c, wasGroupStart);
            return;
        }
        const std::size_t start = at;
        while (at < in.size() && isLetter(in[at])) ++at;
        const std::string_view word = in.substr(start, std::min(at - start, kControlWordLimit));
        std::optional<std::int64_t> parameter;
        bool negative = false;
        if (at < in.size() && in[at] == '-' && at + 1 < in.size() && isDigit(in[at + 1])) {
            negative = true;
            ++at;
        }
        if (at < in.size() && isDigit(in[at])) {
            std::int64_t value = 0;
            while (at < in.size() && isDigit(in[at])) {
                // Capping at each digit keeps the next multiplication by ten within 64 bits and
                // the result within an int, however many digits come.
                value = std::min<std::int64_t>(value * 10 + (in[at] - '0'), kParameterLimit);
                ++at;
            }
            parameter = negative ? -value : value;
        }
        // One space after a control word is its delimiter and not text; a second one would be
        // text.
        if (at < in.size() && in[at] == ' ') ++at;
        controlWord(word, parameter, wasGroupStart);
    }

    void controlSymbol(char symbol, bool wasGroupStart) {
        switch (symbol) {
            case '\\':
            case '{':
            case '}':
                return characterByte(static_cast<unsigned char>(symbol));
            case '\'': {
                const int high = at < in.size() ? hexValue(in[at]) : -1;
                if (high < 0) return;
                ++at;
                const int low = at < in.size() ? hexValue(in[at]) : -1;
                if (low < 0) return;
                ++at;
                return characterByte(static_cast<unsigned char>(high * 16 + low));
            }
            case '*':
                // The mark counts only straight after the opening brace. groupStart is put back so
                // that the word after \* is still taken as the group's first.
                starred = wasGroupStart;
                groupStart = wasGroupStart;
                return;
            case '~':
                return character(0xA0);
            case '_':
                return character(0x2011);
            case '\r':
            case '\n':
                return paragraphBreak();
            default:
                return;
        }
    }

    void controlWord(std::string_view word, std::optional<std::int64_t> parameter, bool wasGroupStart) {
        const int value = static_cast<int>(parameter.value_or(1));
        const bool on = !parameter || *parameter != 0;
        const bool destinationWord = wasGroupStart || starred;
        if (destinationWord) {
            const bool wasStarred = starred;
            starred = false;
            if (word == "fonttbl") return enter(Destination::FontTable);
            if (word == "colortbl") return enter(Destination::ColorTable);
            if (word == "fldinst") return enter(Destination::FieldInstruction);
            // The picture is already in the paragraph and takes the place of the result, whose
            // text would otherwise follow it.
            if (word == "fldrslt" && state.pictureField) return enter(Destination::Skipped);
            // \* tells a reader to skip a destination it does not know; fldrslt is exempt so that
            // its text is kept even with the mark.
            if (isSkippedDestination(word) || (wasStarred && word != "fldrslt")) {
                return enter(Destination::Skipped);
            }
        }
        // Must come before the test for skipped groups: the raw bytes can sit inside a \pict, and
        // any braces or backslashes among them would upset the group stack.
        if (word == "bin") return skipBinary(parameter.value_or(0));
        if (state.destination == Destination::Skipped) return;
        if (state.destination == Destination::FontTable) return fontTableWord(word, value);
        if (state.destination == Destination::ColorTable) return colorTableWord(word, value);

        if (word == "par" || word == "sect" || word == "page") return paragraphBreak();
        if (word == "line") return character(kLineSeparator);
        // Tables are flattened: a cell ends in a tab and a row becomes a paragraph.
        if (word == "tab" || word == "cell") return character(U'\t');
        if (word == "row") return paragraphBreak();
        if (word == "u") return unicode(parameter.value_or(0));
        if (word == "uc") {
            state.unicodeSkip = std::clamp(value, 0, 10);
            return;
        }
        if (word == "deff") {
            defaultFont = value;
            return;
        }
        if (word == "pard") {
            state.alignment = Alignment::Left;
            state.headingLevel = -1;
            return;
        }
        if (word == "outlinelevel") {
            state.headingLevel = std::clamp(value, -1, kDeepestHeading);
            return;
        }
        if (word == "plain") {
            const GroupState kept = state;
            state = GroupState{};
            state.destination = kept.destination;
            state.alignment = kept.alignment;
            state.unicodeSkip = kept.unicodeSkip;
            return;
        }
        static const std::map<std::string_view, Alignment> kAlignments = {{"ql", Alignment::Left},
                                                                          {"qc", Alignment::Centre},
                                                                          {"qr", Alignment::Right},
                                                                          {"qj", Alignment::Justified}};
        if (const auto alignment = kAlignments.find(word); alignment != kAlignments.end()) {
            state.alignment = alignment->second;
            return;
        }
        if (word == "f") state.font = value;
        if (word == "fs" && value > 0) state.halfPoints = std::min(value, 3276);
        if (word == "b") state.bold = on;
        if (word == "i") state.italic = on;
        if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulth") {
            state.underline = on;
        }
        if (word == "ulnone") state.underline = false;
        if (word == "strike") state.strikeOut = on;
        if (word == "cf") state.color = value;
        if (word == "emdash") character(0x2014);
        if (word == "endash") character(0x2013);
        if (word == "lquote") character(0x2018);
        if (word == "rquote") character(0x2019);
        if (word == "ldblquote") character(0x201C);
        if (word == "rdblquote") character(0x201D);
        if (word == "bullet") character(0x2022);
    }

    // Changes only the current group's state, so its closing brace ends the destination. What an
    // earlier font table or instruction left behind is cleared for a fresh start.
    void enter(Destination destination) {
        state.destination = destination;
        if (destination == Destination::FontTable) fontNumber = -1;
        if (destination == Destination::FieldInstruction) instruction.clear();
    }

    // Back in the field's own group once its instruction is read: what it says holds for its result.
    void finishInstruction() {
        const FieldInstruction field = readInstruction(instruction);
        instruction.clear();
        if (!field.picture.empty()) {
            state.pictureField = true;
            // Text read so far must enter the paragraph first, or the picture would come ahead of
            // the words before it.
            flush();
            appendPicture(paragraph, field.picture);
        }
        // The result group copies this state when it opens and so inherits the link, which ends
        // with the field's group.
        if (!field.link.empty()) state.link = field.link;
    }

    void fontTableWord(std::string_view word, int value) {
        if (word != "f") return;
        finishFontName();
        fontNumber = value;
    }

    void colorTableWord(std::string_view word, int value) {
        const auto component = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
        if (word == "red") pendingColor.red = component;
        if (word == "green") pendingColor.green = component;
        if (word == "blue") pendingColor.blue = component;
        if (word == "red" || word == "green" || word == "blue") colorGiven = true;
    }

    void finishFontName() {
        const auto first = fontName.find_first_not_of(' ');
        const auto last = fontName.find_last_not_of(' ');
        // The first name given for a number wins. After a semicolon the name is already empty, so
        // the call at the closing brace stores nothing more.
        if (fontNumber >= 0 && first != std::string::npos && !fonts.contains(fontNumber)) {
            fonts[fontNumber] = fontName.substr(first, last - first + 1);
        }
        fontName.clear();
    }

    void skipBinary(std::int64_t count) {
        const auto bytes = static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
        // The count comes from the file, so it is cut to what is left and at cannot pass the end.
        at += std::min(bytes, in.size() - at);
        if (pendingUnicodeSkip > 0) --pendingUnicodeSkip;
    }

    void unicode(std::int64_t value) {
        if (value < 0) value += 0x10000;
        const auto code = value >= 0 && value <= 0xFFFF ? static_cast<char32_t>(value) : kReplacement;
        pendingUnicodeSkip = 0;
        if (code >= 0xD800 && code <= 0xDBFF) {
            // The first half of a pair waits for the second: 0xD83D and then 0xDE00 give U+1F600.
            // A second half with no first falls to the last branch and becomes U+FFFD in
            // appendUtf8.
            highSurrogate = code;
        } else if (code >= 0xDC00 && code <= 0xDFFF && highSurrogate) {
            text(0x10000 + ((highSurrogate - 0xD800) << 10) + (code - 0xDC00));
            highSurrogate = 0;
        } else {
            highSurrogate = 0;
            text(code);
        }
        pendingUnicodeSkip = state.unicodeSkip;
    }

    // A byte of text in the file's code page.
    void characterByte(unsigned char byte) {
        if (byte == '\t') return character(U'\t');
        if (byte < 0x20) return;
        if (pendingUnicodeSkip > 0) {
            --pendingUnicodeSkip;
            return;
        }
        if (state.destination == Destination::FontTable) {
            if (byte == ';') return finishFontName();
            fontName += decodeWindows1252(std::string_view(reinterpret_cast<const char*>(&byte), 1));
            return;
        }
        if (state.destination == Destination::FieldInstruction) {
            instruction += decodeWindows1252(std::string_view(reinterpret_cast<const char*>(&byte), 1));
            return;
        }
        if (state.destination == Destination::ColorTable) {
            if (byte != ';') return;
            // A semicolon ends an entry even when no component came: ;\red255\green0\blue0; stores
            // no colour at index 0 and red at index 1.
            colors.push_back(colorGiven ? std::optional<TextColor>(pendingColor) : std::nullopt);
            pendingColor = {};
            colorGiven = false;
            return;
        }
        if (state.destination != Destination::Text) return;
        highSurrogate = 0;
        appendText(decodeWindows1252(std::string_view(reinterpret_cast<const char*>(&byte), 1)));
    }

    // A character given by a control word rather than a byte.
    void character(char32_t code) {
        if (pendingUnicodeSkip > 0) {
            --pendingUnicodeSkip;
            return;
        }
        text(code);
    }

    void text(char32_t code) {
        if (code < 0x20 && code != U'\t') return;
        std::string utf8;
        appendUtf8(utf8, code);
        if (state.destination == Destination::FieldInstruction) instruction += utf8;
        if (state.destination == Destination::Text) appendText(utf8);
    }

    void appendText(std::string_view utf8) {
        TextStyle style = currentStyle();
        // A run has one style and one link, so the text gathered so far goes out under the old
        // pair before the new pair replaces it.
        if (!pending.empty() && (!(style == pendingStyle) || state.link != pendingLink)) flush();
        pending += utf8;
        pendingStyle = std::move(style);
        pendingLink = state.link;
    }

    void flush() {
        if (pending.empty()) return;
        appendRun(paragraph, pending, pendingStyle, pendingLink);
        pending.clear();
    }

    TextStyle currentStyle() const {
        TextStyle style;
        // A number missing from the table leaves the font name empty, which stands for the default
        // font; writeRtf counts on this.
        const int number = state.font >= 0 ? state.font : defaultFont;
        if (const auto font = fonts.find(number); font != fonts.end()) style.font = font->second;
        style.halfPoints = state.halfPoints;
        style.bold = state.bold;
        style.italic = state.italic;
        style.underline = state.underline;
        style.strikeOut = state.strikeOut;
        if (state.color > 0 && static_cast<std::size_t>(state.color) < colors.size()) {
            style.color = colors[static_cast<std::size_t>(state.color)];
        }
        return style;
    }

    void paragraphBreak() {
        if (state.destination != Destination::Text) return;
        pendingUnicodeSkip = 0;
        finishParagraph(true);
    }

    // The text after the last paragraph mark is a paragraph only when it holds text: a file that ends
    // its last paragraph with \par, as word processors do, has no empty one after it.
    void finishParagraph(bool marked) {
        flush();
        if (!marked && paragraph.runs.empty()) return;
        // Alignment and heading come from the state at the paragraph's end, so the last \qc or
        // \outlinelevel in force there decides for the whole paragraph.
        paragraph.alignment = state.alignment;
        if (state.headingLevel >= 0) paragraph.headingLevel = state.headingLevel;
        document.paragraphs.push_back(std::move(paragraph));
        paragraph = {};
    }

    std::string_view in;
    std::size_t at = 0;
    std::vector<GroupState> groups;
    GroupState state;
    bool groupStart = false;
    bool starred = false;
    int pendingUnicodeSkip = 0;
    char32_t highSurrogate = 0;

    int defaultFont = 0;
    std::map<int, std::string> fonts;
    int fontNumber = -1;
    std::string fontName;
    std::vector<std::optional<TextColor>> colors;
    TextColor pendingColor;
    bool colorGiven = false;

    std::string instruction;

    std::string pending;
    TextStyle pendingStyle;
    std::string pendingLink;
    Paragraph paragraph;
    RichDocument document;
};

// Decodes one UTF-8 character at `at`, moving past it; broken bytes give the replacement character.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || at + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
    // Drops the length bits: with two extra bytes the mask is 0x0F, so lead byte E2 gives 2, and
    // 82 AC then build it up to 0x20AC.
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at]);
        // The byte that does not fit is left unread and starts the next character, so a broken
        // sequence cannot swallow the valid letter after it.
        if ((next & 0xC0) != 0x80) return kReplacement;
        code = (code << 6) | (next & 0x3F);
        ++at;
    }
    return code;
}

// A field's argument between quotes, which it cannot hold.
std::string quotedArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c != '"') quoted += c;
    }
    return quoted + "\"";
}

void writeText(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const char32_t code = nextCharacter(text, at);
        if (code == '\\' || code == '{' || code == '}') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == '\t') {
            // The space ends the control word; without it, letters that follow would be read as
            // part of its name.
            out += "\\tab ";
        } else if (code == kLineSeparator) {
            out += "\\line ";
        } else if (code < 0x20) {
            continue;
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (const std::string_view utf8 = text.substr(start, at - start); fitsWindows1252(utf8)) {
            // Windows-1252 characters take the short form: é is byte E9 and becomes \'e9.
            const std::string byte = encodeWindows1252(utf8);
            const auto value = static_cast<unsigned char>(byte[0]);
            out += "\\'";
            out += kHex[value >> 4];
            out += kHex[value & 0xF];
        } else {
            auto unicode = [&out](char32_t unit) {
                out +=
                    "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit))) + "?";
            };
            if (code >= 0x10000) {
                unicode(0xD800 + ((code - 0x10000) >> 10));
                unicode(0xDC00 + ((code - 0x10000) & 0x3FF));
            } else {
                unicode(code);
            }
        }
    }
}

// Finds the value or appends it, and returns its index either way. By writeRtf's second pass every
// font and colour is already there, so no index can point past the tables written at the head.
template <typename T>
int indexIn(std::vector<T>& table, const T& value) {
    const auto found = std::find(table.begin(), table.end(), value);
    if (found != table.end()) return static_cast<int>(found - table.begin());
    table.push_back(value);
    return static_cast<int>(table.size()) - 1;
}

}  // namespace

// Joins the text to the last run when style and link agree, which keeps the run list short. A
// picture's run is not extended, so text after a picture gets a run of its own.
void appendRun(Paragraph& paragraph, std::string_view text, const TextStyle& style, std::string_view link) {
    if (text.empty()) return;
    if (!paragraph.runs.empty()) {
        TextRun& last = paragraph.runs.back();
        if (last.picture.empty() && last.style == style && last.link == link) {
            last.text += text;
            return;
        }
    }
    paragraph.runs.push_back({std::string(text), style, std::string(link)});
}

void appendPicture(Paragraph& paragraph, std::string_view picture) {
    if (picture.empty()) return;
    TextRun run;
    run.picture = picture;
    paragraph.runs.push_back(std::move(run));
}

std::string plainText(const Paragraph& paragraph) {
    std::string text;
    for (const TextRun& run : paragraph.runs) text += run.text;
    return text;
}

RichDocument readRtf(std::string_view bytes) {
    return Reader(bytes).read();
}

std::string writeRtf(const RichDocument& document) {
    std::vector<std::string> fonts;
    std::vector<TextColor> colors;
    bool defaultFontUsed = false;
    // The tables stand ahead of the text in the file, so the fonts and colours must be known
    // before the first paragraph is written.
    for (const Paragraph& paragraph : document.paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            if (run.style.font.empty()) {
                defaultFontUsed = true;
            } else {
                indexIn(fonts, run.style.font);
            }
            if (run.style.color) indexIn(colors, *run.style.color);
        }
    }
    // A run in the reader's default font names no font, and the default is a number the table does not
    // hold, so every reader falls back to its own default for it.
    const std::size_t defaultFont = defaultFontUsed ? fonts.size() : 0;
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff" + std::to_string(defaultFont) + "\\uc1\n{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil ";
        writeText(out, fonts[i]);
        out += ";}";
    }
    // The leading semicolon makes an empty entry 0, so the first colour has index 1; hence the + 1
    // at \cf.
    out += "}\n{\\colortbl;";
    for (const TextColor& color : colors) {
        out += "\\red" + std::to_string(color.red) + "\\green" + std::to_string(color.green) + "\\blue" +
               std::to_string(color.blue) + ";";
    }
    out += "}\n";
    static constexpr std::array<std::string_view, 4> kAlignments = {"\\ql", "\\qc", "\\qr", "\\qj"};
    for (const Paragraph& paragraph : document.paragraphs) {
        // \pard drops the previous paragraph's alignment and heading, which would otherwise carry
        // over.
        out += "\\pard";
        // The table's order has to follow the numeric values of Alignment.
        out += kAlignments[static_cast<std::size_t>(paragraph.alignment)];
        if (paragraph.headingLevel) out += "\\outlinelevel" + std::to_string(*paragraph.headingLevel);
        for (const TextRun& run : paragraph.runs) {
            const TextStyle& style = run.style;
            if (!run.picture.empty()) {
                out += "{\\field{\\*\\fldinst INCLUDEPICTURE ";
                writeText(out, quotedArgument(run.picture));
                out += "}{\\fldrslt }}";
                continue;
            }
            if (!run.link.empty()) {
                // Four backslashes here are two in the file, which RTF reads as the single one of
                // the \l switch.
                out += "{\\field{\\*\\fldinst HYPERLINK \\\\l ";
                writeText(out, quotedArgument(run.link));
                out += "}{\\fldrslt ";
            }
            // The run gets a group of its own, so its formatting ends with it and only attributes
            // that are on need writing.
            out += "{";
            if (!style.font.empty()) out += "\\f" + std::to_string(indexIn(fonts, style.font));
            out += "\\fs" + std::to_string(style.halfPoints);
            if (style.bold) out += "\\b";
            if (style.italic) out += "\\i";
            if (style.underline) out += "\\ul";
            if (style.strikeOut) out += "\\strike";
            if (style.color) out += "\\cf" + std::to_string(indexIn(colors, *style.color) + 1);
            out += " ";
            writeText(out, run.text);
            out += "}";
            if (!run.link.empty()) out += "}}";
        }
        out += "\\par\n";
    }
    out += "}\n";
    return out;
}

}  // namespace mrv
