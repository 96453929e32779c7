/*
 * Lists the products in a fixed order: star packs, the double value, then characters in the order
 * of their file. A product's store ids are the app's ids with a dot and the code added.
 */
#include "core/definitions/iap_table.hpp"

#include "core/definitions/characters.hpp"
#include "core/properties/products.hpp"

namespace tombrelle {

std::vector<Product> iapTable(const BuildSettings& settings, const Characters& characters) {
    std::vector<Product> products;
    const auto add = [&](std::string_view type, std::string_view code) {
        const std::string ending = '.' + std::string(code);
        products.push_back(
            {std::string(type), std::string(code), settings.BUNDLE_ID_IOS + ending, settings.ANDROID_PACKAGE + ending});
    };

    for (const properties::StarPack& pack : properties::starPacks)
        add(pack.type, pack.code);
    add(properties::iapTypeHardCurrency5, properties::doubleValueCode);
    // For the code abc the type is iap.abc, while the store ids end in .abc.
    for (const CharacterDefinition& character : characters.charactersGetAllData())
        if (character.iap_code)
            add("iap." + *character.iap_code, *character.iap_code);
    return products;
}

} // namespace tombrelle
