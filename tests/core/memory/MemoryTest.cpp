#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/core/memory/CMemoryManager.h>

#include <support/Blocks.h>
#include <support/CQueueStream.h>
#include <support/Test.h>
#include <support/Threads.h>

#include <algorithm>
#include <array>
#include <climits>

using namespace kova;
using namespace kova::test;
using namespace std::string_literals;

namespace {

P<IMemoryBlock> plain(std::string_view bytes) { return CMemoryBlock::newInstance(bytes.size(), bytes.data()); }

P<IMemoryBlock> pooled(std::string_view bytes) {
    P<IMemoryBlock> block = CMemoryManager::newInstance()->allocate(1);
    block->assign(bytes.data(), bytes.size());
    return block;
}

constexpr std::array bothKinds = {plain, pooled};

}  // namespace

TEST_CASE("a plain block has exactly the room that it was asked for") {
    const P<IMemoryBlock> block = createMemoryBlock();
    CHECK(block->getData() == nullptr);

    block->assign("12345", 5);
    block->append("678", 3);
    CHECK(contentOf(block) == "12345678");
    CHECK(block->getCapacity() == 8);

    block->setSize(3);
    block->reserve(4);
    block->fill('x');
    CHECK(block->getCapacity() == 8);
    block->setSize(5);
    CHECK(contentOf(block) == "xxx45");

    block->setCapacity(2);
    CHECK(contentOf(block) == "xx");
    CHECK(block->getCapacity() == 2);

    block->setCapacity(0);
    CHECK(block->getData() == nullptr);
    CHECK(block->getSize() == 0);
}

TEST_CASE("blocks are ordered by size, then by unsigned bytes") {
    const struct {
        const char *block, *other;
        int32_t order;
        bool startsWith;
    } cases[] = {{"", "", 0, true},       {"ab", "", 2, true},      {"zz", "aaa", -1, false},
                 {"abcd", "ab", 2, true}, {"abcd", "ac", 2, false}, {"ab", "abc", -1, false},
                 {"abc", "abc", 0, true}, {"aa", "az", -1, false},  {"a\x80", "a\x7f", 1, false}};
    for (const auto& row : cases) {
        INFO(std::string(row.block), " and ", std::string(row.other));
        CHECK(plain(row.block)->compareTo(pooled(row.other).get()) == row.order);
        CHECK(pooled(row.block)->startsWith(plain(row.other).get()) == row.startsWith);
    }
}

TEST_CASE("removing closes the gap") {
    const struct {
        int32_t offset, count;
        const char* rest;
    } cases[] = {{1, 2, "145"}, {0, 5, ""}, {3, 2, "123"}, {5, 0, "12345"}};
    for (auto [offset, count, rest] : cases) {
        const auto block = plain("12345");
        block->remove(offset, count);
        CHECK(contentOf(block) == rest);
    }
}

TEST_CASE("a block can be its own source") {
    // Large enough for a freed buffer to go back to Windows, where reading it ends the test.
    std::string text(3 << 20, '.');
    for (size_t i = 0; i < text.size(); i += 7) text[i] = 'a' + i % 26;

    for (const auto make : bothKinds) {
        const auto block = make(text);
        block->append(block->getData(), block->getSize());
        CHECK(bool(contentOf(block) == text + text));
        block->assign(block->getData() + 1, 1000);
        CHECK(contentOf(block) == text.substr(1, 1000));
        block->append(block->getData() + 2, 20);
        CHECK(contentOf(block) == text.substr(1, 1000) + text.substr(3, 20));
    }
}

TEST_CASE("a bad argument throws and changes nothing") {
    for (const auto make : bothKinds) {
        const auto block = make("12345");
        const uint8_t* data = block->getData();
        CQueueStream negativeSize("\xff\xff\xff\xff");

        CHECK_THROWS_AS(block->setCapacity(-1), CInvalidArgError);
        CHECK_THROWS_AS(block->reserve(-1), CInvalidArgError);
        CHECK_THROWS_AS(block->setSize(-1), CInvalidArgError);
        CHECK_THROWS_AS(block->assign("x", -1), CInvalidArgError);
        CHECK_THROWS_AS(block->assign(nullptr, 1), CInvalidArgError);
        CHECK_THROWS_AS(block->append("x", -1), CInvalidArgError);
        CHECK_THROWS_AS(block->append("x", INT_MAX - 4), CInvalidArgError);
        CHECK_THROWS_AS(block->remove(-1, 1), CInvalidArgError);
        CHECK_THROWS_AS(block->remove(1, -1), CInvalidArgError);
        CHECK_THROWS_AS(block->remove(4, 2), CInvalidArgError);
        CHECK_THROWS_AS(block->remove(1, INT_MAX), CInvalidArgError);
        CHECK_THROWS_AS(block->compareTo(nullptr), CInvalidArgError);
        CHECK_THROWS_AS(block->startsWith(nullptr), CInvalidArgError);
        CHECK_THROWS_AS(block->read(nullptr), CInvalidArgError);
        CHECK_THROWS_AS(block->read(&negativeSize), CInvalidArgError);

        CHECK(contentOf(block) == "12345");
        CHECK(block->getData() == data);
    }
    CHECK_THROWS_AS(createMemoryBlock(-1), CInvalidArgError);
    CHECK_THROWS_AS(CMemoryManager(-1), CInvalidArgError);
    CHECK_THROWS_AS(CMemoryManager().allocate(0), CInvalidArgError);
}

TEST_CASE("a block is stored as its size, then its bytes") {
    CQueueStream stream;
    plain("abc")->write(&stream);
    plain("")->write(&stream);
    CHECK(stream.bytes == "\3\0\0\0abc\0\0\0\0"s);

    const auto block = plain("old content");
    CHECK(block->read(&stream));
    CHECK(contentOf(block) == "abc");
    CHECK(block->read(&stream));
    CHECK(block->getSize() == 0);

    stream.bytes = "\3\0\0\0ab"s;
    CHECK(descriptionOf([&] { block->read(&stream); }) == "The queue ran dry.");
}

TEST_CASE("the pool serves a size from the class of its highest bit, and a larger one unpooled") {
    const struct {
        int32_t size, capacity;
        uint32_t cached;
    } cases[] = {{1, 2, 1},          {1000, 1024, 512}, {1024, 2048, 1024},
                 {2047, 2048, 1024}, {2048, 2048, 0},   {3000, 3000, 0}};
    for (auto [size, capacity, cached] : cases) {
        CMemoryManager manager(11);
        P<IMemoryBlock> block = manager.allocate(size);
        CHECK(block->getSize() == size);
        CHECK(block->getCapacity() == capacity);
        block = nullptr;
        CHECK(manager.getCachedSize() == cached);
    }
}

TEST_CASE("a released block is handed out again, until the pool is purged") {
    const auto manager = CMemoryManager::newInstance();
    const IMemoryBlock* released = manager->allocate(1000).get();
    CHECK(referenceCount(manager.get()) == 1);

    P<IMemoryBlock> again = manager->allocate(600);
    CHECK(again.get() == released);
    CHECK(again->getSize() == 600);
    CHECK(referenceCount(again.get()) == 1);
    CHECK(referenceCount(manager.get()) == 2);
    CHECK(manager->getCachedSize() == 0);

    std::array{manager->allocate(16), manager->allocate(20), manager->allocate(31), std::move(again)};
    CHECK(manager->getCachedSize() == 48 + 512);
    manager->purge();
    CHECK(manager->getCachedSize() == 0);
}

TEST_CASE("a pooled block grows by trading buffers with the pool, as far as its last class") {
    CMemoryManager manager(7);
    const P<IMemoryBlock> block = manager.allocate(10);
    block->assign("0123456789", 10);
    const uint8_t* oldBuffer = block->getData();

    block->setCapacity(100);
    CHECK(contentOf(block) == "0123456789");
    CHECK(manager.getCachedSize() == 8);
    CHECK(manager.allocate(8)->getData() == oldBuffer);
    CHECK(manager.allocate(8)->getCapacity() == 16);

    block->setCapacity(4);
    CHECK_THROWS_AS(block->setCapacity(129), CCastError);
    CHECK(contentOf(block) == "0123");
    CHECK(block->getCapacity() == 128);

    // Beyond the last class of a full pool, even where a 32-bit process has no room for the bytes.
    const P<IMemoryBlock> small = CMemoryManager::newInstance()->allocate(3);
    small->assign("abc", 3);
    for (const int32_t capacity : {1 << 30, INT_MAX}) {
        CHECK(descriptionOf<CCastError>([&] { small->setCapacity(capacity); }) ==
              "Error casting a 'class kova::CMemoryBlock' object to 'class kova::CCachedMemoryBlock'.");
    }
    CHECK(contentOf(small) == "abc");
    CHECK(small->getCapacity() == 4);
}

TEST_CASE("threads never share a pooled block, and the pool's accounts stay right") {
    const auto manager = CMemoryManager::newInstance();
    std::atomic<int> faults = 0;
    runTogether(6, [&](int thread) {
        for (int round = 0; round < 2000; ++round) {
            const P<IMemoryBlock> block = manager->allocate(1 + round % 40);
            block->fill(thread);
            block->append(block->getData(), block->getSize());
            if (round % 100 == thread) manager->purge();
            if (std::ranges::count(contentOf(block), thread) != block->getSize()) ++faults;
            if (manager->getCachedSize() > 10'000) ++faults;
        }
    });
    CHECK(faults == 0);
    CHECK(referenceCount(manager.get()) == 1);
    manager->purge();
    CHECK(manager->getCachedSize() == 0);
}
