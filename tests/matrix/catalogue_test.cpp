#include "matrix/drivers/catalogue.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Catalogue, ListSizes)
{
    EXPECT_EQ(brandList(MatrixKind::AV).size(), 70u);
    EXPECT_EQ(brandList(MatrixKind::VGA).size(), 57u);
    EXPECT_EQ(brandList(MatrixKind::DVI).size(), 25u);
    EXPECT_EQ(brandList(MatrixKind::HDMI).size(), 18u);
    EXPECT_EQ(brandList(MatrixKind::AV)[0], "NotUsed");
}

} // namespace
} // namespace velmora
