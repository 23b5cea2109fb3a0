#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>

#include <support/GuardedBytes.h>
#include <support/ItemLists.h>
#include <support/Mutations.h>
#include <support/URIs.h>

#include <algorithm>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;
using namespace std::string_literals;

namespace {

P<CItemIDList> listOfURI(const std::string& text) {
    const CURI uri = parsed(text);
    return shellURIToItemIDList(&uri);
}

std::string uriOf(const CItemIDList& list, bool isFolder) {
    return utf8(itemIDListToShellURI(list, isFolder)->toString());
}

}  // namespace

TEST_CASE("the null list and the empty one differ, in their copies too, and both pass for the desktop") {
    const CItemIDList none(nullptr, true), empty = listOf({});
    CHECK((none.isNull() && !none.isEmpty() && CItemIDList(none).isNull() && CItemIDList::newEmpty()->isNull()));
    CHECK((empty.isEmpty() && !empty.isNull() && CItemIDList::newCopy(empty)->isEmpty()));
    for (CItemIDList list : {none, empty}) {
        const bool wasNull = list.isNull();
        CHECK(list.getFirstItem() == nullptr);
        CHECK(itemsOf(list.get()).empty());
        CHECK_FALSE(list.removeLast());
        CHECK(list.isNull() == wasNull);

        P<CItemIDList> parent = CItemIDList::newEmpty(), last;
        list.split(parent, last);
        CHECK(!parent);
        CHECK(last->isNull() == wasNull);

        list.append(none);
        CHECK(list.isEmpty());
    }
}

TEST_CASE("a list is copied up to its terminator, or else taken over") {
    const Items items{"a", std::string(300, '\0'), ""};
    const GuardedBytes source(listBytes(items));
    const CItemIDList copy(reinterpret_cast<const ITEMIDLIST*>(source.data()), true);
    source.data()[2] = 'x';
    CHECK(itemsOf(copy.get()) == items);

    const ITEMIDLIST* const shells = ILClone(copy.get());
    CHECK(CItemIDList::newInstance(shells, false)->get() == shells);
}

TEST_CASE("records are appended, walked, split off and removed") {
    const CItemIDList others = listOf({"bb", "ccc"});
    CItemIDList list;
    list.appendItem(listOf({"a", "left out"}).getFirstItem());
    list.append(others);
    CHECK(itemsOf(list.get()) == Items{"a", "bb", "ccc"});

    std::vector<int> sizes;
    for (auto* item = list.getFirstItem(); item; item = CItemIDList::getNextItem(item)) sizes.push_back(item->cb);
    CHECK(sizes == std::vector{3, 4, 5});

    P<CItemIDList> parent, last;
    list.split(parent, last);
    CHECK(itemsOf(parent->get()) == Items{"a", "bb"});
    CHECK(itemsOf(last->get()) == Items{"ccc"});

    for (const Items& left : {Items{"a", "bb"}, Items{"a"}, Items{}}) {
        CHECK(list.removeLast());
        CHECK(itemsOf(list.get()) == left);
    }
    CHECK(list.isEmpty());
    CHECK_THROWS_AS(list.appendItem(nullptr), CInvalidArgError);
}

TEST_CASE("a list may be its own argument") {
    P<CItemIDList> list = CItemIDList::newCopy(listOf({"a", "b"}));
    *list = *list;
    list->append(*list);
    list->appendItem(list->getFirstItem());
    list->assign(ILGetNext(list->get()));
    CHECK(itemsOf(list->get()) == Items{"b", "a", "b", "a"});

    P<CItemIDList> last;
    list->split(list, last);
    CHECK(itemsOf(list->get()) == Items{"b", "a", "b"});
    CHECK(itemsOf(last->get()) == Items{"a"});
}

TEST_CASE("a list becomes a URI and comes back the same") {
    const struct {
        Items items;
        const char *asFile, *asFolder;
    } cases[] = {{{}, "shellid:/", "shellid:/"},
                 {{"\x00\xff"s}, "shellid:/00ff", "shellid:/00ff/"},
                 {{"\x1f\x50", "\x2f\x43\x3a"}, "shellid:/1f50/2f433a", "shellid:/1f50/2f433a/"},
                 {{"\xab", "", "\xcd"}, "shellid:/ab//cd", "shellid:/ab//cd/"},
                 {{"", "\xab"}, "shellid://ab", "shellid://ab/"}};
    for (const auto& [items, asFile, asFolder] : cases) {
        CHECK(uriOf(listOf(items), false) == asFile);
        CHECK(uriOf(listOf(items), true) == asFolder);
        CHECK(itemsOf(listOfURI(asFile)->get()) == items);
        CHECK(itemsOf(listOfURI(asFolder)->get()) == items);
    }
    CHECK(uriOf(CItemIDList(), false) == "shellid:/");
    CHECK(listOfURI("shellid:/")->isNull());
}

TEST_CASE("case, an odd last digit and an empty last segment are taken in a URI") {
    CHECK(itemsOf(listOfURI("ShellID:/00FF")->get()) == Items{"\x00\xff"s});
    CHECK(itemsOf(listOfURI("shellid:/abc/d/ef")->get()) == Items{"\xab", "", "\xef"});
    CHECK(itemsOf(listOfURI("shellid:/ab//")->get()) == Items{"\xab", ""});
    CHECK(itemsOf(listOfURI("shellid:///ab")->get()) == Items{"\xab"});
}

TEST_CASE("a URI that names no list is refused") {
    CHECK_THROWS_AS(listOfURI("file:///ab"), CURITypeNotSupportedError);
    CHECK_THROWS_AS(listOfURI("/ab"), CURITypeNotSupportedError);
    for (const char* text : {"shellid:ab", "shellid:", "shellid://", "shellid:ab/"})
        CHECK_THROWS_AS(listOfURI(text), CURIFormatError);
    CHECK(descriptionOf<CParseError>([] { listOfURI("shellid:/ab/xy"); }) == "Error parsing hex data.");
}

TEST_CASE("a segment must fit a record's 16-bit size") {
    const size_t largest = 0xFFFF - 2;
    CHECK(itemsOf(listOfURI("shellid:/" + std::string(2 * largest, '4'))->get()) == Items{std::string(largest, 'D')});
    CHECK_THROWS_AS(listOfURI("shellid:/" + std::string(2 * largest + 2, '4')), CURIFormatError);
}

TEST_CASE("a damaged URI gives an error or a list with a record for each segment") {
    Mutations mutations;
    int lists = 0;
    for (int round = 0; round < 2000; ++round) {
        const std::string text = "shellid:" + mutations.of("/1f50/2f433a/00/", "//0aF.%?#g:\xe9");
        CAPTURE(text);
        try {
            const size_t records = itemsOf(listOfURI(text)->get()).size();
            const CURI uri = parsed(text);
            const String authority = uri.getAuthority();
            const std::string path = utf8((authority->isEmpty() ? String::empty() : "//" + authority) + uri.getPath());
            CHECK(records == size_t(std::ranges::count(path, '/') - path.ends_with('/')));
            ++lists;
        } catch (const CURIFormatError&) {
        } catch (const CParseError&) {
        }
    }
    CHECK(lists > 500);
}
