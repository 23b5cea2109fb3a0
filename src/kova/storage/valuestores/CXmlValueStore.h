#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/valuestores/IValueStoreManager.h>

#include <memory>

class TiXmlElement;

namespace kova {

namespace detail {
class XmlFile;
}

/// A store in an XML file: values are an element's attributes, and sub-stores its child elements. All the stores of
/// one file share its document, so one thread at a time may use any of them.
///
/// - Every change writes the whole file. If that fails it throws, the file keeps its old content, and the change waits
///   for the next save. A sub-store can be changed only if it and all above it were opened with AccessWrite.
/// - All values are text. A double keeps six digits, and only "true" is true. An empty text is the number 0, and any
///   other that is no number throws CParseError. The binary operations throw CMethodNotImplementedError.
/// - A name starts with a letter, a digit or one of "_- ", and may go on with "." and ":" too; every character outside
///   ASCII is a letter, but none of U+FEFF, U+FFFE and U+FFFF may start a name. Any other name is never found, and a
///   change throws CInvalidArgError for it, as it does for a value with U+0000 and for a sub-store more than 511 levels
///   down. Deleting what is missing is no error.
/// - A sub-store throws CInvalidObjectStateError once it is deleted, or once `reload` has replaced the document.
class CXmlValueStore : public TObject<CXmlValueStore>, public virtual IValueStore {
public:
    /// The store of the root element. A missing file gives an empty one, and is created by the first change. Throws
    /// the stream's error for a file that cannot be read, and CParseError for a damaged one, or one that is neither
    /// UTF-8 nor declared to be Latin-1. An empty URI gives a store without a file.
    explicit CXmlValueStore(const IURI* uri, uint32_t access = AccessRead);

    void setString(const String& name, const String& value) override;
    void setInt(const String& name, int32_t value) override;
    void setInt64(const String& name, int64_t value) override;
    void setBool(const String& name, bool value) override;
    void setDouble(const String& name, double value) override;
    void setBinary(const String& name, const P<IMemoryBlock>& block) override;
    void setBinaryData(const String& name, const void* data, int32_t size) override;

    String getString(const String& name, const String& defaultValue, bool* found) const override;
    int32_t getInt(const String& name, int32_t defaultValue, bool* found) const override;
    int64_t getInt64(const String& name, int64_t defaultValue, bool* found) const override;
    bool getBool(const String& name, bool defaultValue, bool* found) const override;
    double getDouble(const String& name, double defaultValue, bool* found) const override;
    P<IMemoryBlock> getBinary(const String& name, IMemoryBlock* defaultValue, bool* found) const override;

    P<IValueStore> getSubStore(const String& name, uint32_t access) override;
    bool hasValue(const String& name) const override;
    bool hasSubStore(const String& name) const override;
    P<IConstEnum> getValueNames() const override;
    P<IConstEnum> getSubStoreNames() const override;
    void deleteValue(const String& name) override;
    void deleteSubStore(const String& name) override;

    /// Writes the file if any of its stores has ever been changed.
    void save() override;

    /// Throws as the constructor does, and then keeps the old content, as it does if the file is missing. A sub-store
    /// does nothing.
    void reload() override;

private:
    CXmlValueStore(const CXmlValueStore& parent, TiXmlElement& element, uint32_t access);

    TiXmlElement& element() const;
    TiXmlElement& elementToChange();

    std::shared_ptr<detail::XmlFile> file_;
    std::weak_ptr<TiXmlElement> element_;  ///< A sub-store's; the top store has whichever root the file has.
    int32_t depth_ = 1;
    bool writable_;
};

/// Serves "file" URIs that end in ".xml", in any case.
class CXmlValueStoreFactory : public TObject<CXmlValueStoreFactory>, public virtual IValueStoreFactory {
public:
    P<IValueStore> createValueStore(const IURI* uri, uint32_t access) override;
};

}  // namespace kova
