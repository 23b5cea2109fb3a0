/*
 * Checks the texts, cloning and narrow descriptions of the exception classes. Most cases pass
 * through one helper, which clones the error through the root class and compares type, title and
 * description on the clone, so each text check is also a clone check. The later tests turn to
 * lifetime, covering what a clone keeps and for how long the text from what stays valid. The last
 * one repeats the conversion with a growing allowance of memory until it succeeds.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/format/IStringLocalizer.h>

#include <support/CountedHeap.h>
#include <support/Test.h>
#include <support/Threads.h>

using namespace kova;
using namespace kova::test;

namespace sample {

class CThing : public TObject<CThing> {
public:
    String toString() const override { return name; }

    // The dotless i lies outside Latin-1, so a description that went through narrow text on its
    // way would lose it.
    String name = L"th\u0131ng";
};

}  // namespace sample

using sample::CThing;

namespace {

/// Checks the texts of an error, and that a clone made through the root class is the same error.
template <class Error>
void check(const Error& error, const std::string& title, const std::string& description) {
    // The call goes through the root class, as in a handler that knows no more. A class without
    // its own clone would come back as one of its bases, and the type check would fail.
    const P<CException> clone = static_cast<const CException&>(error).clone();
    CHECK(utf8(getTypeName(typeid(*clone))) == utf8(getTypeName(typeid(Error))));
    CHECK(utf8(clone->getTitle()) == title);
    CHECK(utf8(clone->getDescription()) == description);
}

}  // namespace

TEST_CASE("only a null text is replaced by a default") {
    // Null means that nothing was given and brings in the default; an empty text is a choice and
    // stays empty. The description is the first argument, the title the second.
    check(CError(), "Error", "Unspecified error");
    check(CError("", ""), "", "");
    check(CError("why", "what"), "what", "why");
    check(CParseError(), "Parse error", "Unspecified error");
    check(CNoSuchObjectError(), "Error", "No such object.");
    check(CNoSuchObjectError(""), "Error", "");

    // The root class fills in no defaults, so its nulls come back as nulls.
    const CException bare(null, null);
    CHECK(bare.getTitle()->isNull());
    CHECK(bare.getDescription()->isNull());
}

TEST_CASE("an object error names its object, or else its type") {
    const P<CThing> thing = CThing::newInstance();
    const std::type_info* const type = &typeid(CThing);
    const char* const title = "Object error";

    check(CObjectError(nullptr, nullptr), title, "unknown object");
    check(CObjectError(nullptr, type), title, "object class: class sample::CThing");
    // An object takes precedence over the type given with it, and each occurrence of the
    // placeholder is replaced.
    check(CObjectError(thing.get(), type, makeLatin1String("%OBJECTDESC%, %OBJECTDESC%!")), title,
          "object: th\u0131ng, object: th\u0131ng!");
    check(CInvalidArgError(makeLatin1String("size"), "resize", thing.get()), title,
          "An invalid argument was passed to method 'resize' of 'object: th\u0131ng': size");
    // Here an empty argument text gets a default as well, unlike an empty description.
    check(CInvalidArgError("", null), title,
          "An invalid argument was passed to method 'unspecified method' of '': unspecified argument");
    check(CMethodNotImplementedError("copy", nullptr, type), title,
          "Method not implemented (object class: class sample::CThing): copy.");
    check(CMethodNotImplementedError(""), title, "Method not implemented (): unspecified method.");
    // The message adds its own full stop, so a reason that ends in one shows two.
    check(CInvalidObjectStateError("closed.", thing.get()), title,
          "The object is in an invalid state (object: th\u0131ng): closed..");
    check(CEndOfEnumError(), title, "The object is in an invalid state (): end of enumeration already reached.");
    check(CCastError(thing.get(), typeid(IString)), "Cast error",
          "Error casting a 'class sample::CThing' object to 'class kova::IString'.");
    check(CReadOnlyError("desktop"), "Error", "The object (desktop) is read-only and cannot be changed.");
    // The message has to name the class of the object, so null is refused.
    CHECK_THROWS_AS(CCastError(nullptr, *type), CInvalidArgError);
}

TEST_CASE("an application can translate the keyed texts") {
    const P<IStringLocalizer>& localizer = getStringLocalizer();
    localizer->setString("kova.CEndOfEnumError.desc", "Ende");
    localizer->setString("kova.CNoSuchObjectError.desc", "Fehlt.");
    // A translation may place the placeholder where its language needs it.
    localizer->setString("kova.readOnlyErrorObjectDesc", makeLatin1String("%DESC% bleibt."));
    check(CEndOfEnumError(), "Object error", "The object is in an invalid state (): Ende.");
    check(CNoSuchObjectError(), "Error", "Fehlt.");
    check(CReadOnlyError(L"\u20AC"), "Error", "\u20AC bleibt.");
    // The localizer is shared, so translations left in it would change the texts that other tests
    // expect.
    localizer->clear();
}

TEST_CASE("a clone outlives the handler with one reference, and keeps the error's object") {
    const P<CThing> thing = CThing::newInstance();
    P<CException> kept;
    try {
        throw CObjectError(thing.get(), nullptr);
    } catch (const CException& error) {
        // Raises the count of the error itself, to show that the clone starts with a count of its
        // own instead of copying this one.
        const PC<CException> secondReference = &error;
        kept = error.clone();
    }
    // The old name still appears below, so the description is put together before the renaming and
    // not when it is asked for.
    thing->name = "renamed";
    CHECK(utf8(kept->getDescription()) == "object: th\u0131ng");
    CHECK(kept->getReferenceCount() == 1);
    // One reference is the test's and one the clone's; the thrown error has given up its own with
    // the end of the handler.
    CHECK(thing->getReferenceCount() == 2);
    kept = nullptr;
    CHECK(thing->getReferenceCount() == 1);
}

TEST_CASE("the clone of an out-of-memory exception is a plain one") {
    const COutOfmemoryException error(null, uint64_t{1} << 40);
    // The size needs more than 32 bits, so a copy that narrowed it would fail.
    CHECK(COutOfmemoryException(error).getSize() == uint64_t{1} << 40);

    // The clone is of the root class and carries no size, but it keeps the title and gets a
    // default description.
    const P<CException> clone = error.clone();
    CHECK(bool(typeid(*clone) == typeid(CException)));
    check(*clone, "OutOfMemory", "Unspecified error");
}

TEST_CASE("what is the description in the code page") {
    // The code page has the umlaut but not the euro sign, which is dropped from the result.
    CHECK_THROWS_WITH_AS(throw CError(L"gr\u00FC\u20ACn"), "gr\xFCn", std::exception);
    CHECK(std::string(CException(null, null).what()) == "");
    // The substring "bc" is followed by more letters in its source, so the result needs a
    // terminator of its own.
    CHECK(std::string(CError(String("abcdef").substring(1, 3)).what()) == "bc");

    const char* const literal = "needs no copy";
    // The cast makes this a comparison of addresses: a terminated narrow text is handed out as it
    // is.
    CHECK(static_cast<const void*>(CError(literal).what()) == literal);
}

TEST_CASE("what converts into one buffer for each thread") {
    const CError first(L"the first text"), second(L"the second");
    const char* const text = first.what();
    std::string seen;
    // The second conversion runs in another thread and must leave the text already handed out in
    // this one untouched.
    Thread([&] { seen = second.what(); }).join();
    CHECK(seen == "the second");
    CHECK(std::string(text) == "the first text");

    // Within one thread the next call overwrites the previous result, so a caller who needs both
    // texts has to copy the first.
    CHECK(static_cast<const void*>(second.what()) == text);
    CHECK(std::string(text) == "the second");
}

TEST_CASE("what gives a fixed text wherever it runs out of memory, and recovers") {
    const CError error(L"wide");
    std::string last;
    int granted = 0;
    // Grants no allocation at first and one more each round, so that each point where memory can
    // run out is met before the conversion succeeds.
    for (; last != "wide"; ++granted) {
        std::string afterwards;
        // A new thread starts without a buffer, so an earlier round cannot help a later one.
        Thread([&] {
            const char* text = nullptr;
            {
                // The inner block gives the memory back before the text is copied, as the copy may
                // itself allocate.
                const ExhaustedHeap exhausted(granted);
                text = error.what();
            }
            last = text;
            afterwards = error.what();
        }).join();
        // Stopping here matters: with some other text the loop might not end.
        REQUIRE((last == "wide" || last == "The description of this error is not available."));
        CHECK(afterwards == "wide");
    }
    // The counter also rises after the successful round, so more than 1 proves that at least one
    // round ran out of memory.
    CHECK(granted > 1);
}
