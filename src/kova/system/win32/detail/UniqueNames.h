#pragma once

#include <kova/core/threading/CMutex.h>
#include <kova/system/ISystem.h>

#include <vector>

// Files and folders under names that nothing else has. ISystem has the contracts.
namespace kova::win32::detail {

P<IURI> getTempFolder();
P<IURI> createUniqueFile(ISystem& system, const IURI* folder, const String& prefix, const String& suffix);
P<IURI> createUniqueFolder(const IURI* folder, const String& prefix, const String& suffix);

/// The place in `folder` for a file called `name`: that name if it is free, else one like "name-123.ext". Nothing is
/// created. Throws CError if none is found.
P<IURI> findFreeName(const ISystem& system, const IURI* folder, const String& name);

/// The temporary files that are still to be deleted. Any thread may use the list.
class TempFiles {
public:
    P<IURI> create(ISystem& system, const String& prefix, const String& suffix);
    void deleteAll(ISystem& system);

private:
    CMutex mutex_;
    std::vector<P<IURI>> files_;
};

}  // namespace kova::win32::detail
