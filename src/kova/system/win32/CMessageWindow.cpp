#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/core/threading/win32/CSimpleThreadLocalStorage.h>
#include <kova/system/win32/CMessageWindow.h>
#include <kova/system/win32/detail/CWindowKeeper.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/win32/ExceptionCarrier.h>

namespace kova::win32 {

namespace {

P<ISimpleThreadLocalStorage> createCarrierSlot() { return CSimpleThreadLocalStorage::newInstance(); }

/// Each thread's slot points to the carrier of its innermost `carryExceptions`.
ISimpleThreadLocalStorage& getCarrierSlot() { return *getService<createCarrierSlot>(); }

ExceptionCarrier* findCarrier() { return static_cast<ExceptionCarrier*>(getCarrierSlot().getValue()); }

/// Hands the exception that is being handled to this thread's carrier, if it has one.
void keepCurrentException() {
    ExceptionCarrier* carrier = CGlobalObjFactory::isUsable() ? findCarrier() : nullptr;
    if (!carrier) return;
    carrier->run([] { throw; });
    // GetMessageW handles a message sent by another thread without returning. Wake it, so that the exception is thrown.
    if (InSendMessageEx(nullptr) != ISMEX_NOSEND) PostMessageW(nullptr, WM_NULL, 0, 0);
}

}  // namespace

CMessageWindow::CMessageWindow(HWND parent) {
    // Made now, since the window procedure could not report a failure.
    getCarrierSlot();
    handle_ = detail::getWindowKeeper()->open(*windowClassName, parent, windowProcedure, this);
    if (!handle_) throw CError(localize("kova.gui.win32.CreateWindowError", "Error creating window."));
}

CMessageWindow::~CMessageWindow() {
    for (const auto& listener : destructListeners_.newestFirst()) listener->onObjectDestruct(this);
    detail::CWindowKeeper::close(handle_, this);
}

void CMessageWindow::carryExceptions(const std::function<void()>& call) {
    ExceptionCarrier carrier;
    ExceptionCarrier* const outer = findCarrier();
    getCarrierSlot().setValue(&carrier);
    carrier.run(call);
    getCarrierSlot().setValue(outer);
    carrier.rethrow();
}

bool CMessageWindow::post(uint32_t message, WPARAM wParam, LPARAM lParam) const {
    return PostMessageW(handle_, message, wParam, lParam);
}

LRESULT CMessageWindow::onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    for (const auto& listener : listeners_.newestFirst()) listener->onMessage(message, wParam, lParam);
    return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK CMessageWindow::windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    // A listener may drop the last other reference.
    const P<CMessageWindow> window = static_cast<CMessageWindow*>(detail::CWindowKeeper::findObject(handle));
    try {
        if (window) return window->onMessage(message, wParam, lParam);
    } catch (...) {
        keepCurrentException();
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

}  // namespace kova::win32
