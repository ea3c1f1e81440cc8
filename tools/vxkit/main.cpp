// vxkit: evaluates one library operation on operands given on the command line and prints each
// result in decimal and as its bit pattern. Errors print one line on stderr and exit with status 2;
// an exception from the library exits with status 1.
#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <vxkit/integer/bitwise.hpp>
#include <vxkit/integer/power.hpp>
#include <vxkit/version.h>

#include "number.hpp"
#include "operation.hpp"

namespace {

using namespace vxcli;

// Printed alone on stderr when the program gets no arguments, and ahead of the long text on stdout
// for --help.
const char synopsis[] =
    R"(usage: vxkit [--type T] <operation> <operands...>
       vxkit [--type T] [--count N] [--stride S[,S...]] [--check] [--interleaved] <operation> <operands...>
       vxkit --list | --help | --version
)";

const char usage[] =
    R"(
Evaluates <operation> through the library's exported entry points and prints one line per result:
the shortest decimal that reads back to the same value, then its bit pattern.

  vxkit plus 1 2              3  0x4008000000000000
  vxkit plus 1 2 3 4          two results: 1+2 and 3+4
  vxkit --type single rdivide 1 -0
                              -inf  0xff800000
  vxkit times 1+2i 3-4i       11+2i  0x4026000000000000+0x4000000000000000i

Operands are taken in groups of the operation's arity (see --list); their number must be a multiple
of it. Each group is one call with one element, unless one of these options is given:
  --count N       one call of the array entry over N elements (default: the number of groups);
                  element i takes group i mod (number of groups)
  --stride S,...  the element stride of each operand's buffer (one value: every operand); 0 is a
                  broadcast of the first group's operand. The destination has unit stride
  --check         after the results, whether every element equals the one-element call on the
                  same operands (exit status 1 when one differs)
  --interleaved   complex operands through the interleaved entry, real ones through the RC entry
                  (where the operation has them); --check compares with the split entry
Options:
  --type T        the element type (default double)
  --list          the operations, their arity, types and rules
  --version       the library's version and build date
  --              ends the options: what follows is the operation and its operands

Types: double, single; integer types int8, uint8, int16, uint16, int32, uint32, int64, uint64 for
the operations that list them.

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
Integer types take decimal integers within the type's range and bit patterns. The integer
operations with a double operand have their own names: a trailing d takes a double b, a leading d
a double a:
  vxkit --type int8 plusd 100 2.5    103  (a int8, b double)
  vxkit --type int8 dminus 2.5 1     2    (a double, b int8)

Complex results print as re+imi, then both bit patterns in the same form; the line parses back as
an operand.

Where the real call of sqrt, a logarithm or power stops at an element outside the real domain, the
call is repeated through the split entry and its complex results are printed, with a note on stderr:
  vxkit sqrt -4                0+2i  0x0000000000000000+0x4000000000000000i
scalar-<name> is the one-value C function, which never continues in complex (scalar-sqrt -4 is the
default NaN; a complex operand calls the complex one-value function: scalar-sqrt -4+0i is 0+2i);
kernel-<name> a kernel whose name an array operation has.
)";

// Changes only the ASCII letters A to Z, whatever the locale. The result is compared exactly with
// the names in the operation table, so a table name with a capital letter could not be reached
// from the command line.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return out;
}

// A row is identified by name and element type together, so one operation has a row for each type
// it supports. The pointer refers into the table that operations() returns, and callers keep it
// for the whole run, so that table must stay in place.
const Operation* findRow(const std::string& name, Type type) {
    for (const Operation& op : operations()) {
        if (name == op.name && op.type == type) return &op;
    }
    return nullptr;
}

// The forms of one integer operation: the same-type row "<base>" and the with-double rows
// "<base>d" and "d<base>", those that exist at the row's type.
std::vector<const Operation*> forms(const Operation& row) {
    std::string base = row.name;
    // Only a row with its own operand types can be a with-double form. The shorter name must also
    // exist as a row at this type, so that a name which merely begins or ends in d is not cut. For
    // plusd, the trailing d is dropped and plus is found; for dminus, the leading d is dropped and
    // minus is found.
    if (row.operandTypes) {
        const std::string trailing = base.substr(0, base.size() - 1), leading = base.substr(1);
        if (base.back() == 'd' && findRow(trailing, row.type)) {
            base = trailing;
        } else if (base[0] == 'd' && findRow(leading, row.type)) {
            base = leading;
        }
    }
    std::vector<const Operation*> out;
    // The base name comes first, so parseOperand can name the operation by the first entry of the
    // list when no form fits.
    for (const std::string& name : {base, base + "d", "d" + base}) {
        if (const Operation* op = findRow(name, row.type)) out.push_back(op);
    }
    return out;
}

const char* operandName(unsigned i) {
    static const char* const names[] = {"a", "b", "c"};
    return i < 3 ? names[i] : "x";
}

// "takes a double b", "takes int8 operands": what distinguishes a form.
std::string takes(const Operation& op) {
    std::string out;
    for (unsigned i = 0; i < op.arity; ++i) {
        // A double operand is worth naming only where the row's own type is something else. For
        // plusd at int8 this gives "takes a double b", while plus at int8 has no such operand and
        // gives "takes int8 operands".
        if (op.operandType(i) != Type::Double || op.type == Type::Double) continue;
        out += std::string(out.empty() ? "takes a double " : " and a double ") + operandName(i);
    }
    return out.empty() ? "takes " + std::string(info(op.type).name) + " operands" : out;
}

// Tests the whole group, not just the operand that failed, because a form is a useful suggestion
// only if it accepts all the operands as written. parseValue reports success by an empty message;
// the parsed value itself is thrown away.
bool groupFits(const Operation& op, const std::vector<std::string_view>& group) {
    Value v;
    for (unsigned i = 0; i < op.arity; ++i) {
        if (!parseValue(group[i], op.operandType(i), v).empty()) return false;
    }
    return true;
}

// Parses operand i of a group. An operand written as a double where the row wants an integer is
// an error that names the form of the operation taking the group as written.
Value parseOperand(const Operation& row, const std::vector<std::string_view>& group, unsigned i) {
    Value v;
    const Type t = row.operandType(i);
    std::string err = parseValue(group[i], t, v);
    // The longer message is only for text that reads as a real double but is not written as an
    // integer, such as 2.5. An integer that fails to parse, for example one out of range, keeps
    // the parser's own message. Parsing again overwrites v, which does no harm because err is
    // already set and the function throws below.
    if (!err.empty() && !info(t).isFloat && !writtenAsInteger(group[i]) &&
        parseValue(group[i], Type::Double, v).empty() && !v.complex) {
        err = std::string(row.name) + ": operand " + operandName(i) + " '" + std::string(group[i]) +
              "' is not " + (info(t).name[0] == 'i' ? "an " : "a ") + info(t).name + " value";
        const std::vector<const Operation*> candidates = forms(row);
        // With one form there is nothing to suggest. With several, plus at int8 given 100 2.5 ends
        // in "plusd takes a double b", since plusd accepts both operands. Given 2.5 2.5, neither
        // plusd nor dplus fits, as each has one int8 operand, and the message says that no form
        // takes them.
        if (candidates.size() > 1) {
            const auto fit = std::find_if(candidates.begin(), candidates.end(),
                                          [&](const Operation* op) { return groupFits(*op, group); });
            if (fit != candidates.end()) {
                err += "; " + std::string((*fit)->name) + " " + takes(**fit);
            } else {
                err += "; no form of " + std::string(candidates[0]->name) + " takes these operands";
            }
        }
    }
    if (!err.empty()) throw UsageError{err};
    // This test follows the parse because only the parsed value tells whether an imaginary part
    // was written.
    if (v.complex && !row.complexOperands) {
        throw UsageError{std::string(row.name) + " does not take complex operands: '" + std::string(group[i]) + "'"};
    }
    return v;
}

// "double single int8..uint64": the types of a --list line, the eight integer types shortened.
std::string typeList(const std::vector<Type>& types) {
    const auto isInteger = [](Type t) { return !info(t).isFloat; };
    // The short form stands for the full set, so it is used only when all eight integer types are
    // present. A rule that holds for some of them lists those by name.
    const bool allIntegers = std::count_if(types.begin(), types.end(), isInteger) == 8;
    std::string out;
    for (Type t : types) {
        if (allIntegers && isInteger(t)) continue;
        out += (out.empty() ? "" : " ") + std::string(info(t).name);
    }
    if (allIntegers) out += out.empty() ? "int8..uint64" : " int8..uint64";
    return out;
}

// Splits text into lines of at most width columns at spaces.
std::vector<std::string> wrap(const std::string& text, std::size_t width) {
    // The list starts with one empty line, so the result has at least one entry even for empty
    // text, and listOperations can print rule[0] without a test.
    std::vector<std::string> lines{""};
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 counts the space before the word. A word longer than the width is not split: it
        // gets a line of its own that runs over.
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) lines.push_back("");
        lines.back() += (lines.back().empty() ? "" : " ") + word;
        start = end + 1;
    }
    return lines;
}

// One line per operation and rule: the rows of one name that share a description are listed
// together, with the types they cover, so each rule stands beside the types it holds for.
void listOperations() {
    constexpr std::size_t kColumns = 100;
    std::vector<std::string> names;
    for (const Operation& op : operations()) names.push_back(op.name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());

    struct Line {
        std::string name, arity, types, complex, summary;
    };
    std::vector<Line> lines{{"operation", "arity", "types", "complex", "rule"}};
    for (const std::string& name : names) {
        std::vector<const Operation*> rows;
        // Rows are collected in the order of allTypes, so the types on each line keep that order
        // however the operation table is arranged.
        for (Type t : allTypes) {
            if (const Operation* op = findRow(name, t)) rows.push_back(op);
        }
        std::vector<bool> done(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (done[i]) continue;
            std::vector<Type> types;
            // Row i opens a group and takes in each later row with the same rule text, arity and
            // complex support. The done marks keep a row already listed from opening a second
            // line. If double and single share a rule and the integers have another, the result is
            // two lines.
            for (std::size_t k = i; k < rows.size(); ++k) {
                if (std::string_view(rows[k]->summary) != rows[i]->summary || rows[k]->arity != rows[i]->arity ||
                    rows[k]->complexOperands != rows[i]->complexOperands) {
                    continue;
                }
                types.push_back(rows[k]->type);
                done[k] = true;
            }
            // Row 0 always opens the first group, so the name stands on the first line of an
            // operation and the lines under it leave that column blank.
            lines.push_back({i == 0 ? name : "", std::to_string(rows[i]->arity), typeList(types),
                             rows[i]->complexOperands ? "yes" : "no", rows[i]->summary});
        }
    }
    std::size_t w[4] = {};
    for (const Line& l : lines) {
        w[0] = std::max(w[0], l.name.size());
        w[1] = std::max(w[1], l.arity.size());
        w[2] = std::max(w[2], l.types.size());
        w[3] = std::max(w[3], l.complex.size());
    }
    // The 8 is the four two-space gaps between the five columns. Continuation lines of a rule are
    // indented by the same amount, so they start right under the first one.
    const std::size_t indent = w[0] + w[1] + w[2] + w[3] + 8;
    for (const Line& l : lines) {
        const std::vector<std::string> rule = wrap(l.summary, kColumns - indent);
        std::printf("%-*s  %-*s  %-*s  %-*s  %s\n", int(w[0]), l.name.c_str(), int(w[1]), l.arity.c_str(), int(w[2]),
                    l.types.c_str(), int(w[3]), l.complex.c_str(), rule[0].c_str());
        for (std::size_t k = 1; k < rule.size(); ++k) std::printf("%*s%s\n", int(indent), "", rule[k].c_str());
    }
    std::printf("\nint8..uint64: the eight integer types. A name with several lines has a rule per group of types.\n");
}

// A whole number from 1 (0 where zeroAllowed) to limit, for the option named.
unsigned long parseCount(std::string_view text, const char* option, bool zeroAllowed, unsigned long limit) {
    unsigned long v = 0;
    // Nineteen digits reach at most 9999999999999999999, which fits in 64 bits, so the
    // multiplication below cannot wrap before v is compared with the limit. Once ok is false it
    // stays false, and v is no longer changed.
    bool ok = !text.empty() && text.size() <= 19;
    for (char c : text) {
        ok = ok && c >= '0' && c <= '9';
        if (ok) v = v * 10 + unsigned(c - '0');
    }
    if (!ok || v > limit || (v == 0 && !zeroAllowed)) {
        throw UsageError{std::string(option) + " takes a whole number from " + (zeroAllowed ? "0" : "1") + " to " +
                         std::to_string(limit) + ", not '" + std::string(text) + "'"};
    }
    return v;
}

// The same number, 4194304, is the largest value that --count and --stride accept.
constexpr unsigned long kMaxElements = 1ul << 22;  // per operand buffer of an array call

// What readOptions gathers. Any of --count, --stride, --check and --interleaved sets array, which
// sends the groups to evaluateArray instead of one call per group. The operand views point into
// argv, so they stay valid for the whole run.
struct Options {
    std::string opName, typeName = "double";
    bool haveOp = false, array = false, check = false, interleaved = false;
    unsigned long count = 0;  // 0: the number of groups
    std::vector<unsigned long> strides;
    std::vector<std::string_view> operands;
};

// Reads the value of an option given as "--name value" or "--name=value".
bool optionValue(int argc, char** argv, int& i, std::string_view name, std::string_view& value) {
    const std::string_view arg = argv[i];
    if (arg == name) {
        if (i + 1 == argc) throw UsageError{std::string(name) + " needs a value (see vxkit --help)"};
        // Moving the caller's i past the value keeps the main loop from reading it again as an
        // operand or an option.
        value = argv[++i];
        return true;
    }
    // The length test comes first so that the character after the name exists. Requiring '=' there
    // keeps a longer word such as --counts from passing as --count.
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

int printHelp() {
    std::fputs(synopsis, stdout);
    std::fputs(usage, stdout);
    return 0;
}

// Returns -1 to go on, or the exit status of an option that does its work at once.
int readOptions(int argc, char** argv, Options& o) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view value;
        // Only two dashes start an option, so negative operands such as -0.5 and -inf need no
        // special care. The first plain word is the operation and later ones are operands, and
        // options may stand between them.
        if (optionsEnded || arg.substr(0, 2) != "--") {
            if (arg == "-h" && !optionsEnded) return printHelp();
            if (!o.haveOp) {
                o.opName = lower(arg);
                o.haveOp = true;
            } else {
                o.operands.push_back(arg);
            }
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            return printHelp();
        } else if (arg == "--list") {
            listOperations();
            return 0;
        } else if (arg == "--version") {
            std::printf("libvxkit %s, built %s\n", libvxkit_version, libvxkit_build_date);
            return 0;
        } else if (arg == "--check") {
            o.check = o.array = true;
        } else if (arg == "--interleaved") {
            o.interleaved = o.array = true;
        } else if (optionValue(argc, argv, i, "--type", value)) {
            o.typeName = std::string(value);
        } else if (optionValue(argc, argv, i, "--count", value)) {
            o.count = parseCount(value, "--count", false, kMaxElements);
            o.array = true;
        } else if (optionValue(argc, argv, i, "--stride", value)) {
            // A repeated --stride replaces the earlier list rather than adding to it.
            o.strides.clear();
            for (std::size_t start = 0;;) {
                // Without a further comma, find returns npos and the minimum turns it into the end
                // of the text. For "1,0" the pieces are 1 and 0. A trailing comma leaves an empty
                // last piece, which parseCount refuses.
                const std::size_t comma = std::min(value.find(',', start), value.size());
                o.strides.push_back(parseCount(value.substr(start, comma - start), "--stride", true, kMaxElements));
                if (comma == value.size()) break;
                start = comma + 1;
            }
            o.array = true;
        } else {
            throw UsageError{"unknown option '" + std::string(arg) + "' (see vxkit --help)"};
        }
    }
    return -1;
}

// Compares bit patterns rather than numbers: a NaN equals a NaN with the same bits, and +0 differs
// from -0. A comparison of values would get both of these the other way round.
bool sameBits(const Value& a, const Value& b) {
    return a.type == b.type && a.complex == b.complex && a.re == b.re && a.im == b.im;
}

// Compares every element of an array call with the one-element call on its operands, and returns a
// line for each difference. After a stop of the real-only call the results are the complex
// request's: each element is compared with the one-element complex request, and what the real-only
// call wrote before the stop with the one-element real-only call, which must stop at the stop and
// not before it. The results of the interleaved entries (and the RC entries, on real operands) are
// compared with the one-element complex request through the split entry.
std::vector<std::string> checkElements(const Operation& row, const Call& call, const std::vector<Value>& results,
                                       const Outcome& outcome, bool interleaved) {
    std::vector<std::string> lines;
    for (const std::string& f : outcome.faults) lines.push_back("check: " + f);
    // A remaining count above the call's count is no stop: there is no element it could point to,
    // and the subtraction on the next line would wrap. The evaluator reports that case among the
    // faults.
    const bool stopped = outcome.remaining != 0 && outcome.remaining <= call.count;
    const unsigned long stop = stopped ? call.count - outcome.remaining : call.count;
    const bool complexRequest = stopped || interleaved;
    const std::string reference = interleaved ? "the one-element split call"
                                  : stopped   ? "the one-element complex request"
                                              : "the one-element call";
    const std::size_t perElement = results.size() / call.count;  // sincos: two
    for (unsigned long i = 0; i < call.count; ++i) {
        std::vector<Value> group, single;
        // Operands are read back from the buffers the array call was given, so the reference sees
        // the same values and complex flags. With stride 0 the index is 0 for each element.
        for (unsigned j = 0; j < row.arity; ++j) group.push_back(call.operands[j][i * call.strides[j]]);
        row.evaluateGroup(group.data(), single, complexRequest);
        for (std::size_t k = 0; k < perElement; ++k) {
            const Value& r = results[i * perElement + k];
            // The one-element call appends to an empty list, so its size is the number of results
            // it gives per element. A different number is reported as a difference too.
            if (single.size() != perElement || !sameBits(r, single[k])) {
                lines.push_back("check: element " + std::to_string(i) + " is " + formatValue(r) + ", " + reference +
                                " gives " + formatValue(single.at(std::min(k, single.size() - 1))));
            }
        }
        // From here on only the stopped real-only call is checked. With count 4 and remaining 2
        // the stop is element 2: elements 0 and 1 must match what the one-element call writes,
        // element 2 must stop it as well, and element 3 is skipped because the call never reached
        // it.
        if (!stopped || i > stop) continue;
        std::vector<Value> real;
        const bool singleStops = row.evaluateGroup(group.data(), real).remaining != 0;
        const std::string element = "element " + std::to_string(i);
        if (i == stop && !singleStops) {
            lines.push_back("check: the real-only call stopped at " + element +
                            ", which the one-element call gives as " + formatValue(real.at(0)));
        } else if (i < stop && singleStops) {
            lines.push_back("check: the real-only call went on past " + element + ", which stops the one-element call");
        } else if (i < stop && !sameBits(outcome.realResults.at(i), real.at(0))) {
            lines.push_back("check: the real-only call wrote " + element + " as " +
                            formatValue(outcome.realResults[i]) + ", the one-element call gives " +
                            formatValue(real[0]));
        }
    }
    return lines;
}

// A real-only call that stopped under the maybe-complex protocol, told on stderr so that stdout
// keeps only results: where it stopped, and that the printed results are the split entry's repeat.
void noteStop(const std::string& what, const char* results) {
    std::fprintf(stderr, "vxkit: note: %s; the real-only call stopped and the split entry gave the complex %s\n",
                 what.c_str(), results);
}

// Runs the groups through one array call. Returns the exit status.
int evaluateArray(const Operation& row, const std::vector<std::vector<Value>>& groups, const Options& o) {
    if (!row.throughArray()) {
        throw UsageError{std::string(row.name) + " at " + info(row.type).name +
                         " is a one-value function: --count, --stride, --check and --interleaved need an array entry"};
    }
    if (o.interleaved && !row.evaluate.interleaved) {
        throw UsageError{std::string(row.name) + " at " + info(row.type).name + " has no interleaved entry"};
    }
    // The count is at least 1, because run refuses an empty operand list and --count refuses 0.
    // The expressions with count - 1 below rely on that.
    const unsigned long count = o.count ? o.count : groups.size();
    if (!o.strides.empty() && o.strides.size() != 1 && o.strides.size() != row.arity) {
        throw UsageError{"--stride takes one stride or " + std::to_string(row.arity) + " for " + row.name + ", got " +
                         std::to_string(o.strides.size())};
    }
    Call call;
    call.count = count;
    for (unsigned j = 0; j < row.arity; ++j) {
        const unsigned long stride = o.strides.empty() ? 1 : o.strides[o.strides.size() == 1 ? 0 : j];
        // The last index used is (count - 1) * stride. Dividing the limit instead of multiplying
        // keeps the test free of overflow. At stride 3 the quotient is 4194303 / 3 = 1398101, so a
        // count of 1398102 still fits and fills exactly 4194304 elements.
        if (stride > 1 && (count - 1) > (kMaxElements - 1) / stride) {
            throw UsageError{"--count " + std::to_string(count) + " at stride " + std::to_string(stride) +
                             " needs a buffer of more than " + std::to_string(kMaxElements) + " elements"};
        }
        // One complex group makes the operand complex in all its elements, because an array entry
        // gets one imaginary buffer for the whole operand and cannot leave it out for single
        // elements.
        bool complex = false;
        for (const std::vector<Value>& g : groups) complex = complex || g[j].complex;
        // Elements between the strided ones hold all-ones bits; the entry must not read them.
        Value gap{groups[0][j].type, complex, ~std::uint64_t(0) >> (64 - 8 * info(groups[0][j].type).bytes), 0};
        gap.im = complex ? gap.re : 0;
        // The buffer ends at the last element used, with no gap after it: count 3 at stride 2
        // needs 5 elements, and stride 0 needs one.
        std::vector<Value> buffer(stride == 0 ? 1 : (count - 1) * stride + 1, gap);
        for (unsigned long i = 0; i < (stride == 0 ? 1 : count); ++i) {
            // The groups repeat when the count exceeds their number: two groups and count 5 are
            // taken in the order 0, 1, 0, 1, 0.
            buffer[i * stride] = groups[i % groups.size()][j];
            buffer[i * stride].complex = complex;
        }
        call.operands.push_back(buffer);
        call.strides.push_back(stride);
    }
    std::vector<Value> results;
    const Outcome outcome = (o.interleaved ? row.evaluate.interleaved : row.evaluate.array)(call, results);

    // The check runs before anything is printed, so an exception from one of its one-element calls
    // leaves stdout empty.
    const std::vector<std::string> mismatches =
        o.check ? checkElements(row, call, results, outcome, o.interleaved) : std::vector<std::string>{};
    for (const Value& r : results) std::printf("%s\n", formatValue(r).c_str());
    // The bound on remaining keeps the subtraction from wrapping. Elements are numbered from 0:
    // count 4 with remaining 3 names element 1.
    if (outcome.remaining != 0 && outcome.remaining <= count) {
        noteStop(std::string(row.name) + ": element " + std::to_string(count - outcome.remaining) + " of " +
                 std::to_string(count) + " has no real result (remaining count " + std::to_string(outcome.remaining) +
                 ")",
                 "results");
    }
    if (!o.check) return 0;
    for (const std::string& m : mismatches) std::printf("%s\n", m.c_str());
    if (mismatches.empty()) {
        std::printf("check: all %lu elements equal the one-element call\n", count);
        return 0;
    }
    // The number counts report lines, not elements. One element can add several, for instance when
    // both results of sincos differ.
    std::printf("check: the array call differs from the one-element calls in %zu place%s\n", mismatches.size(),
                mismatches.size() == 1 ? "" : "s");
    return 1;
}

int run(int argc, char** argv) {
    if (argc == 1) {
        std::fputs(synopsis, stderr);
        return 2;
    }
    Options o;
    const int status = readOptions(argc, argv, o);
    if (status >= 0) return status;
    if (!o.haveOp) throw UsageError{"no operation given (see vxkit --help)"};

    const std::vector<Operation>& ops = operations();
    // The name is looked up apart from the type, so a misspelt operation and a type that the
    // operation lacks get different messages.
    if (std::none_of(ops.begin(), ops.end(), [&](const Operation& op) { return o.opName == op.name; })) {
        throw UsageError{"unknown operation '" + o.opName + "' (see vxkit --list)"};
    }
    Type type;
    if (!typeFromName(o.typeName, type)) throw UsageError{"unknown type '" + o.typeName + "' (see vxkit --help)"};
    const Operation* row = findRow(o.opName, type);
    if (!row) throw UsageError{o.opName + " does not support type " + o.typeName + " (see vxkit --list)"};
    // The test for an empty list is needed because 0 is a multiple of every arity.
    if (o.operands.empty() || o.operands.size() % row->arity != 0) {
        throw UsageError{o.opName + " takes operands in groups of " + std::to_string(row->arity) + ", got " +
                         std::to_string(o.operands.size())};
    }

    std::vector<std::vector<Value>> groups;
    for (std::size_t i = 0; i < o.operands.size(); i += row->arity) {
        // The group is kept as text until all its operands are parsed, because parseOperand needs
        // the other operands to find a form that fits.
        const std::vector<std::string_view> text(o.operands.begin() + long(i), o.operands.begin() + long(i + row->arity));
        groups.emplace_back();
        for (unsigned j = 0; j < row->arity; ++j) groups.back().push_back(parseOperand(*row, text, j));
    }
    if (o.array) return evaluateArray(*row, groups, o);

    // Evaluate every group before printing, so an error leaves stdout empty.
    std::vector<Value> results;
    std::vector<std::string> stops;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // evaluateGroup appends its results whether or not the real-only call stopped, so continue
        // skips only the note.
        if (row->evaluateGroup(groups[i].data(), results).remaining == 0) continue;
        std::string what = o.opName;
        // The note quotes the operands as they were typed. Group i starts at operand i * arity, so
        // group 1 of a binary operation quotes operands 2 and 3.
        for (unsigned j = 0; j < row->arity; ++j) what += " " + std::string(o.operands[i * row->arity + j]);
        stops.push_back(what + " has no real result");
    }
    for (const Value& r : results) std::printf("%s\n", formatValue(r).c_str());
    for (const std::string& what : stops) noteStop(what, "result");
    return 0;
}

// "vx::scalarPowerError": the exception's type as written in the source.
std::string typeName(const std::exception& e) {
    int status = 0;
    // With a null buffer, __cxa_demangle allocates the name with malloc, and the caller must free
    // it. The text is copied into out first. On failure the pointer is null, which free accepts,
    // and the mangled name is returned. Since std::exception is polymorphic, typeid gives the type
    // that was thrown, not the base.
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Handlers are tried in order. The two library exceptions also convert to std::exception, as
    // the calls to typeName show, so they must stand before the general handler or their own
    // messages would never be printed.
    try {
        return run(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "vxkit: %s\n", e.message.c_str());
        return 2;
    } catch (const vx::scalarPowerError& e) {
        std::fprintf(stderr, "vxkit: %s: the exponent is not a non-negative integer\n", typeName(e).c_str());
        return 1;
    } catch (const vx::bitcmpRangeError& e) {
        std::fprintf(stderr, "vxkit: %s: the value is out of range for the bit complement\n", typeName(e).c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vxkit: %s: %s\n", typeName(e).c_str(), e.what());
        return 1;
    }
}
