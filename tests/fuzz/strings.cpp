// The small jobs on UTF-8 text, with any bytes at all: reading a text character by character gives back every byte in
// order, a character with a code gives back its bytes when written again, and the jobs give well-formed text that
// they leave as it is when given it a second time.
#include "core/util/strings.hpp"

#include "fuzzing.hpp"

#include <algorithm>

using namespace tombrelle;

namespace {

// Every character of the text, read as the game reads it.
std::vector<Utf8Character> charactersOf(std::string_view text) {
    std::vector<Utf8Character> characters;
    for (std::size_t index = 0; index < text.size();) {
        characters.push_back(getCharAndByte(text, index, characters.empty() ? 0 : characters.back().extraBytes));
        index = characters.back().lastByte + 1;
    }
    return characters;
}

bool isWellFormed(std::string_view text) {
    const std::vector<Utf8Character> characters = charactersOf(text);
    return std::ranges::all_of(characters, [](const Utf8Character& character) { return character.code.has_value(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);

    std::string read;
    std::string written;
    std::size_t count = 0;
    for (const Utf8Character& character : charactersOf(text)) {
        ++count;
        fuzz::holds(!character.bytes.empty() && character.bytes.size() <= 4, "a character has one to four bytes");
        fuzz::holds(character.lastByte + 1 - character.extraBytes == count,
                    "a character's last byte, less the extra bytes so far, counts the characters");
        read += character.bytes;
        if (character.code) {
            fuzz::holds(*character.code <= 0x10ffff && (*character.code < 0xd800 || *character.code > 0xdfff),
                        "a code is a character's code");
            appendUtf8(written, *character.code);
            fuzz::holds(written.ends_with(character.bytes) && written.size() == read.size(),
                        "a character written again from its code has its own bytes");
        } else {
            written += character.bytes;
        }
    }
    fuzz::holds(read == text, "reading character by character gives back every byte, in order");

    const std::string capital = capitalised(text);
    fuzz::holds(isWellFormed(capital), "a capitalised text is well-formed");
    fuzz::holds(capitalised(capital) == capital, "a capitalised text stays as it is when capitalised again");
    const std::string kept = lettersAndDigits(text);
    fuzz::holds(isWellFormed(kept), "the letters and digits of a text are well-formed");
    fuzz::holds(lettersAndDigits(kept) == kept, "the letters and digits of a text are all kept a second time");
    fuzz::holds(replaceAll(std::string(text), kept, kept) == text, "replacing a text by itself changes nothing");
    return 0;
}
