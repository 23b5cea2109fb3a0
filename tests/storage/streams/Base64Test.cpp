#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryManager.h>
#include <kova/storage/streams/Base64.h>
#include <kova/storage/streams/Base64Streams.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/storage/streams/StringStreams.h>

#include <support/CountedHeap.h>
#include <support/GuardedBytes.h>
#include <support/Streams.h>
#include <support/Test.h>

#include <algorithm>
#include <random>

using namespace kova;
using namespace kova::test;
using namespace std::literals;

namespace {

std::string encoded(std::string_view bytes) {
    const GuardedBytes guarded(bytes);
    return encodeBase64(guarded.data(), guarded.size());
}

std::string decoded(std::string_view text) {
    const GuardedBytes guarded(text);
    const std::vector<uint8_t> bytes = decodeBase64({reinterpret_cast<const char*>(guarded.data()), text.size()});
    return {bytes.begin(), bytes.end()};
}

std::string randomBytes(size_t count) {
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, std::minstd_rand(count));
    return bytes;
}

P<CBase64InStream> decoding(const char* text) {
    return CBase64InStream::newInstance(CStringInStream::newInstance(text).get());
}

struct Encoder {
    std::string written() const { return utf8(target->getString()); }

    P<CStringOutStream> target = CStringOutStream::newInstance();
    P<IOutStream> stream = CBase64OutStream::newInstance(target.get());
};

}  // namespace

TEST_CASE("the text is that of RFC 4648, without padding") {
    const struct {
        std::string_view bytes, text;
    } cases[] = {
        {"", ""},
        {"f", "Zg"},
        {"fo", "Zm8"},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg"},
        {"fooba", "Zm9vYmE"},
        {"foobar", "Zm9vYmFy"},
        {"\x00\x10\x83\x10\x51\x87\x20\x92\x8B\x30\xD3\x8F\x41\x14\x93\x51\x55\x97\x61\x96\x9B\x71\xD7\x9F"
         "\x82\x18\xA3\x92\x59\xA7\xA2\x9A\xAB\xB2\xDB\xAF\xC3\x1C\xB3\xD3\x5D\xB7\xE3\x9E\xBB\xF3\xDF\xBF"sv,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"},
    };
    for (auto [bytes, text] : cases) {
        CHECK(encoded(bytes) == text);
        CHECK(decoded(text) == bytes);

        const GuardedBytes room(std::string(text.size() + 1, '?'));
        encodeBase64(bytes.data(), bytes.size(), reinterpret_cast<char*>(room.data()));
        CHECK(reinterpret_cast<char*>(room.data()) == text);
    }
    for (size_t count = 0; count < 100; ++count) REQUIRE(decoded(encoded(randomBytes(count))) == randomBytes(count));
    CHECK_THROWS_AS(encodeBase64("", -1), CInvalidArgError);
}

TEST_CASE("decoding ends at padding or a zero byte, and refuses no character") {
    const struct {
        std::string_view text, bytes;
    } cases[] = {
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zg==Zm8=", "f"},
        {"Zm9v\0Zm9v"sv, "foo"},
        {"Z", ""},
        {"Zm9vY", "foo"},
        {"A A\xFF", "\x08\x00\x80"sv},
    };
    for (auto [text, bytes] : cases) CHECK(decoded(text) == bytes);
}

TEST_CASE_FIXTURE(Encoder, "each flush, and the end of the stream, writes all the text so far and a zero byte") {
    writeText(stream, "ab");
    CHECK(stream->getSize() == 0);
    stream->flush();
    CHECK(stream->getPosition() == 4);
    CHECK(stream->writeFully("c", 1) == 1);
    stream->flush();
    stream = nullptr;
    CHECK(written() == "YWI\0YWJj\0YWJj\0"s);
    CHECK(!target->isClosed());
}

TEST_CASE_FIXTURE(Encoder, "closing writes what is still missing, and is the end of all writing") {
    std::string expected = "YWJj\0"s;
    writeText(stream, "abc");
    SUBCASE("never flushed") {}
    SUBCASE("nothing new since the flush") {
        stream->flush();
        writeText(stream, "");
    }
    SUBCASE("more since the flush") {
        stream->flush();
        writeText(stream, "d");
        expected += "YWJjZA\0"s;
    }

    stream->close();
    CHECK(written() == expected);
    CHECK(target->isClosed());
    stream->close();
    CHECK_THROWS_AS(writeText(stream, "lost"), CStreamClosedError);
    CHECK_THROWS_AS(stream->flush(), CStreamClosedError);
    stream = nullptr;
    CHECK(written() == expected);
}

TEST_CASE("a target that is closed already fails the close, but not the destructor") {
    const P<CMemoryIOStream> target = CMemoryIOStream::newInstance();
    P<IOutStream> stream = CBase64OutStream::newInstance(target.get());
    target->close();
    CHECK_THROWS_AS(stream->close(), CStreamClosedError);
    stream = nullptr;
    CHECK(referenceCount(target.get()) == 1);
}

TEST_CASE("the in-stream delivers and counts the decoded bytes") {
    const P<CBase64InStream> stream = decoding("Zm9vYmFyIQ==");
    char byte;
    CHECK(stream->getSize() == UINT64_MAX);
    CHECK(stream->read(&byte, -1) == 0);
    CHECK(stream->skip(-1) == 0);
    CHECK(readText(stream, 2) == "fo");
    stream->skipFully(2);
    CHECK(stream->getPosition() == 4);
    CHECK(!stream->isAtEnd());
    CHECK(readText(stream) == "ar!");
    CHECK(stream->isAtEnd());
    CHECK(stream->getPosition() == 7);
    CHECK_THROWS_AS(stream->readFully(&byte, 1), CEndOfStreamError);

    CHECK(decoding("Zm9v")->skip(INT32_MAX) == 3);
    CHECK(readText(decoding("")) == "");
}

TEST_CASE("more bytes than one block holds come back whole, through the caller's memory manager") {
    const std::string bytes = randomBytes(2'200'000);
    const P<CMemoryManager> manager = CMemoryManager::newInstance();
    const P<CMemoryIOStream> text = CMemoryIOStream::newInstance();
    writeText(CBase64OutStream::newInstance(text.get(), manager.get()), bytes);
    CHECK(manager->getCachedSize() > 0);

    text->seekFromStart(0);
    CHECK(bool(readText(CBase64InStream::newInstance(text.get(), manager.get()), 3'000'000) == bytes));
    CHECK(!text->isClosed());
}

TEST_CASE("a read that runs out of memory throws, and a later one still gets every byte") {
    int failures = 0;
    for (bool failed = true; failed; failures += failed) {
        const P<CBase64InStream> stream = decoding("Zm9vYmFy");
        char bytes[7] = {};
        try {
            const ExhaustedHeap heap(failures);
            stream->read(bytes, 6);
            failed = false;
        } catch (const std::bad_alloc&) {
            stream->read(bytes, 6);
        }
        REQUIRE(bytes == "foobar"s);
    }
    CHECK(failures > 0);
}
