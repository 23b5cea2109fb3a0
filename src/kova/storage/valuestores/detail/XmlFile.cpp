#include <kova/storage/streams/IStreamManager.h>
#include <kova/storage/valuestores/detail/XmlFile.h>
#include <kova/storage/valuestores/detail/XmlText.h>
#include <kova/storage/valuestores/win32/detail/WholeFiles.h>

#include <tinyxml.h>

namespace kova::detail {

namespace {

std::unique_ptr<TiXmlDocument> withRoot(std::unique_ptr<TiXmlDocument> document) {
    if (!document->RootElement()) document->InsertEndChild(TiXmlElement("valuestore"));
    return document;
}

bool isWithin(const TiXmlNode* node, const TiXmlNode& ancestor) {
    while (node && node != &ancestor) node = node->Parent();
    return node != nullptr;
}

}  // namespace

XmlFile::XmlFile(const IURI& uri) : uri_(uri.clone()), document_(withRoot(std::make_unique<TiXmlDocument>())) {
    reload();
}

XmlFile::~XmlFile() = default;

TiXmlElement& XmlFile::root() const { return *document_->RootElement(); }

std::weak_ptr<TiXmlElement> XmlFile::watch(TiXmlElement& element) {
    return watched_.try_emplace(&element, &element, [](TiXmlElement*) {}).first->second;
}

void XmlFile::remove(TiXmlElement& element) {
    std::erase_if(watched_, [&](const auto& entry) { return isWithin(entry.first, element); });
    element.Parent()->RemoveChild(&element);
}

void XmlFile::commit() {
    modified_ = true;
    save();
}

void XmlFile::save() const {
    if (!modified_ || uri_->isEmpty()) return;
    win32::detail::replaceWholeFile(*getStreamManager(), uri_.get(), printXml(root()));
}

void XmlFile::reload() {
    if (uri_->isEmpty()) return;
    const std::optional<std::string> bytes = win32::detail::readWholeFile(*getStreamManager(), uri_.get());
    if (!bytes) return;
    document_ = withRoot(parseXml(*bytes, uri_->getName()));
    watched_.clear();
}

}  // namespace kova::detail
