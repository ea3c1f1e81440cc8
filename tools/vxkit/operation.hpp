// The evaluator's operation table. Each family adds its rows from its own ops_<family>.cpp with a
// static Registrar; nothing else needs editing:
//
//   static const vxcli::Registrar rows{{
//       {"plus", 2, Type::Double, true, "a + b", &evalPlus<double>},
//       ...
//   }};
//
// A row is one operation at one element type (the --type); an operation that takes several types
// has a row per type. Its evaluator receives one group of `arity` operands, already parsed for that
// type (complex only if the row accepts complex operands), and appends its results: usually one
// value, real or complex, of any type (a classification may return an integer, a sincos two values).
// Operands of different types (an integer with a double) are described by operandTypes. An evaluator
// rejects an operand by throwing UsageError; an exception from the library reaches the user as the
// operation's failure (exit status 1).
#ifndef VXKIT_TOOL_OPERATION_HPP
#define VXKIT_TOOL_OPERATION_HPP

#include <initializer_list>
#include <string>
#include <vector>

#include "number.hpp"

namespace vxcli {

typedef void (*Evaluate)(const Value* operands, std::vector<Value>& results);

struct Operation {
    const char* name;      // lower case, as typed on the command line
    unsigned arity;        // operands per evaluation
    Type type;             // element type of the operands
    bool complexOperands;  // whether an operand may be written as a complex number
    const char* summary;   // one line for --list
    Evaluate evaluate;
    const Type* operandTypes = nullptr;  // arity entries when the operands' types differ from type

    Type operandType(unsigned i) const { return operandTypes ? operandTypes[i % arity] : type; }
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

}  // namespace vxcli

#endif
