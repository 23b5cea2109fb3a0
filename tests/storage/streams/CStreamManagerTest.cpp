#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/streams/CMemoryIOStream.h>
#include <kova/storage/streams/CStreamManager.h>
#include <kova/storage/streams/StreamErrors.h>

#include <support/ScratchFolder.h>
#include <support/Streams.h>
#include <support/URIs.h>

#include <functional>

using namespace kova;
using namespace kova::test;

namespace {

/// Serves nothing but plain input, and that as it is told.
struct Factory : CStreamManager {
    explicit Factory(std::function<P<IInStream>()> open) : answer(std::move(open)) {}

    P<IInStream> tryOpenInStream(const IURI*, int32_t) override { return answer(); }

    std::function<P<IInStream>()> answer;
};

struct ThreeFactories {
    ThreeFactories() {
        for (Factory* factory : {&declining, &serving, &failing}) manager->addFactory(factory);
    }

    int declined = 0;
    P<IInStream> stream = CMemoryIOStream::newInstance();
    Factory declining{[this] { return ++declined, nullptr; }};
    Factory serving{[this] { return stream; }};
    Factory failing{[]() -> P<IInStream> { throw CParseError(); }};
    P<IStreamManager> manager = CStreamManager::newInstance();
    CURI uri = parsed("any:thing");
};

}  // namespace

TEST_CASE("a file is written and read by its URI") {
    const ScratchFolder folder;
    const P<IURI> uri = folder.uri(L"note.txt");
    writeText(openOutStream(uri.get()), "hello");
    CHECK(folder.read(L"note.txt") == "hello");
    CHECK(readText(openInStream(uri.get())) == "hello");
}

TEST_CASE("every form serves a file, declines another scheme, and has a twin that throws for it") {
    const ScratchFolder folder;
    folder.write(L"file", "abc");
    const CURI other = parsed("registry:HKEY_USERS");
    IStreamManager& manager = *getStreamManager();

    const auto check = [&](auto tryOpen, auto open, auto... modes) {
        CHECK((manager.*open)(folder.uri(L"file").get(), ShareNone, modes...)->getSize() == 3);
        CHECK_THROWS_AS((manager.*tryOpen)(folder.uri(L"missing").get(), ShareNone, modes...), CFileNotFoundError);
        CHECK(!(manager.*tryOpen)(&other, ShareNone, modes...));
        CHECK(descriptionOf<CFileNotFoundError>([&] { (manager.*open)(&other, ShareNone, modes...); }) ==
              "The file 'registry:HKEY_USERS' was not found.");
        CHECK_THROWS_AS((manager.*tryOpen)(nullptr, ShareNone, modes...), CInvalidArgError);
    };
    using F = IStreamFactory;
    check(&F::tryOpenInStream, &F::openInStream);
    check(&F::tryOpenResetableInStream, &F::openResetableInStream);
    check(&F::tryOpenSeekableInStream, &F::openSeekableInStream);
    check(&F::tryOpenOutStream, &F::openOutStream, OpenExisting, false);
    check(&F::tryOpenResetableOutStream, &F::openResetableOutStream, OpenExisting, false);
    check(&F::tryOpenSeekableOutStream, &F::openSeekableOutStream, OpenExisting, false);
    check(&F::tryOpenIOStream, &F::openIOStream, OpenExisting, false);
    check(&F::tryOpenResetableIOStream, &F::openResetableIOStream, OpenExisting, false);
    check(&F::tryOpenSeekableIOStream, &F::openSeekableIOStream, OpenExisting, false);
}

TEST_CASE_FIXTURE(ThreeFactories, "factories are asked oldest first, until one answers or throws") {
    CHECK(manager->openInStream(&uri) == stream);
    CHECK(declined == 1);

    manager->removeFactory(&serving);
    CHECK(referenceCount(&serving) == 1);
    manager->addFactory(&serving);
    CHECK_THROWS_AS(manager->tryOpenInStream(&uri), CParseError);
}

TEST_CASE_FIXTURE(ThreeFactories, "removing takes back one registration, the first") {
    manager->addFactory(&serving);
    manager->removeFactory(&serving);
    CHECK_THROWS_AS(manager->tryOpenInStream(&uri), CParseError);

    manager->removeFactory(&failing);
    manager->removeFactory(&failing);
    CHECK(manager->tryOpenInStream(&uri) == stream);
    CHECK_THROWS_AS(manager->addFactory(nullptr), CInvalidArgError);
}

TEST_CASE_FIXTURE(ThreeFactories, "a factory may take itself out while it is asked") {
    declining.answer = [&] { return manager->removeFactory(&declining), nullptr; };
    CHECK(manager->tryOpenInStream(&uri) == stream);
}

TEST_CASE("a stream error has its text and its URI, in a clone too") {
    const CURI file = parsed("file:///C:/a%20b.txt"), other = parsed("ftp://host/a");
    const auto check = []<class Error>(const Error& error, const char* description, const IURI* uri) {
        const P<CException> clone = error.clone();
        REQUIRE(typeid(*clone) == typeid(Error));
        CHECK(clone->getTitle() == "Error");
        CHECK(utf8(clone->getDescription()) == description);
        const P<IURI> kept = static_cast<const Error&>(*clone).getURI();
        CHECK((uri ? kept->toString() == uri->toString() : !kept));
    };
    check(CStreamError("At %URI%.", &file), R"(At C:\a b.txt.)", &file);
    check(CStreamClosedError(), "The stream has been closed.", nullptr);
    check(CEndOfStreamError(), "Unexpected end of data stream.", nullptr);
    check(CEndOfStreamError(&file), "Unexpected end of data stream (uri: 'file:///C:/a%20b.txt').", &file);
    check(CFileAccessDeniedError(&file), R"(The access of the file 'C:\a b.txt' was denied.)", &file);
    check(CFileAccessDeniedError(&other), "The access of the file 'ftp://host/a' was denied.", &other);
}
