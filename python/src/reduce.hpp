// numpy's reduce of a reorderable ufunc in a fixed blocked order. numpy hands the loop of a reduce
// the output as the first input with both steps 0 (out = op(out, x[i]) for every i); for a long
// enough run the loop combines the elements in this order instead, the same for every thread count:
//   - the run is cut into super-blocks of kSuperBlock elements from its first (the last may be shorter);
//   - in a super-block, lane k (k < kLanes) starts as element k and takes k + kLanes, k + 2 kLanes,
//     ... in order: lanes = op(lanes, next kLanes elements), one entry call per step;
//   - a halving tree folds the w lanes: the first floor(w/2) take op(lane k, lane k + ceil(w/2)),
//     until one is left: the super-block's value;
//   - out = op(out, value) for the super-blocks in index order.
// numpy hands a reduce to the loop in runs of its buffer size (8192 elements unless np.setbufsize
// says otherwise), each run continuing from the out the one before left; as long as that size is a
// multiple of kSuperBlock, the order is the one above over the whole reduction. Every op is the
// entry's own element rule; only the grouping differs from index order.
#ifndef VXKIT_PYTHON_REDUCE_HPP
#define VXKIT_PYTHON_REDUCE_HPP

#include <string>
#include <vector>

#include "loops.hpp"

namespace vxpy {

// numpy's identity of a ufunc: none (reduce keeps index order), 0, 1, or none but reorderable.
enum class Identity { None, Zero, One, ReorderableNone };
// plus 0 and times 1; max and min reorderable without one (the namespaced ufuncs, "saturating.plus",
// have none).
Identity identityOf(const std::string& ufunc);
// Whether the loop of ufunc with these types (inputs, then the output) reduces in the blocked order:
// a reorderable ufunc's same-type loop, floating for plus and times (their saturating integer
// instances are not associative and keep index order), any type for max and min.
bool blockedReduce(const std::string& ufunc, const std::vector<int>& types);

constexpr npy_intp kLanes = 256;
constexpr npy_intp kSuperBlock = 4096;

// numpy's loop data of a loop whose reduce may be reordered (null for the others).
void* reorderableLoop();

// A reduce call: out is the first input, both with step 0.
bool isReduce(char** args, npy_intp count, const npy_intp* steps, const Layout* layout);

// The blocked reduce of x = args[1] (step steps[1]) into out = args[0] = args[2], all of one layout.
void reduceBlocked(char** args, npy_intp count, const npy_intp* steps, const Layout& layout, Kernel kernel);

}  // namespace vxpy

#endif
