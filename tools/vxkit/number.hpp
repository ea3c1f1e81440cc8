// Element types, operand values and their text forms for the vxkit evaluator.
// A value keeps the exact bit patterns of its parts, so a NaN payload or a signalling NaN given as a
// bit pattern reaches the library unchanged.
#ifndef VXKIT_TOOL_NUMBER_HPP
#define VXKIT_TOOL_NUMBER_HPP

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vxcli {

enum class Type { Double, Single, Int8, Uint8, Int16, Uint16, Int32, Uint32, Int64, Uint64 };

constexpr Type allTypes[] = {Type::Double, Type::Single, Type::Int8,   Type::Uint8,  Type::Int16,
                             Type::Uint16, Type::Int32,  Type::Uint32, Type::Int64,  Type::Uint64};

struct TypeInfo {
    const char* name;  // as written after --type
    unsigned bytes;
    bool isFloat;
    bool isSigned;
};

const TypeInfo& info(Type t);
bool typeFromName(std::string_view name, Type& t);

template <class T>
struct TypeOf;
template <> struct TypeOf<double> { static constexpr Type value = Type::Double; };
template <> struct TypeOf<float> { static constexpr Type value = Type::Single; };
template <> struct TypeOf<signed char> { static constexpr Type value = Type::Int8; };
template <> struct TypeOf<unsigned char> { static constexpr Type value = Type::Uint8; };
template <> struct TypeOf<short> { static constexpr Type value = Type::Int16; };
template <> struct TypeOf<unsigned short> { static constexpr Type value = Type::Uint16; };
template <> struct TypeOf<int> { static constexpr Type value = Type::Int32; };
template <> struct TypeOf<unsigned int> { static constexpr Type value = Type::Uint32; };
template <> struct TypeOf<long long> { static constexpr Type value = Type::Int64; };
template <> struct TypeOf<unsigned long long> { static constexpr Type value = Type::Uint64; };

// One operand or result: a real or complex value of one element type, held as bit patterns in the
// low bytes of re and im (im is 0 for a real value).
struct Value {
    Type type = Type::Double;
    bool complex = false;
    std::uint64_t re = 0;
    std::uint64_t im = 0;

    template <class T>
    T real() const { return fromBits<T>(re); }
    template <class T>
    T imag() const { return fromBits<T>(im); }

    template <class T>
    static Value of(T re) { return Value{TypeOf<T>::value, false, bitsOf(re), 0}; }
    template <class T>
    static Value of(T re, T im) { return Value{TypeOf<T>::value, true, bitsOf(re), bitsOf(im)}; }

    template <class T>
    static std::uint64_t bitsOf(T x) {
        static_assert(sizeof(T) <= sizeof(std::uint64_t), "element wider than 64 bits");
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof x);  // little-endian: the pattern lands in the low bytes
        return bits;
    }
    template <class T>
    static T fromBits(std::uint64_t bits) {
        T x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }
};

// Parses one operand written for element type t. Returns an empty string on success, otherwise a
// one-line description of what is wrong with the text.
std::string parseValue(std::string_view text, Type t, Value& out);

// Whether text has the form of an integer operand: an optional sign and decimal digits, or a bit
// pattern.
bool writtenAsInteger(std::string_view text);

// "<decimal>  <hex>": shortest round-trip decimal, then the bit pattern; a complex value prints as
// "re+imi  0xRE+0xIMi", a form that parses back to the same bits.
std::string formatValue(const Value& v);

}  // namespace vxcli

#endif
