/*
 * Sends one command through a new session and checks that it answers.
 */
#include <gtest/gtest.h>
#include "golden_session.h"
TEST(Smoke, Help) { vx::test::GoldenSession s; EXPECT_FALSE(s.Run(L"vx.h").empty()); }
