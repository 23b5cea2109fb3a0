#pragma once

#include <kova/core/object/CObject.h>
#include <kova/core/threading/CMutex.h>
#include <kova/win32/Api.h>

#include <vector>

namespace kova::win32::detail {

/// Opens and closes this module's hidden windows, and sees to it that nothing of Windows' points into the module once
/// it is unloaded. So the window class has Windows' default procedure, which also lets several modules share it; each
/// window is given its own; and the keeper, a service, closes at teardown those that are still open.
class CWindowKeeper : public TObject<CWindowKeeper> {
public:
    ~CWindowKeeper() override;

    /// A new window of the calling thread, whose messages go to `procedure` from now on; null if Windows makes none.
    HWND open(const String& className, HWND parent, WNDPROC procedure, void* object);

    /// The object that a window was opened for; null once it is closed.
    static void* findObject(HWND handle);

    /// Closes the window, unless it is no longer that of `object`: a window also ends with its parent or its thread.
    /// Any thread may call this, and it waits for none.
    static void close(HWND handle, const void* object);

private:
    struct Window {
        HWND handle;
        const void* object;
    };

    CMutex mutex_;
    std::vector<Window> windows_;
};

const P<CWindowKeeper>& getWindowKeeper();

}  // namespace kova::win32::detail
