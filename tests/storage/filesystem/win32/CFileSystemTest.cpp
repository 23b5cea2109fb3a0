#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/CFileSystemManager.h>
#include <kova/storage/filesystem/win32/CFileSystem.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/icons/IIconFactory.h>

#include <support/FileFacts.h>
#include <support/ScratchFolder.h>
#include <support/Threads.h>
#include <support/URIs.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <dbt.h>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

namespace {

using Texts = std::vector<std::string>;

/// Writes what it hears into a log that several listeners share.
class CListener : public TObject<CListener>, public virtual IFileSystemVolumeListener {
public:
    CListener(std::string name, Texts& log) : name_(std::move(name)), log_(log) {}

    void onVolumeArrived(IFileSystem* fileSystem, const IURI* root) override { hear(fileSystem, " + ", root); }
    void onVolumeRemoved(IFileSystem* fileSystem, const IURI* root) override { hear(fileSystem, " - ", root); }

    IFileSystem* reporter = nullptr;
    std::function<void()> react = [] {};

private:
    void hear(IFileSystem* fileSystem, const char* event, const IURI* root) {
        reporter = fileSystem;
        log_.push_back(name_ + event + utf8(root->toString()));
        react();
    }

    std::string name_;
    Texts& log_;
};

std::vector<HWND> messageWindows() {
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM context) WINAPI -> BOOL {
        wchar_t name[64] = {};
        GetClassNameW(window, name, std::size(name));
        if (*CMessageWindow::windowClassName == name) reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

/// Tells this thread's windows of a change, as Windows does.
void announce(WPARAM event, std::string_view letters, DWORD deviceType = DBT_DEVTYP_VOLUME,
              UINT message = WM_DEVICECHANGE) {
    DEV_BROADCAST_VOLUME volume = {sizeof volume, deviceType, 0, 0, DBTF_MEDIA};
    for (const char letter : letters) volume.dbcv_unitmask |= 1u << (letter - 'A');
    CMessageWindow::carryExceptions([&] {
        for (const HWND window : messageWindows())
            SendMessageW(window, message, event, reinterpret_cast<LPARAM>(&volume));
    });
}

}  // namespace

TEST_CASE("the file system serves file and shellid URIs, and osfs ids") {
    const CFileSystem files;
    const struct {
        const char* text;
        bool supported, isVirtual;
    } cases[] = {{"file:///C:/x", true, false},
                 {"FILE:///C:/x", true, false},
                 {"shellid:/", true, true},
                 {"registry:HKCU/x", false, true},
                 {"C/x", false, true}};
    for (const auto [text, supported, isVirtual] : cases) {
        CAPTURE(text);
        const CURI uri = parsed(text);
        CHECK(files.supportsURI(&uri) == supported);
        CHECK(files.isVirtualURI(&uri) == isVirtual);
    }

    CHECK(files.supportsVolumeID("osfs:x"));
    for (const char* id : {"OSFS:x", " osfs:x", ""}) {
        CHECK_FALSE(files.supportsVolumeID(id));
        CHECK_THROWS_AS(files.getVolumeByID(id), CInvalidVolumeIDError);
    }
}

TEST_CASE("a URI of another scheme is refused") {
    const CFileSystem files;
    const CURI uri = parsed("registry:HKCU/x");
    const std::string named = "This type of URI ('registry:HKCU/x') is not supported.";
    CHECK(descriptionOf<CURITypeNotSupportedError>([&] { files.getVolume(&uri); }) == named);
    CHECK(descriptionOf<CURITypeNotSupportedError>([&] { files.getFreeSpace(&uri); }) == named);
    CHECK(descriptionOf<CURITypeNotSupportedError>([&] { files.openFolderCursor(&uri); }) == named);
    CHECK(descriptionOf<CURITypeNotSupportedError>([&] { files.openShellCursor(&uri); }) == named);
    CHECK(descriptionOf<CURITypeNotSupportedError>([&] { files.getFileObject(&uri); }) == named);
    CHECK(descriptionOf([&] { files.getAncestors(&uri); }) == "This type URI is not supported.");
}

TEST_CASE("a shell item is turned into the file URI of its path") {
    const ScratchFolder scratch;
    scratch.write(L"a b\\ü.txt", "");
    const auto toFile = [](const P<IURI>& uri) { return CFileSystem::toFileURI(uri.get()); };
    const auto pathOf = [&](const P<IURI>& uri) { return uriToWindowsPath(toFile(uri).get()); };

    CHECK(pathOf(shellURIOf(scratch.path(L"a b\\ü.txt"), false)) == scratch.path(L"a b\\ü.txt").c_str());
    CHECK(pathOf(shellURIOf(scratch.path(L"a b"), true)) == scratch.path(L"a b\\").c_str());
    CHECK(pathOf(shellURIOf(scratch.path(L"a b"), false)) == scratch.path(L"a b").c_str());

    wchar_t desktop[MAX_PATH];
    REQUIRE(SHGetSpecialFolderPathW(nullptr, desktop, CSIDL_DESKTOPDIRECTORY, FALSE));
    CHECK(pathOf(CURI::create("shellid:/")) == String(desktop) + L"\\");

    const P<IURI> file = scratch.uri();
    CHECK(toFile(file) == file);
    CHECK(descriptionOf([&] { toFile(specialFolderToShellURI(CSIDL_DRIVES)); }) ==
          "The ITEMIDLIST does not refer to a path.");
    CHECK_FALSE(specialFolderToShellURI(0xFF));

    const P<IFileObjectCursor> cursor = CFileSystem().openFolderCursor(shellURIOf(scratch.path(L"a b"), false).get());
    REQUIRE(cursor->next());
    CHECK(uriToWindowsPath(cursor->getURI().get()) == scratch.path(L"a b\\ü.txt").c_str());
}

TEST_CASE("the ancestors lead from the desktop down to the item, all as folders") {
    const CFileSystem files;
    const CURI desktop = parsed("shellid:/");
    CHECK(textsOf(files.getRootObjects()) == Texts{"shellid:/"});
    CHECK(textsOf(files.getAncestors(&desktop)) == Texts{"shellid:/"});

    const std::wstring file = LR"(C:\windows\win.ini)";
    const Texts expected = {"shellid:/", utf8(specialFolderToShellURI(CSIDL_DRIVES)->toString()), "file:///C:/",
                            "file:///C:/windows/", "file:///C:/windows/win.ini/"};
    CHECK(textsOf(files.getAncestors(uriOf(file).get())) == expected);
    CHECK(textsOf(files.getAncestors(shellURIOf(file, false).get())) == expected);
    CHECK(descriptionOf([&] {
              files.getAncestors(uriOf(file + L".missing").get());
          }).starts_with("Error obtaining ITEMIDLIST from path or name:"));
}

TEST_CASE("the volume of a URI is among those listed, and is found again by its id") {
    const CFileSystem files;
    const ScratchFolder scratch;
    const P<IURI> folder = scratch.uri();
    const String id = files.getVolume(folder.get())->getID();
    CHECK(files.getVolume(shellURIOf(scratch.path(), true).get())->getID() == id);
    CHECK(files.getVolumeByID(id)->getID() == id);
    CHECK(files.getFreeSpace(folder.get()) > 0);

    const Texts ids = textsOf(files.getVolumeIDs());
    CHECK(std::ranges::count(ids, utf8(id)) == 1);
    CHECK(textsOf(files.getVolumeIDs("file")) == ids);
    for (const char* scheme : {"shellid", "FILE", ""}) CHECK(textsOf(files.getVolumeIDs(scheme)).empty());

    const CURI noPath = parsed("file:///");
    CHECK_THROWS_AS(files.getVolume(&noPath), CURITypeNotSupportedError);
}

TEST_CASE("the file system's own icon loads") {
    const P<IURI> uri = CFileSystem().getIconURI();
    CHECK(uri->isScheme("embeddedresourceicon"));
    CHECK(getIconFactory()->loadIcon(uri.get())->getSize() == IconSize{16, 16});
}

TEST_CASE("volume events reach every listener, the lowest drive and the newest listener first") {
    Texts log;
    CListener older("older", log), newer("newer", log);
    CFileSystem files;
    files.addVolumeListener(&older);
    files.addVolumeListener(&newer);

    announce(DBT_DEVICEARRIVAL, "ZA");
    announce(DBT_DEVICEREMOVECOMPLETE, "E");
    CHECK(log == Texts{"newer + file:///A:/", "older + file:///A:/", "newer + file:///Z:/", "older + file:///Z:/",
                       "newer - file:///E:/", "older - file:///E:/"});
    CHECK(older.reporter == &files);

    log.clear();
    announce(DBT_DEVICEQUERYREMOVE, "E");
    announce(DBT_DEVICEARRIVAL, "E", DBT_DEVTYP_PORT);
    announce(DBT_DEVICEARRIVAL, "E", DBT_DEVTYP_VOLUME, WM_APP);
    announce(DBT_DEVICEARRIVAL, "[");
    files.onMessage(WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    struct {
        DEV_BROADCAST_HDR header;
        DWORD beyond;
    } shortRecord = {{sizeof shortRecord.header, DBT_DEVTYP_VOLUME, 0}, ~DWORD{0}};
    files.onMessage(WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&shortRecord));
    CHECK_FALSE(files.notifyVolumeListeners("", true));
    CHECK(log.empty());
}

TEST_CASE("listeners are held as they were added, and one window serves them as long as the file system lives") {
    Texts log;
    const P<CListener> listener = CListener::newInstance("one", log);
    const size_t otherWindows = messageWindows().size();
    {
        CFileSystem files;
        CHECK(messageWindows().size() == otherWindows);
        files.addVolumeListener(listener.get());
        CHECK(referenceCount(listener.get()) == 1);
        const std::vector<HWND> windows = messageWindows();
        CHECK(windows.size() == otherWindows + 1);
        files.removeVolumeListener(listener.get());
        announce(DBT_DEVICEARRIVAL, "D");

        files.addVolumeListenerStrong(listener.get());
        files.addVolumeListenerStrong(listener.get());
        CHECK(referenceCount(listener.get()) == 3);
        CHECK(messageWindows() == windows);
        announce(DBT_DEVICEARRIVAL, "E");
        files.removeVolumeListener(listener.get());
        announce(DBT_DEVICEARRIVAL, "F");
    }
    CHECK(log == Texts{"one + file:///E:/", "one + file:///E:/", "one + file:///F:/"});
    CHECK(referenceCount(listener.get()) == 1);
    CHECK(messageWindows().size() == otherWindows);
}

TEST_CASE("what a listener does during its call") {
    Texts log;
    const size_t otherWindows = messageWindows().size();
    P<CFileSystem> files = CFileSystem::newInstance();
    const auto add = [&](const char* name) {
        const P<CListener> listener = CListener::newInstance(name, log);
        files->addVolumeListenerStrong(listener.get());
        return listener.get();
    };
    add("first");
    CListener* const second = add("second");
    CListener* const third = add("third");

    SUBCASE("it may remove itself and others, although that drops their last references") {
        third->react = [&] {
            files->removeVolumeListener(third);
            files->removeVolumeListener(second);
        };
        announce(DBT_DEVICEARRIVAL, "EF");
        CHECK(log == Texts{"third + file:///E:/", "first + file:///E:/", "first + file:///F:/"});
    }
    SUBCASE("it may drop the file system") {
        third->react = [&] { files = nullptr; };
        announce(DBT_DEVICEARRIVAL, "E");
        CHECK(log.size() == 3);
        CHECK(messageWindows().size() == otherWindows);
    }
    SUBCASE("it may wait for a thread that changes the listeners") {
        Event removed;
        std::optional<Thread> other;
        bool inTime = false;
        third->react = [&] {
            other.emplace([&] {
                files->removeVolumeListener(third);
                removed.set();
            });
            inTime = removed.wait();
        };
        announce(DBT_DEVICEARRIVAL, "E");
        other->join();
        CHECK(inTime);
        CHECK(log.size() == 3);
    }
    SUBCASE("its exception ends the round and reaches whoever pumps messages") {
        second->react = [] { throw CError("refused"); };
        CHECK(descriptionOf([] { announce(DBT_DEVICEARRIVAL, "E"); }) == "refused");
        CHECK(log == Texts{"third + file:///E:/", "second + file:///E:/"});
    }
}

TEST_CASE("the manager passes a device change on as its own, and a listener may leave it during the call") {
    Texts log;
    CFileSystemManager manager;
    manager.addFileSystem(CFileSystem::newInstance().get());
    const P<CListener> older = CListener::newInstance("older", log), newer = CListener::newInstance("newer", log);
    manager.addVolumeListener(older.get());
    manager.addVolumeListenerStrong(newer.get());

    announce(DBT_DEVICEREMOVECOMPLETE, "E");
    CHECK(log == Texts{"newer - file:///E:/", "older - file:///E:/"});
    CHECK(older->reporter == static_cast<IFileSystem*>(&manager));

    log.clear();
    newer->react = [&] {
        manager.removeVolumeListener(newer.get());
        manager.removeVolumeListener(older.get());
    };
    announce(DBT_DEVICEARRIVAL, "EF");
    announce(DBT_DEVICEARRIVAL, "G");
    CHECK(log == Texts{"newer + file:///E:/"});
    CHECK(referenceCount(newer.get()) == 1);
}
