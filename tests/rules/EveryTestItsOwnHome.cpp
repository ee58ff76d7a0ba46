// Every rules test runs with a fresh folder for the player's files: starting a
// mission reads the settings file (and the first read writes it), so no test may
// see the settings another test left behind.
#include <gtest/gtest.h>

#include <memory>

#include "support/TempHome.h"

namespace {

class OwnHome : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { home_ = std::make_unique<qv::test::TempHome>(); }
    void OnTestEnd(const testing::TestInfo&) override { home_.reset(); }
    std::unique_ptr<qv::test::TempHome> home_;
};

const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new OwnHome);
    return true;
}();

}  // namespace
