#pragma once

#include <kova/core/containers/IArray.h>
#include <kova/core/object/CObject.h>
#include <kova/storage/filetypes/IFileType.h>
#include <kova/win32/Api.h>

#include <shellapi.h>

namespace kova::win32 {

class CFileType : public TObject<CFileType>, public virtual IWin32FileType {
public:
    CFileType() = default;

    /// Takes the description and the icon index from the shell's answer.
    explicit CFileType(const SHFILEINFOW& info);

    /// Keeps a clone. It counts only while the icon index is negative.
    virtual void setIconURI(const IURI* uri) { iconURI_ = cloneURI(uri); }
    virtual void setDescription(const String& description) { description_ = description; }
    virtual void setPerceivedType(int32_t perceivedType) { perceivedType_ = perceivedType; }
    virtual void addExtension(const String& extension) { extensions_->add(extension.get()); }

    /// An index in the system image list, or -1 for none.
    void setIconIndex(int32_t index) { iconIndex_ = index; }
    int32_t getIconIndex() const { return iconIndex_; }
    void setCategory(bool category) { category_ = category; }

    P<IURI> getIconURI() const override;
    String getDescription() const override { return description_; }
    P<IConstEnum> getExtensions() const override { return extensions_->getConstEnum(); }
    bool isCategory() const override { return category_; }
    int32_t getPerceivedType() const override { return perceivedType_; }

private:
    String description_ = String::empty();
    int32_t perceivedType_ = PerceivedUnspecified;
    P<IArray> extensions_ = createArray();
    bool category_ = false;
    P<IURI> iconURI_;
    int32_t iconIndex_ = -1;
};

inline P<CFileType> createFileType() { return CFileType::newInstance(); }
inline P<CFileType> createFileType(const SHFILEINFOW& info) { return CFileType::newInstance(info); }

}  // namespace kova::win32
