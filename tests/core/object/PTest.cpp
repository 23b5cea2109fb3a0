#include <kova/core/object/CObject.h>

#include <support/Test.h>
#include <support/Threads.h>

#include <algorithm>

using namespace kova;
using namespace kova::test;

namespace sample {

class ILeft : public virtual IBase {};
class IRight : public virtual IBase {};

/// Counts its destructions, and hands itself out once more during each.
class CNode : public TObject<CNode>, public virtual ILeft, public virtual IRight {
public:
    explicit CNode(int* destructions) : destructions_(destructions) {}

    ~CNode() override {
        const P<IBase> self = this;
        ++*destructions_;
    }

    P<CNode> next;

private:
    int* destructions_;
};

}  // namespace sample

using namespace sample;

static_assert(sizeof(P<ILeft>) == sizeof(void*));
static_assert(std::is_convertible_v<P<CNode>, PC<ILeft>> && !std::is_convertible_v<PC<CNode>, P<CNode>>);
static_assert(!std::is_convertible_v<P<ILeft>, P<IRight>>);

TEST_CASE("handles of every view share one count, and the last destroys the object once") {
    int destructions = 0;
    P<CNode> node = CNode::newInstance(&destructions);
    CHECK(node->getReferenceCount() == 1);

    P<ILeft> left = node;
    PC<IRight> right = node.get();
    CHECK(node->getReferenceCount() == 3);
    CHECK(bool(PC<IBase>(left) == PC<IBase>(right)));

    node = nullptr;
    left = node;
    CHECK_FALSE(bool(left));
    CHECK(destructions == 0);
    right = nullptr;
    CHECK(destructions == 1);
}

TEST_CASE("a move empties its source and changes no count") {
    int destructions = 0;
    P<CNode> node = CNode::newInstance(&destructions);
    P<CNode> same = std::move(node);
    P<IRight> right = CNode::newInstance(&destructions);
    right = std::move(same);
    CHECK_FALSE(bool(node));
    CHECK_FALSE(bool(same));
    CHECK(referenceCount(right.get()) == 1);
    CHECK(destructions == 1);
}

TEST_CASE("an assignment holds the new object before it lets go of the old") {
    int destructions = 0;
    P<CNode> head = CNode::newInstance(&destructions);
    head->next = CNode::newInstance(&destructions);

    P<CNode>& itself = head;
    head = itself;
    head = std::move(itself);
    REQUIRE(bool(head));
    CHECK(destructions == 0);

    head = head->next;
    CHECK(destructions == 1);
    CHECK(head->getReferenceCount() == 1);
}

TEST_CASE("a frail reference counts only while it is strong") {
    int destructions = 0;
    P<CNode> node = CNode::newInstance(&destructions);
    CHECK(PFrail<ILeft>().isStrong());

    const PFrail<ILeft> weak(node.get(), false);
    CHECK(node->getReferenceCount() == 1);
    PFrail<ILeft> first(node.get(), true);
    PFrail<ILeft> second = weak;
    CHECK(node->getReferenceCount() == 2);
    second = first;
    CHECK(node->getReferenceCount() == 3);
    first = weak;
    CHECK(node->getReferenceCount() == 2);
    first = std::move(second);
    CHECK(node->getReferenceCount() == 2);
    CHECK(bool(first == weak));

    node = nullptr;
    CHECK(destructions == 0);
    first = weak;
    CHECK(destructions == 1);
}

TEST_CASE("a count belongs to its object, and is neither copied nor assigned") {
    int destructions = 0;
    const P<CNode> node = CNode::newInstance(&destructions);
    const P<CNode> second = node;
    const P<CNode> copy = CNode::newInstance(*node);
    CHECK(copy->getReferenceCount() == 1);
    *copy = *node;
    CHECK(copy->getReferenceCount() == 1);
}

TEST_CASE("a count stays right when threads race on it") {
    int destructions = 0;
    P<ILeft> handles[4];
    std::ranges::fill(handles, P<ILeft>(CNode::newInstance(&destructions)));
    runTogether(4, [&](int index) {
        for (int i = 0; i < 100'000; ++i) const P<IBase> copy = handles[index];
    });
    CHECK(referenceCount(handles[0].get()) == 4);

    runTogether(4, [&](int index) { handles[index] = nullptr; });
    CHECK(destructions == 1);
}

TEST_CASE("an object describes itself by its class") {
    int destructions = 0;
    const P<IRight> node = CNode::newInstance(&destructions);
    CHECK(utf8(node->toString()) == "class sample::CNode object");
}
