// Signs what is saved, so that a file edited outside the game is not read back.
#pragma once

#include <string>
#include <string_view>

namespace tombrelle {

class SqlAddon {
public:
    explicit SqlAddon(std::string signingText) : signingText(std::move(signingText)) {}

    // The signature: HMAC-SHA512 of the signing text, keyed by the given text, in lower-case hexadecimal.
    std::string ae(std::string_view text) const;

    // Whether it is that text's signature.
    bool ac(std::string_view signature, std::string_view text) const { return signature == ae(text); }

private:
    std::string signingText;
};

} // namespace tombrelle
