// Reads and checks characters.json.
#include "core/definitions/characters.hpp"
#include "core/json_codec.hpp"
#include "core/properties/interface.hpp"
#include "engine/json_file.hpp"

namespace tombrelle {
namespace {

// [x, y], where either may be null or missing.
Point readPair(const Json& json, Point fallback) {
    // Null and missing numbers both end up as empty optionals, and each falls back on its own.
    // With a fallback of {0.5, 0.5}, [null, 0.3] gives {0.5, 0.3} and [] gives {0.5, 0.5}.
    auto numbers = fromJson<std::vector<std::optional<double>>>(json);
    // This has to come before the resize, which would silently drop a third number.
    require(numbers.size() <= 2, "has more than two numbers");
    numbers.resize(2);
    return {numbers[0].value_or(fallback.x), numbers[1].value_or(fallback.y)};
}

} // namespace

template <>
struct JsonCodec<CategoryId> : NumberedCodec<CategoryId::blank> {};

template <>
struct JsonCodec<Point> {
    static Point read(const Json& json) { return readPair(json, {0, 0}); }
};

template <>
struct JsonCodec<Hsb> {
    static Hsb read(const Json& json) {
        const auto numbers = fromJson<std::vector<double>>(json);
        require(numbers.size() == 3 || numbers.size() == 4, "is not a colour");
        // With three numbers the fourth becomes 1, so [150, 65, 95] is read as {150, 65, 95, 1}.
        return {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
    }
};

void mapFields(FieldReader& field, ImageKeyframe& keyframe) {
    field("position", keyframe.position)("rotation", keyframe.rotation)("color", keyframe.color);
    field("scale", keyframe.scale)("xScale", keyframe.xScale)("yScale", keyframe.yScale)("alpha", keyframe.alpha);
}

template <>
struct JsonCodec<ParticleKeyframe> {
    static ParticleKeyframe read(const Json& json) {
        ParticleKeyframe keyframe;
        FieldReader field(json);
        field("startColor", keyframe.startColor);
        // Each remaining key becomes a property under its own name, without a check against known
        // names. The value is read straight into the pair just appended, before another append
        // could move that pair.
        for (const auto& [name, value] : json.items())
            if (name != "startColor")
                field(name.c_str(), keyframe.properties.emplace_back(name, 0).second);
        return keyframe;
    }
};

// The keyframes sit beside the time under keys that are their percentages, as in {"time": 500,
// "0": {...}, "50": {...}}.
template <typename Keyframe>
struct JsonCodec<KeyframeAnimation<Keyframe>> {
    static KeyframeAnimation<Keyframe> read(const Json& json) {
        KeyframeAnimation<Keyframe> track;
        FieldReader field(json);
        field.required("time", track.time);
        require(track.time > 0, "takes no time");

        for (const auto& [key, value] : json.items()) {
            if (key == "time" || key == "percent")
                continue;
            // A key that is not a number becomes -1 and fails the range check, so a misspelt key
            // is an error and is not passed over.
            const double percent = numberInKey<double>(key).value_or(-1);
            require(percent >= 0 && percent <= 100, key + " is not a percentage");
            field(key.c_str(), track.keyframes.emplace_back());
            // The keyframe's own fields do not include its percentage, so it is filled in from the
            // key.
            track.keyframes.back().percent = percent;
        }

        auto& keyframes = track.keyframes;
        // Keys are text, where "100" comes before "20", so the order has to be made by number.
        // Both checks below need it: the first looks only at the front, the second only at
        // neighbours.
        std::ranges::sort(keyframes, {}, &Keyframe::percent);
        require(!keyframes.empty() && keyframes.front().percent == 0, "has no keyframe at 0");
        // Different keys can stand for the same number, such as "50" and "50.0".
        require(std::ranges::adjacent_find(keyframes, {}, &Keyframe::percent) == keyframes.end(),
                "has two keyframes at one moment");
        return track;
    }
};

// The layer's animation is not read here, because the file keeps the tracks in a separate object
// of the character. Once the layers are known, readLayers attaches them.
template <>
struct JsonCodec<CharacterImageLayer> {
    static CharacterImageLayer read(const Json& json) {
        CharacterImageLayer layer;
        FieldReader(json).required("image", layer.image)("position", layer.position);
        // The size passes through a Point to get the same fallback for each number: [200] gives
        // 200 by 120.
        const Point size = readPair(json.value("size", Json::array()), {layer.size.width, layer.size.height});
        layer.size = {size.x, size.y};
        layer.anchor = readPair(json.value("anchor", Json::array()), layer.anchor);
        return layer;
    }
};

void mapFields(FieldReader& field, CharacterEmitter& emitter) {
    field.required("position", emitter.position).required("emitterPath", emitter.emitterPath);
    field("particlesInFrontOfCharacter", emitter.particlesInFrontOfCharacter);
    field("particlesRotateWithCharacter", emitter.particlesRotateWithCharacter);
    field("particleAnimation", emitter.particleAnimation);
}

namespace {

// A list, or an object whose keys only keep its entries apart.
std::vector<CharacterEmitter> readEmitters(const Json& character, const char* name) {
    std::vector<CharacterEmitter> emitters;
    // Iterating over a JSON object visits its values, so one loop serves both forms. A missing
    // field counts as an empty list and gives no emitters.
    for (const Json& emitter : character.value(name, Json::array()))
        emitters.push_back(within(name, [&] { return fromJson<CharacterEmitter>(emitter); }));
    return emitters;
}

// The first entry decides whether the list holds records or plain file names.
std::vector<CharacterImageLayer> readLayers(const Json& character) {
    // A missing field turns into null, which fails the array test below, so front() is never
    // reached on an empty list.
    const Json images = character.value("images", Json());
    require(images.is_array() && !images.empty(), "Character has no images!!!!");

    std::vector<CharacterImageLayer> layers;
    if (images.front().is_object())
        FieldReader{character}("images", layers);
    else
        for (const Json& image : images)
            if (image.is_string())
                layers.push_back({.image = image.get<std::string>()});
    // Entries that are not strings are passed over in the list of names, so [null] passes the
    // first check and is stopped here.
    require(!layers.empty(), "Character has no images!!!!");

    const Json tracks = character.value("imageAnimation", Json::object());
    FieldReader track(tracks);
    // Tracks are keyed from "1" while layers count from 0: layers[0] takes "1" and layers[1] takes
    // "2". The count runs over the layers that were kept, and one without a track keeps an empty
    // imageAnimation.
    for (std::size_t index = 0; index < layers.size(); ++index)
        within("imageAnimation", [&] { track(std::to_string(index + 1).c_str(), layers[index].imageAnimation); });
    return layers;
}

} // namespace

template <>
struct JsonCodec<CharacterDefinition> {
    static CharacterDefinition read(const Json& json) {
        CharacterDefinition character;
        FieldReader field(json);
        field.required("id", character.id).required("name", character.name);
        field.required("categoryIdx", character.categoryIdx).required("alpha", character.alpha);
        field("random", character.random)("description", character.description)("like", character.like);
        field("fullImageOffsetX", character.fullImageOffsetX)("fullImageOffsetY", character.fullImageOffsetY);
        field("changeAllPlatforms", character.changeAllPlatforms);
        field("changeTouchedPlatforms", character.changeTouchedPlatforms);
        field("iap_code", character.iap_code)("iap_tier", character.iap_tier);
        // This takes the whole character, not one field, because images and their tracks are two
        // fields that must be joined.
        character.images = readLayers(json);
        character.passiveParticles = readEmitters(json, "passiveParticles");
        character.jumpParticles = readEmitters(json, "jumpParticles");
        return character;
    }
};

Characters Characters::load(const std::filesystem::path& resourceFolder) {
    const auto file = resourceFolder / properties::gameResourceFolder / "config/charactersDefinition/characters.json";
    return readJsonFile(file, [](const Json& json) {
        Characters characters(fromJson<std::vector<CharacterDefinition>>(json));
        // A lookup returns the first match, so a character that does not find itself shares its id
        // or name with an earlier one. If two have id 7, the second finds the first and loading
        // fails.
        for (const CharacterDefinition& character : characters.charactersData)
            require(characters.getCharacterDataById(character.id) == &character &&
                        characters.getCharacterData(character.name) == &character,
                    character.name + " has the id or the name of another character");
        // After this check, looking up either of these ids in a loaded list cannot give null.
        require(characters.getCharacterDataById(randomCharacterId) &&
                    characters.getCharacterDataById(defaultCharacterId),
                "lacks one of the two characters that everybody owns");
        return characters;
    });
}

} // namespace tombrelle
