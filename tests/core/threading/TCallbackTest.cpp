#include <kova/core/threading/TCallback.h>

#include <support/Test.h>

#include <functional>

using namespace kova;
using namespace kova::test;

namespace {

struct IGreeter : virtual IBase {
    virtual String greet() const = 0;
};

struct CDiary : TObject<CDiary>, virtual IGreeter {
    ~CDiary() override { lastWords(); }

    void a() { text += 'a'; }
    void b() noexcept { text += 'b'; }
    void meddle() { meddling(); }
    String greet() const override { return text += 'g', null; }

    mutable std::string text;
    std::function<void()> meddling;
    std::function<void()> lastWords = [] {};
};

}  // namespace

TEST_CASE("a list calls member functions of any kind, oldest first") {
    CDiary diary, other;
    TCallbackList list;
    CHECK(list.isEmpty());
    list.add(TCallback::weak(&CDiary::a, &diary));
    list.add(TCallback::weak(&IGreeter::greet, &diary));
    list.add(TCallback::weak(&CDiary::b, &diary));
    list.add(TCallback::weak(&CDiary::a, &diary));
    list();
    CHECK(diary.text == "agba");

    CHECK_FALSE(list.remove(TCallback::weak(&CDiary::a, &other)));
    CHECK_FALSE(list.remove(TCallback::weak(&CDiary::meddle, &diary)));
    CHECK(list.remove(TCallback::strong(&CDiary::a, &diary)));
    diary.text.clear();
    list();
    CHECK(diary.text == "gba");
}

TEST_CASE("a callback needs a method and a target") {
    CDiary diary;
    CHECK_THROWS_AS(TCallback({}, &CDiary::a, nullptr), CInvalidArgError);
    CHECK_THROWS_AS(TCallback({}, static_cast<void (CDiary::*)()>(nullptr), &diary), CInvalidArgError);
}

TEST_CASE("a callback may change the list that calls it") {
    CDiary diary;
    TCallbackList list;
    diary.meddling = [&] {
        list.remove(TCallback::weak(&CDiary::meddle, &diary));
        list.remove(TCallback::weak(&CDiary::a, &diary));
        list.add(TCallback::weak(&IGreeter::greet, &diary));
    };
    list.add(TCallback::weak(&CDiary::meddle, &diary));
    list.add(TCallback::weak(&CDiary::a, &diary));
    list.add(TCallback::weak(&CDiary::b, &diary));
    list();
    CHECK(diary.text == "b");
    list();
    CHECK(diary.text == "bbg");
}

TEST_CASE("a strong owner lives as long as its entry, and may then take its other entries out") {
    bool tookOut = false;
    {
        TCallbackList list;
        const auto owner = CDiary::newInstance();
        const TCallback weak({owner.get(), false}, &CDiary::b, owner.get());
        owner->lastWords = [&, weak] { tookOut = list.remove(weak); };
        list.add(TCallback::strong(&CDiary::a, owner.get()));
        list.add(weak);
        CHECK(referenceCount(owner.get()) == 2);
    }
    CHECK(tookOut);
}
