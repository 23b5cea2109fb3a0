// The compiler keeps each thread's copy of a thread-local variable (the C++ runtime's exception state among them) in a
// block that it reaches through `__emutls_get_address`. The runtime's own version takes a TLS index on first use and
// never gives it back, so every load and unload of a module would cost the host one of its indexes, of which Windows XP
// has 1,088. Defining both of the runtime's entry points here keeps its version out of the link, and lets an unloading
// module give back its index and every block.
//
// A thread's block goes when the thread ends, through the MinGW runtime's destructors for TLS indexes. On Windows XP
// the loader calls no TLS callback of a module that LoadLibrary loaded, so the runtime calls none of them there: the
// blocks of threads that end stay until the module unloads. Unloading frees the blocks of every thread, also of threads
// that still run, since none of them can run the module's code again.
#include <kova/win32/Api.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <module/ThreadLocals.h>

// The MinGW runtime calls a registered destructor with a thread's value of the index when the thread ends, and on the
// unloading thread when the module unloads, which under Wine comes before the module's exit handlers.
extern "C" int __mingwthr_key_dtor(DWORD index, void (*destructor)(void*));
extern "C" int __mingwthr_remove_key_dtor(DWORD index);

namespace {

/// What the compiler records of a thread-local variable.
struct Variable {
    std::uintptr_t size;
    std::uintptr_t alignment;
    std::uintptr_t number;  ///< From 1, given on first use.
    const void* initial;    ///< The bytes that a copy starts with, or null for zeros.
};
static_assert(sizeof(Variable) == 4 * sizeof(void*));

/// One thread's copies, in the list of every thread's.
struct Block {
    Block* previous;
    Block* next;
    std::size_t count;
    void** copies;
};

enum State { Absent, Creating, Ready };

constinit std::atomic<int> state = Absent;
constinit std::atomic<std::uintptr_t> numbered = 0;
DWORD tlsIndex = TLS_OUT_OF_INDEXES;
CRITICAL_SECTION blocksLock;
Block* blocks = nullptr;

/// Neither throwing nor catching can go on without a copy, so a failure ends the process, as the runtime's does.
void require(bool granted) {
    if (!granted) std::abort();
}

void* makeCopy(const Variable& variable) {
    const std::uintptr_t alignment = std::max<std::uintptr_t>(variable.alignment, alignof(void*));
    // The allocation's own address lies just before the copy.
    void* const allocation = std::malloc(variable.size + sizeof(void*) + alignment - 1);
    require(allocation);
    const std::uintptr_t address =
        (reinterpret_cast<std::uintptr_t>(allocation) + sizeof(void*) + alignment - 1) & ~(alignment - 1);
    void* const copy = reinterpret_cast<void*>(address);
    static_cast<void**>(copy)[-1] = allocation;
    if (variable.initial)
        std::memcpy(copy, variable.initial, variable.size);
    else
        std::memset(copy, 0, variable.size);
    return copy;
}

void freeBlock(Block* block) {
    for (std::size_t i = 0; i < block->count; ++i)
        if (block->copies[i]) std::free(static_cast<void**>(block->copies[i])[-1]);
    std::free(block->copies);
    std::free(block);
}

/// The destructor that the MinGW runtime calls on the thread whose block it is.
void releaseBlock(void* value) {
    auto* const block = static_cast<Block*>(value);
    EnterCriticalSection(&blocksLock);
    (block->previous ? block->previous->next : blocks) = block->next;
    if (block->next) block->next->previous = block->previous;
    LeaveCriticalSection(&blocksLock);
    // At unload the module's exit handlers come after this, and may throw on this thread again.
    TlsSetValue(tlsIndex, nullptr);
    freeBlock(block);
}

DWORD ownIndex() {
    int seen = state.load(std::memory_order_acquire);
    while (seen != Ready) {
        if (seen == Absent && state.compare_exchange_strong(seen, Creating, std::memory_order_acquire)) {
            tlsIndex = TlsAlloc();
            require(tlsIndex != TLS_OUT_OF_INDEXES);
            InitializeCriticalSection(&blocksLock);
            __mingwthr_key_dtor(tlsIndex, releaseBlock);
            state.store(Ready, std::memory_order_release);
            break;
        }
        Sleep(1);
        seen = state.load(std::memory_order_acquire);
    }
    return tlsIndex;
}

std::uintptr_t numberOf(Variable& variable) {
    std::atomic_ref<std::uintptr_t> number(variable.number);
    std::uintptr_t seen = number.load(std::memory_order_acquire);
    if (seen) return seen;
    // Of two threads that number a variable at once, the first one's number holds; the other one stays unused.
    const std::uintptr_t given = numbered.fetch_add(1) + 1;
    return number.compare_exchange_strong(seen, given, std::memory_order_acq_rel) ? given : seen;
}

Block* addBlock(DWORD index) {
    auto* const block = static_cast<Block*>(std::calloc(1, sizeof(Block)));
    require(block);
    EnterCriticalSection(&blocksLock);
    block->next = blocks;
    if (blocks) blocks->previous = block;
    blocks = block;
    LeaveCriticalSection(&blocksLock);
    require(TlsSetValue(index, block));
    return block;
}

/// Makes room for every variable numbered so far, so that a block seldom grows twice.
void grow(Block& block, std::uintptr_t number) {
    const std::size_t count = std::max(number, numbered.load()) + 4;
    auto* const copies = static_cast<void**>(std::realloc(block.copies, count * sizeof(void*)));
    require(copies);
    std::fill(copies + block.count, copies + count, nullptr);
    block.copies = copies;
    block.count = count;
}

}  // namespace

/// Returns this thread's copy of the variable, made on first use.
extern "C" void* __emutls_get_address(Variable* variable) noexcept {
    // TlsGetValue clears the last error, which a handler of the exception being thrown may still ask for.
    const DWORD error = GetLastError();
    const std::uintptr_t number = numberOf(*variable);
    const DWORD index = ownIndex();
    auto* block = static_cast<Block*>(TlsGetValue(index));
    if (!block) block = addBlock(index);
    if (block->count < number) grow(*block, number);
    void*& copy = block->copies[number - 1];
    if (!copy) copy = makeCopy(*variable);
    SetLastError(error);
    return copy;
}

/// Merges the declarations of a common variable: the largest size holds, and starts with its own initial bytes or
/// zeros.
extern "C" void __emutls_register_common(Variable* variable, std::uintptr_t size, std::uintptr_t alignment,
                                         const void* initial) noexcept {
    if (variable->size < size) {
        variable->size = size;
        variable->initial = nullptr;
    }
    variable->alignment = std::max(variable->alignment, alignment);
    if (initial && size == variable->size) variable->initial = initial;
}

namespace kova {

void releaseThreadLocals() {
    if (state.load(std::memory_order_acquire) != Ready) return;
    __mingwthr_remove_key_dtor(tlsIndex);
    EnterCriticalSection(&blocksLock);
    Block* block = std::exchange(blocks, nullptr);
    LeaveCriticalSection(&blocksLock);
    while (block) freeBlock(std::exchange(block, block->next));
    // This also clears the index in every thread, so a later owner of it finds no block of ours.
    TlsFree(tlsIndex);
    DeleteCriticalSection(&blocksLock);
    state.store(Absent, std::memory_order_release);
}

}  // namespace kova
