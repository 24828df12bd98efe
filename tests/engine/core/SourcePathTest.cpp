#include <gtest/gtest.h>

namespace {

// Checkouts share compiled objects through the compiler cache, so a path that an object keeps must not name the
// checkout that compiled it: a failure has to point at the file of the checkout at hand.
TEST(SourcePathTest, AFailureNamesItsFileFromTheCheckout) {
    EXPECT_STREQ(__FILE__, "tests/engine/core/SourcePathTest.cpp");
    EXPECT_STREQ(testing::UnitTest::GetInstance()->current_test_info()->file(), __FILE__);
}

}  // namespace
