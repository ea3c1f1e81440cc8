// The extension module vxkit._vxkit: one numpy ufunc per operation of the table, the promote
// functions, the library's version and its exceptions.
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "numpy_types.hpp"
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include "reduce.hpp"
#include "registry.hpp"
#include "threads.hpp"
#include "vxkit/integer/bitwise.hpp"
#include "vxkit/integer/power.hpp"
#include "vxkit/integer_scalar.h"
#include "vxkit/version.h"

namespace py = pybind11;

namespace vxpy {

namespace {

// Created once at import; inner loops raise them.
PyObject* integerPowerError = nullptr;
PyObject* bitcmpRangeError = nullptr;

// Both the inner-loop path (raiseFromLibraryException) and the pybind11 translator use these two
// texts, so a caller sees the same message whichever way the exception arrives.
const char kPowerMessage[] = "vx::scalarPowerError: the exponent is not a non-negative integer";
const char kBitcmpMessage[] = "vx::bitcmpRangeError: the value is out of range for the bit complement";

// Bool is not counted, so rankOf can place it apart. NPY_LONG and NPY_ULONG are listed because
// Registry::add makes alias rows with them.
bool isInteger(int t) {
    return t == NPY_BYTE || t == NPY_UBYTE || t == NPY_SHORT || t == NPY_USHORT || t == NPY_INT ||
           t == NPY_UINT || t == NPY_LONG || t == NPY_ULONG || t == NPY_LONGLONG || t == NPY_ULONGLONG;
}

bool isComplex(int t) { return t == NPY_CFLOAT || t == NPY_CDOUBLE; }

// Position of a loop in its ufunc's list (see registry.hpp); equal ranks keep the order of the rows.
int rankOf(const LoopRow& loop, int nin) {
    // The rank looks at the nin inputs and ignores the output types. For two inputs, (float,
    // float) gives 2, (cfloat, cfloat) gives 3, (byte, double) gives 4 and (float, double) gives
    // 5.
    bool allBool = true, sameType = true, anyInteger = false, anyComplex = false;
    for (int k = 0; k < nin; ++k) {
        int t = loop.types[k];
        allBool = allBool && t == NPY_BOOL;
        sameType = sameType && t == loop.types[0];
        anyInteger = anyInteger || isInteger(t);
        anyComplex = anyComplex || isComplex(t);
    }
    if (allBool) return 0;
    // A pure integer row comes before the floating ones, so integer operands meet their own type
    // before a loop that would need a cast to floating point.
    if (sameType) return anyInteger ? 1 : anyComplex ? 3 : 2;
    if (anyInteger) return 4;
    return anyComplex ? 6 : 5;
}

bool unsupported(int t) {
    // The flexible types are strings, bytes and void records, whose element size is not fixed by
    // the type number.
    return t == NPY_OBJECT || t == NPY_LONGDOUBLE || t == NPY_CLONGDOUBLE || t == NPY_DATETIME ||
           t == NPY_TIMEDELTA || PyTypeNum_ISFLEXIBLE(t);
}

// numpy's default resolution, after refusing the operand types no loop may take by a cast: objects
// and long doubles would otherwise fail with numpy's generic message (or, beside a Python scalar,
// be narrowed), time types would be taken as integers. Subtracting, negating, unary plus or the sign of
// booleans is refused as numpy refuses it.
int resolveTypes(PyUFuncObject* ufunc, NPY_CASTING casting, PyArrayObject** operands, PyObject* typeTup,
                 PyArray_Descr** outDtypes) {
    bool allBool = true;
    // Inputs come first in operands; the output entries after nin can be null when the caller gave
    // no out array, so the loop stops before them.
    for (int k = 0; k < ufunc->nin; ++k) {
        PyArray_Descr* d = PyArray_DESCR(operands[k]);
        if (unsupported(d->type_num)) {
            PyObject* repr = PyObject_Str(reinterpret_cast<PyObject*>(d));
            // The operand is named by str() of its dtype, for example "object"; if that call
            // fails, the word "these" stands in its place.
            PyErr_Format(PyExc_TypeError,
                         "vxkit.%s does not take %s operands: its loops are float16, float32, float64, "
                         "complex64, complex128, the integer types and bool; convert with astype first",
                         ufunc->name, repr ? PyUnicode_AsUTF8(repr) : "these");
            Py_XDECREF(repr);
            return -1;
        }
        allBool = allBool && d->type_num == NPY_BOOL;
    }
    const std::string name = ufunc->name;
    // ufunc->name is the bare name without its namespace, so saturating.minus and mixed.minus are
    // refused here as well as minus. With an explicit type signature from the caller (typeTup set)
    // this check does not apply.
    if (allBool && typeTup == nullptr && (name == "minus" || name == "uminus" || name == "uplus" || name == "sign")) {
        PyErr_Format(PyExc_TypeError, "vxkit.%s of booleans is not supported, as in numpy; use bitxor or bitcmp",
                     ufunc->name);
        return -1;
    }
    return PyUFunc_DefaultTypeResolver(ufunc, casting, operands, typeTup, outDtypes);
}

}  // namespace

// Must be called from inside a catch block: the bare throw below rethrows the exception being
// handled, and with none active the program terminates. That outer handler also keeps the
// exception object alive, so the pointer from what() is still valid when the message is set.
void raiseFromLibraryException() {
    PyObject* type = PyExc_RuntimeError;
    const char* message = "unknown exception";
    try {
        throw;
    } catch (const vx::scalarPowerError&) {
        type = integerPowerError;
        message = kPowerMessage;
    } catch (const vx::bitcmpRangeError&) {
        type = bitcmpRangeError;
        message = kBitcmpMessage;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    // An inner loop may run with the GIL released, and setting a Python error needs it; Ensure
    // works whether or not this thread already holds it.
    PyGILState_STATE gil = PyGILState_Ensure();
    // An error that is already pending is kept, so the first failure is the one reported.
    if (!PyErr_Occurred()) PyErr_SetString(type, message);
    PyGILState_Release(gil);
}

std::string ufuncName(const char* operation) {
    std::string s(operation);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

char typeChar(int typeNum) {
    // PyArray_DescrFromType returns a new reference, hence the matching Py_DECREF once the
    // character has been copied out.
    PyArray_Descr* d = PyArray_DescrFromType(typeNum);
    char c = d->type;
    Py_DECREF(d);
    return c;
}

// The last type is the single output and the others are inputs: {NPY_FLOAT, NPY_DOUBLE, NPY_FLOAT}
// gives "fd->f". The list must not be empty, because back() is taken unconditionally.
std::string signatureOf(const std::vector<int>& types) {
    std::string s;
    for (std::size_t k = 0; k + 1 < types.size(); ++k) s += typeChar(types[k]);
    return s + "->" + typeChar(types.back());
}

namespace {

// "saturating.plus" -> ("saturating", "plus"); "plus" -> ("", "plus").
std::pair<std::string, std::string> splitName(const char* qualified) {
    std::string s(qualified);
    std::size_t dot = s.find('.');
    if (dot == std::string::npos) return {"", s};
    return {s.substr(0, dot), s.substr(dot + 1)};
}

}  // namespace

// A row matches on both name and namespace, so "plus" and "saturating.plus" are separate ufuncs. A
// name not yet declared throws, which means ufunc() has to come before add() for the same name.
UfuncRow& Registry::find(const char* qualified) {
    auto [space, name] = splitName(qualified);
    for (UfuncRow& u : ufuncs_)
        if (u.name == name && u.space == space) return u;
    throw std::logic_error(std::string("loop for undeclared ufunc ") + qualified);
}

// Declaring a name again appends doc as a new paragraph and ignores the later nin and nout. This
// lets several add functions declare the same ufunc without depending on who came first.
void Registry::ufunc(const char* qualified, int nin, const char* doc, int nout) {
    auto [space, name] = splitName(qualified);
    for (UfuncRow& u : ufuncs_) {
        if (u.name != name || u.space != space) continue;
        u.doc += std::string("\n\n") + doc;
        return;
    }
    ufuncs_.push_back({name, space, nin, nout, doc, {}});
}

void Registry::add(const char* name, std::vector<int> types, UfuncLoop fn) {
    UfuncRow& u = find(name);
    if (types.size() != static_cast<std::size_t>(u.nin + u.nout))
        throw std::logic_error(std::string("loop of the wrong arity for ufunc ") + name);
    // numpy's int64 and uint64 are long and unsigned long here; long long keeps its own loop.
    std::vector<int> alias = types;
    // For example {LONGLONG, LONGLONG, DOUBLE} also yields {LONG, LONG, DOUBLE} with the same
    // function. Rows without a long long type leave alias equal to types and are added once.
    for (int& t : alias) t = t == NPY_LONGLONG ? NPY_LONG : t == NPY_ULONGLONG ? NPY_ULONG : t;
    if (alias != types) u.loops.push_back({alias, fn});
    u.loops.push_back({std::move(types), fn});
}

// Unlike add(), this does not look the name up, so a promote function needs no declared ufunc.
void Registry::promote(const char* name, const std::vector<int>& types, py::cpp_function fn) {
    promotes_.push_back({name, signatureOf(types), std::move(fn)});
}

}  // namespace vxpy

PYBIND11_MODULE(_vxkit, m) {
    using namespace vxpy;
    // These fill numpy's C API tables. Every PyArray_ and PyUFunc_ call depends on them, including
    // those typeChar makes while rows are registered, so they must run first.
    if (_import_array() < 0 || _import_umath() < 0) throw py::error_already_set();

    m.doc() = "Bit-reproducible element-wise operations of libvxkit as numpy ufuncs.";
    m.attr("library_version") = py::str(libvxkit_version);
    m.attr("__version__") = py::str(VXKIT_PYTHON_VERSION);

    // Never released: inner loops may raise them until the interpreter is gone.
    integerPowerError = PyErr_NewException("vxkit.IntegerPowerError", PyExc_ValueError, nullptr);
    bitcmpRangeError = PyErr_NewException("vxkit.BitcmpRangeError", PyExc_ValueError, nullptr);
    if (!integerPowerError || !bitcmpRangeError) throw py::error_already_set();
    m.add_object("IntegerPowerError", py::handle(integerPowerError));
    m.add_object("BitcmpRangeError", py::handle(bitcmpRangeError));
    // Exceptions of other types leave the lambda uncaught, and pybind11 then tries its remaining
    // translators.
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const vx::scalarPowerError&) {
            PyErr_SetString(integerPowerError, kPowerMessage);
        } catch (const vx::bitcmpRangeError&) {
            PyErr_SetString(bitcmpRangeError, kBitcmpMessage);
        }
    });
    addThreadFunctions(m);
    m.def("bitcmp_error", [] { vxBitcmpError(); },
          "Raises BitcmpRangeError, as the library's vxBitcmpError does for a caller whose bit-complement "
          "request is out of range.");

    // Both submodules must exist before the ufuncs are built, because the loop below looks up each
    // row's namespace as an attribute of m.
    m.def_submodule("saturating", "The library's integer instances: an integer type with a double operand "
                                  "gives the integer type, saturating; integer quotients are integers.");
    m.def_submodule("mixed", "The library's mixed-precision instances: single with double gives single, "
                             "computed in double and rounded once.");

    // Kept for the life of the process, as numpy keeps the arrays it is given for a ufunc's loops;
    // nothing in it may be released after the interpreter has gone.
    Registry& registry = *new Registry;
    addFloatBinary(registry);
    addIntegerOperations(registry);
    addOperationTable(registry);
    addClassification(registry);
    addSignRounding(registry);
    addSinCos(registry);
    // Must follow addIntegerOperations: it declares only rdivide itself and adds bool loops to
    // plus, bitand, abs and others, which find() would reject if undeclared.
    addNumpyLoops(registry);

    for (const UfuncRow& u : registry.ufuncs()) {
        std::vector<LoopRow> loops = u.loops;
        // numpy's default resolver takes the first loop its inputs can be cast to safely, so order
        // decides the result. The bool row of plus is registered after the integer ones but sorts
        // first (0 before 1); otherwise bool operands would be cast to an integer type.
        std::stable_sort(loops.begin(), loops.end(), [&](const LoopRow& a, const LoopRow& b) {
            return rankOf(a, u.nin) < rankOf(b, u.nin);
        });
        auto* fns = new PyUFuncGenericFunction[loops.size()];
        // The trailing parentheses set every entry to null, so loops not picked by blockedReduce
        // get a null data pointer. The indices refer to the sorted list, so this must come after
        // the sort.
        auto* data = new void*[loops.size()]();
        const std::string qualified = u.space.empty() ? u.name : u.space + "." + u.name;
        for (std::size_t i = 0; i < loops.size(); ++i)
            if (blockedReduce(qualified, loops[i].types)) data[i] = reorderableLoop();
        const int arity = u.nin + u.nout;
        // One flat array holds arity type numbers per loop: with two inputs and one output, loop 2
        // occupies entries 6 to 8.
        auto* types = new char[loops.size() * arity];
        for (std::size_t i = 0; i < loops.size(); ++i) {
            fns[i] = loops[i].fn;
            for (int k = 0; k < arity; ++k) types[i * arity + k] = static_cast<char>(loops[i].types[k]);
        }
        const Identity identity = identityOf(qualified);
        // With PyUFunc_None numpy may not reorder a reduction, so it refuses several axes at once;
        // the final case also has no identity but allows reordering.
        const int numpyIdentity = identity == Identity::Zero   ? PyUFunc_Zero
                                  : identity == Identity::One  ? PyUFunc_One
                                  : identity == Identity::None ? PyUFunc_None
                                                               : PyUFunc_ReorderableNone;
        // numpy stores the name and doc pointers without copying the text, so they must point into
        // the registry's rows and not into a local string.
        PyObject* f = PyUFunc_FromFuncAndData(fns, data, types, static_cast<int>(loops.size()), u.nin, u.nout,
                                              numpyIdentity, u.name.c_str(), u.doc.c_str(), 0);
        if (!f) throw py::error_already_set();
        reinterpret_cast<PyUFuncObject*>(f)->type_resolver = &resolveTypes;
        py::module_ space = u.space.empty() ? m : py::reinterpret_borrow<py::module_>(m.attr(u.space.c_str()));
        // PyUFunc_FromFuncAndData returned a new reference, which steal takes over without another
        // increment.
        space.attr(u.name.c_str()) = py::reinterpret_steal<py::object>(f);
    }

    // Maps an operation name to a dict from signature to function, as in promotes[name]["df->f"];
    // a repeated name and signature would replace the earlier function.
    py::dict promotes;
    for (const PromoteRow& p : registry.promotes()) {
        py::str name(p.name);
        if (!promotes.contains(name)) promotes[name] = py::dict();
        promotes[name][py::str(p.signature)] = p.fn;
    }
    m.attr("_promote") = promotes;
}
