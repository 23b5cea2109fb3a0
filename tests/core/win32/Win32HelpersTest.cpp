#include <kova/win32/ExceptionCarrier.h>
#include <kova/win32/FillBuffer.h>

#include <support/Test.h>

#include <stdexcept>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

TEST_CASE("fillText gets the whole text, from a call that names the size it needs and from one that cuts") {
    for (const DWORD length : {1, MAX_PATH - 1, MAX_PATH, 5000}) {
        for (const bool cuts : {false, true}) {
            const String text = fillText([&](wchar_t* buffer, DWORD capacity) {
                std::fill_n(buffer, std::min(length, capacity), L'x');
                return length < capacity ? length : cuts ? capacity : length + 1;
            });
            CHECK(utf8(text) == std::string(length, 'x'));
        }
    }
    CHECK(fillText([](wchar_t*, DWORD) { return 0; })->isNull());
}

TEST_CASE("fillBytes grows until the call has room, whether or not that names a size") {
    for (const DWORD tooSmall : {ERROR_MORE_DATA, ERROR_INSUFFICIENT_BUFFER, ERROR_BUFFER_OVERFLOW}) {
        for (const DWORD named : {0, 300, 1000}) {
            std::vector<uint8_t> bytes;
            const DWORD status = fillBytes(bytes, [&](uint8_t* buffer, DWORD& size) -> DWORD {
                const bool fits = size >= 1000;
                size = fits ? 1000 : named;
                if (fits) std::fill_n(buffer, size, 7);
                return fits ? ERROR_SUCCESS : tooSmall;
            });
            CHECK(status == ERROR_SUCCESS);
            CHECK(bytes == std::vector<uint8_t>(1000, 7));
        }
    }

    std::vector<uint8_t> bytes(10);
    CHECK(fillBytes(bytes, [](uint8_t*, DWORD&) { return ERROR_ACCESS_DENIED; }) == ERROR_ACCESS_DENIED);
    CHECK(bytes.empty());
}

TEST_CASE("a carrier keeps the first exception of a callback, and throws it once") {
    ExceptionCarrier carrier;
    CHECK(carrier.run([] {}));
    CHECK_FALSE(carrier.run([] { throw CParseError("first"); }));
    CHECK_FALSE(carrier.run([] { throw std::runtime_error("second"); }));

    CHECK(descriptionOf<CParseError>([&] { carrier.rethrow(); }) == "first");
    CHECK_NOTHROW(carrier.rethrow());
}
