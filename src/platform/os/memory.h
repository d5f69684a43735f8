// Room for a million rows. Taking it from the system in small pages costs more than filling it.
#pragma once

#include <cstddef>

namespace tavo {

/// Only advice, which the system may ignore.
void prefer_large_pages(void* block, std::size_t size);

/// From now on, keeps a few dozen megabytes of freed memory at hand rather than give them back at once.
void keep_freed_memory();

/// For a vector or a string that will be filled from its start.
template <class Container>
void reserve_large(Container& container, std::size_t count) {
    container.reserve(count);
    prefer_large_pages(container.data(), container.capacity() * sizeof *container.data());
}

} // namespace tavo
