#include "case/fixedstrings.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

TEST(FixedStrings, FontsAreInstalledFamilies)
{
    const QStringList families = QFontDatabase::families();
    for (const QString& name : {fixedstrings::MainTextFont(), fixedstrings::SmallTextFont()}) {
        ASSERT_FALSE(name.isEmpty());
        bool listed = false;
        for (const QString& f : families)
            listed = listed || f == name || f.startsWith(name + " [");
        EXPECT_TRUE(listed) << name.toStdString();
        // Qt does not silently put another family in its place.
        QFont font(name);
        font.setPixelSize(fixedstrings::MainTextSize());
        const QString drawn = QFontInfo(font).family();
        EXPECT_TRUE(drawn == name || drawn.startsWith(name + " [")) << drawn.toStdString();
    }
    // The machines this is built on have fonts-urw-base35.
    EXPECT_EQ(fixedstrings::MainTextFont(), "Nimbus Sans");
    EXPECT_LT(fixedstrings::SmallTextSize(), fixedstrings::MainTextSize());
}
