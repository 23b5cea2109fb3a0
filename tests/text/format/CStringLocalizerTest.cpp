/*
 * Checks localizers that look a key up in their own table, then in their parent, and finally
 * return the caller's default. A parent is held by reference count, so the tests cover its
 * lifetime as well as the lookup. Cycles are the main danger: setParent has to refuse those it can
 * see, and a lookup has to end in those it cannot. The last test uses the process-wide localizer,
 * from which the framework takes its error texts.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/format/CStringLocalizer.h>

#include <support/Test.h>
#include <support/Threads.h>

#include <atomic>

using namespace kova;
using namespace kova::test;

namespace {

/// A localizer of another class, which passes every lookup on.
class Relay : public TObject<Relay>, public virtual IStringLocalizer {
public:
    void clear() override {}
    void setParent(IStringLocalizer* parent) override { parent_ = parent; }
    void setString(const String&, const String&) override {}
    // Needs a parent to have been set. The pointer holds no reference, so the parent has to
    // outlive its use here.
    String localize(const String& key, const String& text) const override { return parent_->localize(key, text); }

private:
    IStringLocalizer* parent_ = nullptr;
};

struct Family {
    Family() { child->setParent(parent.get()); }

    std::string lookUp(const String& key) const { return utf8(child->localize(key, "default")); }

    P<IStringLocalizer> parent = createStringLocalizer();
    P<IStringLocalizer> child = createStringLocalizer();
};

}  // namespace

TEST_CASE_FIXTURE(Family, "a key is answered by the localizer, else by its parent, else by the default") {
    // An empty string is an answer and hides the parent's text, while a null string counts as no
    // entry.
    for (const char* key : {"own", "empty", "null", "inherited"}) parent->setString(key, "parent");
    child->setString("own", "replaced");
    child->setString("own", "child");
    child->setString("empty", "");
    child->setString("null", null);

    const struct {
        // The keys were set from narrow literals and are looked up from wide ones, so they have to
        // match by content. Case matters, as "OWN" shows.
        const wchar_t* key;
        std::string expected;
    } cases[] = {{L"own", "child"}, {L"empty", ""}, {L"null", "parent"}, {L"inherited", "parent"}, {L"OWN", "default"}};
    for (const auto& [key, expected] : cases) CHECK(lookUp(key) == expected);

    child->clear();
    CHECK(lookUp("own") == "parent");
    child->setParent(nullptr);
    CHECK(lookUp("own") == "default");
    CHECK(referenceCount(parent.get()) == 1);
}

TEST_CASE_FIXTURE(Family, "a parent that only its child holds can be set again") {
    parent->setString("key", "parent");
    // From here on the child's reference alone keeps the parent alive. setParent must not release
    // the old parent before it has secured the new one, which is the same object.
    IStringLocalizer* const same = std::exchange(parent, nullptr).get();
    child->setParent(same);
    CHECK(lookUp("key") == "parent");
}

TEST_CASE_FIXTURE(Family, "a cycle of parents is refused, and the old parent stays") {
    const P<IStringLocalizer> root = createStringLocalizer();
    root->setString("key", "root");
    parent->setParent(root.get());
    // The chain is child, parent, root, so these three calls would close cycles of one, two and
    // three localizers.
    CHECK_THROWS_AS(child->setParent(child.get()), CInvalidArgError);
    CHECK_THROWS_AS(parent->setParent(child.get()), CInvalidArgError);
    CHECK_THROWS_AS(root->setParent(child.get()), CInvalidArgError);
    CHECK(lookUp("key") == "root");
    CHECK(lookUp("absent") == "default");
}

TEST_CASE_FIXTURE(Family, "a lookup ends in a cycle that leads through another class") {
    const auto relay = Relay::newInstance();
    relay->setParent(child.get());
    // This closes the ring child, parent, relay, child. It is accepted because the relay's class
    // hides its parent, so the lookup itself has to notice that it has come back.
    parent->setParent(relay.get());
    parent->setString("key", "parent");
    CHECK(lookUp("absent") == "default");
    CHECK(lookUp("key") == "parent");
}

TEST_CASE("threads that make two localizers each other's parent never close the cycle") {
    const P<IStringLocalizer> pair[] = {createStringLocalizer(), createStringLocalizer()};
    pair[0]->setString("key", "text");
    pair[1]->setString("key", "text");
    std::atomic<int> linked = 0, faults = 0;
    runTogether(2, [&](int index) {
        for (int round = 0; round < 300; ++round) {
            try {
                pair[index]->setParent(pair[1 - index].get());
            } catch (const CInvalidArgError&) {
                continue;
            }
            // The count rises while a link is in place. More than 1 would mean that both links
            // exist at once, which is a cycle.
            faults += ++linked > 1;
            // With its own text gone, the lookup has to find the partner's. The partner cannot
            // have cleared it, since it does so only while it is linked itself.
            pair[index]->clear();
            faults += pair[index]->localize("key", "default") != "text";
            pair[index]->setString("key", "text");
            // Counted down before the link is removed; the other way round, the partner could link
            // in between and be counted as a fault.
            --linked;
            pair[index]->setParent(nullptr);
        }
    });
    CHECK(faults == 0);
}

TEST_CASE("the framework's messages take their texts from the process-wide localizer") {
    const String defaultText = "default";
    // Comparing the pointers shows that a missing key returns the very string passed in, not a
    // copy.
    CHECK(localize("kova.CNoSuchObjectError.desc", defaultText).get() == defaultText.get());
    getStringLocalizer()->setString(L"kova.CNoSuchObjectError.desc", L"Kein solches Objekt.");
    CHECK(utf8(CNoSuchObjectError().getDescription()) == "Kein solches Objekt.");
    // The localizer is shared by the whole process, so the entry has to go before other tests read
    // this message.
    getStringLocalizer()->clear();
}
