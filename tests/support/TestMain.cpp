// The rules tests' main: every test gets a folder of its own for the player's files
// (QUARVESK_HOME), made when it starts and removed when it ends. Starting a mission
// reads the settings file (and the first read writes it), so no test may see what
// another left behind, even when many run in one process.
#include <gtest/gtest.h>

#include <memory>

#include "support/TempHome.h"

namespace {

class OwnHome : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { home_ = std::make_unique<qv::test::TempHome>(); }
    void OnTestEnd(const testing::TestInfo&) override { home_.reset(); }
    std::unique_ptr<qv::test::TempHome> home_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OwnHome);
    return RUN_ALL_TESTS();
}
