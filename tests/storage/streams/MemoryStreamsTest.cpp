/*
 * Checks the edges of the streams that live in memory: ranges, growth, ownership of text and URI,
 * and what still works after closing. SharedBlock holds both a stream and the block below it, so a
 * test can change one and observe the other. The string streams are tested through their own text,
 * which goes in or comes out as a copy or a string.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/storage/streams/StringStreams.h>
#include <kova/text/encoding/ICharEncoding.h>

#include <support/Blocks.h>
#include <support/Streams.h>
#include <support/URIs.h>

using namespace kova;
using namespace kova::test;

namespace {

struct SharedBlock {
    P<IMemoryBlock> block = CMemoryBlock::newInstance(6, "abcdef");
    // Members are initialised in the order of their declaration, so the block has to stand before
    // the stream that takes it.
    P<CMemoryIOStream> stream = CMemoryIOStream::newInstance(block.get());
};

}  // namespace

TEST_CASE_FIXTURE(SharedBlock, "a memory stream works on its block in place, and leaves it there when it is closed") {
    writeText(stream, "XY");
    CHECK(contentOf(block) == "XYcdef");

    stream->close();
    CHECK(stream->getMemoryBlock() == block);
    CHECK(stream->getSize() == 6);
    CHECK(stream->getPosition() == 2);

    // Clearing works after the close too. It sets the size to 0 but keeps the 6 bytes of capacity.
    stream->clear();
    CHECK(stream->isAtEnd());
    CHECK(block->getSize() == 0);
    CHECK(block->getCapacity() == 6);
}

TEST_CASE("a memory stream keeps a clone of its URI") {
    CURI uri = parsed("mem:a");
    const CMemoryIOStream stream(nullptr, &uri);
    // If the stream shared the caller's object, this assignment would change its URI as well.
    uri = parsed("mem:b");
    CHECK(stream.getURI()->toString() == "mem:a");
    CHECK(!CMemoryIOStream().getURI());
}

TEST_CASE_FIXTURE(SharedBlock, "the position never leaves the block") {
    stream->seekFromStart(5);
    const P<IStreamMarker> marker = stream->mark();
    CHECK_THROWS_AS(stream->seekFromStart(7), CInvalidArgError);
    // Cut down to 32 bits this would be 0, a valid position, so the range must be checked at full
    // width.
    CHECK_THROWS_AS(stream->seekFromStart(int64_t{1} << 32), CInvalidArgError);
    CHECK_THROWS_AS(stream->seekFromEnd(1), CInvalidArgError);
    // Added to position 5 this overflows 64 bits, so the sum cannot simply be formed and then
    // compared.
    CHECK_THROWS_AS(stream->seekRelative(INT64_MAX), CInvalidArgError);
    CHECK_THROWS_AS(stream->seekRelative(INT64_MIN), CInvalidArgError);
    CHECK_THROWS_AS(stream->skip(-1), CInvalidArgError);
    // 5 + INT32_MAX does not fit a 32-bit size. The refusal must come before the buffer is read,
    // as it holds a single byte.
    CHECK_THROWS_AS(stream->write("", INT32_MAX), COutOfmemoryException);
    CHECK(stream->getPosition() == 5);

    // Only one byte is left. The stream moves to the end before it throws, hence position 6.
    CHECK_THROWS_AS(stream->skipFully(2), CEndOfStreamError);
    CHECK(stream->getPosition() == 6);

    // The block shrinks beneath the stream, whose position 6 now lies past the size of 2. That
    // counts as the end, the marker at 5 is no longer valid, and the next write lands at 2.
    block->setCapacity(2);
    CHECK(stream->isAtEnd());
    CHECK_THROWS_AS(stream->reset(marker.get()), CInvalidArgError);
    writeText(stream, "!");
    CHECK(contentOf(block) == "ab!");
}

TEST_CASE_FIXTURE(SharedBlock, "the block doubles as it fills, and its own bytes may be written") {
    stream->seekFromEnd(0);
    writeText(stream, "g");
    CHECK(block->getCapacity() == 12);

    std::string expected = "abcdefg";
    // The source is the block's own memory, which may move when the block grows, so the write has
    // to cope with that. Each round appends the whole content to itself: 7, 14, 28 bytes and so
    // on, up to 1,835,008.
    for (; expected.size() < 1'000'000; expected += expected) stream->write(block->getData(), block->getSize());
    // The cast to bool keeps a failure from printing both long strings.
    CHECK(bool(contentOf(block) == expected));
}

TEST_CASE("a string in-stream reads a copy of its text") {
    // The last byte is not valid UTF-8 on its own. It must pass through unchanged and count as one
    // byte.
    char text[] = "abc\xE4";
    const P<IInStream> stream = CStringInStream::newInstance(text);
    text[1] = '-';
    CHECK(stream->getSize() == 4);
    CHECK(stream->skip(1) == 1);
    CHECK(readText(stream) == "bc\xE4");
    CHECK(stream->getPosition() == 4);
    CHECK_THROWS_AS(stream->skipFully(1), CEndOfStreamError);
    stream->close();
    CHECK_THROWS_AS(readText(stream), CStreamClosedError);

    CHECK(CStringInStream("").isAtEnd());
    CHECK_THROWS_AS(CStringInStream(nullptr), CInvalidArgError);
}

TEST_CASE("a string out-stream gives back what was written, even after it is closed") {
    // Both initial sizes are below the 3 bytes written, so the stream has to grow in either case.
    for (const int32_t initialSize : {0, 2}) {
        const P<CStringOutStream> stream = CStringOutStream::newInstance(initialSize);
        CHECK(stream->getSize() == 0);
        CHECK(stream->getString()->isEmpty());

        writeText(stream, "abc");
        CHECK_THROWS_AS(stream->write("", -1), CInvalidArgError);
        CHECK(stream->getString() == "abc");
        CHECK(stream->getString()->hasEncodingId(CodePageEncodingId));

        stream->close();
        // Unlike the in-stream, this one still takes writes once closed, although isClosed()
        // reports true.
        writeText(stream, std::string(70'000, 'x'));
        CHECK(stream->isClosed());
        CHECK(stream->getSize() == 70'003);
        CHECK(bool(utf8(stream->getString()) == "abc" + std::string(70'000, 'x')));
    }
}
