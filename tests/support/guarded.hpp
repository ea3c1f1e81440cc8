// Guarded buffers: elements placed at a chosen offset from a 16-byte boundary and a chosen stride,
// with canary bytes before, after and between them. A test checks that a call wrote exactly the
// elements it should (and, for a stopped maybe-complex call, that later elements are untouched).
#ifndef VXKIT_TESTS_SUPPORT_GUARDED_HPP
#define VXKIT_TESTS_SUPPORT_GUARDED_HPP

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vxtest {

template <class T>
class Guarded {
public:
    static constexpr unsigned char kCanary = 0xA5;
    static constexpr std::size_t kGuard = 64;

    // count elements of `width` scalars each (2 for interleaved complex), element i at scalar
    // offset i*stride*width, the first at `offset` bytes past a 16-byte boundary.
    Guarded(std::size_t count, std::size_t stride = 1, std::size_t offset = 0, std::size_t width = 1)
        : count_(count), stride_(stride), width_(width) {
        const std::size_t span = count == 0 ? width : ((count - 1) * stride + 1) * width;
        bytes_.assign(kGuard * 2 + 16 + span * sizeof(T), kCanary);
        const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(bytes_.data()) + kGuard;
        const std::uintptr_t alignedBase = (base + 15) & ~std::uintptr_t(15);
        begin_ = reinterpret_cast<unsigned char*>(alignedBase + offset);
        spanBytes_ = span * sizeof(T);
        snapshot();
    }
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    T* data() { return reinterpret_cast<T*>(begin_); }
    std::size_t count() const { return count_; }
    std::size_t stride() const { return stride_; }

    // Scalar j (0 .. width-1) of element i.
    T get(std::size_t i, std::size_t j = 0) const {
        T v;
        std::memcpy(&v, begin_ + scalarIndex(i, j) * sizeof(T), sizeof(T));
        return v;
    }
    void set(std::size_t i, T v, std::size_t j = 0) {
        std::memcpy(begin_ + scalarIndex(i, j) * sizeof(T), &v, sizeof(T));
    }

    // Remembers the current bytes as the state the checks compare against.
    void snapshot() { before_ = bytes_; }

    // Every byte outside the first `written` elements is as at the last snapshot.
    ::testing::AssertionResult onlyFirstWritten(std::size_t written) const {
        std::vector<bool> allowed(bytes_.size(), false);
        for (std::size_t i = 0; i < written && i < count_; ++i) {
            for (std::size_t j = 0; j < width_; ++j) {
                const std::size_t at = offsetOf(scalarIndex(i, j) * sizeof(T));
                for (std::size_t k = 0; k < sizeof(T); ++k) allowed[at + k] = true;
            }
        }
        for (std::size_t b = 0; b < bytes_.size(); ++b) {
            if (!allowed[b] && bytes_[b] != before_[b]) {
                const long rel = static_cast<long>(b) - static_cast<long>(offsetOf(0));
                return ::testing::AssertionFailure()
                       << "byte " << rel << " relative to element 0 changed (" << written << " of " << count_
                       << " elements may be written, stride " << stride_ << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult unchanged() const { return onlyFirstWritten(0); }

private:
    std::size_t scalarIndex(std::size_t i, std::size_t j) const { return i * stride_ * width_ + j; }
    std::size_t offsetOf(std::size_t byteInSpan) const {
        return static_cast<std::size_t>(begin_ - bytes_.data()) + byteInSpan;
    }

    std::size_t count_, stride_, width_;
    std::vector<unsigned char> bytes_, before_;
    unsigned char* begin_ = nullptr;
    std::size_t spanBytes_ = 0;
};

}  // namespace vxtest

#endif
