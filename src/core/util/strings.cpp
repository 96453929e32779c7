/*
 * Decodes UTF-8 one character at a time and builds case changes and letter filtering on that.
 * getCharAndByte reads the character at a byte index and tells where it ends, forEachCharacter
 * walks on from there, and appendUtf8 turns a code back into bytes. Upper and lower case come from
 * three constant tables that are searched in both directions, so a pair entered once serves both.
 * Malformed bytes travel along as characters without a code, and each function decides what
 * becomes of them.
 */
#include "core/util/strings.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <sstream>

namespace tombrelle {

namespace {

// Both ends belong to the range.
struct CodeRange {
    char32_t first;
    char32_t last;
};

// Blocks of upper-case letters whose lower case lies a fixed distance on.
struct ShiftedCase {
    CodeRange upper;
    // Added to reach the lower case and subtracted to come back: 0x410 + 0x20 = 0x430.
    char32_t distance;
};

// The gap at 0xd7 leaves out the multiplication sign, which sits among the letters but has no
// case.
constexpr std::array shiftedCases{
    ShiftedCase{{U'A', U'Z'}, 0x20},   ShiftedCase{{0xc0, 0xd6}, 0x20},   ShiftedCase{{0xd8, 0xde}, 0x20},
    ShiftedCase{{0x388, 0x38a}, 0x25}, ShiftedCase{{0x38e, 0x38f}, 0x3f}, ShiftedCase{{0x391, 0x3a1}, 0x20},
    ShiftedCase{{0x3a3, 0x3ab}, 0x20}, ShiftedCase{{0x400, 0x40f}, 0x50}, ShiftedCase{{0x410, 0x42f}, 0x20},
};

// Blocks where upper and lower case take turns, the upper one on an even or on an odd code.
struct AlternatingCase {
    CodeRange range;
    char32_t upperParity;
};

// With parity 0, 0x100 is upper and 0x101 its lower case; with parity 1, 0x139 and 0x13a are such
// a pair. The ranges break where the parity flips and around codes without a neighbour as partner,
// such as 0x130 and 0x131, the dotted and dotless i.
constexpr std::array alternatingCases{
    AlternatingCase{{0x100, 0x12f}, 0}, AlternatingCase{{0x132, 0x137}, 0}, AlternatingCase{{0x139, 0x148}, 1},
    AlternatingCase{{0x14a, 0x177}, 0}, AlternatingCase{{0x179, 0x17e}, 1}, AlternatingCase{{0x460, 0x481}, 0},
    AlternatingCase{{0x48a, 0x4bf}, 0}, AlternatingCase{{0x4c1, 0x4ce}, 1}, AlternatingCase{{0x4d0, 0x52f}, 0},
};

// The pairs that follow no pattern.
constexpr std::array<std::pair<char32_t, char32_t>, 4> oddPairs{
    {{0x178, 0xff}, {0x386, 0x3ac}, {0x38c, 0x3cc}, {0x4c0, 0x4cf}}};

// Letters of the alphabets beyond ASCII, combining accents included, so that a letter keeps its accent. Among the
// Japanese and Korean blocks only the syllables and ideographs count, not the marks and punctuation between them.
constexpr std::array letterRanges{
    CodeRange{0xaa, 0xaa},     CodeRange{0xb5, 0xb5},     CodeRange{0xba, 0xba},     CodeRange{0xc0, 0xd6},
    CodeRange{0xd8, 0xf6},     CodeRange{0xf8, 0x2af},    CodeRange{0x300, 0x374},   CodeRange{0x376, 0x37d},
    CodeRange{0x37f, 0x37f},   CodeRange{0x386, 0x386},   CodeRange{0x388, 0x3f5},   CodeRange{0x3f7, 0x481},
    CodeRange{0x483, 0x52f},   CodeRange{0x531, 0x1fff},  CodeRange{0x3005, 0x3006}, CodeRange{0x3041, 0x3096},
    CodeRange{0x3099, 0x309a}, CodeRange{0x309d, 0x309f}, CodeRange{0x30a1, 0x30fa}, CodeRange{0x30fc, 0x30ff},
    CodeRange{0x3105, 0x312f}, CodeRange{0x3131, 0x318e}, CodeRange{0x31a0, 0x31bf}, CodeRange{0x31f0, 0x31ff},
    CodeRange{0x3400, 0x4dbf}, CodeRange{0x4e00, 0x9fff}, CodeRange{0xa000, 0xa48c}, CodeRange{0xac00, 0xd7a3},
    CodeRange{0xd7b0, 0xd7c6}, CodeRange{0xd7cb, 0xd7fb}, CodeRange{0xf900, 0xfdff}, CodeRange{0xfe70, 0xfefc},
    CodeRange{0xff21, 0xff3a}, CodeRange{0xff41, 0xff5a}, CodeRange{0xff66, 0xffdc},
};

bool within(char32_t code, CodeRange range) {
    return code >= range.first && code <= range.last;
}

// Looks for the code in each block moved on by its distance: 0xe9 lies within 0xe0 to 0xf6, so
// 0xc9 comes back. A code that no table knows as lower case is returned unchanged, which
// isLetterOrDigit relies on.
char32_t upperCase(char32_t code) {
    for (const ShiftedCase& block : shiftedCases)
        if (within(code, {block.upper.first + block.distance, block.upper.last + block.distance}))
            return code - block.distance;
    for (const AlternatingCase& block : alternatingCases)
        if (within(code, block.range) && code % 2 != block.upperParity)
            return code - 1;
    for (const auto& [upper, lower] : oddPairs)
        if (code == lower)
            return upper;
    return code;
}

char32_t lowerCase(char32_t code) {
    for (const ShiftedCase& block : shiftedCases)
        if (within(code, block.upper))
            return code + block.distance;
    // The parity test keeps a letter that is already lower case from being moved on to the next
    // pair.
    for (const AlternatingCase& block : alternatingCases)
        if (within(code, block.range) && code % 2 == block.upperParity)
            return code + 1;
    for (const auto& [upper, lower] : oddPairs)
        if (code == upper)
            return lower;
    return code;
}

// Calls `each` with every character of the text in turn.
template <typename Each>
void forEachCharacter(std::string_view text, Each each) {
    for (std::size_t index = 0; index < text.size();) {
        const Utf8Character character = getCharAndByte(text, index);
        each(character);
        // lastByte is at least index here, even for a malformed byte, so the loop moves on each
        // time and ends.
        index = character.lastByte + 1;
    }
}

} // namespace

std::string capitalised(std::string_view text) {
    std::string result;
    bool first = true;
    forEachCharacter(text, [&result, &first](const Utf8Character& character) {
        if (character.code)
            appendUtf8(result, first ? upperCase(*character.code) : lowerCase(*character.code));
        else
            result += character.shown();
        // Spent on the first character whatever it is, so 4LIFE becomes 4life.
        first = false;
    });
    return result;
}

std::string camelCase(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string result;
    // Reading by words drops blanks at the start and folds repeated ones, while the last word
    // still gets its blank behind it.
    for (std::string word; words >> word;)
        result += capitalised(word) + ' ';
    return result;
}

bool isLetterOrDigit(char32_t code) {
    // An ASCII letter is known by having another case: a becomes A, whereas an underscore comes
    // back unchanged from both functions.
    if (code < 0x80)
        return (code >= U'0' && code <= U'9') || lowerCase(code) != code || upperCase(code) != code;
    // Many alphabets have no case, so beyond ASCII the ranges decide instead.
    return std::ranges::any_of(letterRanges, [code](CodeRange range) { return within(code, range); });
}

std::string lettersAndDigits(std::string_view text) {
    std::string result;
    forEachCharacter(text, [&result](const Utf8Character& character) {
        if (character.code && isLetterOrDigit(*character.code))
            result += character.bytes;
    });
    return result;
}

std::string replaceAll(std::string text, std::string_view placeholder, std::string_view replacement) {
    // An empty placeholder is found at every position, so the loop below would never end.
    if (placeholder.empty())
        return text;
    // The search goes on behind the inserted text, so a replacement that contains the placeholder
    // is not expanded again: putting xx for x turns axb into axxb.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size()))
        text.replace(at, placeholder.size(), replacement);
    return text;
}

// The lead byte shows the length in its high bits, and every later byte carries six bits of the
// code. 0xe9 takes two bytes: 0xc0 | 3 = 0xc3, then 0x80 | 0x29 = 0xa9. The code is not checked
// here, so the caller must pass a valid one.
void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xc0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xe0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3f));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
        text += static_cast<char>(0x80 | (code & 0x3f));
    }
}

Utf8Character getCharAndByte(std::string_view text, std::size_t index, int extraBytes) {
    if (index >= text.size())
        return {.lastByte = index, .extraBytes = extraBytes};

    const auto first = static_cast<unsigned char>(text[index]);
    // Bytes from 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only spell an ASCII
    // one at double length, and nothing above 0xf4 occurs in UTF-8, so each of these stands alone.
    // Otherwise the leading one bits give the length: 0xe2 is 11100010, so three bytes.
    const int length = first >= 0xc2 && first <= 0xf4 ? std::countl_one(first) : 1;
    if (length == 1)
        return {text.substr(index, 1), first < 0x80 ? std::optional<char32_t>(first) : std::nullopt, index, extraBytes};

    // The second byte's range also refuses a longer form of a shorter character, the halves of UTF-16 pairs and
    // codes beyond the last one.
    const unsigned char lowest = first == 0xe0 ? 0xa0 : first == 0xf0 ? 0x90 : 0x80;
    const unsigned char highest = first == 0xed ? 0x9f : first == 0xf4 ? 0x8f : 0xbf;
    // The mask drops the length bits: for three bytes it is 0x0f, so 0xe2 leaves 2. With 0x82 and
    // 0xac after it the code grows to 0x82 and then to 0x20ac.
    char32_t code = first & (0x7f >> length);
    std::size_t taken = 1;
    for (; taken < static_cast<std::size_t>(length) && index + taken < text.size(); ++taken) {
        const auto byte = static_cast<unsigned char>(text[index + taken]);
        const bool fits = taken == 1 ? byte >= lowest && byte <= highest : byte >= 0x80 && byte <= 0xbf;
        if (!fits)
            break;
        code = code << 6 | (byte & 0x3f);
    }
    // Counts only the bytes that fitted. In e2 82 41 the third does not, so two bytes are taken,
    // the code stays absent and 41 is read next as a character of its own.
    const int extra = static_cast<int>(taken) - 1;
    Utf8Character character{
        .bytes = text.substr(index, taken), .lastByte = index + extra, .extraBytes = extraBytes + extra};
    if (taken == static_cast<std::size_t>(length))
        character.code = code;
    return character;
}

} // namespace tombrelle
