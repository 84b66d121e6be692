/*
 * Pins down the number source behind seeded runs: equal seeds repeat, one seed gives known
 * numbers, and ranges respect their ends. Integer ranges exclude the upper end, while float ranges
 * may reach it. Seeds are fixed throughout, also for the shared global generator, so results do
 * not vary between runs.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Random.h"

namespace rw::platform {
namespace {

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    Random a(42);
    Random b(7);
    b.Seed(42);
    for (int i = 0; i < 100; ++i) {
        // The three kinds of draw are interleaved, so both generators also have to advance by the
        // same amount in each call.
        ASSERT_EQ(a.Value(), b.Value());
        ASSERT_EQ(a.Range(0.95f, 1.1f), b.Range(0.95f, 1.1f));
        ASSERT_EQ(a.Range(-5, 17), b.Range(-5, 17));
    }
}

// The distributions are ours and the engine is fixed by the standard, so a seed gives these numbers on
// every platform; a change here changes every seeded balance run.
TEST(RandomTest, TheSequenceForASeedIsFixed) {
    Random random(2024);
    std::vector<int32_t> integers;
    for (int i = 0; i < 5; ++i) integers.push_back(random.Range(0, 100));
    EXPECT_EQ(integers, (std::vector<int32_t>{74, 69, 81, 14, 12}));
    // These values follow the five integer draws above; adding, removing or reordering a draw
    // shifts the ones after it.
    EXPECT_EQ(random.Value(), 0.140206531f);
    EXPECT_EQ(random.Value(), 0.936450779f);
    EXPECT_EQ(random.Value(), 0.566819906f);
    EXPECT_EQ(random.Range(0.95f, 1.1f), 0.985019803f);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperEnd) {
    Random random(3);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = random.Range(2, 6);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4, 5}));
}

TEST(RandomTest, AnEmptyOrReversedIntegerRangeGivesItsStart) {
    Random random(3);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(9, 1), 9);
    EXPECT_EQ(random.Range(7, 8), 7);
}

TEST(RandomTest, TheFullIntegerRangeWorks) {
    Random random(5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, which does not fit in int32_t, so computing upper
        // minus lower in that type would overflow.
        const int32_t v = random.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
    Random random(11);
    for (int i = 0; i < 10000; ++i) {
        const float v = random.Range(0.95f, 1.1f);
        ASSERT_GE(v, 0.95f);
        ASSERT_LE(v, 1.1f);
        const float r = random.Range(1.1f, 0.95f);
        ASSERT_GE(r, 0.95f);
        ASSERT_LE(r, 1.1f);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, ValueCoversTheUnitInterval) {
    Random random(13);
    float low = 1;
    float high = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // For uniform draws the chance that all 10000 miss the lowest hundredth is 0.99^10000, far
    // below 1e-40.
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

TEST(RandomTest, GlobalIsOneSource) {
    Random::Global().Seed(99);
    const float first = Random::Global().Value();
    Random::Global().Seed(99);
    EXPECT_EQ(Random::Global().Value(), first);
    EXPECT_EQ(&Random::Global(), &Random::Global());
}

}  // namespace
}  // namespace rw::platform
