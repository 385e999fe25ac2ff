/*
 * Tests how a window's place and size are stored as comma-separated text and restored against a
 * screen size and a mode. Text that would put the window off the screen falls back to the design
 * geometry.
 */
#include "app/form_settings.h"

#include <gtest/gtest.h>

namespace {
// Sizes are given as height, then width, at 15 units per pixel.
constexpr ScreenSize kScreen{16200, 28800}; // 1920 x 1080 pixels
// The design geometry, in the order top, left, height, width, that a rejected stored value falls
// back on.
constexpr FormGeometry kDesign{0, 0, 8130, 12225};

struct RestoreCase {
    const char* name;
    QString stored;
    // Mode 1 keeps the design size; modes 0 and 2 take the stored size.
    int mode;
    FormGeometry expected;
};
} // namespace

TEST(FormSettings, RestoresPlaceAndSizeByTheRules)
{
    const RestoreCase cases[] = {
        {"nothing stored (the default value)", defaultFormSetting(8130, 12225), 0, kDesign},
        {"a saved place", QStringLiteral("1845,5100,8130,12225"), 0, {1845, 5100, 8130, 12225}},
        {"a saved size", QStringLiteral("15,30,6000,9000"), 0, {15, 30, 6000, 9000}},
        {"size ignored in mode 1", QStringLiteral("15,30,6000,9000"), 1, {15, 30, 8130, 12225}},
        {"mode 2 restores the size", QStringLiteral("15,30,6000,9000"), 2, {15, 30, 6000, 9000}},
        {"off the screen", QStringLiteral("0,0,-1,-1"), 0, kDesign},
        {"negative edges", QStringLiteral("-300,-450,8130,12225"), 0, kDesign},
        {"beyond a smaller screen", QStringLiteral("20000,40000,8130,12225"), 0, kDesign},
        {"bottom edge past the screen",
         QStringLiteral("9000,100,8130,12225"),
         0,
         {0, 100, 8130, 12225}},
        {"right edge past the screen",
         QStringLiteral("100,20000,8130,12225"),
         0,
         {100, 0, 8130, 12225}},
        {"top only", QStringLiteral("600"), 0, {600, 0, 8130, 12225}},
        {"empty value", QString(), 0, kDesign},
        {"leading numbers, junk ignored",
         QStringLiteral(" 600px,abc,7000.4x,"),
         0,
         {600, 0, 7000, 12225}},
    };
    // Bottom edge case: top 9000 plus height 8130 is 17130, past the screen's 16200, so only the
    // top resets to 0. The right edge case works the same way, since 20000 plus 12225 is past
    // 28800.
    for (const RestoreCase& c : cases) {
        const FormGeometry g = restoredFormGeometry(c.stored, kDesign, kScreen, c.mode);
        EXPECT_EQ(g, c.expected) << c.name << ": got " << g.top << "," << g.left << "," << g.height
                                 << "," << g.width;
    }
}

TEST(FormSettings, StoresTheWindowOrTheOffScreenMarker)
{
    EXPECT_EQ(defaultFormSetting(8130, 12225), QStringLiteral("0,0,8130,12225,"));
    EXPECT_EQ(storedFormSetting({1845, 5100, 8130, 12225}, kScreen),
              QStringLiteral("1845,5100,8130,12225"));
    EXPECT_EQ(storedFormSetting({0, 0, 8130, 12225}, kScreen), QStringLiteral("0,0,8130,12225"));
    // An edge exactly at the screen's size still counts as on screen, while the rejected places
    // below lie 15 units outside it.
    EXPECT_EQ(storedFormSetting({kScreen.height, kScreen.width, 1, 1}, kScreen),
              QStringLiteral("16200,28800,1,1"));
    for (const FormGeometry off :
         {FormGeometry{-15, 100, 8130, 12225}, FormGeometry{100, -15, 8130, 12225},
          FormGeometry{16215, 0, 8130, 12225}, FormGeometry{0, 28815, 8130, 12225}})
        EXPECT_EQ(storedFormSetting(off, kScreen), QStringLiteral("0,0,-1,-1"));
}

TEST(FormSettings, LeadingNumberReadsLikeTheDesign)
{
    // leadingNumber reads the number at the start of a text, skipping leading spaces and stopping
    // at the first character that cannot continue it; a text with no number gives 0.
    EXPECT_EQ(leadingNumber(QStringLiteral("1845")), 1845);
    EXPECT_EQ(leadingNumber(QStringLiteral("-1")), -1);
    EXPECT_EQ(leadingNumber(QStringLiteral("  12.5abc")), 12.5);
    EXPECT_EQ(leadingNumber(QStringLiteral(".5")), 0.5);
    EXPECT_EQ(leadingNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(leadingNumber(QStringLiteral("-")), 0);
    EXPECT_EQ(leadingNumber(QString()), 0);
    EXPECT_EQ(leadingNumber(QString::fromUtf16(u"๑๒")), 0); // Thai digits are no number
}
