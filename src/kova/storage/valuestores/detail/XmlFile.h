#pragma once

#include <kova/text/uri/IURI.h>

#include <map>
#include <memory>

class TiXmlDocument;
class TiXmlElement;

namespace kova::detail {

/// A settings file and its document, which a store shares with its sub-stores. The document always has a root.
class XmlFile {
public:
    /// Reads the file, as `reload` does. With an empty URI nothing is ever read or written.
    explicit XmlFile(const IURI& uri);
    ~XmlFile();

    TiXmlElement& root() const;

    /// A reference that expires when the element goes.
    std::weak_ptr<TiXmlElement> watch(TiXmlElement& element);

    /// Takes out an element other than the root, with all that is in it.
    void remove(TiXmlElement& element);

    /// Follows every change of the document, and saves it.
    void commit();

    /// Writes the file if the document has ever been changed.
    void save() const;

    /// Replaces the document by the file's. It stays as it is if there is no file, or if this throws.
    void reload();

private:
    P<IURI> uri_;
    std::unique_ptr<TiXmlDocument> document_;
    std::map<const TiXmlElement*, std::shared_ptr<TiXmlElement>> watched_;  ///< These own nothing.
    bool modified_ = false;
};

}  // namespace kova::detail
