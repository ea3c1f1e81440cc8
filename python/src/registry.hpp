// The binding's operation table. Each family file adds its rows: a ufunc's name and text, one loop
// per type signature, and the promote-namespace function of a signature that may leave the real line.
// A ufunc may take loops from several families (plus has floating and integer loops). numpy runs
// the loop registered for the operands' exact types when there is one; otherwise, and whenever a
// Python scalar meets an array, it takes the first loop the operands cast to safely (the scalar by
// its value). The module orders each ufunc's loops bool, one integer type, one real floating type
// (half, single, double), one complex type, then the mixed ones.
//
// A top-level ufunc has one-type loops only (and the loops numpy itself has with other output types,
// such as int8 / int8 -> float64), so numpy's promotion picks among them: int8 with float64 runs the
// double loop, float32 with float64 the double loop. The library's mixed instances live in ufuncs of
// their own, in a namespace given as a prefix of the name: "saturating.plus" (an integer type with a
// double operand gives the integer type), "mixed.plus" (single with double gives single).
#ifndef VXKIT_PYTHON_REGISTRY_HPP
#define VXKIT_PYTHON_REGISTRY_HPP

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "half.hpp"
#include "loops.hpp"

namespace vxpy {

struct LoopRow {
    std::vector<int> types;  // inputs, then the outputs
    UfuncLoop fn;
};

struct UfuncRow {
    std::string name;   // the ufunc's own name, "plus"
    std::string space;  // "" at the top level, "saturating", "mixed"
    int nin, nout;
    std::string doc;
    std::vector<LoopRow> loops;
};

struct PromoteRow {
    std::string name;
    std::string signature;  // numpy's form, "dd->d"
    pybind11::cpp_function fn;
};

class Registry {
public:
    // Declares ufunc name ("plus", or "saturating.plus" in a namespace) with nin inputs and nout
    // outputs; a second declaration appends its text to the first.
    void ufunc(const char* name, int nin, const char* doc, int nout = 1);

    // Adds loop K to ufunc name; 64-bit integer loops also serve numpy's long and unsigned long. A
    // single-precision loop of a top-level ufunc brings its float16 loop, placed before it.
    template <class K>
    void loop(const char* name) {
        if constexpr (Halved<K>::applies) {
            if (std::string(name).find('.') == std::string::npos) loop<Halved<K>>(name);
        }
        add(name, std::vector<int>(K::types, K::types + K::arity), &ufuncLoop<K>);
    }

    void promote(const char* name, const std::vector<int>& types, pybind11::cpp_function fn);

    const std::vector<UfuncRow>& ufuncs() const { return ufuncs_; }
    const std::vector<PromoteRow>& promotes() const { return promotes_; }

private:
    void add(const char* name, std::vector<int> types, UfuncLoop fn);
    UfuncRow& find(const char* name);

    std::vector<UfuncRow> ufuncs_;
    std::vector<PromoteRow> promotes_;
};

// numpy's one-letter code of a type number ('d' for NPY_DOUBLE), and a one-output signature written
// with them.
char typeChar(int typeNum);
// The ufunc name of a library operation: its name in lower case ("AsinD" -> "asind").
std::string ufuncName(const char* operation);
std::string signatureOf(const std::vector<int>& types);

// The families.
void addFloatBinary(Registry& r);
void addIntegerOperations(Registry& r);
void addOperationTable(Registry& r);  // the unary operations of frame/operation_table.hpp
void addClassification(Registry& r);
void addSignRounding(Registry& r);
void addSinCos(Registry& r);
void addNumpyLoops(Registry& r);  // bool loops, and numpy's true division of integers

}  // namespace vxpy

#endif
