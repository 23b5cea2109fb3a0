/*
 * Implements a per-thread pointer on a Windows TLS index, and the factory that makes them. The
 * constructor takes an index for the whole process; reads and writes through it reach the slot of
 * the calling thread.
 */
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/core/threading/win32/CSimpleThreadLocalStorage.h>
#include <kova/win32/Status.h>

namespace kova::win32 {

CSimpleThreadLocalStorage::CSimpleThreadLocalStorage() : index_(TlsAlloc()) {
    requireSuccess(static_cast<bool>(index_), L"Error creating thread-local storage (%ERRORDESC%).");
}

// Changes the calling thread's slot only. What the old pointer led to is not released.
void CSimpleThreadLocalStorage::setValue(void* value) {
    requireSuccess(TlsSetValue(index_.get(), value), L"Error writing thread-local storage (%ERRORDESC%).");
}

// Also null in a thread that has not set a value.
void* CSimpleThreadLocalStorage::getValue() const { return TlsGetValue(index_.get()); }

P<ISimpleThreadLocalStorage> CSimpleThreadLocalStorageFactory::createSimpleThreadLocalStorage() {
    return CSimpleThreadLocalStorage::newInstance();
}

}  // namespace kova::win32

namespace kova {

P<ISimpleThreadLocalStorageFactory> createSimpleThreadLocalStorageFactory() {
    return win32::CSimpleThreadLocalStorageFactory::newInstance();
}

const P<ISimpleThreadLocalStorageFactory>& getSimpleThreadLocalStorageFactory() {
    return getService<createSimpleThreadLocalStorageFactory>();
}

}  // namespace kova
