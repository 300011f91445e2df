// Extra licences: texts are read only when the list is collected, split into paragraphs.
#include "common/LicenseRegistry.h"

#include <gtest/gtest.h>

using namespace lunaroo;

TEST(LicenseRegistry, ReadsTextsOnlyWhenCollected)
{
    int reads = 0;
    LicenseRegistry licenses;
    licenses.add(QStringLiteral("Fluent Emoji"), [&] {
        ++reads;
        return QStringLiteral(
            "MIT License\n\nCopyright (c) Someone\n  \n\nPermission is granted.\n");
    });
    EXPECT_EQ(reads, 0);

    const auto entries = licenses.collect();
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().package, QStringLiteral("Fluent Emoji"));
    EXPECT_EQ(entries.first().paragraphs,
              (QStringList{"MIT License", "Copyright (c) Someone", "Permission is granted."}));
}
