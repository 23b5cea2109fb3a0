/*
 * Checks how a CSystem clones, splits and resolves shell item lists, binds their folders and turns
 * them into paths and URIs, using real files and shortcuts in a scratch folder. The system under
 * test notes each block that it allocates and can be told to run out. The fixture's destructor
 * checks that no block is left, so a case that receives a list has to free it, mostly through
 * take. The last cases deal with special folders and with telling a recycle bin from other items.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/system/win32/CSystem.h>
#include <kova/system/win32/detail/ShellItems.h>
#include <kova/win32/FillBuffer.h>

#include <support/ItemLists.h>
#include <support/ScratchFolder.h>
#include <support/URIs.h>

#include <set>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

namespace {

/// A system whose allocator keeps books, and can run dry.
class CAccountingSystem : public CSystem {
public:
    void* allocShellMemory(uint32_t size) const override {
        // Counts down on every call, so setting blocksLeft to 1 lets one allocation succeed and
        // the next ones fail with null.
        return blocksLeft-- > 0 ? *live.insert(CSystem::allocShellMemory(size)).first : nullptr;
    }

    void freeShellMemory(void* memory) const override {
        live.erase(memory);
        CSystem::freeShellMemory(memory);
    }

    // Mutable because the overridden methods are const.
    mutable std::set<void*> live;
    mutable int blocksLeft = 1000;
};

struct Fixture {
    // Runs after the locals of the case are gone and before the members are, so each case ends
    // with this check for lists that were not freed.
    ~Fixture() { CHECK(system.live.empty()); }

    /// Reads and frees a list that the system gave.
    Items take(ITEMIDLIST* list) {
        // Copies the records before the memory goes.
        const Items items = itemsOf(list);
        system.freeShellMemory(list);
        return items;
    }

    P<CItemIDList> listOfFile(std::wstring_view name) { return itemIDListOfPath(makeWCharString(scratch.path(name))); }

    void makeShortcut(std::wstring_view name, const CItemIDList& target) {
        ComPtr<IShellLinkW> link;
        ComPtr<IPersistFile> file;
        REQUIRE(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_ALL, IID_IShellLinkW, link.putUntyped()) == S_OK);
        // The target is set as an item list and not as a path, so the shortcut leads to exactly
        // the list that resolving is compared with.
        REQUIRE(link->SetIDList(target.get()) == S_OK);
        REQUIRE(link->QueryInterface(IID_IPersistFile, file.putUntyped()) == S_OK);
        REQUIRE(file->Save(scratch.path(name).c_str(), TRUE) == S_OK);
    }

    // Declared first, so it is set up before the other members and torn down after them.
    // CoCreateInstance needs COM to be initialized on the thread.
    Apartment apartment;
    ScratchFolder scratch;
    CAccountingSystem system;
};

}  // namespace

TEST_CASE_FIXTURE(Fixture, "a list is cloned, and split before its last record") {
    // A list with one record has the empty list as its parent. The empty list splits into two
    // empty lists, not into nulls.
    const struct {
        Items whole, parent, last;
    } cases[] = {{{"a", "bb", "ccc"}, {"a", "bb"}, {"ccc"}}, {{"a"}, {}, {"a"}}, {{}, {}, {}}};
    for (const auto& [whole, parent, last] : cases) {
        const CItemIDList list = listOf(whole);
        ITEMIDLIST* lastItem = nullptr;
        CHECK(take(system.cloneItemIDList(list.get())) == whole);
        // Without a place for the last record the split must not leave that record allocated,
        // which the fixture's final check would show.
        CHECK(take(system.splitItemIDList(list.get())) == parent);
        CHECK(take(system.splitItemIDList(list.get(), &lastItem)) == parent);
        CHECK(take(lastItem) == last);
    }
    CHECK_THROWS_AS(system.splitItemIDList(nullptr), CInvalidArgError);
    CHECK_THROWS_AS(system.getItemIDListPath(nullptr), CInvalidArgError);
}

TEST_CASE_FIXTURE(Fixture, "without memory the results are null, and nothing is left to free") {
    const P<CItemIDList> list = listOfFile({});
    // With 0 blocks the first allocation fails. With 1 the first succeeds and the second fails, so
    // the first block has to be given back.
    for (const int blocks : {0, 1}) {
        ITEMIDLIST* last = nullptr;
        system.blocksLeft = blocks;
        CHECK(system.splitItemIDList(list->get(), &last) == nullptr);
        CHECK(last == nullptr);
        system.blocksLeft = blocks;
        CHECK(system.getUIObject(list->get(), IID_IContextMenu) == nullptr);
    }
    // The count is not refilled here: the calls before have used it up.
    CHECK(system.cloneItemIDList(list->get()) == nullptr);
    CHECK(system.getItemIDListPath(list->get(), true)->isNull());
}

TEST_CASE_FIXTURE(Fixture, "an item's folder is bound, and the last record names the item in it") {
    scratch.write(L"a.bin", "x");
    const P<CItemIDList> list = listOfFile(L"a.bin");
    ITEMIDLIST* last = nullptr;
    const ComPtr<IShellFolder> folder(
        static_cast<IShellFolder*>(system.bindParentFolder(list->get(), IID_IShellFolder, &last)));
    REQUIRE(bool(folder));
    wchar_t name[] = L"a.bin";
    TaskMemory<ITEMIDLIST> child;
    REQUIRE(folder->ParseDisplayName(nullptr, nullptr, name, nullptr, child.put(), nullptr) == S_OK);
    // The folder parses the name into its own record for the file, and CompareIDs answers S_OK for
    // equal records, so the last record is valid relative to that folder.
    CHECK(folder->CompareIDs(0, child.get(), last) == S_OK);
    CHECK(take(last).size() == 1);

    // No folder is a shortcut.
    CHECK(system.bindParentFolder(list->get(), IID_IShellLinkW, &last) == nullptr);
    // The variable still held the list freed by take, so null here means that the failed call has
    // overwritten it.
    CHECK(last == nullptr);
    CHECK(ComPtr<IUnknown>(static_cast<IUnknown*>(system.getUIObject(list->get(), IID_IDataObject))));
}

TEST_CASE_FIXTURE(Fixture, "the empty list's folder is the desktop") {
    const ComPtr<IShellFolder> desktop(system.getDesktopShellFolder());
    const ComPtr<IShellFolder> folder(
        static_cast<IShellFolder*>(system.getShellFolder(listOf({}).get(), IID_IShellFolder)));
    REQUIRE(bool(desktop));
    CHECK(folder.get() == desktop.get());
}

TEST_CASE_FIXTURE(Fixture, "only a folder's path ends with a separator, and the computer has none") {
    // The name has an umlaut, a space and a '#', which a URI must escape but a path must show as
    // they are.
    scratch.write(L"ä #1\\b.bin", "x");
    CHECK(system.getItemIDListPath(listOfFile(L"ä #1")->get()) == scratch.path(L"ä #1\\").c_str());
    CHECK(system.getItemIDListPath(listOfFile(L"ä #1\\b.bin")->get()) == scratch.path(L"ä #1\\b.bin").c_str());
    // A drive's root already ends with a separator and must not get a second one.
    CHECK(system.getItemIDListPath(itemIDListOfPath(L"C:\\")->get()) == "C:\\");
    CHECK(system.getItemIDListURI(listOfFile(L"ä #1")->get())->getPath()->endsWith(L"/ä #1/"));

    const CItemIDList computer = specialFolderList(CSIDL_DRIVES);
    // The computer is no place in the file system: its path is a null string, and its URI is null
    // as well.
    CHECK(system.getItemIDListPath(computer.get())->isNull());
    CHECK(!system.getItemIDListURI(computer.get()));
}

TEST_CASE_FIXTURE(Fixture, "a shortcut is followed only on request, and any other item stands for itself") {
    scratch.makeFolder(L"target");
    const P<CItemIDList> target = listOfFile(L"target");
    makeShortcut(L"way.lnk", *target);
    const P<CItemIDList> link = listOfFile(L"way.lnk");

    CHECK(take(system.resolveShellLink(link->get(), false)) == itemsOf(target->get()));
    // The same link gives its own path or that of its target, depending on the flag. The target's
    // path ends with a separator, because it is a folder.
    CHECK(system.getItemIDListPath(link->get(), false) == scratch.path(L"way.lnk").c_str());
    CHECK(system.getItemIDListPath(link->get(), true) == scratch.path(L"target\\").c_str());

    // For an item that is no shortcut, the flag chooses between null and a copy of the item's own
    // list.
    CHECK(system.resolveShellLink(target->get(), false) == nullptr);
    CHECK(take(system.resolveShellLink(target->get(), true)) == itemsOf(target->get()));
    CHECK(system.getItemIDListPath(target->get(), true) == scratch.path(L"target\\").c_str());
}

TEST_CASE_FIXTURE(Fixture, "a special folder has a file URI if it has a path, and else a shell URI") {
    const P<IURI> windows = system.getSpecialFolderPath(CSIDL_WINDOWS);
    // Case is ignored, since the shell and GetWindowsDirectoryW may spell the folder differently.
    CHECK(system.uriToPath(windows.get())->equalsIgnoreCase(fillText(GetWindowsDirectoryW) + "\\"));

    const P<IURI> computer = system.getSpecialFolderPath(CSIDL_DRIVES);
    CHECK(computer->hasTrailingSlash());
    // The shell URI must lead back to the same item, so it is converted to a list and compared
    // record by record.
    CHECK(itemsOf(shellURIToItemIDList(computer.get())->get()) == itemsOf(specialFolderList(CSIDL_DRIVES).get()));

    CHECK(!system.getSpecialFolderPath(0xF0));
}

TEST_CASE_FIXTURE(Fixture, "an ordinary folder, a missing one and another scheme are no recycle bin") {
    for (const char* text : {"file:///C:/", "file:///C:/no such folder/", "http://host/"}) {
        const CURI uri = parsed(text);
        CHECK_FALSE(system.isRecycleBin(&uri));
    }
}

TEST_CASE("an item is a recycle bin when the shell describes it by the recycle bin's class, whatever its kind") {
    // The second has the same class but the kind of a directory, and still counts. The third has
    // the right kind but differs in one bit of the class, which is enough to fail.
    SHDESCRIPTIONID bin{SHDID_ROOT_REGITEM, CLSID_RecycleBin}, folder = bin, other = bin;
    folder.dwDescriptionId = SHDID_FS_DIRECTORY;
    other.clsid.Data4[7] ^= 1;
    using Description = std::optional<SHDESCRIPTIONID>;
    CHECK(win32::detail::describesRecycleBin(bin));
    CHECK(win32::detail::describesRecycleBin(folder));
    // A zeroed description and none at all are no recycle bin either.
    for (const Description& description : {Description(other), Description(SHDESCRIPTIONID{}), Description()}) {
        CHECK_FALSE(win32::detail::describesRecycleBin(description));
    }
}
