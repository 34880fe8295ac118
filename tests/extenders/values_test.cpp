/*
 * Pins down the edge cases of the small value helpers for numbers, text, patterns, collections,
 * random picks, colours and vectors, mostly by literal input and expected output.
 */
#include <gmock/gmock.h>

#include <set>

#include "extenders/extenders.h"
#include "support/bench.h"

namespace {

using testing::ElementsAre;

TEST(Numbers, NearnessIsRelativeAwayFromZeroAndHalvesRoundToEven) {
    // Near zero the allowance is a fixed amount between 0.02 and 0.03. Further out it grows with
    // the values, so 100 and 104 match while 1 and 1.06 do not.
    EXPECT_TRUE(NearlyEqual(0, 0.02f));
    EXPECT_FALSE(NearlyEqual(0, 0.03f));
    EXPECT_TRUE(NearlyEqual(100, 104));
    EXPECT_FALSE(NearlyEqual(1, 1.06f));
    EXPECT_FALSE(NearlyEqual(NAN, 1));
    EXPECT_THAT((std::array{Round(2.5f), Round(3.5f), Round(-2.5f), Round(7.3f, 0.5f)}), ElementsAre(2, 4, -2, 7.5f));
    // The lower bound lies above the upper one here, and the lower bound wins.
    EXPECT_EQ(Clamp(1, 5, 3), 5);
    EXPECT_EQ(ToEnum<Direction>(3), Direction::Down);
    EXPECT_THROW(ToEnum<Direction>(9), std::invalid_argument);
}

TEST(Texts, TrimsGoByCharacterSetAndNamesMustBeExact) {
    EXPECT_EQ(TrimStartWithSequence("Place 3 5", " "), "3 5");
    // The part up to the first separator, ab_, serves as a set of characters, and leading
    // characters are dropped while they belong to it. That removes ab_ba_ and leaves 1; in a_a
    // nothing survives.
    EXPECT_EQ(TrimStartWithSequence("ab_ba_1", "_"), "1");
    EXPECT_EQ(TrimStartWithSequence("a_a", "_"), "");
    EXPECT_EQ(TrimEndWithSequence("12L L", " "), "12");
    EXPECT_EQ(GetValueTillSequenceFromEnd("a_b_c", "_"), "c");
    EXPECT_THROW(TrimEndWithSequence("12", " "), std::invalid_argument);

    Direction direction = Direction::Up;
    EXPECT_FALSE(TryParceToEnum("left", direction));
    EXPECT_EQ(direction, Direction::Up);
    EXPECT_EQ(ToEnum<Direction>("Left"), Direction::Left);
}

TEST(Texts, PatternsAreJoinedAsText) {
    const Regex sticker = AppendInt(CreateWordRegex("sticker"));
    EXPECT_TRUE(sticker.IsMatch("my sticker-3"));
    EXPECT_FALSE(sticker.IsMatch("sticker"));
    EXPECT_FALSE(EndsWithText("_Menu").IsMatch("a_Menu2"));
    EXPECT_EQ(AppendRepeater(CreateWordRegex("ab"), RegexRepeater::MoreThanXLessThanY, 1, 2).Pattern(), "((ab){1,2})");
    // The word goes into the pattern unescaped, so a lone bracket makes it invalid.
    EXPECT_ANY_THROW(CreateWordRegex("("));
}

TEST(Collections, ShiftWrapsBothWays) {
    // Shifts count modulo the length, so 5 acts as 1 and 4 changes nothing; a negative one turns
    // the other way.
    for (const auto& [shift, expected] : {std::pair{1, "dabc"}, {5, "dabc"}, {-1, "bcda"}, {4, "abcd"}}) {
        std::string letters = "abcd";
        Shift(letters, shift);
        EXPECT_EQ(letters, expected);
    }
    EXPECT_EQ(ToStringAll(std::vector{Axis2D::Y, Axis2D::X}), "item_0 = Y\nitem_1 = X\n");
    EXPECT_TRUE(HasDuplicates(std::vector{1, 2, 1}));
    EXPECT_FALSE(HasDuplicates(std::vector{1, 2, 3}));
}

TEST(Chance, ShufflesReachEveryOrderAndPicksRespectExclusions) {
    const support::Bench bench;
    const std::vector items{1, 2, 3};
    std::set<std::vector<int>> backward, forward;
    // Three items have six orders. With fair shuffles, the chance that 200 tries miss one of them
    // is below one in a trillion.
    for (int i = 0; i < 200; ++i) {
        backward.insert(Shuffle(items));
        forward.insert(Extensions::Shuffle(items));
        ASSERT_EQ(Rand::GetRandomEnum<Axis3D>({Axis3D::X, Axis3D::Z, Axis3D::X}), Axis3D::Y);
        ASSERT_NE(GetRandomColorFromStandartsExcept({Orange}), Orange);
        ASSERT_TRUE(std::isfinite(Rand::RandomFloat()));
    }
    EXPECT_EQ(backward.size(), 6);
    EXPECT_EQ(forward, backward);
    EXPECT_THROW(RandomOne(std::set<int>()), std::out_of_range);
}

TEST(Colors, AreReadFromHexAndChangedByHsv) {
    // Orange itself has alpha 0, so only eight digits can match it directly. Six digits give alpha
    // 1, and a seventh digit is ignored.
    EXPECT_EQ(FromHex("FFBE5A00"), Orange);
    for (const char* text : {"#ffbe5a", "0xFFBE5A", "FFBE5A0"}) EXPECT_EQ(FromHex(text), Orange.WithAlpha(1));
    for (const char* text : {"FFB", "FFBE5Z"}) EXPECT_THROW(FromHex(text), std::invalid_argument);
    EXPECT_EQ(ToHex(SetBrightness(Brown, GetBrightness(Brown))), "8C5028");
    // Orange's red is at full, so its brightness is 1 and taking the saturation away leaves white.
    EXPECT_EQ(SetSaturation(Orange, 0), Color::White());
    // Brightness may go above 1 without being cut off, and red, Brown's largest channel, carries
    // it.
    EXPECT_NEAR(SetBrightness(Brown, 1.5f).r, 1.5f, 1e-5);
}

TEST(Vectors, AreAddressedByAxis) {
    EXPECT_EQ(AddToAxis(Vec2(1, 2), 3, Axis2D::Y), Vec3(1, 5, 0));
    EXPECT_EQ(DivIntoAxis(Vec3(1, 2, 6), 3, Axis3D::Z), Vec3(1, 2, 2));
    EXPECT_EQ(GetAxisDirection(Vec3(), Vec3(-2, 5), Axis3D::X), Direction::Left);
    // No difference along the axis counts as the positive direction.
    EXPECT_EQ(GetAxisDirection(Vec3(), Vec3(), Axis3D::Y), Direction::Up);
    for (const auto& [direction, name] : EnumEntries<Direction>()) {
        EXPECT_EQ(GetAxisDirection(ToVector3(direction), ToAxis3D(direction)), direction) << name;
    }
}

}  // namespace
