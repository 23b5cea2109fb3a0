#include <kova/core/errors/CException.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/core/object/Casts.h>
#include <kova/core/threading/CThreadLocalStorage.h>
#include <kova/text/encoding/ICharEncoding.h>

namespace kova {

namespace {

String orDefault(const String& text, const char* fallback) { return text->isNull() ? fallback : text; }

const char* keepForThisThread(const String& terminatedText) {
    IThreadLocalStorage* storage = getThreadLocalStorage();
    P<IMemoryBlock> buffer = checkedCast<IMemoryBlock>(storage->getObject());
    if (!buffer) {
        buffer = createMemoryBlock(0);
        storage->setObject(buffer.get());
    }
    buffer->assign(terminatedText->getData(), terminatedText->getByteLength() + 1);
    return reinterpret_cast<const char*>(buffer->getData());
}

}  // namespace

CException::CException(const String& description, const String& title) : title_(title), description_(description) {}

const char* CException::what() const noexcept {
    if (description_->hasEncodingId(CodePageEncodingId) && description_->isTerminated()) {
        return static_cast<const char*>(description_->getData());
    }
    try {
        return keepForThisThread(toCodePage(description_));
    } catch (...) {
        return "The description of this error is not available.";
    }
}

String CException::getTitle() const { return title_; }

String CException::getDescription() const { return description_; }

P<CException> CException::clone() const { return newInstance(*this); }

CError::CError(const String& description, const String& title)
    : TError(orDefault(description, "Unspecified error"), orDefault(title, "Error")) {}

COutOfmemoryException::COutOfmemoryException(const String& description, uint64_t size)
    : TObject(orDefault(description, "Unspecified error"), "OutOfMemory"), size_(size) {}

CParseError::CParseError(const String& description) : TError(description, "Parse error") {}

}  // namespace kova
