#include <kova/core/errors/SystemError.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/UniqueHandle.h>

namespace kova {

namespace {

[[noreturn]] void throwFileNotFound(const String& detail, const IURI* uri) {
    if (detail->isEmpty()) throw uri ? CFileNotFoundError(uri) : CFileNotFoundError();
    throw uri ? CFileNotFoundError(detail, uri) : CFileNotFoundError(detail);
}

}  // namespace

String getSystemMessage(uint32_t code) {
    // Some messages hold an insert, such as "%1", for which there is no argument.
    constexpr DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    win32::LocalMemory<wchar_t> buffer;
    if (!FormatMessageW(flags, nullptr, code, 0, reinterpret_cast<wchar_t*>(buffer.put()), 0, nullptr)) {
        return String::empty();
    }
    std::wstring_view message = buffer.get();
    if (message.ends_with(L'\n')) message.remove_suffix(message.ends_with(L"\r\n") ? 2 : 1);
    return makeWCharString(message);
}

void throwSystemError(uint32_t code, const String& text, const IBase* subject) {
    const String message = getSystemMessage(code);
    const String filledIn = fillIn(text, "%ERRORDESC%", message);
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
        throwFileNotFound(filledIn, dynamicCast<IURI>(subject));
    }
    throw CError(text->isNull() ? message : filledIn);
}

}  // namespace kova
