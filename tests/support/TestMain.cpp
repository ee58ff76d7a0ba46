// The rules tests' main: the test process gets a folder of its own for the player's
// files (ctest runs every test in a process of its own, so every test has a fresh
// one), removed when the tests end.
#include <gtest/gtest.h>

#include "support/TempHome.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const qv::test::TempHome home;
    return RUN_ALL_TESTS();
}
