// The evaluator's operation table. The operations of the library's operation table come from it
// (ops_table.cpp, ops_binary.cpp); each other family adds its rows from its own ops_<family>.cpp with
// a static Registrar; nothing else needs editing:
//
//   static const vxcli::Registrar rows{{
//       {"plus", 2, Type::Double, true, "a + b", &evaluateBinary<double, &vx::Plus<...>, &vx::Plus<...>>},
//       ...
//   }};
//
// A row is one operation at one element type (the --type); an operation that takes several types
// has a row per type. Its evaluator is one of two kinds:
// - an array evaluator (EvaluateArray) runs a Call through the library's array entries: every
//   operand is a buffer with its stride, and it appends one result per element. The templates of
//   evaluate_array.hpp cover the real, split-complex and maybe-complex entry shapes. Only these
//   rows take --count, --stride and --check. It returns an Outcome: where the real-only call of a
//   maybe-complex operation stopped and was repeated through the split entry.
// - a one-group evaluator (Evaluate) receives one group of `arity` operands and appends its results
//   (a classification may return an integer, a sincos two values); for one-value functions.
// Operands are parsed for the row's type (complex only if the row accepts complex operands); operands
// of different types (an integer with a double) are described by operandTypes. An evaluator rejects
// an operand by throwing UsageError; an exception from the library reaches the user as the
// operation's failure (exit status 1).
#ifndef VXKIT_TOOL_OPERATION_HPP
#define VXKIT_TOOL_OPERATION_HPP

#include <initializer_list>
#include <string>
#include <vector>

#include "number.hpp"

namespace vxcli {

typedef void (*Evaluate)(const Value* operands, std::vector<Value>& results);

// The operands of one call of an array entry: operand j of element i is
// operands[j][i * strides[j]], and every buffer holds count elements at its stride. An operand
// with a complex value anywhere is complex in every element (its real values with +0 imaginary
// parts); a real operand reaches a split entry as a null imaginary buffer.
struct Call {
    unsigned long count = 1;
    std::vector<std::vector<Value>> operands;
    std::vector<unsigned long> strides;
    // Real operands go straight to the complex request: the split entry with a null imaginary
    // source and an imaginary destination, as in the repeat after a maybe-complex stop.
    bool complexRequest = false;
};

// What an array call did beside its results. remaining is the count the real-only call returned
// under the maybe-complex protocol: nonzero when it stopped at element count - remaining and the
// results are the split entry's repeat; realResults are then what it wrote before the stop. faults
// describe a real-only call that broke the protocol (a remaining count above the count, an element
// written from the stop on).
struct Outcome {
    unsigned long remaining = 0;
    std::vector<Value> realResults;
    std::vector<std::string> faults;
};
typedef Outcome (*EvaluateArray)(const Call& call, std::vector<Value>& results);

// One of the two kinds of evaluator, chosen by the function's type. An array row may also give the
// evaluator of its interleaved entries (--interleaved), written {array, interleaved}.
struct Evaluator {
    Evaluate group = nullptr;
    EvaluateArray array = nullptr;
    EvaluateArray interleaved = nullptr;
    constexpr Evaluator(Evaluate f) : group(f) {}
    constexpr Evaluator(EvaluateArray f) : array(f) {}
    constexpr Evaluator(EvaluateArray f, EvaluateArray g) : array(f), interleaved(g) {}
};

struct Operation {
    const char* name;      // lower case, as typed on the command line
    unsigned arity;        // operands per evaluation
    Type type;             // element type of the operands
    bool complexOperands;  // whether an operand may be written as a complex number
    const char* summary;   // one line for --list
    Evaluator evaluate;
    const Type* operandTypes = nullptr;  // arity entries when the operands' types differ from type

    Type operandType(unsigned i) const { return operandTypes ? operandTypes[i % arity] : type; }
    bool throughArray() const { return evaluate.array != nullptr; }
    // Evaluates one group of arity operands (an array row: with count 1 and unit strides, and the
    // complex request if asked).
    Outcome evaluateGroup(const Value* operands, std::vector<Value>& results, bool complexRequest = false) const;
};

// A mistake in the command line: reported on one line with exit status 2.
struct UsageError {
    std::string message;
};

// Every registered row, in no particular order.
const std::vector<Operation>& operations();

struct Registrar {
    Registrar(std::initializer_list<Operation> rows);
};

// For rows made from the library's operation table: the command name of an operation (its name in
// lower case) and the --list line of a row, "what; domain continues in complex" for one that can
// leave the real line. Both stay valid for the life of the program.
const char* commandName(const char* operation);
const char* tableSummary(const char* what, const char* domain);

}  // namespace vxcli

#endif
