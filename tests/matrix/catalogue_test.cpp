/*
 * Checks that the four brand lists and the registered builders match position for position, and
 * that a number outside a list, or 0, gives neither a builder nor a plan.
 */
#include "matrix/drivers/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace velmora {
namespace {

TEST(Catalogue, ListSizes)
{
    EXPECT_EQ(brandList(MatrixKind::AV).size(), 70u);
    EXPECT_EQ(brandList(MatrixKind::VGA).size(), 57u);
    EXPECT_EQ(brandList(MatrixKind::DVI).size(), 25u);
    EXPECT_EQ(brandList(MatrixKind::HDMI).size(), 18u);
    for (MatrixKind kind : kMatrixKinds)
        EXPECT_EQ(brandList(kind)[0], "NotUsed");
}

// Every catalogued position has exactly one builder, registered under the list's own text.
TEST(Catalogue, EveryPositionIsBuiltOnceUnderItsText)
{
    // Counts builders per position. Reading a missing key yields 0, so the loop below tells a
    // missing builder (0) from a doubled one (2).
    std::map<std::pair<MatrixKind, int>, int> seen;
    for (const BrandEntry& e : catalogueEntries()) {
        ++seen[{e.kind, e.index}];
        ASSERT_GT(e.index, 0);
        ASSERT_LT(static_cast<std::size_t>(e.index), brandList(e.kind).size());
        EXPECT_EQ(e.brand, brandList(e.kind)[e.index]) << matrixKindName(e.kind) << " " << e.index;
    }
    // The lists hold 70 + 57 + 25 + 18 = 170 texts; taking off the NotUsed at index 0 of each
    // leaves 166.
    EXPECT_EQ(catalogueEntries().size(), 166u);
    for (MatrixKind kind : kMatrixKinds) {
        for (int i = 1; i < static_cast<int>(brandList(kind).size()); ++i) {
            EXPECT_EQ((seen[{kind, i}]), 1) << matrixKindName(kind) << " " << i;
            EXPECT_NE(brandBuilder(kind, i), nullptr);
        }
    }
}

TEST(Catalogue, NotUsedAndPastTheListBuildNothing)
{
    for (MatrixKind kind : kMatrixKinds) {
        const int past = static_cast<int>(brandList(kind).size());
        // The first index past the end, the largest byte value and a negative number must all be
        // turned away.
        for (int brand : {0, past, 255, -1}) {
            EXPECT_EQ(brandBuilder(kind, brand), nullptr);
            EXPECT_TRUE(planSwitch(kind, brand, {3, 5, 1}).steps().empty());
        }
    }
}

} // namespace
} // namespace velmora
