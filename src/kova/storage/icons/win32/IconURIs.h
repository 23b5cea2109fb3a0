#pragma once

#include <kova/text/uri/CURI.h>
#include <kova/win32/UniqueHandle.h>

#include <cstdint>

// The makers of icon URIs. `IIconFactory` describes their forms, and loads them.
namespace kova::win32 {

/// A "winHandle" URI that owns its icon handle; every load of it gets a copy. Its clones are plain URIs, which can be
/// loaded only as long as it lives.
class CWin32IconHandleURI : public TObject<CWin32IconHandleURI, CURI> {
public:
    explicit CWin32IconHandleURI(HICON handle);

    /// Leaves the handle to the caller. The URI still names it.
    void detachHandle() { static_cast<void>(ownedHandle_.release()); }

private:
    IconHandle ownedHandle_;
};

/// The "winsysicon" URI of an index in the system image list.
P<IURI> makeSystemIconURI(int32_t index);

/// The "iconfile" URI of an icon in the file at `path`; with the index -1, of an icon file.
P<IURI> makeIconFileURI(const String& path, int32_t index);

/// A "winHandle" URI that takes over `handle`.
P<IURI> makeHandleIconURI(HICON handle);

}  // namespace kova::win32
