/*
 * Checks that a moment survives being stored as text: formatted in the device's local zone with
 * its UTC offset, parsed back to the same millisecond, and passed through a save key set. Expected
 * moments are built in UTC, so they do not depend on the machine. Tests whose expected text
 * depends on the zone set one with a LocalZone first.
 */
#include "save/SaveDateTime.h"

#include <gtest/gtest.h>

#include <string>

#include "LocalZone.h"
#include "platform/Log.h"

using namespace rw;
using namespace std::chrono;
using TimePoint = SaveDateTime::TimePoint;

namespace {

TimePoint Utc(int y, unsigned m, unsigned d, int h, int mi, int s, int ms = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
}

using platform::testing::kCentralEurope;
using platform::testing::LocalZone;

TEST(SaveDateTimeTest, FormatsLocalTimeWithItsOffset) {
    LocalZone zone(kCentralEurope);
    EXPECT_EQ(SaveDateTime::Format(Utc(2025, 1, 15, 12, 0, 0, 5)), "2025-01-15T13:00:00.005+01:00");
    // 22:30:59.999 UTC plus the two summer hours passes midnight, so the day must roll over to 2
    // July along with the hour.
    EXPECT_EQ(SaveDateTime::Format(Utc(2025, 7, 1, 22, 30, 59, 999)), "2025-07-02T00:30:59.999+02:00");
    // Set while the first zone object is still alive; the latest one decides. 03:00 UTC minus five
    // hours falls back into the previous year.
    LocalZone west(platform::testing::kUsEastern);
    EXPECT_EQ(SaveDateTime::Format(Utc(2025, 1, 1, 3, 0, 0)), "2024-12-31T22:00:00.000-05:00");
}

TEST(SaveDateTimeTest, ReadsBackTheSameMomentToTheMillisecond) {
    LocalZone zone(kCentralEurope);
    for (const TimePoint moment :
         {Utc(2025, 3, 14, 9, 26, 53, 589), Utc(2024, 2, 29, 23, 59, 59, 1), Utc(2000, 1, 1, 0, 0, 0),
          Utc(2025, 10, 26, 0, 30, 0), Utc(2025, 10, 26, 1, 30, 0)}) {
        // Compares the optional itself with the moment, so a failed parse fails the test instead
        // of dereferencing an empty value.
        EXPECT_EQ(SaveDateTime::Parse(SaveDateTime::Format(moment)), moment) << SaveDateTime::Format(moment);
    }
}

TEST(SaveDateTimeTest, RepeatedHourOfTheClockChangeStaysApart) {
    // 02:30 local happens twice on 26 October 2025; the offset tells the two apart, so an
    // absence over the change is measured as it was.
    LocalZone zone(kCentralEurope);
    const std::string summer = SaveDateTime::Format(Utc(2025, 10, 26, 0, 30, 0));
    const std::string winter = SaveDateTime::Format(Utc(2025, 10, 26, 1, 30, 0));
    EXPECT_EQ(summer, "2025-10-26T02:30:00.000+02:00");
    EXPECT_EQ(winter, "2025-10-26T02:30:00.000+01:00");
    // The offset is subtracted from the local time: 02:30 at +02:00 is 00:30 UTC, 02:30 at +01:00
    // is 01:30 UTC.
    EXPECT_EQ(*SaveDateTime::Parse(winter) - *SaveDateTime::Parse(summer), hours(1));
}

TEST(SaveDateTimeTest, ParsesTheOffsetWhateverTheDeviceZone) {
    EXPECT_EQ(SaveDateTime::Parse("2025-07-01T14:00:00.250+02:00"), Utc(2025, 7, 1, 12, 0, 0, 250));
    // The sign covers the offset's minutes too: 06:30 plus 5 h 30 min gives 12:00 UTC.
    EXPECT_EQ(SaveDateTime::Parse("2025-07-01T06:30:00.000-05:30"), Utc(2025, 7, 1, 12, 0, 0));
}

TEST(SaveDateTimeTest, RejectsTextThatIsNotAStoredDateTime) {
    for (const char* text :
         {"", "2025-07-01T14:00:00.250", "2025-07-01T14:00:00.250Z", "2025-07-01 14:00:00.250+02:00",
          "2025-13-01T14:00:00.000+00:00", "2025-02-29T14:00:00.000+00:00", "2025-07-01T24:00:00.000+00:00",
          "2025-07-01T14:60:00.000+00:00", "2025-07-01T14:00:60.000+00:00", "2025-07-01T14:00:00.000+24:00",
          "2025-07-01T14:00:00.000+02:60", "2025-07-01T14:00:00.000+02:00x", "2O25-07-01T14:00:00.000+02:00",
          "-025-07-01T14:00:00.000+02:00", "1751371200"}) {
        EXPECT_FALSE(SaveDateTime::Parse(text).has_value()) << text;
    }
}

TEST(SaveDateTimeTest, ReadGivesTheFallbackForAMissingOrBadKey) {
    const TimePoint fallback = Utc(2025, 1, 1, 0, 0, 0);
    platform::SaveKeySet keys;
    keys.SetString("good", "2025-07-01T14:00:00.250+02:00");
    keys.SetString("bad", "yesterday");
    keys.SetInt("number", 5);
    platform::LogCapture log;

    EXPECT_EQ(SaveDateTime::Read(keys, "good", fallback), Utc(2025, 7, 1, 12, 0, 0, 250));
    EXPECT_EQ(SaveDateTime::Read(keys, "missing", fallback), fallback);
    // Checked before the bad key is read: a missing key must fall back silently, and only
    // unreadable text is reported.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(SaveDateTime::Read(keys, "bad", fallback), fallback);
    EXPECT_TRUE(log.Contains("Save key \"bad\" holds no date-time (\"yesterday\"); using the default"));
    EXPECT_EQ(SaveDateTime::Read(keys, "number", fallback), fallback);
}

TEST(SaveDateTimeTest, WriteStoresText) {
    platform::SaveKeySet keys;
    SaveDateTime::Write(keys, "oldTime", Utc(2025, 7, 1, 12, 0, 0));
    // Compared after parsing, since the stored text itself varies with the zone the test runs in.
    EXPECT_EQ(SaveDateTime::Parse(keys.GetString("oldTime")), Utc(2025, 7, 1, 12, 0, 0));
}

}  // namespace
