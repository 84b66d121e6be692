/*
 * Drives the daily key refill through simulated days and checks when it tops keys up, what it sets
 * as its next time and how that time is saved. Start wires a KeyRefill to the fixture's player and
 * clock, SetKeys gives the counts, and Run moves game time and wall clock forward together. Times
 * are written in UTC while refills fall at local midnight, which for the fixture's clock is 23:00
 * UTC. The save section is tested without the fixture, on a clock two hours east.
 */
#include "dungeons/KeyRefill.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>

#include "core/PlayerData.h"
#include "dungeons/KeyRefillSaveSection.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "save/SaveDateTime.h"

namespace rw {
namespace {
using namespace std::chrono;
using TimePoint = platform::Clock::TimePoint;

TimePoint Utc(int y, unsigned m, unsigned d, int h, int mi = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(mi);
}

// The refill on its own, on a simulated clock one hour east of UTC.
class KeyRefillTest : public ::testing::Test {
protected:
    static constexpr int32_t kOffset = 60;

    void Start(TimePoint now, TimePoint nextRefill) {
        // Each Start begins game time anew, so a test can call it once per case.
        platform::Time::Reset();
        clock.Set(now);
        scene = std::make_unique<platform::Scene>();
        platform::GameObject* object = scene->CreateGameObject("KeyRefill");
        // The object stays inactive until its fields are filled, so the component first runs with
        // its player, clock, refill time and labels in place.
        object->SetActive(false);
        refill = object->AddComponent<KeyRefill>();
        refill->playerData = &player;
        refill->clock = &clock;
        refill->nextRefillTime = nextRefill;
        platform::GameObject* canvas = platform::UIFactory::CreateCanvas(*scene, "Canvas")->gameObject();
        refill->refillCountdownText = platform::UIFactory::CreateLabel(canvas, "Countdown", "");
        refill->refillNumber = platform::UIFactory::CreateLabel(canvas, "Amount", "");
        object->SetActive(true);
    }

    void SetKeys(int32_t a, int32_t b, int32_t c, int32_t d) {
        player.keyA = a;
        player.keyB = b;
        player.keyC = c;
        player.keyD = d;
    }
    std::array<int32_t, 4> Keys() const { return {player.keyA, player.keyB, player.keyC, player.keyD}; }

    // Game time and the wall clock running on together.
    void Run(double seconds) {
        // Quarters add up exactly in binary, so Run(1.5) makes exactly 6 ticks. Each tick comes
        // before its clock step and sees the time at the start of that quarter.
        for (double t = 0; t < seconds; t += 0.25) {
            scene->Tick(0.25f);
            clock.Advance(0.25);
        }
    }

    platform::SimulatedClock clock{platform::SimulatedClock::DefaultStart(), kOffset};
    PlayerData player;
    std::unique_ptr<platform::Scene> scene;
    KeyRefill* refill = nullptr;
};

TEST_F(KeyRefillTest, TopsUpAtLocalMidnightAndNotBefore) {
    // 23:59:58 local time on 5 January.
    Start(Utc(2026, 1, 5, 22, 59) + seconds(58), Utc(2026, 1, 5, 23));
    SetKeys(5, 0, 2, 3);
    Run(1.5);
    EXPECT_EQ(Keys(), (std::array<int32_t, 4>{5, 0, 2, 3}));
    // The last tick sees 22:59:59.25 UTC; the 0.75 seconds left are cut to whole seconds, not
    // rounded up.
    EXPECT_EQ(refill->refillCountdownText->text, "00:00:00");
    Run(2);
    // A top-up raises counts below 3 to 3 and leaves higher ones alone, so 5 stays 5.
    EXPECT_EQ(Keys(), (std::array<int32_t, 4>{5, 3, 3, 3}));
    EXPECT_EQ(refill->nextRefillTime, Utc(2026, 1, 6, 23));
    EXPECT_EQ(refill->refillNumber->text, "3");
    // The last tick sees 23:00:01.25 UTC, which leaves 23:59:58.75 until the next midnight.
    EXPECT_EQ(refill->refillCountdownText->text, "23:59:58");
    // Spent keys wait for the next midnight.
    SetKeys(0, 0, 0, 0);
    Run(3);
    EXPECT_EQ(Keys(), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(KeyRefillTest, DaysWithTheGameClosedGiveOneTopUpSoonAfterStart) {
    struct Case {
        const char* name;
        TimePoint now;
    };
    // Each time lies past the stored refill of 5 January 23:00 UTC. For 9 January 14:30 the next
    // one is 23:00 UTC that same day, however many midnights went by.
    const Case cases[] = {
        {"closed at 23:59, opened the next morning", Utc(2026, 1, 6, 7)},
        {"closed for several days", Utc(2026, 1, 9, 14, 30)},
        {"opened just after midnight", Utc(2026, 1, 5, 23) + seconds(1)},
    };
    for (const Case& c : cases) {
        Start(c.now, Utc(2026, 1, 5, 23));
        SetKeys(0, 1, 7, 2);
        Run(1.25);
        EXPECT_EQ(Keys(), (std::array<int32_t, 4>{3, 3, 7, 3})) << c.name;
        EXPECT_EQ(refill->nextRefillTime, clock.NextLocalMidnight(c.now)) << c.name;
        EXPECT_GT(refill->nextRefillTime, clock.Now()) << c.name;
    }
}

TEST_F(KeyRefillTest, AClockSetBackDoesNotPostponeTheNextRefill) {
    // The next refill was set for 6 January; the device clock now reads 1 January.
    Start(Utc(2026, 1, 1, 10), Utc(2026, 1, 5, 23));
    SetKeys(0, 0, 0, 0);
    platform::LogCapture log;
    Run(2);
    // The stored time is more than four days ahead, so it is pulled in to the coming midnight. No
    // keys are given for that, and the single warning shows that later checks accept the corrected
    // time.
    EXPECT_EQ(refill->nextRefillTime, Utc(2026, 1, 1, 23));
    EXPECT_EQ(Keys(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 1u);
    clock.Set(Utc(2026, 1, 1, 23) - seconds(1));
    Run(2);
    EXPECT_EQ(Keys(), (std::array<int32_t, 4>{3, 3, 3, 3}));
}

TEST(KeyRefillSaveTest, SavesTheRefillTimeAndLoadsOldSavesAsNow) {
    platform::SimulatedClock clock(Utc(2026, 3, 2, 8), 120);
    platform::Scene scene;
    auto* refill = scene.CreateGameObject("KeyRefill")->AddComponent<KeyRefill>();
    refill->clock = &clock;
    KeyRefillSaveSection section(*refill);

    refill->nextRefillTime = Utc(2026, 3, 2, 22);
    platform::SaveKeySet keys;
    section.Save(keys);
    // 22:00 UTC on 2 March is midnight of 3 March at two hours east, so the text carries the local
    // date and its offset.
    EXPECT_EQ(keys.GetString("KeyRefillTime"), "2026-03-03T00:00:00.000+02:00");
    refill->nextRefillTime = {};
    // Set by hand so that Load has something to clear.
    refill->isNewGame = true;
    section.Load(keys);
    EXPECT_EQ(refill->nextRefillTime, Utc(2026, 3, 2, 22));
    EXPECT_FALSE(refill->isNewGame);

    platform::LogCapture log;
    for (const char* stored : {"", "tomorrow"}) {
        platform::SaveKeySet old;
        // An empty text is not written at all, so one round loads a set without the key and the
        // other a text that does not parse.
        if (*stored) old.SetString("KeyRefillTime", stored);
        section.Load(old);
        EXPECT_EQ(refill->nextRefillTime, clock.Now()) << stored;
    }
    EXPECT_EQ(log.Count(platform::Log::Level::Warning), 1u);  // the damaged one only
    section.NewGame();
    EXPECT_TRUE(refill->isNewGame);
}

}  // namespace
}  // namespace rw
