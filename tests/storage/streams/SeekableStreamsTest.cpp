// What memory and disk streams have in common.
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/storage/streams/CMemoryIOStream.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/storage/streams/win32/CDiskIOStream.h>

#include <support/ScratchFolder.h>
#include <support/Streams.h>
#include <support/Test.h>
#include <support/Threads.h>

#include <algorithm>
#include <functional>

using namespace kova;
using namespace kova::test;

namespace {

// Each place names the marker type of the other one, so that a test can offer reset() a marker
// that does not belong to its stream.
struct InMemory {
    using ForeignMarker = win32::CDiskIOStream::CMarker;
    P<ISeekableIOStream> stream = CMemoryIOStream::newInstance();
};

struct OnDisk {
    using ForeignMarker = CMemoryIOStream::CMarker;
    // Declared before the stream, the folder exists when the file is created and is destroyed only
    // after the stream has been released.
    ScratchFolder folder;
    P<ISeekableIOStream> stream =
        win32::CDiskIOStream::newInstance(folder.uri(L"data").get(), ShareNone, CreateAlways, AccessRead | AccessWrite);
};

// Puts ten known bytes into either kind of stream. A digit equals its offset, so a wrong position
// shows up in what is read. The stream is reached through this-> because the base class depends on
// the template parameter.
template <class Place>
struct Digits : Place {
    Digits() {
        writeText(this->stream, "0123456789");
        // Writing leaves the position at 10, so it is moved back for the tests to start at 0.
        this->stream->seekFromStart(0);
    }
};

}  // namespace

TYPE_TO_STRING(InMemory);
TYPE_TO_STRING(OnDisk);

TEST_CASE_TEMPLATE("writing overwrites inside the data and extends it at the end", Place, InMemory, OnDisk) {
    const Digits<Place> digits;
    const P<ISeekableIOStream>& stream = digits.stream;

    stream->seekFromStart(4);
    writeText(stream, "ab");
    // A null buffer is accepted as long as the count is 0, and the position stays at 6.
    stream->write(nullptr, 0);
    CHECK(stream->getPosition() == 6);
    CHECK(stream->getSize() == 10);

    stream->seekFromEnd(-1);
    // From position 9 the first byte replaces the "9" and the other two extend the data from 10 to
    // 12 bytes.
    CHECK(stream->writeFully("xyz", 3) == 3);
    stream->flush();
    CHECK(stream->getSize() == 12);
    CHECK(stream->isAtEnd());

    stream->seekRelative(-12);
    CHECK(readText(stream) == "0123ab678xyz");
}

TEST_CASE_TEMPLATE("reading and skipping stop at the end of the data", Place, InMemory, OnDisk) {
    const Digits<Place> digits;
    const P<ISeekableIOStream>& stream = digits.stream;
    char buffer[11] = {};

    stream->readFully(buffer, 2);
    stream->skipFully(1);
    // Two bytes read and two skipped, one by each call, put the position at 4, so the next read
    // appends "45" to the "01" in the buffer.
    CHECK(stream->skipData(1) == 1);
    CHECK(stream->readData(buffer + 2, 2) == 2);
    CHECK(std::string(buffer) == "0145");
    CHECK(!stream->isAtEnd());

    // Four bytes are left at position 6. The stream uses them up before it throws, so it stands at
    // the end afterwards.
    CHECK_THROWS_AS(stream->readFully(buffer, 5), CEndOfStreamError);
    CHECK(stream->isAtEnd());
    CHECK(readText(stream) == "");

    stream->seekFromStart(7);
    // Skipping is cut off at the end: from 7 only 3 of the requested bytes can be passed.
    CHECK(stream->skip(INT32_MAX) == 3);
    CHECK(stream->skip(1) == 0);
}

TEST_CASE_TEMPLATE("a marker leads back, through every interface of the stream", Place, InMemory, OnDisk) {
    const Digits<Place> digits;
    IBase* stream = digits.stream.get();

    // Each cast reaches another interface of the same object, and they share one position: 3 after
    // the seek, 5 after the write, 3 again after the reset. The read then sees the two new bytes
    // and the old "5".
    checkedCast<ISeekableStream>(stream)->seekFromStart(3);
    const P<IStreamMarker> marker = checkedCast<IResetableInStream>(stream)->mark();
    CHECK(checkedCast<IOutStream>(stream)->writeFully("ab", 2) == 2);
    CHECK(marker->getPosition() == 3);
    checkedCast<ISeekableOutStream>(stream)->reset(marker.get());
    CHECK(readText(checkedCast<ISeekableInStream>(stream), 3) == "ab5");
}

TEST_CASE_TEMPLATE("a bad argument is refused and moves nothing", Place, InMemory, OnDisk) {
    const Digits<Place> digits;
    const P<ISeekableIOStream>& stream = digits.stream;
    // Starting in the middle makes a move in either direction visible in the final read.
    stream->seekFromStart(5);
    char byte = 0;

    CHECK_THROWS_AS(stream->read(&byte, -1), CInvalidArgError);
    CHECK_THROWS_AS(stream->readFully(&byte, -1), CInvalidArgError);
    CHECK_THROWS_AS(stream->write(&byte, -1), CInvalidArgError);
    CHECK_THROWS_AS(stream->read(nullptr, 1), CInvalidArgError);
    CHECK_THROWS_AS(stream->write(nullptr, 1), CInvalidArgError);
    CHECK_THROWS_AS(stream->reset(nullptr), CInvalidArgError);
    // Position 0 would be valid here, so it is the marker's type alone that is refused.
    CHECK_THROWS_AS(stream->reset(Place::ForeignMarker::newInstance(0).get()), CCastError);
    CHECK_THROWS_AS(stream->seekFromStart(-1), CError);
    // Counted from the end at 10, this would be position -1, as is -6 from position 5 below.
    CHECK_THROWS_AS(stream->seekFromEnd(-11), CError);
    CHECK_THROWS_AS(stream->seekRelative(-6), CError);
    CHECK(readText(stream) == "56789");
}

TEST_CASE_TEMPLATE("a closed stream neither reads, writes nor moves", Place, InMemory, OnDisk) {
    const Digits<Place> digits;
    const P<ISeekableIOStream>& stream = digits.stream;
    // The marker is taken beforehand, because mark() itself throws once the stream is closed.
    const P<IStreamMarker> marker = stream->mark();
    CHECK(!stream->isClosed());
    stream->close();
    // Closing twice is allowed and changes nothing.
    stream->close();
    CHECK(stream->isClosed());

    // The counts are 0 and the text is empty, so the closed state must be checked before a call
    // returns early for having nothing to do.
    const std::function<void()> operations[] = {
        [&] { readText(stream); },
        [&] { writeText(stream, ""); },
        [&] { stream->skip(0); },
        [&] { stream->skipFully(0); },
        [&] { stream->flush(); },
        [&] { stream->mark(); },
        [&] { stream->reset(marker.get()); },
        [&] { stream->seekFromStart(0); },
        [&] { stream->seekFromEnd(0); },
        [&] { stream->seekRelative(0); },
    };
    for (const auto& operation : operations) CHECK_THROWS_AS(operation(), CStreamClosedError);
}

TEST_CASE_TEMPLATE("the writes of several threads do not interleave", Place, InMemory, OnDisk) {
    constexpr int threads = 4, records = 200, size = 64;
    const Place place;
    runTogether(threads, [&](int index) {
        // Each thread writes its own letter in records of 64 bytes, each with a single write. Two
        // writes that mix would leave a record with two letters.
        for (int i = 0; i < records; ++i) writeText(place.stream, std::string(size, 'a' + index));
    });

    // 4 * 200 * 64 makes 51,200 bytes. A smaller size would mean that threads wrote over each
    // other.
    REQUIRE(place.stream->getSize() == threads * records * size);
    // The loop has no step of its own, since each read moves on by one record.
    for (place.stream->seekFromStart(0); !place.stream->isAtEnd();) {
        const std::string record = readText(place.stream, size);
        REQUIRE(std::ranges::count(record, record[0]) == size);
    }
}
