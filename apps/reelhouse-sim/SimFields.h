#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Every field of a run's accumulators, visited without naming them, so that the state file holds
// whatever a thread counted, including counters added later. A plain struct (an aggregate) is taken
// apart by structured bindings; a class with private members lists them in a static
// `Fields(self, visit)`. Values are numbers, bools, std::array, std::vector, and such structs.
namespace SimFields {

// Stands in for any field when counting how many initialisers a struct takes (never evaluated).
template <std::size_t>
struct AnyField {
    template <class T>
    operator T() const;
};

template <class T, std::size_t... I>
constexpr bool InitialisedBy(std::index_sequence<I...>) {
    return requires {
        T{AnyField<I>{}...};
    };
}

// The number of fields of the aggregate T.
template <class T, std::size_t N = 0>
constexpr std::size_t CountOf() {
    if constexpr (N < 32 && InitialisedBy<T>(std::make_index_sequence<N + 1>{})) {
        return CountOf<T, N + 1>();
    } else {
        return N;
    }
}

template <class T>
concept ListsItsFields = requires(T& t) {
    std::remove_const_t<T>::Fields(t, [](auto&) {});
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Calls visit(field) for each field of the struct `value`, in declaration order.
template <class T, class Visitor>
void Visit(T& value, Visitor&& visit) {
    using Plain = std::remove_const_t<T>;
    if constexpr (ListsItsFields<T>) {
        Plain::Fields(value, visit);
    } else {
        static_assert(std::is_aggregate_v<Plain>, "a class of the state lists its fields in Fields()");
        constexpr std::size_t n = CountOf<Plain>();
        static_assert(n >= 1 && n <= 16, "a struct of the state has 1..16 fields (add a case below)");
        // clang-format off
        if constexpr (n == 1) { auto& [a] = value; visit(a); }
        else if constexpr (n == 2) { auto& [a, b] = value; visit(a); visit(b); }
        else if constexpr (n == 3) { auto& [a, b, c] = value; visit(a); visit(b); visit(c); }
        else if constexpr (n == 4) { auto& [a, b, c, d] = value; visit(a); visit(b); visit(c); visit(d); }
        else if constexpr (n == 5) { auto& [a, b, c, d, e] = value; visit(a); visit(b); visit(c); visit(d); visit(e); }
        else if constexpr (n == 6) { auto& [a, b, c, d, e, f] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); }
        else if constexpr (n == 7) { auto& [a, b, c, d, e, f, g] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); }
        else if constexpr (n == 8) { auto& [a, b, c, d, e, f, g, h] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); }
        else if constexpr (n == 9) { auto& [a, b, c, d, e, f, g, h, i] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); }
        else if constexpr (n == 10) { auto& [a, b, c, d, e, f, g, h, i, j] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); }
        else if constexpr (n == 11) { auto& [a, b, c, d, e, f, g, h, i, j, k] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); }
        else if constexpr (n == 12) { auto& [a, b, c, d, e, f, g, h, i, j, k, l] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); }
        else if constexpr (n == 13) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); }
        else if constexpr (n == 14) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(o); }
        else if constexpr (n == 15) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(o); visit(p); }
        else { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q] = value; visit(a); visit(b); visit(c); visit(d); visit(e); visit(f); visit(g); visit(h); visit(i); visit(j); visit(k); visit(l); visit(m); visit(o); visit(p); visit(q); }
        // clang-format on
    }
}

using Json = nlohmann::ordered_json;

// A value as JSON: numbers and texts as themselves (a double that is not finite as "nan", "inf" or "-inf"),
// arrays and structs as arrays in field order.
template <class T>
Json Encode(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (std::isfinite(value)) return value;
        return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    } else if constexpr (IsArray<T>::value || IsVector<T>::value) {
        Json out = Json::array();
        for (const auto& item : value)
            out.push_back(Encode(item));
        return out;
    } else {
        Json out = Json::array();
        Visit(value, [&](const auto& field) { out.push_back(Encode(field)); });
        return out;
    }
}

// Reads what Encode wrote into `value`; false when the JSON does not have the value's shape (a
// missing or extra field, a wrong type, a number out of the field's range).
template <class T>
bool Decode(const Json& in, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) return false;
        value = in.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) return false;
        value = in.get<std::string>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (in.is_number_unsigned()) {
            const auto v = in.get<uint64_t>();
            if (!std::in_range<T>(v)) return false;
            value = static_cast<T>(v);
            return true;
        }
        if (!in.is_number_integer()) return false;
        const auto v = in.get<int64_t>();
        if (!std::in_range<T>(v)) return false;
        value = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (in.is_number()) {
            value = in.get<T>();
            return true;
        }
        if (!in.is_string()) return false;
        const std::string text = in.get<std::string>();
        if (text == "nan")
            value = std::numeric_limits<T>::quiet_NaN();
        else if (text == "inf")
            value = std::numeric_limits<T>::infinity();
        else if (text == "-inf")
            value = -std::numeric_limits<T>::infinity();
        else
            return false;
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) return false;
        value.assign(in.size(), {});
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (!Decode(in[i], value[i])) return false;
        }
        return true;
    } else if constexpr (IsArray<T>::value) {
        if (!in.is_array() || in.size() != value.size()) return false;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!Decode(in[i], value[i])) return false;
        }
        return true;
    } else {
        if (!in.is_array()) return false;
        std::size_t i = 0;
        bool ok = true;
        Visit(value, [&](auto& field) {
            ok = ok && i < in.size() && Decode(in[i], field);
            ++i;
        });
        return ok && i == in.size();
    }
}

}  // namespace SimFields
