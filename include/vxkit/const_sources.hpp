// Inline overloads of the entries for const sources. The entries only read their sources but take
// them as T*; these overloads take const T* and pass the same pointers on, so a caller holding
// const data needs no cast, and the library exports nothing more. Each operation header lists its
// entries by shape, e.g. VX_CONST_SOURCES(VX_CONST_UNARY, void, Sin, Cos, Tan).
//
// Where an entry has one type parameter, a call with a const source cannot deduce it and only the
// overload fits. Where it has one per operand (Plus<T0, T1, T2>), the entry itself would deduce
// T1 = const double, an instance the library does not have; the overload with const T1* matches as
// exactly and is the more specialized template, so the call takes it. Binary shapes therefore have
// an overload for each operand that may be const (the first, the second, both).
#ifndef VXKIT_CONST_SOURCES_HPP
#define VXKIT_CONST_SOURCES_HPP

// VX_CONST_SOURCES(M, R, names...) is M(R, name) for each name (up to 64): a deferred recursion
// that each VX_CS_EVAL pass unrolls one step further, ending at the VX_CS_END mark.
#define VX_CONST_SOURCES(M, R, ...) VX_CS_EVAL(VX_CS_EACH(M, R, __VA_ARGS__, VX_CS_END, VX_CS_END))
#define VX_CS_EACH(M, R, x, ...) \
    VX_CS_IF(VX_CS_IS_END(x))(, M(R, x) VX_CS_OBSTRUCT(VX_CS_EACH_INDIRECT)()(M, R, __VA_ARGS__))
#define VX_CS_EACH_INDIRECT() VX_CS_EACH
#define VX_CS_EMPTY()
#define VX_CS_DEFER(id) id VX_CS_EMPTY()
#define VX_CS_OBSTRUCT(...) __VA_ARGS__ VX_CS_DEFER(VX_CS_EMPTY)()
#define VX_CS_EVAL(...) VX_CS_EVAL1(VX_CS_EVAL1(VX_CS_EVAL1(VX_CS_EVAL1(__VA_ARGS__))))
#define VX_CS_EVAL1(...) VX_CS_EVAL2(VX_CS_EVAL2(VX_CS_EVAL2(VX_CS_EVAL2(__VA_ARGS__))))
#define VX_CS_EVAL2(...) VX_CS_EVAL3(VX_CS_EVAL3(VX_CS_EVAL3(VX_CS_EVAL3(__VA_ARGS__))))
#define VX_CS_EVAL3(...) __VA_ARGS__
#define VX_CS_CAT(a, ...) a##__VA_ARGS__
#define VX_CS_CHECK_N(x, n, ...) n
#define VX_CS_CHECK(...) VX_CS_CHECK_N(__VA_ARGS__, 0, )
#define VX_CS_END_VX_CS_END ~, 1
#define VX_CS_IS_END(x) VX_CS_CHECK(VX_CS_CAT(VX_CS_END_, x))
#define VX_CS_IF(c) VX_CS_CAT(VX_CS_IF_, c)
#define VX_CS_IF_0(t, ...) __VA_ARGS__
#define VX_CS_IF_1(t, ...) t

#define VX_CS_UL unsigned long

// (D* dst, T* src, strides, count): real and interleaved unary entries, their real-only calls (D = T)
// and the classification entries (D = bool).
#define VX_CS_UNARY(R, Name, D)                                                                   \
    template <class T>                                                                            \
    inline R Name(D* dst, const T* src, VX_CS_UL sD, VX_CS_UL sS, VX_CS_UL n) {                   \
        return Name<T>(dst, const_cast<T*>(src), sD, sS, n);                                      \
    }
#define VX_CONST_UNARY(R, Name) VX_CS_UNARY(R, Name, T)
#define VX_CONST_PREDICATE(R, Name) VX_CS_UNARY(R, Name, bool)

// (D* dst, T* srcRe, T* srcIm, strides, count): split classification (D = bool) and the modulus of
// split data (D = T).
#define VX_CS_SPLIT_TO_ONE(R, Name, D)                                                            \
    template <class T>                                                                            \
    inline R Name(D* dst, const T* re, const T* im, VX_CS_UL sD, VX_CS_UL sS, VX_CS_UL n) {       \
        return Name<T>(dst, const_cast<T*>(re), const_cast<T*>(im), sD, sS, n);                   \
    }
#define VX_CONST_SPLIT_PREDICATE(R, Name) VX_CS_SPLIT_TO_ONE(R, Name, bool)
#define VX_CONST_TWO_SOURCES(R, Name) VX_CS_SPLIT_TO_ONE(R, Name, T)

// (T* dstRe, T* dstIm, T* srcRe, T* srcIm, strides, count): split unary entries.
#define VX_CONST_SPLIT_UNARY(R, Name)                                                             \
    template <class T>                                                                            \
    inline R Name(T* dRe, T* dIm, const T* sRe, const T* sIm, VX_CS_UL sD, VX_CS_UL sS, VX_CS_UL n) { \
        return Name<T>(dRe, dIm, const_cast<T*>(sRe), const_cast<T*>(sIm), sD, sS, n);            \
    }

// (T* dst1, T* dst2, T* src, three strides, count): two results of one source.
#define VX_CONST_TWO_RESULTS(R, Name)                                                             \
    template <class T>                                                                            \
    inline R Name(T* d1, T* d2, const T* src, VX_CS_UL s1, VX_CS_UL s2, VX_CS_UL sS, VX_CS_UL n) { \
        return Name<T>(d1, d2, const_cast<T*>(src), s1, s2, sS, n);                               \
    }

// (T* dst, A* a, B* b, strides, count) with one type parameter T: the integer entries, with B or A
// double for the integer-with-double instances.
#define VX_CS_ONE_TYPE_BINARY(R, Name, A, B)                                                      \
    template <class T>                                                                            \
    inline R Name(T* dst, const A* a, const B* b, VX_CS_UL sD, VX_CS_UL sA, VX_CS_UL sB, VX_CS_UL n) { \
        return Name<T>(dst, const_cast<A*>(a), const_cast<B*>(b), sD, sA, sB, n);                 \
    }
#define VX_CONST_INT_BINARY(R, Name) VX_CS_ONE_TYPE_BINARY(R, Name, T, T)
#define VX_CONST_INT_DOUBLE(R, Name) VX_CS_ONE_TYPE_BINARY(R, Name, T, double) VX_CS_ONE_TYPE_BINARY(R, Name, double, T)

// (T0* dst, T1* a, T2* b, strides, count): the floating binary entries, an overload per const operand.
#define VX_CS_BINARY(R, Name, CA, CB)                                                             \
    template <class T0, class T1, class T2>                                                       \
    inline R Name(T0* dst, CA T1* a, CB T2* b, VX_CS_UL sD, VX_CS_UL sA, VX_CS_UL sB, VX_CS_UL n) { \
        return Name<T0, T1, T2>(dst, const_cast<T1*>(a), const_cast<T2*>(b), sD, sA, sB, n);      \
    }
#define VX_CONST_BINARY(R, Name) \
    VX_CS_BINARY(R, Name, const, ) VX_CS_BINARY(R, Name, , const) VX_CS_BINARY(R, Name, const, const)

// (T0* dstRe, T0* dstIm, T1* aRe, T1* aIm, T2* bRe, T2* bIm, strides, count): split binary entries.
#define VX_CS_SPLIT_BINARY(R, Name, CA, CB)                                                       \
    template <class T0, class T1, class T2>                                                       \
    inline R Name(T0* dRe, T0* dIm, CA T1* aRe, CA T1* aIm, CB T2* bRe, CB T2* bIm, VX_CS_UL sD,  \
                  VX_CS_UL sA, VX_CS_UL sB, VX_CS_UL n) {                                         \
        return Name<T0, T1, T2>(dRe, dIm, const_cast<T1*>(aRe), const_cast<T1*>(aIm),             \
                                const_cast<T2*>(bRe), const_cast<T2*>(bIm), sD, sA, sB, n);       \
    }
#define VX_CONST_SPLIT_BINARY(R, Name)                                                 \
    VX_CS_SPLIT_BINARY(R, Name, const, ) VX_CS_SPLIT_BINARY(R, Name, , const) \
    VX_CS_SPLIT_BINARY(R, Name, const, const)

// (T0* dst, T1* aRe, T1* aIm, T2* bRe, T2* bIm, strides, count): complex operands, a real result.
#define VX_CS_COMPLEX_OPERANDS(R, Name, CA, CB)                                                   \
    template <class T0, class T1, class T2>                                                       \
    inline R Name(T0* dst, CA T1* aRe, CA T1* aIm, CB T2* bRe, CB T2* bIm, VX_CS_UL sD, VX_CS_UL sA, \
                  VX_CS_UL sB, VX_CS_UL n) {                                                      \
        return Name<T0, T1, T2>(dst, const_cast<T1*>(aRe), const_cast<T1*>(aIm), const_cast<T2*>(bRe), \
                                const_cast<T2*>(bIm), sD, sA, sB, n);                             \
    }
#define VX_CONST_COMPLEX_OPERANDS(R, Name)                                                 \
    VX_CS_COMPLEX_OPERANDS(R, Name, const, ) VX_CS_COMPLEX_OPERANDS(R, Name, , const) \
    VX_CS_COMPLEX_OPERANDS(R, Name, const, const)

#endif
