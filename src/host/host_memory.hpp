// How the game asks the C library to manage its heap.
#pragma once

namespace tombrelle {

// Pictures, captures and the software renderer's buffers are large and short-lived. Left to itself, the allocator
// raises its threshold for mapping such blocks after the first ones are freed, and from then on keeps their memory in
// the heap for good. A fixed threshold hands each one back to the system when it is freed.
void returnLargeBlocksToTheSystem();

} // namespace tombrelle
