#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/Casts.h>

#include <support/Test.h>

using namespace kova;
using namespace kova::test;

namespace sample {

class IWanted : public virtual IBase {};

/// An object whose hook answers with its fields.
class CHooked : public CObject {
public:
    bool castHook(const std::type_info& target, IBase** delegateOut, CastAlternativeNode** listOut) const override {
        askedFor = &target;
        *delegateOut = delegate;
        *listOut = alternatives;
        return allows;
    }

    bool allows = true;
    IBase* delegate = nullptr;
    CastAlternativeNode* alternatives = nullptr;
    mutable const std::type_info* askedFor = nullptr;
};

class CWanted : public CHooked, public virtual IWanted {};

}  // namespace sample

using namespace sample;

TEST_CASE("an object is cast to what it implements, and null stays null") {
    const String text = "text";
    const IBase* const object = text.get();
    CHECK(dynamicCast<IString>(object) == text.get());
    CHECK(checkedCast<IComparable>(object) == text.get());
    CHECK(dynamicCast<IWanted>(object) == nullptr);
    CHECK_THROWS_AS(checkedCast<IWanted>(object), CCastError);
    CHECK(checkedCast<IWanted>(static_cast<IBase*>(nullptr)) == nullptr);
    CHECK(referenceCount(object) == 1);
}

TEST_CASE("a hook that refuses is told the target, and stops every cast") {
    CWanted object, other;
    object.allows = false;
    object.delegate = &other;
    CHECK(dynamicCast<IBase>(&object) == nullptr);
    CHECK(descriptionOf<CCastError>([&] { checkedCast<IWanted>(&object); }) ==
          "Error casting a 'class sample::CWanted' object to 'class sample::IWanted'.");
    CHECK(bool(*object.askedFor == typeid(IWanted)));
}

TEST_CASE("a delegate answers in place of the object and its alternatives") {
    CWanted object, alternative, last;
    CHooked middle;
    CastAlternativeNode node{&alternative};
    object.delegate = &middle;
    object.alternatives = &node;
    CHECK(dynamicCast<IWanted>(&object) == nullptr);
    CHECK(dynamicCast<IBase>(&object) == &middle);
    CHECK(dynamicCast<IWanted>(&object, false) == &object);

    middle.delegate = &last;
    CHECK(checkedCast<IWanted>(&object) == &last);
}

TEST_CASE("alternatives are tried after the object, in order and in depth, without their delegates") {
    CHooked object, first;
    CWanted delegate, nested, second;
    CastAlternativeNode nestedNode{&nested}, secondNode{&second};
    CastAlternativeNode firstNode{&first, nullptr, &secondNode}, emptyNode{nullptr, nullptr, &firstNode};
    object.alternatives = &emptyNode;
    first.delegate = &delegate;
    CHECK(dynamicCast<CHooked>(&object) == &object);
    CHECK(dynamicCast<IWanted>(&object) == &second);

    first.alternatives = &nestedNode;
    CHECK(dynamicCast<IWanted>(&object) == &nested);
}
