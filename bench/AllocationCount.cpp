/*
 * Replaces the global operator new and delete for the program it is linked into, so that heap
 * requests can be counted. The forms of new defined here go through two helpers that raise one
 * shared counter and then take memory from the C heap. The deletes hand it back with free and
 * leave the counter alone, so it only grows; a caller subtracts two readings.
 */
#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace game {
namespace {

// Relaxed order is enough: the atomic add loses no thread's count, and no other data is published
// through it.
std::atomic<std::size_t> g_allocations{0};

void* allocate(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would take for failure and throw.
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

} // namespace

std::size_t allocationCount()
{
    return g_allocations.load(std::memory_order_relaxed);
}

} // namespace game

void* operator new(std::size_t size)
{
    if (void* memory = game::allocate(size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    // Counts once, in the single-object form.
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return game::allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return game::allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    if (void* memory = game::allocateAligned(size, alignment))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    // Memory from aligned_alloc goes back through plain free, so the alignment is not needed.
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
