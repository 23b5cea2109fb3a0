/*
 * Declares the per-thread pointer and its factory. Each object has its own TLS index, so two of
 * them do not see each other's values, even in the same thread.
 */
#pragma once

#include <kova/core/object/CObject.h>
#include <kova/core/threading/IThreadLocalStorage.h>
#include <kova/win32/UniqueHandle.h>

namespace kova::win32 {

/// A Windows TLS index.
class CSimpleThreadLocalStorage : public TObject<CSimpleThreadLocalStorage>, public virtual ISimpleThreadLocalStorage {
public:
    CSimpleThreadLocalStorage();

    void setValue(void* value) override;
    void* getValue() const override;

private:
    // Marks the absence of an index. Null would not do, because 0 is an index that TlsAlloc may
    // hand out.
    struct NoIndex {
        static constexpr DWORD value() { return TLS_OUT_OF_INDEXES; }
    };

    UniqueHandle<DWORD, TlsFree, NoIndex> index_;
};

class CSimpleThreadLocalStorageFactory : public TObject<CSimpleThreadLocalStorageFactory>,
                                         public virtual ISimpleThreadLocalStorageFactory {
public:
    P<ISimpleThreadLocalStorage> createSimpleThreadLocalStorage() override;
};

}  // namespace kova::win32
