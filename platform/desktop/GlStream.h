#pragma once
// Per-frame data streamed into a GL buffer that grows to twice what a frame needs and is then
// reused, so that steady frames neither reallocate on the GPU nor on the heap.

#include <cstddef>

namespace desktop {

/// Writes bytes from data at the start of buffer (bound to target), growing it first when its
/// capacity (in bytes, updated) is too small; needs a current GL context.
void StreamToBuffer(unsigned target, unsigned buffer, size_t& capacity, const void* data, size_t bytes);

}  // namespace desktop
