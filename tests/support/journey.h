// A journey uses the whole suite as a person does, by script, and then looks at what came of it.
//
//   Journey journey({.board = "DEMO.ALA"});
//   ASSERT_TRUE(journey.Play(R"(
//     pick 0 5
//     pick 15 15
//     type "COPY"
//     pick 15 17
//   )"));
//   EXPECT_THAT(journey.Read("C:\\DATA\\COPY.ALA"), HasSubstr("MAINPAGE"));
//
// What can be set up and looked at is in headless_suite.h.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "support/headless_suite.h"

namespace etchwork {

class Journey : public HeadlessSuite {
 public:
  using HeadlessSuite::HeadlessSuite;

  // A failure tells the line, the reason, the program in control and what the screen shows.
  [[nodiscard]] testing::AssertionResult Play(std::string_view script) {
    if (const auto failure = TryToPlay(script)) return testing::AssertionFailure() << *failure;
    return testing::AssertionSuccess();
  }
};

}  // namespace etchwork
