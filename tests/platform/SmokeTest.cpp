/*
 * Checks that the test program links against the platform code and runs.
 */
#include <gtest/gtest.h>
namespace q7 { const char* platformName(); }
TEST(Smoke, PlatformLinks) { EXPECT_STREQ(q7::platformName(), "q7platform"); }
