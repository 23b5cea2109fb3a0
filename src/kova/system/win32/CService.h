#pragma once

#include <kova/core/object/CObject.h>
#include <kova/system/win32/IWin32Service.h>
#include <kova/text/string/String.h>
#include <kova/win32/UniqueHandle.h>

namespace kova::win32 {

/// Holds no handle between calls.
class CService : public TObject<CService>, public virtual IWin32Service {
public:
    explicit CService(const String& name) : name_(name) {}

    bool Start() override;
    bool Stop() override;
    uint32_t getState(bool wait = false, uint32_t timeoutMs = 30'000) override;
    TriState isRunning() override;
    TriState isStopped() override;
    uint32_t getLastError() const override { return lastError_; }

    /// As `getState`, of a service that the caller has opened.
    uint32_t GetRealServiceState(SC_HANDLE service, bool noWait, uint32_t timeoutMs);

private:
    struct Connection {
        ServiceHandle manager;
        ServiceHandle service;  ///< None if either could not be opened.
    };

    Connection connect(const char* caller, DWORD managerAccess, DWORD serviceAccess);
    Connection connectForControl();
    bool awaitState(SC_HANDLE service, uint32_t state, const char* successLine, const char* timeoutLine);

    String name_;
    uint32_t lastError_ = 0;
};

}  // namespace kova::win32
