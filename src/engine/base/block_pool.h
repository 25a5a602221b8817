#pragma once

#include <cstddef>
#include <new>
#include <utility>

// GCC names AddressSanitizer by a macro, clang (which builds the fuzzers) only by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define JADE_BLOCKS_EACH_THEIR_OWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JADE_BLOCKS_EACH_THEIR_OWN 1
#endif
#endif

namespace jade {

/// Places for objects of one size, cut from blocks of `COUNT`, so that objects made one after another lie side by side
/// in memory, and a model's nodes in a few pages rather than among everything else on the heap. Each thread takes
/// from its own list. Blocks are never given back: their peak is what a map holds, and they serve the next one.
/// Under AddressSanitizer every object is its own allocation, so that a use after free is still caught.
template <size_t SIZE, size_t ALIGN, size_t COUNT>
class BlockPool {
public:
    static void* take() {
#ifdef JADE_BLOCKS_EACH_THEIR_OWN
        return ::operator new(SIZE, std::align_val_t(ALIGN));
#else
        if (!free_) addBlock();
        return std::exchange(free_, free_->next);
#endif
    }

    static void give(void* place) {
#ifdef JADE_BLOCKS_EACH_THEIR_OWN
        ::operator delete(place, std::align_val_t(ALIGN));
#else
        free_ = new (place) Free{free_};
#endif
    }

private:
    static_assert(SIZE >= sizeof(void*) && SIZE % ALIGN == 0);

    struct Free {
        Free* next;
    };

    static void addBlock() {
        auto* block = static_cast<std::byte*>(::operator new(COUNT* SIZE, std::align_val_t(ALIGN)));
        // Threaded from the back, so that the first taken is the first in the block.
        for (size_t i = COUNT; i-- > 0;) free_ = new (block + i * SIZE) Free{free_};
    }

    static inline thread_local Free* free_ = nullptr;
};

}  // namespace jade
