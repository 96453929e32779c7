// Small jobs on UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tombrelle {

// The first letter in upper case and the rest in lower case, accented Latin, Greek and Cyrillic letters included.
std::string capitalised(std::string_view text);

// Every word capitalised and followed by one blank.
std::string camelCase(std::string_view text);

// Whether a character is a letter of some alphabet, or a digit from 0 to 9.
bool isLetterOrDigit(char32_t code);

// The text without anything that is not a letter or a digit.
std::string lettersAndDigits(std::string_view text);

std::string replaceAll(std::string text, std::string_view placeholder, std::string_view replacement);

// What stands in for a byte that is not part of a well-formed character.
inline constexpr std::string_view replacementCharacter = "\uFFFD";

struct Utf8Character {
    std::string_view bytes;
    std::optional<char32_t> code; // absent for a byte that starts no well-formed character, or a character cut off
    std::size_t lastByte = 0;     // the next character starts right after it
    int extraBytes = 0;           // so far, beyond one to a character

    // What to show of it: a malformed one shows the replacement character.
    std::string_view shown() const { return code ? bytes : replacementCharacter; }
};

// The character that starts at a byte, counted from 0. Past the end of the text it has no bytes. A character is
// taken only with every byte it needs; a malformed one takes the bytes read up to the fault, so that a good
// character after it is never swallowed.
Utf8Character getCharAndByte(std::string_view text, std::size_t index, int extraBytes = 0);

void appendUtf8(std::string& text, char32_t code);

} // namespace tombrelle
