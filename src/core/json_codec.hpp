// Turns the game's structs into JSON and back. Reading is strict about types, and says where it was when it gives up.
//
// A struct takes part by listing its fields once, for both directions, and an enum by listing its names:
//     void mapFields(auto& field, Either<Day> auto& day) { field("day", day.day)("granted", day.granted); }
//     constexpr auto namesOf(Mood) { return std::array{"calm", "wild"}; }
#pragma once

#include "engine/json_number.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <set>
#include <stdexcept>

namespace tombrelle {

using Json = nlohmann::json;

// The type itself, const or not.
template <typename Actual, typename Type>
concept Either = std::same_as<std::remove_const_t<Actual>, Type>;

// Specialised for the types whose form is neither a plain value, a name nor a list of fields.
template <typename Value>
struct JsonCodec;

// Throws std::invalid_argument.
template <typename Value>
Value fromJson(const Json& json) {
    return JsonCodec<Value>::read(json);
}

template <typename Value>
Json asJson(const Value& value) {
    return JsonCodec<Value>::write(value);
}

inline void require(bool condition, std::string_view fault) {
    if (!condition)
        throw std::invalid_argument(std::string(fault));
}

// Puts the name of a place before whatever goes wrong there.
template <typename Function>
auto within(std::string_view place, const Function& function) {
    try {
        return function();
    } catch (const std::invalid_argument& fault) {
        throw std::invalid_argument(std::string(place) + ": " + fault.what());
    }
}

// The number that a key such as "25" stands for.
template <typename Number>
std::optional<Number> numberInKey(std::string_view key) {
    Number number{};
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? std::optional(number) : std::nullopt;
}

class FieldReader {
public:
    explicit FieldReader(const Json& object) : object(object) { require(object.is_object(), "is not an object"); }

    // An absent field keeps its value.
    template <typename Value>
    FieldReader& operator()(const char* name, Value& field) {
        if (const auto found = object.find(name); found != object.end())
            field = within(name, [&] { return fromJson<Value>(*found); });
        return *this;
    }

    // An absent field takes the value given, which may be worked out from the fields read before it.
    template <typename Value>
    FieldReader& operator()(const char* name, Value& field, const Value& absent) {
        field = absent;
        return (*this)(name, field);
    }

    template <typename Value>
    FieldReader& required(const char* name, Value& field) {
        within(name, [&] { require(object.contains(name), "is missing"); });
        return (*this)(name, field);
    }

private:
    const Json& object;
};

class FieldWriter {
public:
    // Absent values and flags that are not set are left out.
    template <typename Value>
    FieldWriter& operator()(const char* name, const Value& field) {
        if (Json json = asJson(field); !json.is_null() && json != false)
            object[name] = std::move(json);
        return *this;
    }

    // Left out only where reading would give the value back.
    template <typename Value>
    FieldWriter& operator()(const char* name, const Value& field, const Value& absent) {
        if (field != absent)
            object[name] = asJson(field);
        return *this;
    }

    template <typename Value>
    FieldWriter& required(const char* name, const Value& field) {
        return (*this)(name, field);
    }

    Json object = Json::object();
};

template <typename Value>
struct JsonCodec {
    static Value read(const Json& json) {
        if constexpr (std::same_as<Value, bool>) {
            require(json.is_boolean(), "is neither true nor false");
            return json.get<bool>();
        } else if constexpr (std::is_arithmetic_v<Value>) {
            return numberFrom<Value>(json);
        } else if constexpr (std::same_as<Value, std::string>) {
            require(json.is_string(), "is not a text");
            return json.get<std::string>();
        } else if constexpr (std::is_enum_v<Value>) {
            const auto names = namesOf(Value{});
            const auto found = std::find(names.begin(), names.end(), fromJson<std::string>(json));
            require(found != names.end(), json.dump() + " is not known");
            return static_cast<Value>(found - names.begin());
        } else {
            Value value;
            FieldReader reader(json);
            mapFields(reader, value);
            return value;
        }
    }

    static Json write(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value> || std::same_as<Value, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<Value>) {
            return namesOf(value)[static_cast<std::size_t>(value)];
        } else {
            FieldWriter writer;
            mapFields(writer, value);
            return std::move(writer.object);
        }
    }
};

template <typename Value>
struct JsonCodec<std::optional<Value>> {
    static std::optional<Value> read(const Json& json) {
        return json.is_null() ? std::nullopt : std::optional(fromJson<Value>(json));
    }
    static Json write(const std::optional<Value>& value) { return value ? asJson(*value) : Json(); }
};

template <typename Value>
struct JsonCodec<std::vector<Value>> {
    static std::vector<Value> read(const Json& json) {
        require(json.is_array(), "is not a list");
        std::vector<Value> list;
        for (const Json& entry : json)
            list.push_back(within("entry " + std::to_string(list.size() + 1), [&] { return fromJson<Value>(entry); }));
        return list;
    }
    static Json write(const std::vector<Value>& list) {
        Json json = Json::array();
        for (const Value& entry : list)
            json.push_back(asJson(entry));
        return json;
    }
};

// For an enum that travels as its number, from 1 to `last`.
template <auto last>
struct NumberedCodec {
    using Enum = decltype(last);

    static Enum read(const Json& json) {
        const int number = fromJson<int>(json);
        require(number >= 1 && number <= static_cast<int>(last), json.dump() + " is not known");
        return static_cast<Enum>(number);
    }
    static Json write(Enum value) { return static_cast<int>(value); }
};

} // namespace tombrelle
