#include "core/util/strings.hpp"

#include <bit>
#include <sstream>

namespace tombrelle {

std::string capitalised(std::string_view text) {
    constexpr char toLower = 'a' - 'A';
    std::string result(text);
    for (char& letter : result)
        if (letter >= 'A' && letter <= 'Z')
            letter += toLower;
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z')
        result[0] -= toLower;
    return result;
}

std::string camelCase(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string result;
    for (std::string word; words >> word;)
        result += capitalised(word) + ' ';
    return result;
}

std::string replaceAll(std::string text, std::string_view placeholder, std::string_view replacement) {
    if (placeholder.empty())
        return text;
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size()))
        text.replace(at, placeholder.size(), replacement);
    return text;
}

Utf8Character getCharAndByte(std::string_view text, std::size_t index, int extraBytes) {
    if (index >= text.size())
        return {.lastByte = index, .extraBytes = extraBytes};

    const auto first = static_cast<unsigned char>(text[index]);
    const int leadingOnes = std::countl_one(first);
    if (leadingOnes == 0)
        return {text.substr(index, 1), first, index, extraBytes};

    const std::string_view bytes = text.substr(index, leadingOnes == 2 ? 2 : 3);
    const int extra = static_cast<int>(bytes.size()) - 1;
    Utf8Character character{.bytes = bytes, .lastByte = index + extra, .extraBytes = extraBytes + extra};
    if (extra > 0 && leadingOnes == extra + 1) {
        char32_t code = first & (0x7f >> leadingOnes);
        for (const char byte : bytes.substr(1))
            code = code << 6 | (byte & 0x3f);
        character.code = code;
    }
    return character;
}

} // namespace tombrelle
