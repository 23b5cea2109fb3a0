/*
 * Checks how a bucket that files elements under partition names picks the partitions an operation
 * works on. The tests start from the same fixture, change the bucket through a name, and read it
 * back with the enumerator of the null name, which covers both partitions. The order of the
 * partitions is left open, so an expectation either allows for both orders or holds in either.
 */
#include <kova/core/containers/CPartitionedBucket.h>
#include <kova/core/errors/ObjectErrors.h>

#include <support/Letters.h>
#include <support/Test.h>

using namespace kova;
using namespace kova::test;

namespace {

// The letter x is filed twice, once in each partition, so the bucket starts with four entries and
// a removal that reaches too few or too many partitions shows.
struct TwoPartitions : Letters {
    TwoPartitions() {
        bucket.add("Drivers", item('x'));
        bucket.addAll("", enumOf("yxz").get());
    }

    CPartitionedBucket bucket;
};

/// Delivers what its source holds, and then fails.
class CFailingEnum : public TObject<CFailingEnum>, public virtual IEnum {
public:
    explicit CFailingEnum(P<IEnum> source) : source_(std::move(source)) {}
    // Promising more at all times leads a loop that asks first into the call that throws.
    bool hasNext() const override { return true; }
    int32_t getCount() const override { return -1; }
    void reset() override {}

    P<IBase> next() override {
        if (!source_->hasNext()) throw CError("The source is broken.");
        return source_->next();
    }

private:
    P<IEnum> source_;
};

}  // namespace

TEST_CASE_FIXTURE(TwoPartitions, "a name reaches one partition whatever its case, and the null name all") {
    const struct {
        String name;
        // The second spelling defaults to the first. Only the null name needs both: x before yxz
        // gives "xyxz", and x after it gives "yxzx".
        std::string expected, orElse = expected;
    } cases[] = {{L"DRIVERS", "x"}, {"", "yxz"}, {"absent", ""}, {null, "xyxz", "yxzx"}};
    for (const auto& [name, expected, orElse] : cases) {
        for (const P<IConstEnum>& source : {P<IConstEnum>(bucket.getEnum(name)), bucket.getConstEnum(name)}) {
            const std::string actual = spell(source);
            CHECK_MESSAGE((actual == expected || actual == orElse), actual);
            CHECK(source->getCount() == std::ssize(expected));
        }
        // Trimming comes before the counts, to show that it costs no elements.
        bucket.trim(name);
        CHECK(bucket.getCount(name) == std::ssize(expected));
        CHECK(bucket.isEmpty(name) == expected.empty());
        CHECK(bucket.contains(name, item('y')) == (expected.find('y') != std::string::npos));
    }
}

TEST_CASE_FIXTURE(TwoPartitions, "removing under a name leaves the other partitions alone") {
    CHECK_FALSE(bucket.remove("absent", item('x')));
    bucket.removeAll("absent", enumOf("xyz").get());
    CHECK(bucket.remove("drivers", item('x')));
    bucket.removeAll("drivers", enumOf("xyz").get());
    bucket.removeAll("", enumOf("z").get());
    CHECK(spell(bucket.getEnum(null)) == "yx");
}

TEST_CASE_FIXTURE(TwoPartitions, "removing under the null name reaches every partition") {
    SUBCASE("remove") { CHECK(bucket.remove(null, item('x'))); }
    SUBCASE("removeAll") { bucket.removeAll(null, enumOf("x").get()); }
    CHECK(spell(bucket.getEnum(null)) == "yz");
    // The source here reads the very partitions that are being emptied, and still nothing may be
    // left behind.
    bucket.removeAll(null, bucket.getEnum(null).get());
    CHECK(bucket.isEmpty(null));
}

TEST_CASE_FIXTURE(TwoPartitions, "what an enumerator delivers before it fails is removed all the same") {
    CHECK_THROWS_AS(bucket.removeAll("drivers", CFailingEnum::newInstance(enumOf("x")).get()), CError);
    CHECK(bucket.isEmpty("drivers"));
    bucket.add("drivers", item('x'));
    // x leaves both partitions and z leaves one before the error arrives, so only y remains.
    CHECK_THROWS_AS(bucket.removeAll(null, CFailingEnum::newInstance(enumOf("xz")).get()), CError);
    CHECK(spell(bucket.getEnum(null)) == "y");
}

TEST_CASE_FIXTURE(TwoPartitions, "an emptied partition stays, and a cleared one is dropped") {
    // The watcher tells the two cases apart. It sees the a added after a plain removal, so the
    // partition was kept; it misses b, which went into a new partition after the old one was
    // dropped.
    const P<IEnum> watcher = bucket.getEnum("drivers");
    bucket.remove("drivers", item('x'));
    bucket.add("drivers", item('a'));
    bucket.removeAllElements("drivers");
    bucket.add("drivers", item('b'));
    CHECK(spell(watcher) == "a");
    CHECK(bucket.getCount(null) == 4);

    bucket.clear(null);
    CHECK(bucket.isEmpty(null));
    // The one reference left is the fixture's own, so clearing released the bucket's.
    CHECK(referenceCount(item('y')) == 1);
}

TEST_CASE_FIXTURE(TwoPartitions, "nothing can be added under the null name") {
    CHECK_THROWS_AS(bucket.add(null, item('a')), CInvalidArgError);
    CHECK_THROWS_AS(bucket.addAll(null, enumOf("a").get()), CInvalidArgError);
    CHECK(bucket.getCount(null) == 4);
}
