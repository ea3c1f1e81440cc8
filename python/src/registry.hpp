// The binding's operation table. Each family file adds its rows: a ufunc's name and text, one loop
// per type signature, and the promote-namespace function of a signature that may leave the real line.
// A ufunc may take loops from several families (plus has floating and integer loops). numpy runs
// the loop registered for the operands' exact types when there is one, so the library's mixed
// instances apply as they stand: int8 with float64 gives int8, float32 with float64 gives float32.
// Otherwise, and whenever a Python scalar meets an array, numpy takes the first loop the operands
// cast to safely (the scalar by its value); the module therefore orders each ufunc's loops bool, one
// integer type, one real floating type (single before double), one complex type, and only then the
// mixed ones, which a scalar would otherwise capture (float64 + 3 would give uint8).
#ifndef VXKIT_PYTHON_REGISTRY_HPP
#define VXKIT_PYTHON_REGISTRY_HPP

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "loops.hpp"

namespace vxpy {

struct LoopRow {
    std::vector<int> types;  // inputs, then the outputs
    UfuncLoop fn;
};

struct UfuncRow {
    std::string name;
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
    // Declares ufunc name with nin inputs and nout outputs; a second declaration appends its text to
    // the first.
    void ufunc(const char* name, int nin, const char* doc, int nout = 1);

    // Adds loop K to ufunc name; 64-bit integer loops also serve numpy's long and unsigned long.
    template <class K>
    void loop(const char* name) {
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

}  // namespace vxpy

#endif
