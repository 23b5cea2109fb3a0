// The module that UnloadTest and ReloadTest load. Each export is told where to report the blocks left at the very end.
#include <kova/core/errors/CException.h>
#include <kova/core/random/CMersenneTwisterRandomNumberGenerator.h>
#include <kova/core/threading/CThreadLocalStorage.h>
#include <kova/core/threading/IMutex.h>
#include <kova/core/threading/ISignal.h>
#include <kova/core/threading/IThread.h>
#include <kova/storage/filesystem/IFileSystemManager.h>
#include <kova/storage/filetypes/IFileTypesManager.h>
#include <kova/storage/icons/IIconFactory.h>
#include <kova/storage/icons/win32/IconURIs.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/streams/IStreamManager.h>
#include <kova/storage/valuestores/IValueStoreManager.h>
#include <kova/system/ISystem.h>
#include <kova/system/time/ITimeManager.h>
#include <kova/system/win32/CWindowTimer.h>
#include <kova/text/encoding/Encodings.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/format/Numbers.h>
#include <kova/text/uri/CURI.h>
#include <kova/win32/Api.h>

#include <support/CountedHeap.h>

#include <stdexcept>

#pragma GCC diagnostic ignored "-Wprio-ctor-dtor"

using namespace kova;

namespace {

class CVolumeListener : public TObject<CVolumeListener>, public virtual IFileSystemVolumeListener {
public:
    void onVolumeArrived(IFileSystem*, const IURI*) override {}
    void onVolumeRemoved(IFileSystem*, const IURI*) override {}
};

/// Every service belongs here, with enough work to make it take what it must give back.
void useEveryService() {
    getCodePageEncoding();
    getLatin1Encoding();
    getUTF8Encoding();
    getUTF32Encoding();
    getFileSystemManager()->folderExists(windowsPathToURI(L"C:\\").get());
    getFileTypesManager()->getFileTypeOfFile(windowsPathToURI(L"C:\\").get());
    getIconFactory()->loadIcon(win32::makeSystemIconURI(0).get());
    getPathes();
    getRandomNumberGenerator();
    getSignalFactory()->createSignal();
    getStreamManager()->openOutStream(CURI::create("stream.tmp").get(), ShareNone, CreateAlways, true);
    getStringLocalizer()->setString("key", doubleToString(0.5));
    getSystem()->work();
    getSystem()->getUserName();
    getThreadManager()->isMainThread();
    getTimeManager()->getNowMs();
    getValueStoreManager()->createValueStore(CURI::create("registry:HKEY_CURRENT_USER/Software").get());
    getValueStoreManager()->createValueStore(CURI::create("file:///C:/missing/settings.xml").get());

    // This opens the file system's window.
    getFileSystemManager()->addVolumeListenerStrong(CVolumeListener::newInstance().get());

    // This leaves a buffer in the thread-local storage of a thread that outlives the module.
    CError(L"wide").what();
}

/// Throws at unload, after Wine has had the runtime free the unloading thread's exception state.
const struct ThrowsAtUnload {
    ~ThrowsAtUnload() {
        try {
            throw std::runtime_error("caught at unload");
        } catch (const std::exception&) {
        }
    }
} throwsAtUnload;

int* report = nullptr;

/// Runs before start-up, so its exit handler runs after teardown.
[[gnu::constructor(100)]] void reportLast() {
    std::atexit([] { *report = test::liveBlocks; });
}

}  // namespace

/// Makes the compiler's runtime take what it takes for any module that throws.
extern "C" [[gnu::dllexport]] void useRuntime(int* blocksLeft) {
    report = blocksLeft;
    try {
        throw std::runtime_error("caught at once");
    } catch (const std::exception&) {
    }
}

/// What a plug-in does in each of a host's loads: it throws, catches and asks for a service.
extern "C" [[gnu::dllexport]] void useOneService(int* blocksLeft) {
    useRuntime(blocksLeft);
    getValueStoreManager()->createValueStore(CURI::create("registry:HKEY_CURRENT_USER/Software").get());
}

extern "C" [[gnu::dllexport]] void useServices(int* blocksLeft) {
    useRuntime(blocksLeft);
    useEveryService();
}

/// Opens the system's two windows, and one that is never released.
extern "C" [[gnu::dllexport]] void openWindows(int* blocksLeft) {
    report = blocksLeft;
    getSystem();
    (new win32::CWindowTimer(nullptr, 10))->start();
}

extern "C" [[gnu::dllexport]] void leakOneOfEach(int* blocksLeft) {
    useRuntime(blocksLeft);
    createMutex()->addRef();
    CreateEventW(nullptr, FALSE, FALSE, nullptr);
    TlsAlloc();
}
