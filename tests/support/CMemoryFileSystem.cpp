/*
 * Keeps a file system for tests in memory, as a map from paths to contents, and serves it under
 * the scheme "mem" as both a file system and a stream factory. A path that ends in a slash is a
 * folder, and `plant` adds an entry for each folder above an item. File objects, cursors and
 * streams refer back to the owner, which must outlive them. Operations report their name to
 * `onStep` before they act, so a test can log them or throw there. Where `QuietFailure` is caught,
 * it becomes a false result instead of an exception.
 */
#include <kova/core/containers/IConstArray.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/streams/IStreamManager.h>
#include <kova/text/uri/CURI.h>

#include <support/CMemoryFileSystem.h>
#include <support/CQueueStream.h>

#include <deque>

namespace kova::test {

namespace {

// Drops the leading slash that `at` puts on, so "/a/b" becomes "a/b". The URI's path must not be
// empty, or `substr` throws.
std::string pathOf(const IURI* uri) { return utf8(uri->getPath()).substr(1); }

/// The folder that holds a file or a folder.
std::string parentOf(const std::string& path) {
    // The search starts before a trailing slash: "a/b/" gives "a/", and "a/" gives "". Without the
    // test for size, "/" would be its own parent and the loop in `plant` would not end.
    return path.size() < 2 ? "" : path.substr(0, path.rfind('/', path.size() - 2) + 1);
}

P<IConstEnum> enumOf(const IBase* item) {
    const P<IConstArray> items = createConstArray();
    items->add(item);
    return items->getConstEnum();
}

}  // namespace

/// A file object, and with `waiting` a cursor.
class CMemoryFileSystem::CItem : public TObject<CItem>,
                                 public virtual IFileObjectCursor,
                                 public virtual IFallibleCursor {
public:
    CItem(const CMemoryFileSystem& owner, std::string path, std::deque<std::string> waiting = {})
        : owner_(owner), path_(std::move(path)), waiting_(std::move(waiting)) {}

    // A failure sticks: from then on this returns false, and `hasFailed` tells that from a normal
    // end. Until the first successful call, a cursor's path is empty.
    bool next() override {
        try {
            owner_.onStep("next");
        } catch (const QuietFailure&) {
            failed_ = true;
        }
        if (failed_ || waiting_.empty()) return false;
        path_ = waiting_.front();
        waiting_.pop_front();
        return true;
    }

    bool hasFailed() const override { return failed_; }
    P<IFileObjectCursor> openCursor() const override { return owner_.openFolderCursor(getURI().get(), null); }

    FileObjectKind getKind() const override { return path_.ends_with('/') ? FolderKind : FileKind; }
    bool isFile() const override { return getKind() == FileKind; }
    bool isFolder() const override { return getKind() == FolderKind; }
    bool hasSubFolders() const override { return isFolder(); }
    bool hasFileSystemChildren() const override { return isFolder(); }
    String getName() const override { return owner_.nameOf(utf8(getURI()->getFileName())); }
    // Looks the content up at each call, so the size follows later writes. It throws once the item
    // has been erased.
    uint64_t getSize() const override { return owner_.items_.at(path_).size(); }
    int64_t getCreationTime() const override { return 1'999; }
    int64_t getLastAccessTime() const override { return UnknownFileTime; }
    int64_t getLastWriteTime() const override { return 3'155'673'600'123'456; }
    void setCreationTime(int64_t) override {}
    uint32_t getFlags() const override { return 0; }
    void setFlags(uint32_t) override {}
    P<IURI> getURI() const override { return at(path_); }
    P<IURI> getIcon(bool) const override { return nullptr; }
    String getTypeDescription() const override { return null; }

private:
    const CMemoryFileSystem& owner_;
    std::string path_;
    std::deque<std::string> waiting_;
    bool failed_ = false;
};

/// Reads a file as it was when it was opened, and appends to it as it is.
class CMemoryFileSystem::CStream : public TObject<CStream, CQueueStream> {
public:
    // The lookup with `[]` creates a missing file, which is how opening for output makes one. The
    // base is built first, so `size_` is the length at opening and stays that.
    CStream(CMemoryFileSystem& owner, const std::string& path)
        : TObject(owner.items_[path]), owner_(owner), path_(path), size_(bytes.size()) {}

    // What has been read is what no longer waits: of 10 bytes with 4 left, the position is 6.
    uint64_t getPosition() const override { return size_ - bytes.size(); }
    uint64_t getSize() const override { return size_; }
    void close() override { owner_.onStep("close"); }

    int32_t read(void* buffer, int32_t count) override {
        owner_.onStep("read");
        return CQueueStream::read(buffer, count);
    }

    void write(const void* buffer, int32_t count) override {
        owner_.onStep("write");
        // Looks the file up anew for each write, so one that was erased in the meantime comes
        // back. If the step throws, the content is unchanged.
        owner_.items_[path_].append(static_cast<const char*>(buffer), count);
    }

private:
    CMemoryFileSystem& owner_;
    std::string path_;
    uint64_t size_;
};

CMemoryFileSystem::CMemoryFileSystem(IFileSystemManager* manager) : manager_(manager) {
    getStreamManager()->addFactory(this);
    if (manager_) manager_->addFileSystem(this);
}

CMemoryFileSystem::~CMemoryFileSystem() {
    // Silences the hook first: unregistering could still report steps, and an exception that left
    // a destructor would end the program.
    onStep = [](const std::string&) {};
    if (manager_) manager_->removeFileSystem(this);
    getStreamManager()->removeFactory(this);
}

P<IURI> CMemoryFileSystem::at(const std::string& path) { return CURI::newInstance("mem", makeUTF8String("/" + path)); }

void CMemoryFileSystem::plant(const FileTree& tree) {
    for (const auto& [path, content] : tree) {
        items_[path] = content;
        // Adds the folders above the item, for "a/b/c" first "a/b/" and then "a/". Using `[]`
        // without assigning leaves existing entries as they are.
        for (std::string folder = parentOf(path); !folder.empty(); folder = parentOf(folder)) items_[folder];
    }
}

FileTree CMemoryFileSystem::tree() const {
    FileTree leaves = items_;
    // Strikes out whatever is the parent of something, which leaves files and empty folders. It
    // walks `items_` and erases from the copy, so the iteration stays valid.
    for (const auto& item : items_) leaves.erase(parentOf(item.first));
    return leaves;
}

std::nullptr_t CMemoryFileSystem::nothing(const std::string& step) const {
    onStep(step);
    return nullptr;
}

P<IConstEnum> CMemoryFileSystem::getVolumeIDs(const String& scheme) const {
    // A null scheme asks for the volumes of all schemes, so it gets the label too.
    if (!scheme->isNull() && scheme != "mem") return createEmptyEnum();
    return enumOf(makeUTF8String(label).get());
}

P<IConstEnum> CMemoryFileSystem::getRootObjects() const { return enumOf(at(label).get()); }

void CMemoryFileSystem::addVolumeListener(IFileSystemVolumeListener* listener) {
    onStep("addVolumeListener");
    listeners.push_back(listener);
}

void CMemoryFileSystem::removeVolumeListener(IFileSystemVolumeListener* listener) {
    onStep("removeVolumeListener");
    // An unknown listener is ignored, and one that was added twice stays registered once.
    if (const auto entry = std::ranges::find(listeners, listener); entry != listeners.end()) listeners.erase(entry);
}

uint64_t CMemoryFileSystem::getFreeSpace(const IURI*) const {
    onStep("getFreeSpace");
    return 0;
}

bool CMemoryFileSystem::isVirtualURI(const IURI*) const {
    onStep("isVirtualURI");
    return true;
}

P<IFileObjectCursor> CMemoryFileSystem::openFolderCursor(const IURI* folder, const String&) const {
    onStep("openFolderCursor");
    std::deque<std::string> entries;
    for (const auto& item : items_) {
        // Takes direct children only, and the folder's URI must end in a slash to match. The list
        // is complete before the cursor starts, so later changes to the tree do not affect it, and
        // a missing folder gives an empty cursor.
        if (parentOf(item.first) == pathOf(folder)) entries.push_back(item.first);
    }
    return CItem::newInstance(*this, "", entries);
}

P<IFileObject> CMemoryFileSystem::getFileObject(const IURI* uri) const {
    onStep("getFileObject");
    // Tries the path as a file first and then as a folder, so a folder is found without its slash.
    for (const std::string& path : {pathOf(uri), pathOf(uri) + "/"}) {
        if (items_.contains(path)) return CItem::newInstance(*this, path);
    }
    throw CFileNotFoundError(uri);
}

void CMemoryFileSystem::copyFile(const IURI* source, const IURI* destination, bool overwrite,
                                 IFileCopyListener* listener) {
    onStep("copyFile");
    if (!ownCopy) IFileSystem::copyFile(source, destination, overwrite, listener);
    ownCopy(listener);
}

bool CMemoryFileSystem::erase(const std::string& step, const IURI* uri, bool undoable) {
    const std::string path = pathOf(uri);
    std::vector<std::string> doomed;
    for (const auto& item : items_) {
        // A folder takes along everything whose path starts with its own, itself included; a file
        // goes alone.
        if (path.ends_with('/') ? item.first.starts_with(path) : item.first == path) doomed.push_back(item.first);
    }
    try {
        // Works from the back, reporting a step for each item. If the paths are in ascending
        // order, a folder's own entry comes last, after its content. A quiet failure midway gives
        // false and leaves erased items erased, and a path that matches nothing gives false as
        // well.
        for (; !doomed.empty(); doomed.pop_back()) {
            onStep(step + (undoable ? " undoable" : ""));
            items_.erase(doomed.back());
            if (doomed.back() == path) return true;
        }
    } catch (const QuietFailure&) {
    }
    return false;
}

bool CMemoryFileSystem::createFolder(const IURI* uri, bool) {
    try {
        onStep("createFolder");
    } catch (const QuietFailure&) {
        return false;
    }
    // Creates missing parents too. The URI has to end in a slash, or the new entry counts as a
    // file.
    plant({{pathOf(uri), ""}});
    return true;
}

P<IInStream> CMemoryFileSystem::tryOpenInStream(const IURI* uri, int32_t) {
    // Null leaves a foreign URI to other factories, and no step is reported for it.
    if (!supportsURI(uri)) return nullptr;
    onStep("openInStream");
    if (!items_.contains(pathOf(uri))) throw CFileNotFoundError(uri);
    return CStream::newInstance(*this, pathOf(uri));
}

P<IOutStream> CMemoryFileSystem::tryOpenOutStream(const IURI* uri, int32_t, int32_t creation, bool) {
    if (!supportsURI(uri)) return nullptr;
    onStep("openOutStream");
    // Checked after the step, so a hook can still add or remove the file. Modes other than
    // `OpenExisting` create a missing file when the stream is built, and without `CreateAlways`
    // writing adds to the old content.
    if (creation == OpenExisting && !items_.contains(pathOf(uri))) throw CFileNotFoundError(uri);
    if (creation == CreateAlways) items_[pathOf(uri)].clear();
    return CStream::newInstance(*this, pathOf(uri));
}

}  // namespace kova::test
