/*
 * Runs the stream copy loops over small in-memory streams and looks at where the data is cut into
 * chunks. Target records each write as its own string and sets a signal when written to, so a test
 * can check chunk borders and cancel a copy from within. SlowSource answers its first read with 0
 * bytes, which must not be taken for the end of the data.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/threading/CSignal.h>
#include <kova/storage/streams/CopyLoops.h>
#include <kova/storage/streams/StringStreams.h>
#include <kova/win32/Api.h>

#include <support/CCopyListener.h>
#include <support/CQueueStream.h>
#include <support/Test.h>

#include <vector>

using namespace kova;
using namespace kova::test;

namespace {

using Chunks = std::vector<std::string>;

/// Keeps each write apart, and sets a signal at the first.
struct Target : CQueueStream {
    void write(const void* buffer, int32_t count) override {
        chunks.emplace_back(static_cast<const char*>(buffer), count);
        written->set();
    }

    Chunks chunks;
    CSignal written;
};

/// Has nothing to give at its first read.
struct SlowSource : CQueueStream {
    using CQueueStream::CQueueStream;

    int32_t read(void* buffer, int32_t count) override {
        // The exchange returns the old flag, so the first call sees false and gives 0 bytes; later
        // calls read normally.
        return std::exchange(isReady, true) ? CQueueStream::read(buffer, count) : 0;
    }

    bool isReady = false;
};

}  // namespace

TEST_CASE("both loops copy in chunks, through the caller's buffer or their own, until they are cancelled") {
    using Copy = void (*)(IInStream*, IOutStream*, void*, int32_t, const ISignal*);
    // Both lambdas have one signature, so the same checks run over copyTo and copyFrom.
    const Copy loops[] = {[](auto* from, auto* to, auto... rest) { from->copyTo(to, rest...); },
                          [](auto* from, auto* to, auto... rest) { to->copyFrom(from, rest...); }};
    for (const Copy copy : loops) {
        CQueueStream source("abcdefg");
        Target target;
        // The refused call must not read from the source: the next copy still starts at "a".
        CHECK_THROWS_AS(copy(&source, &target, nullptr, 0, nullptr), CInvalidArgError);

        char buffer[] = "---";
        // The first write sets the signal, so the copy ends after one chunk of 2 bytes. The third
        // character of the buffer stays '-', which shows that the given size is respected.
        copy(&source, &target, buffer, 2, target.written.getSignal().get());
        CHECK(target.chunks == Chunks{"ab"});
        CHECK(std::string(buffer) == "ab-");

        // The source goes on where the cancelled copy left it: 5 bytes remain, cut into 3 and 2.
        copy(&source, &target, nullptr, 3, nullptr);
        CHECK(target.chunks == Chunks{"ab", "cde", "fg"});
    }
    CHECK_THROWS_AS(CQueueStream().copyTo(nullptr), CInvalidArgError);
    CHECK_THROWS_AS(CQueueStream().copyFrom(nullptr), CInvalidArgError);
}

TEST_CASE("a source that has nothing yet is asked again") {
    SlowSource source("abc");
    Target target;

    SUBCASE("copyTo passes the empty chunk on") {
        source.copyTo(&target);
        CHECK(target.chunks == Chunks{"", "abc"});
    }
    SUBCASE("copyFrom pauses instead") {
        const DWORD start = GetTickCount();
        target.copyFrom(&source);
        // The unsigned difference stays right even if the tick count wraps in between.
        CHECK(GetTickCount() - start >= 50);
        CHECK(target.chunks == Chunks{"abc"});
    }
}

TEST_CASE("copyStream reports each chunk before it writes it, and stops where the listener says") {
    CStringInStream source("abcdefg");
    Target target;
    CCopyListener listener;

    SUBCASE("to the end") {
        CHECK(copyStream(&source, &target, &listener, 3));
        CHECK(listener.heard == "3/7 6/7 7/7 ");
        CHECK(target.chunks == Chunks{"abc", "def", "g"});

        // The source is at its end now, so a second copy succeeds without a report or a write.
        CHECK(copyStream(&source, &target, &listener, 3));
        CHECK(listener.heard == "3/7 6/7 7/7 ");
    }
    SUBCASE("stopped") {
        // The second report says 6, which the listener refuses. As reports precede writes, "def"
        // never reaches the target.
        listener.goOn = [](uint64_t done) { return done <= 3; };
        CHECK(!copyStream(&source, &target, &listener, 3));
        CHECK(target.chunks == Chunks{"abc"});
    }
}

TEST_CASE("copyStream writes no empty chunk, and takes 64 KiB for a size below 1") {
    for (const int32_t size : {0, -1}) {
        // 65,537 is 64 KiB plus one byte, so exactly two chunks are due. An empty chunk from the
        // slow first read would make three.
        SlowSource source(std::string(65'537, 'x'));
        Target target;
        CHECK(copyStream(&source, &target, nullptr, size));
        REQUIRE(target.chunks.size() == 2);
        CHECK(target.chunks[1] == "x");
    }
}
