// The pure rules: stage choice, ageing, number forms, the check value, meals and lessons.
#include "care/Care.h"
#include "pet/PetState.h"
#include "pet/StatsFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vz {

// Rows sit on both sides of each threshold: weight 7.5 at age 9 stays Baby, and 7.6 with
// intelligence exactly 50 is still Baby, so each bound must be passed strictly. Age 101 with low
// stats still gives Teen, and a negative age gives StageKind::None.
TEST(StageChoice, FirstMatchingRowWithStrictThresholds) {
    struct Case { int age; float weight, intel; StageKind want; };
    const Case cases[] = {
        {0, 0.0f, 0.0f, StageKind::Baby},     {8, 99.0f, 99.0f, StageKind::Baby},
        {9, 7.5f, 99.0f, StageKind::Baby},    {9, 7.6f, 50.0f, StageKind::Baby},
        {24, 7.6f, 50.1f, StageKind::Kid},    {25, 15.0f, 80.0f, StageKind::Kid},
        {39, 15.1f, 75.1f, StageKind::Teen},  {40, 31.0f, 85.0f, StageKind::Teen},
        {40, 30.1f, 85.1f, StageKind::Adult}, {100, 30.1f, 85.1f, StageKind::Adult},
        {101, 10.0f, 10.0f, StageKind::Teen}, {250, 31.0f, 90.0f, StageKind::Adult},
        {-1, 5.0f, 5.0f, StageKind::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseStage(c.age, c.weight, c.intel), c.want) << "age " << c.age << " weight " << c.weight;
}

// The arguments are the age in half-years, the saved weekday and today's weekday. The age moves by
// at most one half-year, however many days have passed.
TEST(Ageing, OneHalfYearOnlyWhenTheWeekdayDiffers) {
    EXPECT_EQ(AgedHalfYears(4, 3, 3), 4);  // same weekday, even a week later
    EXPECT_EQ(AgedHalfYears(4, 3, 4), 5);  // several days later: still one
    EXPECT_EQ(AgedHalfYears(0, 0, 1), 1);  // no saved pet counts as weekday 0
}

// 0.125 gives 0.13 and -0.125 gives -0.13, so ties round away from zero. -0.001 comes out as
// "0.00" with no sign, and 99.996 carries over into a third whole digit.
TEST(NumberForms, TwoDecimalsRoundedHalfAwayFromZero) {
    struct Case { float value; const char* want; };
    const Case cases[] = {
        {1.0f, "1.00"},     {0.0f, "0.00"},       {12.345f, "12.35"}, {99.5f, "99.50"},
        {10.5f, "10.50"},   {99.996f, "100.00"}, {-2.5f, "-2.50"},  {0.125f, "0.13"},
        {-0.125f, "-0.13"}, {3.497f, "3.50"},    {-0.001f, "0.00"}, {12345.678f, "12345.68"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatReal2(c.value), c.want) << c.value;
    // 0.5 gives "0.50", which is exactly four characters.
    EXPECT_EQ(FormatReal2(0.5f).size(), 4u);  // a field of at least four
}

// These are the same ties as FormatReal2, so 1.125 also gives 1.13. The second argument picks the
// decimal mark, and ',' gives "3,50".
TEST(NumberForms, ReportCutsAfterEighteenDigits) {
    EXPECT_EQ(FormatReport2(1.125f), "1.13");
    EXPECT_EQ(FormatReport2(3.5f), "3.50");
    EXPECT_EQ(FormatReport2(0.0f), "0.00");
    EXPECT_EQ(FormatReport2(100.0f), "100.00");
    EXPECT_EQ(FormatReport2(12.25f), "12.25");
    EXPECT_EQ(FormatReport2(-1.125f), "-1.13");
    EXPECT_EQ(FormatReport2(3.5f, ','), "3,50");
}

// Ties go to the nearest even whole number, on both sides of zero: 2.5 gives 2, 3.5 gives 4, and
// -2.5 gives -2.
TEST(CheckValue, RoundsHalfToEvenAndWraps) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    // Large inputs wrap instead of overflowing (and UBSan would say so).
    EXPECT_NE(CheckValue(2000000000, 2000000000, 4000000000LL, -4000000000LL), CheckValue(0, 0, 0, 0));
    // Each of the four inputs changes the value.
    const auto base = CheckValue(3, 5, 4, 12);
    // Each call moves exactly one argument of base, so a collision here would show that argument
    // being ignored.
    EXPECT_NE(base, CheckValue(8, 5, 4, 12));
    EXPECT_NE(base, CheckValue(3, 6, 4, 12));
    EXPECT_NE(base, CheckValue(3, 5, 5, 12));
    EXPECT_NE(base, CheckValue(3, 5, 4, 13));
}

// Over every ordinary record (whole values) no two share a check value, so no
// edit of lines 1 to 4 can pass without a matching line 7; the old formula let
// weight 15 -> 64 with intelligence 100 -> 70 through.
TEST(CheckValue, NoTwoReachableRecordsShareOne) {
    EXPECT_NE(CheckValue(3, 10, 15, 100), CheckValue(3, 10, 64, 70));
    EXPECT_EQ(LegacyCheckValue(3, 10, 15, 100), LegacyCheckValue(3, 10, 64, 70)) << "the fault this mends";
    // The loop covers happiness -2..8, age 0..60, weight 0..60 and intelligence 0..100, which is
    // 11*61*61*101 = 4,134,031 values, reserved up front. After sorting, any duplicate lies next
    // to its twin, so adjacent_find reaching end proves that all values are distinct.
    std::vector<std::int32_t> values;
    values.reserve(11u * 61u * 61u * 101u);
    for (int h = -2; h <= 8; ++h)
        for (int a = 0; a <= 60; ++a)
            for (int w = 0; w <= 60; ++w)
                for (int i = 0; i <= 100; ++i) values.push_back(CheckValue(h, a, w, i));
    std::sort(values.begin(), values.end());
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
}

TEST(StatsText, AFileWithTheOldCheckValueStillLoads) {
    const std::string old = "3\r\n1.00\r\n0\r\n0.00\r\n4\r\nOobja\r\n" +
                            std::to_string(LegacyCheckValue(3, 0, 1, 0)) + "\r\n";
    EXPECT_TRUE(ParseStatsText(old).Valid);
    // The two formulas must disagree on this record, or the load could pass on the new check
    // alone.
    EXPECT_NE(LegacyCheckValue(3, 0, 1, 0), CheckValue(3, 0, 1, 0));
}

TEST(StatsText, NewPetLinesAndTheirCheck) {
    std::int32_t check = 0;
    // The check is also handed back through the pointer. The text is seven CRLF lines, with weight
    // and intelligence written to two decimals.
    const std::string text = WriteStatsText(3, 1.0f, 0, 0.0f, 4, "Oobja", &check);
    EXPECT_EQ(text, "3\r\n1.00\r\n0\r\n0.00\r\n4\r\nOobja\r\n" + std::to_string(check) + "\r\n");
    const SavedStats s = ParseStatsText(text);
    EXPECT_TRUE(s.Valid);
    EXPECT_EQ(s.Weekday, 4);
    EXPECT_EQ(s.PetName, "Oobja");
}

TEST(StatsText, EveryFileTheGameWritesPassesItsOwnCheck) {
    // The fixed seed makes every run replay the same 20000 records. The ranges go past ordinary
    // values (negative weight, intelligence above 100), so the check must hold for whatever the
    // game writes.
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> weight(-5.0f, 120.0f), intel(-10.0f, 110.0f);
    std::uniform_int_distribution<int> happy(-50, 50), age(0, 200);
    for (int i = 0; i < 20000; ++i) {
        const float w = weight(gen), in = intel(gen);
        const int h = happy(gen), a = age(gen);
        // Only the whole-number fields are compared exactly, since weight and intelligence come
        // back rounded to two decimals.
        const SavedStats s = ParseStatsText(WriteStatsText(h, w, a, in, 1, "x"));
        ASSERT_TRUE(s.Valid) << "weight " << w << " intelligence " << in;
        ASSERT_EQ(s.Happiness, h);
        ASSERT_EQ(s.AgeHalfYears, a);
    }
    // The classic trap: 3.497 is written 3.50, whose whole form is 4, not 3.
    EXPECT_TRUE(ParseStatsText(WriteStatsText(3, 3.497f, 2, 2.5f, 1, "x")).Valid);
}

TEST(StatsText, DamagedFilesAreNotValid) {
    const std::string good = WriteStatsText(3, 1.0f, 0, 0.0f, 4, "Zorg");
    std::string edited = good;
    // The first character is the happiness digit.
    edited[0] = '8';  // Happiness 3 -> 8 without a matching check
    // The weight here has 61 whole digits, followed by a made-up check of 1.
    const std::string huge = "3\r\n1" + std::string(60, '0') + ".00\r\n0\r\n0.00\r\n4\r\nZ\r\n1\r\n";
    // The rejected texts are: empty, only two lines, non-numeric happiness, raw binary bytes, and
    // the huge weight.
    const char* bad[] = {"", "3\r\n1.00\r\n", "x\r\n1.00\r\n0\r\n0.00\r\n4\r\nZ\r\n1\r\n", "\x01\x02\xff binary",
                         huge.c_str()};
    EXPECT_FALSE(ParseStatsText(edited).Valid);
    for (const char* text : bad) EXPECT_FALSE(ParseStatsText(text).Valid) << text;
    // Lines 5 and 6 do not enter the check; numbers may carry blanks and a tail.
    std::string renamed = good;
    renamed.replace(renamed.find("Zorg"), 4, "Glorp");
    // The weekday changes from 4 to 6. The pattern matches only the weekday line, since no other
    // line is exactly "4".
    renamed.replace(renamed.find("\r\n4\r\n"), 5, "\r\n6\r\n");
    EXPECT_TRUE(ParseStatsText(renamed).Valid);
    // The parse skips leading blanks and stops at the first character that cannot belong to the
    // number.
    EXPECT_EQ(*ParseLeadingInt("  42 apples"), 42);
    EXPECT_DOUBLE_EQ(*ParseLeadingReal(" 3.50kg"), 3.5);
}

TEST(StatsText, NamesKeepTheirSpaces) {
    // The names have blanks at both ends, are empty, or mix dots and digits; each must come back
    // unchanged.
    for (const std::string name : {"  Zorg  ", "", "Q.T. the 2nd"}) {
        const SavedStats s = ParseStatsText(WriteStatsText(3, 1.0f, 0, 0.0f, 4, name));
        EXPECT_TRUE(s.Valid);
        EXPECT_EQ(s.PetName, name);
    }
}

TEST(PrefsText, FourLinesRoundTrip) {
    // The fields are wallpaper path, EventRange and two flags, and each is written on its own CRLF
    // line in that order.
    const SavedPrefs p{"wallpaper/sea.jpg", 35, 0, 1};
    EXPECT_EQ(WritePrefsText(p), "wallpaper/sea.jpg\r\n35\r\n0\r\n1\r\n");
    const auto back = ParsePrefsText(WritePrefsText(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->WallpaperFile, p.WallpaperFile);
    EXPECT_EQ(back->EventRange, 35);
    // A non-numeric second line is rejected, and so is a text of only two lines.
    EXPECT_FALSE(ParsePrefsText("x\r\nfast\r\n1\r\n0\r\n"));
    EXPECT_FALSE(ParsePrefsText("x\r\n200\r\n"));
}

// With max weight 50, a weight below it rises (25 gives 26.5), one at 50 holds, one above it falls
// (60 gives 59.4), and a meal of size 0 changes nothing.
TEST(Meals, WeightMovesTowardsMaxWeight) {
    struct Case { float from; int size; float want; };
    const Case cases[] = {{1.0f, 3, 1.06f}, {25.0f, 3, 26.5f}, {50.0f, 3, 50.0f}, {60.0f, 3, 59.4f}, {7.0f, 0, 7.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(WeightAfterMeal(c.from, 50.0f, c.size), c.want) << c.from;
}

// The results fit a gain of (100 - current) * size / 100: 0 gains 5, while 90 gains only 0.5.
// Above 100 the distance is negative, so the value falls.
TEST(Lessons, GainIsAShareOfTheDistanceToHundred) {
    EXPECT_FLOAT_EQ(IntelligenceAfterStudy(0.0f, 5), 5.0f);
    EXPECT_FLOAT_EQ(IntelligenceAfterStudy(90.0f, 5), 90.5f);
    EXPECT_FLOAT_EQ(IntelligenceAfterStudy(42.0f, 0), 42.0f);
    EXPECT_LT(IntelligenceAfterStudy(110.0f, 5), 110.0f);
}

TEST(Report, TheSentence) {
    // Five half-years read as 2 years and 6 months. The weight and score take two decimals, so
    // 12.25 prints as "12.25%".
    EXPECT_EQ(ReportSentence("Zorg", 5, 3.5f, "baby", 12.25f),
              "Zorg is 2 years and 6 months old and weighs 3.50 kilograms. Zorg is currently a baby, and scores an "
              "average of 12.25% on his tests.");
    // Zero half-years gives "0 years and 0 months", and 1.125 kilograms prints as 1.13. Below, 9
    // half-years gives 4 years and 6 months.
    EXPECT_NE(ReportSentence("A", 0, 1.125f, "kid", 100.0f).find("0 years and 0 months old and weighs 1.13 kilo"),
              std::string::npos);
    EXPECT_NE(ReportSentence("A", 9, 1.0f, "kid", 100.0f).find("4 years and 6 months"), std::string::npos);
    EXPECT_NE(ReportSentence("A", 9, 1.0f, "kid", 100.0f).find("100.00%"), std::string::npos);
}

}  // namespace vz
