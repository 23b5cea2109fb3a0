#pragma once

#include <kova/core/containers/TFrailArray.h>
#include <kova/core/object/IObjectDestructListener.h>
#include <kova/core/services/StaticSlot.h>
#include <kova/text/string/String.h>
#include <kova/win32/Api.h>

#include <functional>

namespace kova::win32 {

/// A hidden window that hands its messages to listeners. It takes no lock and belongs to the thread that made it, but
/// any thread may `post`, and may destroy it while it handles no message. Its destructor needs no service.
///
/// A window that is still open at teardown is closed then, so none ever points into an unloaded module.
class CMessageWindow : public TObject<CMessageWindow> {
public:
    class IMessageListener : public virtual IBase {
    public:
        /// An exception ends the round of the listeners; `carryExceptions` tells where it goes.
        virtual void onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) = 0;
    };

    /// The name of the window class, which start-up builds.
    static inline constinit StaticSlot<String> windowClassName;

    /// Throws CError if Windows makes no window.
    explicit CMessageWindow(HWND parent = nullptr);
    ~CMessageWindow() override;

    static P<CMessageWindow> create() { return newInstance(); }

    /// Runs `call`, in which Windows may deliver messages to this thread's message windows, and then throws the first
    /// exception that their listeners threw: none may pass through Windows itself. The system service's loop works this
    /// way. Outside such a call, as in a host's own loop, there is nobody to tell, and the exception is dropped.
    static void carryExceptions(const std::function<void()>& call);

    HWND getHandle() const { return handle_; }

    /// Puts a message into the window's queue; false if Windows refuses.
    bool post(uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    /// Listeners are held without a reference, and called newest first. They may be removed during a call.
    void addListener(IMessageListener* listener) { listeners_.add(listener); }
    void removeListener(IMessageListener* listener) { listeners_.remove(listener); }
    void addDestructListener(IObjectDestructListener* listener) { destructListeners_.add(listener); }
    void removeDestructListener(IObjectDestructListener* listener) { destructListeners_.remove(listener); }

protected:
    /// Tells the listeners, and then lets Windows do what it does by default.
    virtual LRESULT onMessage(uint32_t message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    TFrailArray<IMessageListener> listeners_;
    TFrailArray<IObjectDestructListener> destructListeners_;
};

}  // namespace kova::win32
