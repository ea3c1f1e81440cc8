// Parses arbitrary bytes as an operand of every element type. Whatever parses must print back to
// the same bits: the bit pattern exactly, the decimal exactly too except that a NaN part reads
// back as a NaN of the same sign (its payload is printed only in the bit pattern).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "number.hpp"

namespace {

using namespace vxcli;

bool isNaN(Type t, std::uint64_t bits) {
    if (t == Type::Double) return (bits & 0x7fffffffffffffffull) > 0x7ff0000000000000ull;
    if (t == Type::Single) return (bits & 0x7fffffffu) > 0x7f800000u;
    return false;
}

std::uint64_t signOf(Type t, std::uint64_t bits) { return bits >> (8 * info(t).bytes - 1); }

bool samePart(Type t, std::uint64_t printed, std::uint64_t reread, bool exact) {
    if (exact || !isNaN(t, printed)) return printed == reread;
    return isNaN(t, reread) && signOf(t, printed) == signOf(t, reread);
}

void fail(std::string_view input, Type t, const std::string& printed, const std::string& why) {
    std::fprintf(stderr, "operand '%.*s' as %s printed as '%s': %s\n", int(input.size()), input.data(), info(t).name,
                 printed.c_str(), why.c_str());
    std::abort();
}

void rereads(std::string_view input, const Value& v, const std::string& printed, std::string_view text, bool exact) {
    Value again;
    const std::string err = parseValue(text, v.type, again);
    if (!err.empty()) fail(input, v.type, printed, "'" + std::string(text) + "' does not parse: " + err);
    if (again.complex != v.complex || !samePart(v.type, v.re, again.re, exact) ||
        !samePart(v.type, v.im, again.im, exact)) {
        fail(input, v.type, printed, "'" + std::string(text) + "' reads back as " + formatValue(again));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    (void)writtenAsInteger(input);
    for (Type t : allTypes) {
        Value v;
        if (!parseValue(input, t, v).empty()) continue;
        if (v.type != t) fail(input, t, formatValue(v), "parsed with another type");
        const std::string printed = formatValue(v);
        const std::size_t gap = printed.find("  ");
        if (gap == std::string::npos) fail(input, t, printed, "no two-space gap");
        rereads(input, v, printed, std::string_view(printed).substr(0, gap), false);
        rereads(input, v, printed, std::string_view(printed).substr(gap + 2), true);
    }
    return 0;
}
