/*
 * Tests disk streams against real files in a scratch folder: creation and share modes, errors,
 * paths, deletion on close, and positions past the end or beyond 32 bits. A second handle or a
 * direct read of the folder serves as the outside view of what a stream did. Streams that lock the
 * file therefore have to be closed or released before the folder is read. The last test needs no
 * file, as it passes its own write function to writeWhole.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/storage/streams/IStreamManager.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/storage/streams/win32/DiskStreams.h>
#include <kova/storage/streams/win32/detail/WriteWhole.h>

#include <support/ScratchFolder.h>
#include <support/Streams.h>
#include <support/URIs.h>

#include <algorithm>

#include <winioctl.h>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

namespace {

struct DigitsFile {
    // The members below are complete before this body runs, so the folder can already be used.
    DigitsFile() { folder.write(L"digits", "0123456789"); }

    ScratchFolder folder;
    P<IURI> uri = folder.uri(L"digits");
};

}  // namespace

TEST_CASE("the creation mode decides what becomes of an existing and of a missing file") {
    const struct {
        CreationMode creation;
        const char* existing;
        bool creates;
    } cases[] = {{OpenExisting, "Xbc", false}, {CreateAlways, "X", true}, {OpenAlways, "Xbc", true}};
    // Writing "X" over "abc" tells the modes apart: "Xbc" if the old content is kept, "X" if it is
    // cut off first.
    for (const auto& [creation, existing, creates] : cases) {
        const ScratchFolder folder;
        folder.write(L"existing", "abc");
        // The stream is a temporary and is released at the end of this statement. Otherwise its
        // ShareNone would block the read that follows.
        writeText(openOutStream(folder.uri(L"existing").get(), ShareNone, creation), "X");
        CHECK(folder.read(L"existing") == existing);

        const auto openMissing = [&] { openOutStream(folder.uri(L"missing").get(), ShareNone, creation); };
        if (creates) {
            openMissing();
        } else {
            CHECK_THROWS_AS(openMissing(), CFileNotFoundError);
        }
        // A mode that refuses a missing file must not leave an empty one behind either.
        CHECK(folder.exists(L"missing") == creates);
    }
}

TEST_CASE_FIXTURE(DigitsFile, "the share mode decides what others may do") {
    const auto othersMay = [&](DWORD rights) {
        // The second handle itself shares everything, so a refusal can only come from the share
        // mode of the stream under test.
        constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        return bool(FileHandle(
            CreateFileW(folder.path(L"digits").c_str(), rights, shareAll, nullptr, OPEN_EXISTING, 0, nullptr)));
    };
    for (const ShareMode share : {ShareNone, ShareRead, ShareReadWrite}) {
        CAPTURE(share);
        const CDiskInStream stream(uri.get(), share);
        CHECK(othersMay(GENERIC_READ) == (share != ShareNone));
        CHECK(othersMay(GENERIC_WRITE) == (share == ShareReadWrite));
        // Deleting follows the right to write: ShareRead does not grant it.
        CHECK(othersMay(DELETE) == (share == ShareReadWrite));
    }
}

TEST_CASE_FIXTURE(DigitsFile, "each reason why a file cannot be opened has its error") {
    // The returned lambda keeps its own reference to the URI, which thus outlives the temporary
    // passed in.
    const auto opening = [](P<IURI> file) { return [file] { CDiskInStream stream(file.get()); }; };
    const auto pathOf = [&](const wchar_t* name) { return utf8(makeWCharString(folder.path(name))); };
    folder.makeFolder(L"folder");

    CHECK(descriptionOf<CFileNotFoundError>(opening(folder.uri(L"no\\file"))) ==
          "The file '" + pathOf(L"no\\file") + "' was not found.");
    CHECK(descriptionOf<CFileAccessDeniedError>(opening(folder.uri(L"folder"))) ==
          "The access of the file '" + pathOf(L"folder") + "' was denied.");
    // A URI that names no file on disk is reported like a missing file, not as a bad argument.
    CHECK_THROWS_AS(opening(CURI::create("ftp://host/a"))(), CFileNotFoundError);
    CHECK_THROWS_AS(opening(CURI::create("file://host"))(), CFileNotFoundError);

    // None of these pairs is a valid combination. They must be refused before the file is opened,
    // as a creation mode could empty it; the digits are checked afterwards.
    for (auto [share, creation] : {std::pair{-1, 2}, {3, 2}, {0, 0}, {0, 4}}) {
        CHECK_THROWS_AS(CDiskOutStream(uri.get(), share, creation), CInvalidArgError);
    }
    CHECK(folder.read(L"digits") == "0123456789");

    // The first stream shares nothing and stays open, so the second open fails. This reason has no
    // error type of its own here and shows the system's message.
    const CDiskInStream holder(uri.get(), ShareNone);
    CHECK(descriptionOf(opening(uri)) == utf8(getSystemMessage(ERROR_SHARING_VIOLATION)));
}

TEST_CASE("a path may be long, outside ASCII, or relative") {
    const ScratchFolder folder;
    // Together 401 characters, beyond the classic Windows limit of 260, while each part stays
    // within the 255 allowed for one name.
    const std::wstring deep = std::wstring(200, L'd') + L"\\" + std::wstring(200, L'e');
    folder.makeFolder(deep);
    // In a URI, "#" starts a fragment and "%41" means "A". Both must come back as literal
    // characters of the file name.
    for (const std::wstring& name : {deep + L"\\file", std::wstring(L"Grüße 日本 #%41")}) {
        writeText(openOutStream(folder.uri(name).get()), "found");
        CHECK(folder.read(name) == "found");
        CHECK(readText(openInStream(folder.uri(name).get())) == "found");
    }

    folder.write(L"near", "by");
    // A relative path starts at the current directory, so this works only while the scratch folder
    // lies directly in it.
    CHECK(readText(openInStream(CURI::create(folder.uri()->getFileName() + "/near").get())) == "by");
}

TEST_CASE_FIXTURE(DigitsFile, "a file that is to be deleted goes when its stream is closed or released") {
    // The last argument asks for the deletion. The file stays listed for as long as the stream is
    // open.
    P<IOutStream> stream = openOutStream(uri.get(), ShareNone, OpenAlways, true);
    CHECK(folder.list().size() == 1);
    SUBCASE("closed") { stream->close(); }
    SUBCASE("released") { stream = nullptr; }
    CHECK(folder.list().empty());
}

TEST_CASE_FIXTURE(DigitsFile, "the position may pass the end, and skipping may move back") {
    const P<CDiskInStream> stream = CDiskInStream::newInstance(uri.get());
    // Unlike a memory stream, a disk stream may go past the end: 100 is accepted in a file of 10
    // bytes.
    stream->skipFully(100);
    CHECK(stream->getPosition() == 100);
    CHECK(stream->isAtEnd());
    CHECK(readText(stream) == "");
    // skip() stops at the end even when it comes from beyond it: from 100 to 10, hence -90. The
    // next two calls go back to 7 and then 6.
    CHECK(stream->skip(5) == -90);
    CHECK(stream->skip(-3) == -3);
    stream->skipFully(-1);
    CHECK(readText(stream) == "6789");
    stream->close();

    const P<CDiskOutStream> out = CDiskOutStream::newInstance(uri.get(), ShareNone, OpenExisting);
    const P<IStreamMarker> start = out->mark();
    // Writing at 12 in a file of 10 bytes leaves a gap of two zero bytes at 10 and 11.
    out->seekFromEnd(2);
    writeText(out, "!");
    out->reset(start.get());
    out->seekRelative(1);
    writeText(out, "-");
    out->close();
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end.
    CHECK(folder.read(L"digits") == std::string("0-23456789\0\0!", 13));
}

TEST_CASE_FIXTURE(DigitsFile, "positions and sizes go beyond 4 GiB") {
    {
        const FileHandle file(
            CreateFileW(folder.path(L"digits").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        DWORD returned;
        // In a sparse file the gap of almost 8 GiB takes up no disk space. The handle shares
        // nothing, so it has to be closed by the end of this block before the stream can open the
        // file.
        DeviceIoControl(file.get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    }
    // Its low half is all ones, which the older calls also give for a failure.
    constexpr int64_t end = 0x1'FFFF'FFFF;
    const P<ISeekableIOStream> stream = getStreamManager()->openSeekableIOStream(uri.get());
    // Three bytes written from here make the size exactly the value whose low half is all ones.
    stream->seekFromStart(end - 3);
    const P<IStreamMarker> marker = stream->mark();
    writeText(stream, "end");
    CHECK(stream->getSize() == end);
    CHECK(stream->getPosition() == end);

    stream->seekFromStart(0);
    CHECK(stream->skip(INT32_MAX) == INT32_MAX);
    CHECK(!stream->isAtEnd());
    stream->reset(marker.get());
    CHECK(readText(stream) == "end");

    // The position is now 3 GiB past the end. Skipping leads back by 3,221,225,472 bytes, which an
    // int32_t cannot hold, so the result is capped at INT32_MIN.
    stream->seekRelative(0xC000'0000);
    CHECK(stream->skip(1) == INT32_MIN);
}

TEST_CASE_FIXTURE(DigitsFile, "a stream offers only what it was opened for, and after closing only its URI") {
    const P<IInStream> in = openInStream(uri.get());
    CHECK(dynamicCast<ISeekableStream>(in.get()));
    CHECK(!dynamicCast<IOutStream>(in.get()));

    const P<CDiskIOStream> readOnly = CDiskIOStream::newInstance(uri.get(), ShareRead, OpenExisting, AccessRead);
    // The refused write leaves the stream usable and its position at 0, as the next read shows.
    CHECK(descriptionOf([&] { writeText(readOnly, "x"); }) == utf8(getSystemMessage(ERROR_ACCESS_DENIED)));
    CHECK(readText(readOnly, 2) == "01");

    in->close();
    CHECK(in->isClosed());
    CHECK_THROWS_AS(in->getSize(), CStreamClosedError);
    CHECK_THROWS_AS(in->getPosition(), CStreamClosedError);
    // The stream hands out an equal URI but not the caller's object.
    CHECK(in->getURI() != uri);
    CHECK(in->getURI()->toString() == uri->toString());
}

TEST_CASE("a write that Windows completes only in part is finished, or throws") {
    std::string disk;
    // Plays a disk that takes at most 3 bytes per call and is full at 10. "abcdefgh" goes in as 3,
    // 3 and 2 bytes. Of "ijk" two still fit, then a call returns 0, and writeWhole must throw
    // instead of repeating it forever.
    const auto writeSome = [&](const void* bytes, DWORD count) {
        count = std::min<DWORD>({count, 3, DWORD(10 - disk.size())});
        disk.append(static_cast<const char*>(bytes), count);
        return count;
    };
    win32::detail::writeWhole("abcdefgh", 8, writeSome);
    CHECK(disk == "abcdefgh");
    CHECK_THROWS_AS(win32::detail::writeWhole("ijk", 3, writeSome), CError);
}
