// A game on a scripted shell with the tables loaded from the build's data folder,
// as the program has them after start-up, in a fresh folder for the player's files.
#pragma once

#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace qv::test {

class GameTest : public ::testing::Test, public TestGame {};

}  // namespace qv::test
