// The entries of every row of the operation table (frame/operation_table.hpp) as callables, family by family, so that a family's test finds its operations in the
// table and checks that each has its element rules.
#ifndef VXKIT_TESTS_SUPPORT_TABLE_ENTRIES_HPP
#define VXKIT_TESTS_SUPPORT_TABLE_ENTRIES_HPP

#include <vxkit/unary/degree.hpp>
#include <vxkit/unary/inverse.hpp>
#include <vxkit/unary/sqrt_exp_log.hpp>
#include <vxkit/unary/trig_hyperbolic.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/operation_table.hpp"

namespace vxtest {

typedef unsigned long ul;

template <class T>
using RealEntry = std::function<ul(T*, T*, ul, ul, ul)>;
template <class T>
using SplitEntry = std::function<ul(T*, T*, T*, T*, ul, ul, ul)>;
template <class T>
using PairEntry = std::function<void(T*, T*, ul, ul, ul)>;

template <class T>
struct TableEntry {
    const char* name;
    RealEntry<T> real;            // a void real entry returns 0
    SplitEntry<T> split;          // const sources are passed as they are
    PairEntry<T> interleaved, rc;  // empty where the row has none
    const char* domain;           // where a real argument leaves the real line, or nullptr
};

template <class T>
RealEntry<T> voidReal(void (*f)(T*, T*, ul, ul, ul)) {
    return [f](T* d, T* s, ul sD, ul sS, ul n) {
        f(d, s, sD, sS, n);
        return ul(0);
    };
}
template <class T>
SplitEntry<T> constSplit(ul (*f)(T*, T*, const T*, const T*, ul, ul, ul)) {
    return [f](T* dRe, T* dIm, T* sRe, T* sIm, ul sD, ul sS, ul n) { return f(dRe, dIm, sRe, sIm, sD, sS, n); };
}

#define VXTEST_REAL_loop(Name) voidReal<T>(&vx::Name<T>)
#define VXTEST_REAL_MAYBE(Name) RealEntry<T>(static_cast<ul (*)(T*, T*, ul, ul, ul)>(&vx::Name<T>))
#define VXTEST_REAL_maybe VXTEST_REAL_MAYBE
#define VXTEST_REAL_maybeTemp VXTEST_REAL_MAYBE
#define VXTEST_REAL_maybeLocal VXTEST_REAL_MAYBE
#define VXTEST_SPLIT_PLAIN(Name) SplitEntry<T>(static_cast<ul (*)(T*, T*, T*, T*, ul, ul, ul)>(&vx::Name<T>))
#define VXTEST_SPLIT_CONST(Name) constSplit<T>(&vx::Name<T>)
#define VXTEST_SPLIT_loop VXTEST_SPLIT_PLAIN
#define VXTEST_SPLIT_maybe VXTEST_SPLIT_PLAIN
#define VXTEST_SPLIT_maybeTemp VXTEST_SPLIT_PLAIN
#define VXTEST_SPLIT_custom VXTEST_SPLIT_PLAIN
#define VXTEST_SPLIT_loopConst VXTEST_SPLIT_CONST
#define VXTEST_SPLIT_maybeLocalConst VXTEST_SPLIT_CONST
#define VXTEST_SPLIT_customConst VXTEST_SPLIT_CONST
#define VXTEST_INTER_none(Name) PairEntry<T>()
#define VXTEST_PAIR(Entry) PairEntry<T>(static_cast<void (*)(T*, T*, ul, ul, ul)>(&vx::Entry<T>))
#define VXTEST_INTER_inter(Name) VXTEST_PAIR(ComplexInterleaved##Name)
#define VXTEST_RC_none(Name) PairEntry<T>()
#define VXTEST_RC_ANY(Name) VXTEST_PAIR(ComplexInterleaved##Name##RC)
#define VXTEST_RC_realResult VXTEST_RC_ANY
#define VXTEST_RC_asComplex VXTEST_RC_ANY
#define VXTEST_RC_zeroImag VXTEST_RC_ANY
#define VXTEST_TABLE_ENTRY(Name, real, split, inter, rc, ftor, lanes, domain, rule, what)                            \
    TableEntry<T>{#Name, VXTEST_REAL_##real(Name), VXTEST_SPLIT_##split(Name), VXTEST_INTER_##inter(Name), \
                  VXTEST_RC_##rc(Name), domain},

template <class T>
std::vector<TableEntry<T>> sqrtExpLogTable() {
    return {VXKIT_SQRT_EXP_LOG_OPERATIONS(VXTEST_TABLE_ENTRY)};
}
template <class T>
std::vector<TableEntry<T>> trigHyperbolicTable() {
    return {VXKIT_TRIG_HYPERBOLIC_OPERATIONS(VXTEST_TABLE_ENTRY)};
}
template <class T>
std::vector<TableEntry<T>> degreeTable() {
    return {VXKIT_DEGREE_OPERATIONS(VXTEST_TABLE_ENTRY)};
}
template <class T>
std::vector<TableEntry<T>> inverseTable() {
    return {VXKIT_INVERSE_OPERATIONS(VXTEST_TABLE_ENTRY)};
}

#undef VXTEST_TABLE_ENTRY

// The row called name of a family's table; a name the table lacks fails the calling test.
template <class T>
TableEntry<T> tableRow(const std::vector<TableEntry<T>>& table, const std::string& name) {
    for (const TableEntry<T>& row : table) {
        if (name == row.name) return row;
    }
    ADD_FAILURE() << name << " is not in the operation table";
    return TableEntry<T>{"", {}, {}, {}, {}, nullptr};
}

// A family's rows and the operations its test gives rules for are the same names.
template <class T, class Ops>
void expectRulesForEveryRow(const std::vector<TableEntry<T>>& table, const Ops& ops) {
    std::vector<std::string> rows, ruled;
    for (const TableEntry<T>& row : table) rows.push_back(row.name);
    for (const auto& op : ops) ruled.push_back(op.name);
    std::sort(rows.begin(), rows.end());
    std::sort(ruled.begin(), ruled.end());
    EXPECT_EQ(rows, ruled) << "every table row needs its element rules in the family's test";
}

}  // namespace vxtest

#endif
