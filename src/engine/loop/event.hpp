// An event is a named constant that knows the type of its payload.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tombrelle {

struct NoPayload {};

template <typename PayloadType = NoPayload>
struct Event {
    using Payload = PayloadType;

    consteval explicit Event(std::string_view name) : name(name) {
        for (const char letter : name) // FNV-1a
            key = (key ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }

    std::string_view name;
    std::uint64_t key = 0xcbf29ce484222325;
};

// Receives a payload's fields, for tools that log events. A payload takes part by offering
//     void describe(Fields& fields) const { fields("value", value)("last", last); }
class Fields {
public:
    virtual ~Fields() = default;

    template <typename Value>
    Fields& operator()(std::string_view name, const Value& value) {
        if constexpr (std::same_as<Value, bool>)
            flag(name, value);
        else if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>)
            number(name, static_cast<double>(value));
        else
            text(name, value);
        return *this;
    }

    template <typename Value>
    Fields& operator()(std::string_view name, const std::optional<Value>& value) {
        return value ? (*this)(name, *value) : *this;
    }

    template <typename Payload>
    Fields& operator()(std::string_view name, const Event<Payload>& event) {
        return (*this)(name, event.name);
    }

private:
    virtual void flag(std::string_view name, bool value) = 0;
    virtual void number(std::string_view name, double value) = 0;
    virtual void text(std::string_view name, std::string_view value) = 0;
};

} // namespace tombrelle
