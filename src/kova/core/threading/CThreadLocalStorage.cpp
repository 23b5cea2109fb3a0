#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/core/threading/CThreadLocalStorage.h>

namespace kova {

P<CThreadLocalStorage> createThreadLocalStorage() { return CThreadLocalStorage::newInstance(); }

CThreadLocalStorage* getThreadLocalStorage() { return getService<createThreadLocalStorage>().get(); }

}  // namespace kova
