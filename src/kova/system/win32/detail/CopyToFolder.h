#pragma once

#include <kova/system/ISystem.h>

namespace kova::win32::detail {

/// `ISystem::copyFileToFolder`.
P<IURI> copyFileToFolder(ISystem& system, const IURI* folder, const IURI* file, IFileCopyListener* listener);

}  // namespace kova::win32::detail
