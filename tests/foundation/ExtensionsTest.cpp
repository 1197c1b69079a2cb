/*
 * Checks the helpers that need no engine: number, money and time formatting, text truncation and
 * parsing, shuffling, random enum values and range scaling. Most tests walk a table of inputs and
 * expected results and print the input when a row fails. The random tests share the generator
 * returned by Extensions::Rng(), so they seed it for repeatable results or copy it to see whether
 * a call has drawn from it. The enum helper learns its values from the EnumValues specialisation
 * below.
 */
#include "foundation/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace {

// Negative and with gaps, so picking a number between the smallest and the largest value would
// soon give something that is not a Fruit.
enum class Fruit { Plum = -2, Apple = 1, Pear = 5 };

}  // namespace

template <>
struct EnumValues<Fruit> {
    // The language cannot list an enum's members, so RandomEnumValue depends on this array; a
    // member left out here would never be drawn.
    static constexpr std::array values{Fruit::Plum, Fruit::Apple, Fruit::Pear};
};

namespace {

TEST(ExtensionsTest, ConvertIntToMoneyStringValue) {
    // Above 999 the amount is divided by 1000, rounded up to hundredths and stripped of trailing
    // zeros: 1001 is 1.001 and becomes 1.01K, 1999 becomes 2.00 and so 2K. Thousands of K are
    // grouped with commas.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {-1500, "-1500"},  // at most 999, so plain
        {999, "999"},
        {1000, "1K"},
        {1001, "1.01K"},  // rounded up, never down
        {1009, "1.01K"},
        {1050, "1.05K"},
        {1100, "1.1K"},   // 110.00000000000001 hundredths: noise must not round up
        {1150, "1.15K"},  // 114.99999999999999 hundredths
        {1234, "1.24K"},
        {1500, "1.5K"},
        {1999, "2K"},
        {4100, "4.1K"},
        {999999, "1,000K"},
        {1234567, "1,234.57K"},
        {INT_MAX, "2,147,483.65K"},
    };
    for (const auto& [money, expected] : cases) {
        EXPECT_EQ(Extensions::ConvertIntToMoneyStringValue(money), expected) << money;
    }
}

TEST(ExtensionsTest, ConvertIntergerToString) {
    // Commas are used only above 999, so negative numbers stay plain. INT_MIN is listed because
    // its positive counterpart does not fit in an int.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {1234567, "1,234,567"},
        {INT_MAX, "2,147,483,647"},
        {-999, "-999"},
        {-1234, "-1234"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Extensions::ConvertIntergerToString(value), expected) << value;
    }
}

TEST(ExtensionsTest, ConvertFloatToTimeString) {
    // The seconds are cut to a whole number, one is added, and the result is shown as minutes and
    // seconds: 598.7 becomes 599, which is 09:59. Minutes do not roll over into hours, and totals
    // below zero show 00:00. NaN has no int value in C++, so it cannot simply be converted.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00:01"},
        {0.5f, "00:01"},
        {8.0f, "00:09"},
        {9.0f, "00:10"},
        {59.9f, "01:00"},
        {61.0f, "01:02"},
        {598.7f, "09:59"},
        {599.0f, "10:00"},
        {3600.0f, "60:01"},
        {-0.5f, "00:01"},  // cut toward zero, then plus one
        {-1.0f, "00:00"},
        {-3.0f, "00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
        {-std::numeric_limits<float>::infinity(), "00:00"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(Extensions::ConvertFloatToTimeString(seconds), expected) << seconds;
    }
}

TEST(ExtensionsTest, Truncate) {
    struct Case {
        std::optional<std::string> value;
        int maxLength;
        std::optional<std::string> expected;
    };
    // Length counts code points and not UTF-8 bytes, so a cut never splits a character: two of a,
    // emoji, b keeps five bytes. An absent value stays absent and is not turned into empty text,
    // and a negative length acts like zero.
    const Case cases[] = {
        {std::nullopt, 3, std::nullopt},
        {"", 3, ""},
        {"", 0, ""},
        {"abc", 3, "abc"},
        {"abc", 10, "abc"},
        {"abcdef", 3, "abc"},
        {"abcdef", 0, ""},
        {"abcdef", -1, ""},
        {"h\u00e9llo", 5, "h\u00e9llo"},  // 6 bytes, 5 characters: not longer
        {"h\u00e9llo", 2, "h\u00e9"},
        {"h\u00e9llo", 1, "h"},
        {"\u65e5\u672c\u8a9e", 2, "\u65e5\u672c"},
        {"a\U0001F600b", 2, "a\U0001F600"},
        {"\U0001F600\U0001F601", 1, "\U0001F600"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::Truncate(c.value, c.maxLength), c.expected)
            << c.value.value_or("<absent>") << " to " << c.maxLength;
    }
}

TEST(ExtensionsTest, ShuffleOfZeroOrOneElementDrawsNothing) {
    Extensions::Rng().seed(7);
    // A copy and not a reference, so it keeps the state from before the shuffles.
    const std::mt19937 before = Extensions::Rng();

    std::vector<int> empty;
    Extensions::Shuffle(empty);
    std::vector<int> single{42};
    Extensions::Shuffle(single);

    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{42});
    // Sizes 0 and 1 must not advance the generator, or seeded sequences would shift whenever such
    // a list is shuffled.
    EXPECT_TRUE(Extensions::Rng() == before);

    std::vector<int> pair{1, 2};
    Extensions::Shuffle(pair);
    // Shows that the comparison does notice a draw.
    EXPECT_FALSE(Extensions::Rng() == before);
}

TEST(ExtensionsTest, ShuffleIsAPermutation) {
    Extensions::Rng().seed(11);
    std::vector<std::string> list;
    // All items differ, so a changed order can be seen and a lost or doubled item shows up after
    // sorting.
    for (int i = 0; i < 100; ++i) list.push_back("item" + std::to_string(i));
    const std::vector<std::string> original = list;

    Extensions::Shuffle(list);

    EXPECT_NE(list, original);  // 1 in 100! that a fair shuffle keeps the order
    std::vector<std::string> sorted = list;
    std::vector<std::string> sortedOriginal = original;
    std::sort(sorted.begin(), sorted.end());
    std::sort(sortedOriginal.begin(), sortedOriginal.end());
    // Equal once sorted means the shuffle only moved items.
    EXPECT_EQ(sorted, sortedOriginal);
}

// A draw from 0..n-2 (Sattolo's variant) would only ever give the two cyclic orders of three items,
// and a draw from the whole list every time would favour some orders; a fair shuffle gives all six
// about equally. The seed is fixed, so this is deterministic.
TEST(ExtensionsTest, ShuffleGivesEveryOrderEvenly) {
    Extensions::Rng().seed(2024);
    constexpr int kRuns = 6000;
    std::map<std::vector<int>, int> counts;
    for (int run = 0; run < kRuns; ++run) {
        // Starts from the same order on each run, so the counts measure a single shuffle and not a
        // chain of them.
        std::vector<int> list{0, 1, 2};
        Extensions::Shuffle(list);
        ++counts[list];
    }
    // Checked first, because the loop below sees only orders that occurred and would miss an
    // absent one.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        // 1000 expected for each order. The standard deviation is about 29, so 100 leaves room for
        // chance but not for a clear bias.
        EXPECT_NEAR(count, kRuns / 6, 100) << order[0] << order[1] << order[2];
    }
}

TEST(ExtensionsTest, RandomEnumValueHitsEveryValueAndNothingElse) {
    std::map<Fruit, int> counts;
    for (int i = 0; i < 300; ++i) ++counts[Extensions::RandomEnumValue<Fruit>()];
    // Has to come before the loop, since counts[fruit] would add a missing key with count 0. A
    // size of 3 also rules out values that are not in the enum.
    EXPECT_EQ(counts.size(), 3u);
    for (const Fruit fruit : EnumValues<Fruit>::values) {
        EXPECT_GT(counts[fruit], 0);
    }
}

TEST(ExtensionsTest, RandomEnumValueLeavesTheShuffleGeneratorAlone) {
    Extensions::Rng().seed(3);
    const std::mt19937 before = Extensions::Rng();
    Extensions::RandomEnumValue<Fruit>();
    // Enum draws come from another source, so calling this between seeded shuffles does not change
    // their results.
    EXPECT_TRUE(Extensions::Rng() == before);
}

TEST(ExtensionsTest, ScaleValue) {
    struct Case {
        float value, oldMin, oldMax, newMin, newMax, expected;
    };
    // The value's share of the old range is carried to the new one: -1 in -2..2 is a quarter of
    // the way, so 100..200 gives 125. Either range may run backwards: 2 of 0..10 mapped to 10..0
    // gives 8.
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50},     {0, 0, 10, 20, 30, 20},
        {10, 0, 10, 20, 30, 30},    {15, 0, 10, 0, 100, 150},  // no clamping above
        {-5, 0, 10, 0, 100, -50},                              // nor below
        {2, 0, 10, 10, 0, 8},                                  // reversed new range
        {0.5f, 1, 0, 0, 1, 0.5f},                              // reversed old range
        {-1, -2, 2, 100, 200, 125},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Extensions::ScaleValue(c.value, c.oldMin, c.oldMax, c.newMin, c.newMax), c.expected)
            << c.value << " from " << c.oldMin << ".." << c.oldMax << " to " << c.newMin << ".." << c.newMax;
    }
}

TEST(ExtensionsTest, DifficultyPercentAndValueOverTime) {
    struct Case {
        float timer, seconds, percent;
    };
    // The share timer / seconds is held between 0 and 1: 25 of 10 s stays at 1 and -3 gives 0.
    const Case cases[] = {
        {0, 10, 0}, {2.5f, 10, 0.25f}, {10, 10, 1}, {25, 10, 1}, {-3, 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Extensions::GetDifficultyPercent(c.timer, c.seconds), c.percent) << c.timer;
        // Moves from the first value to the second by that share: 2.5 of 10 s gives 2 + 4 * 0.25 =
        // 3.
        EXPECT_FLOAT_EQ(Extensions::ValueIncreaseOverTime(2, 6, c.timer, c.seconds), 2 + 4 * c.percent)
            << c.timer;
        // The end may lie below the start, in which case the value falls: the same 2.5 s gives
        // 7.5.
        EXPECT_FLOAT_EQ(Extensions::ValueIncreaseOverTime(10, 0, c.timer, c.seconds), 10 - 10 * c.percent)
            << c.timer;
    }
}

TEST(ExtensionsTest, ConvertStringToIntAccepts) {
    // Whitespace around the number, a single sign and leading zeros are allowed, and 007 is read
    // as decimal. Both ends of the int range are included.
    const std::pair<const char*, int> cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"+8", 8},
        {"007", 7},
        {"  12  ", 12},
        {"\t-3\n", -3},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Extensions::ConvertStringToInt(text), expected) << '"' << text << '"';
    }
}

TEST(ExtensionsTest, ConvertStringToIntRejects) {
    // The whole text has to be one decimal int, so trailing letters, inner spaces, a lone or
    // doubled sign and values one past either limit give nullopt, not a partial or clamped number.
    for (const char* text : {"", "   ", "12a", "a12", "1.5", "99999999999", "2147483648", "-2147483649", "+",
                             "-", "+-1", "--1", "- 1", "1 2", "0x10", "1e3"}) {
        EXPECT_EQ(Extensions::ConvertStringToInt(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
