// vxkit: evaluates one library operation on operands given on the command line and prints each
// result in decimal and as its bit pattern. Errors print one line on stderr and exit with status 2.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "number.hpp"
#include "operation.hpp"

namespace {

using namespace vxcli;

const char usage[] =
    R"(usage: vxkit <operation> [--type T] <operands...>
       vxkit --list
       vxkit --help

Evaluates <operation> through the library's exported entry points, one element per call, and prints
one line per result: the shortest decimal that reads back to the same value, then its bit pattern.

  vxkit plus 1 2              3  0x4008000000000000
  vxkit plus 1 2 3 4          two results: 1+2 and 3+4
  vxkit --type single rdivide 1 -0
                              -inf  0xff800000
  vxkit times 1+2i 3-4i       11+2i  0x4026000000000000+0x4000000000000000i

Operands are taken in groups of the operation's arity (see --list); their number must be a multiple
of it.

Types (--type, default double): double, single; integer types (int8 ... uint64) for the
operations that list them.

Operand notation:
  decimal       1  -0.5  1e-300  .5        rounded once to the element type
  special       inf  -inf  nan  -nan       also infinity; any case
  bit pattern   0x3ff0000000000000         the raw bits of the element type as an unsigned hex
                                           number, at most 2 digits per byte (0x3f800000 in single)
  complex       1+2i  -0.5-3i  2i  1-i     real part, signed imaginary part, trailing i; each part
                                           in any of the forms above (0x3ff0000000000000+0x0i)
A leading '-' flips the sign bit of a floating-point value or part, so -nan is 0xfff8000000000000
and 1-0x0i has the imaginary part -0. An operand written without an imaginary part is real: with a
complex partner it reaches the library as an absent (null) imaginary buffer, not as +0.
Decimals that round to infinity or zero from a nonzero value are rejected; write inf, 0 or bits.
Integer types take decimals and bit patterns. An integer operation with a double operand (the
saturating with-double forms) is chosen by writing that operand as a double, with a decimal point,
an exponent, inf or nan:
  vxkit --type int8 plus 100 2.5     103  (a int8, b double; also the row plusd)
  vxkit --type int8 minus 2.5 1      2    (a double, b int8; also the row dminus)

Complex results print as re+imi, then both bit patterns in the same form; the line parses back as
an operand.
)";

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return out;
}

// A decimal point, an exponent, inf or nan marks an operand written as a double (bit patterns never do).
bool writtenAsDouble(std::string_view s) {
    const std::string l = lower(s);
    const std::string_view body = l[0] == '-' || l[0] == '+' ? std::string_view(l).substr(1) : std::string_view(l);
    if (body.substr(0, 2) == "0x") return false;
    return body.find_first_of(".e") != std::string_view::npos || body.find("inf") != std::string_view::npos ||
           body.find("nan") != std::string_view::npos;
}

// For an integer type, a binary operation whose b (or a) operands are written as doubles selects the
// with-double row "<op>d" (or "d<op>") when the table has it.
std::string withDoubleForm(const std::vector<Operation>& ops, const std::string& name, Type type,
                           const std::vector<std::string_view>& operands) {
    if (type == Type::Double || type == Type::Single || operands.size() % 2 != 0) return name;
    bool aDouble = false, bDouble = false;
    for (std::size_t i = 0; i < operands.size(); ++i) (i % 2 ? bDouble : aDouble) |= writtenAsDouble(operands[i]);
    if (aDouble == bDouble) return name;
    const std::string form = aDouble ? "d" + name : name + "d";
    const bool exists = std::any_of(ops.begin(), ops.end(),
                                    [&](const Operation& op) { return form == op.name && op.type == type; });
    return exists ? form : name;
}

void listOperations() {
    std::vector<std::string> names;
    for (const Operation& op : operations()) names.push_back(op.name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());

    struct Line {
        std::string name, arity, types, complex, summary;
    };
    std::vector<Line> lines{{"operation", "arity", "types", "complex", "description"}};
    for (const std::string& name : names) {
        Line line{name, "", "", "no", ""};
        for (Type t : allTypes) {
            for (const Operation& op : operations()) {
                if (op.name != name || op.type != t) continue;
                line.arity = std::to_string(op.arity);
                line.types += (line.types.empty() ? "" : " ") + std::string(info(t).name);
                if (op.complexOperands) line.complex = "yes";
                line.summary = op.summary;
            }
        }
        lines.push_back(line);
    }
    std::size_t w[4] = {};
    for (const Line& l : lines) {
        w[0] = std::max(w[0], l.name.size());
        w[1] = std::max(w[1], l.arity.size());
        w[2] = std::max(w[2], l.types.size());
        w[3] = std::max(w[3], l.complex.size());
    }
    for (const Line& l : lines) {
        std::printf("%-*s  %-*s  %-*s  %-*s  %s\n", int(w[0]), l.name.c_str(), int(w[1]), l.arity.c_str(), int(w[2]),
                    l.types.c_str(), int(w[3]), l.complex.c_str(), l.summary.c_str());
    }
}

int run(int argc, char** argv) {
    std::string opName, typeName = "double";
    bool haveOp = false;
    std::vector<std::string_view> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (arg == "--list") {
            listOperations();
            return 0;
        }
        if (arg == "--type") {
            if (i + 1 == argc) throw UsageError{"--type needs a type name (double, single, ...)"};
            typeName = argv[++i];
        } else if (arg.substr(0, 7) == "--type=") {
            typeName = std::string(arg.substr(7));
        } else if (arg.substr(0, 2) == "--") {
            throw UsageError{"unknown option '" + std::string(arg) + "' (see vxkit --help)"};
        } else if (!haveOp) {
            opName = lower(arg);
            haveOp = true;
        } else {
            operands.push_back(arg);
        }
    }
    if (!haveOp) throw UsageError{"no operation given (see vxkit --help)"};

    const std::vector<Operation>& ops = operations();
    if (std::none_of(ops.begin(), ops.end(), [&](const Operation& op) { return opName == op.name; })) {
        throw UsageError{"unknown operation '" + opName + "' (see vxkit --list)"};
    }
    Type type;
    if (!typeFromName(typeName, type)) throw UsageError{"unknown type '" + typeName + "' (see vxkit --help)"};
    opName = withDoubleForm(ops, opName, type, operands);
    const auto row = std::find_if(ops.begin(), ops.end(),
                                  [&](const Operation& op) { return opName == op.name && op.type == type; });
    if (row == ops.end()) throw UsageError{opName + " does not support type " + typeName + " (see vxkit --list)"};
    if (operands.empty() || operands.size() % row->arity != 0) {
        throw UsageError{opName + " takes operands in groups of " + std::to_string(row->arity) + ", got " +
                       std::to_string(operands.size())};
    }

    std::vector<Value> values(operands.size());
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const std::string err = parseValue(operands[i], row->operandType(unsigned(i)), values[i]);
        if (!err.empty()) throw UsageError{err};
        if (values[i].complex && !row->complexOperands) {
            throw UsageError{opName + " does not take complex operands: '" + std::string(operands[i]) + "'"};
        }
    }

    // Evaluate every group before printing, so an error leaves stdout empty.
    std::vector<Value> results;
    for (std::size_t i = 0; i < values.size(); i += row->arity) row->evaluate(&values[i], results);
    for (const Value& r : results) std::printf("%s\n", formatValue(r).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "vxkit: %s\n", e.message.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vxkit: %s\n", e.what());
        return 1;
    }
}
