// Operand notation:
//   decimal       1, -0.5, 1e-300, .5        correctly rounded to the element type
//   specials      inf, -inf, nan, -nan       (also infinity; case-insensitive)
//   bit pattern   0x3ff0000000000000         raw bits of the element type, at most 2 hex digits per byte
//   complex       1+2i, -0.5-3i, 2i, 1-i     real part, then a signed imaginary part ending in i
// A leading '-' on a floating-point part flips its sign bit, so -nan and -0x0 are the negated patterns;
// the sign before an imaginary part does the same. Integer types take decimals and bit patterns only.
#include "number.hpp"

#include <charconv>
#include <limits>
#include <system_error>

namespace vxcli {

namespace {

constexpr TypeInfo typeTable[] = {
    {"double", 8, true, true}, {"single", 4, true, true}, {"int8", 1, false, true},  {"uint8", 1, false, false},
    {"int16", 2, false, true}, {"uint16", 2, false, false}, {"int32", 4, false, true}, {"uint32", 4, false, false},
    {"int64", 8, false, true}, {"uint64", 8, false, false},
};

std::uint64_t widthMask(const TypeInfo& ti) {
    return ti.bytes == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * ti.bytes)) - 1;
}

std::uint64_t signBit(const TypeInfo& ti) { return std::uint64_t(1) << (8 * ti.bytes - 1); }

bool equalsNoCase(std::string_view s, std::string_view lower) {
    if (s.size() != lower.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i] >= 'A' && s[i] <= 'Z' ? char(s[i] - 'A' + 'a') : s[i];
        if (c != lower[i]) return false;
    }
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// "0x" followed by 1 to 2*bytes hex digits.
std::string parseBitPattern(std::string_view s, const TypeInfo& ti, std::uint64_t& bits) {
    const std::string_view digits = s.substr(2);
    if (digits.empty()) return "malformed bit pattern " + quoted(s);
    if (digits.size() > 2 * ti.bytes) {
        return "bit pattern " + quoted(s) + " is wider than " + ti.name + " (" + std::to_string(2 * ti.bytes) +
               " hex digits)";
    }
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return "malformed bit pattern " + quoted(s);
    return {};
}

bool hasHexPrefix(std::string_view s) { return s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'); }

// One real-valued part of a floating-point operand. An empty magnitude (the text is "", "+" or "-")
// is accepted only where unitAllowed: the 1 of "i" and "-i".
template <class T>
std::string parseFloatPart(std::string_view s, const TypeInfo& ti, bool unitAllowed, std::uint64_t& bits) {
    bool negative = false;
    std::string_view mag = s;
    if (!mag.empty() && (mag[0] == '+' || mag[0] == '-')) {
        negative = mag[0] == '-';
        mag.remove_prefix(1);
    }
    if (mag.empty() && !unitAllowed) return "malformed number " + quoted(s);
    if (mag.empty()) {
        bits = Value::bitsOf(T(1));
    } else if (hasHexPrefix(mag)) {
        const std::string err = parseBitPattern(mag, ti, bits);
        if (!err.empty()) return err;
    } else if (equalsNoCase(mag, "inf") || equalsNoCase(mag, "infinity")) {
        bits = Value::bitsOf(std::numeric_limits<T>::infinity());
    } else if (equalsNoCase(mag, "nan")) {
        bits = Value::bitsOf(std::numeric_limits<T>::quiet_NaN());
    } else {
        if (!isDigit(mag[0]) && mag[0] != '.') return "malformed number " + quoted(s);
        T x{};
        const auto r = std::from_chars(mag.data(), mag.data() + mag.size(), x, std::chars_format::general);
        if (r.ec == std::errc::result_out_of_range) {
            return "number " + quoted(s) + " is out of range for " + ti.name + " (write inf or 0, or a bit pattern)";
        }
        if (r.ec != std::errc() || r.ptr != mag.data() + mag.size()) return "malformed number " + quoted(s);
        bits = Value::bitsOf(x);
    }
    if (negative) bits ^= signBit(ti);
    return {};
}

// Splits "re±im" (the trailing i removed) at the sign that leaves two valid parts; with no such sign
// the whole text is the imaginary part.
template <class T>
std::string parseComplex(std::string_view text, const TypeInfo& ti, Value& out) {
    const std::string_view body = text.substr(0, text.size() - 1);
    for (std::size_t k = 1; k < body.size(); ++k) {
        if (body[k] != '+' && body[k] != '-') continue;
        std::uint64_t re = 0, im = 0;
        if (parseFloatPart<T>(body.substr(0, k), ti, false, re).empty() &&
            parseFloatPart<T>(body.substr(k), ti, true, im).empty()) {
            out.re = re;
            out.im = im;
            return {};
        }
    }
    out.re = Value::bitsOf(T(0));
    const std::string err = parseFloatPart<T>(body, ti, true, out.im);
    return err.empty() ? err : "malformed complex number " + quoted(text);
}

template <class T>
std::string parseFloat(std::string_view text, const TypeInfo& ti, Value& out) {
    if (!text.empty() && text.back() == 'i') {
        out.complex = true;
        return parseComplex<T>(text, ti, out);
    }
    return parseFloatPart<T>(text, ti, false, out.re);
}

// "-128 to 127", "0 to 255": the values of an integer type.
std::string integerRange(const TypeInfo& ti) {
    if (!ti.isSigned) return "0 to " + std::to_string(widthMask(ti));
    return "-" + std::to_string(signBit(ti)) + " to " + std::to_string(signBit(ti) - 1);
}

// An optional sign and decimal digits: the magnitude is checked against the type's range, with the
// same message whatever the type and the side.
std::string parseInteger(std::string_view text, const TypeInfo& ti, Value& out) {
    if (!text.empty() && text.back() == 'i') return std::string(ti.name) + " operand " + quoted(text) + " cannot be complex";
    if (hasHexPrefix(text)) return parseBitPattern(text, ti, out.re);
    if (!writtenAsInteger(text)) return "malformed " + std::string(ti.name) + " value " + quoted(text);
    const bool negative = text[0] == '-';
    const std::string_view digits = text[0] == '-' || text[0] == '+' ? text.substr(1) : text;
    const std::string range =
        "number " + quoted(text) + " is out of range for " + ti.name + " (" + integerRange(ti) + ")";
    std::uint64_t magnitude = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (r.ec == std::errc::result_out_of_range) return range;
    const std::uint64_t limit = !ti.isSigned ? (negative ? 0 : widthMask(ti)) : negative ? signBit(ti) : signBit(ti) - 1;
    if (magnitude > limit) return range;
    out.re = (negative ? std::uint64_t(0) - magnitude : magnitude) & widthMask(ti);
    return {};
}

template <class T>
std::string shortest(T x) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

std::string decimal(Type t, std::uint64_t bits) {
    switch (t) {
        case Type::Double: return shortest(Value::fromBits<double>(bits));
        case Type::Single: return shortest(Value::fromBits<float>(bits));
        case Type::Int8: return shortest(int(Value::fromBits<signed char>(bits)));
        case Type::Uint8: return shortest(unsigned(Value::fromBits<unsigned char>(bits)));
        case Type::Int16: return shortest(Value::fromBits<short>(bits));
        case Type::Uint16: return shortest(Value::fromBits<unsigned short>(bits));
        case Type::Int32: return shortest(Value::fromBits<int>(bits));
        case Type::Uint32: return shortest(Value::fromBits<unsigned>(bits));
        case Type::Int64: return shortest(Value::fromBits<long long>(bits));
        case Type::Uint64: return shortest(Value::fromBits<unsigned long long>(bits));
    }
    return {};
}

std::string hex(const TypeInfo& ti, std::uint64_t bits) {
    static const char digits[] = "0123456789abcdef";
    std::string s = "0x";
    for (int shift = 8 * int(ti.bytes) - 4; shift >= 0; shift -= 4) s += digits[(bits >> shift) & 15];
    return s;
}

}  // namespace

bool writtenAsInteger(std::string_view text) {
    if (hasHexPrefix(text)) return true;
    const std::string_view digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
    if (digits.empty()) return false;
    for (char c : digits) {
        if (!isDigit(c)) return false;
    }
    return true;
}

const TypeInfo& info(Type t) { return typeTable[int(t)]; }

bool typeFromName(std::string_view name, Type& t) {
    for (Type candidate : allTypes) {
        if (name == info(candidate).name) {
            t = candidate;
            return true;
        }
    }
    return false;
}

std::string parseValue(std::string_view text, Type t, Value& out) {
    out = Value{};
    out.type = t;
    const TypeInfo& ti = info(t);
    switch (t) {
        case Type::Double: return parseFloat<double>(text, ti, out);
        case Type::Single: return parseFloat<float>(text, ti, out);
        default: return parseInteger(text, ti, out);
    }
}

std::string formatValue(const Value& v) {
    const TypeInfo& ti = info(v.type);
    if (!v.complex) return decimal(v.type, v.re) + "  " + hex(ti, v.re);
    const bool imNegative = (v.im & signBit(ti)) != 0;
    return decimal(v.type, v.re) + (imNegative ? "-" : "+") + decimal(v.type, v.im & ~signBit(ti)) + "i  " +
           hex(ti, v.re) + "+" + hex(ti, v.im) + "i";
}

}  // namespace vxcli
