// A user who knows nothing picks, clicks and types at random, starting in every program of the
// table in turn. Whatever happens, no program may crash or hang, and the board must still save and
// open again as it was saved. Set ETCHWORK_ROUNDS for the steps in each program and ETCHWORK_SEED
// (and ETCHWORK_SEEDS for more than one) for a long run by hand.
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/board/database_file.h"
#include "host/launchers/board_keeper.h"
#include "host/services/kernel_state.h"
#include "modules/board_name.h"
#include "platform/text.h"
#include "support/journey.h"
#include "support/mangler.h"

namespace etchwork {
namespace {

constexpr std::uint64_t kSteps = 20;
constexpr auto kLongestStep = std::chrono::seconds(120);

constexpr std::array<std::string_view, 22> kKeys = {
    "F1",  "F2",  "F3",    "F4",   "F5",    "F6",        "F7", "F8", "F9", "F10", "Esc",
    "Esc", "Esc", "Enter", "Left", "Right", "Backspace", "Up", "Y",  "N",  "1",   "Tab",
};

constexpr std::array<std::string_view, 14> kTexts = {
    "",          "DEMO", "X",  "0",   "-1",   "99999999", "1e9", "..\\..\\OUT", "C:\\DATA\\R",
    "A:NOWHERE", "*.*",  "U1", "GND", "12,5",
};

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

// One action that the waiting program can take, as a script line.
class RandomUser {
 public:
  RandomUser(HeadlessSuite& suite, std::uint64_t seed) : suite_(suite), dice_(seed) {}

  std::string NextAction() {
    const int roll = dice_.Below(100);
    switch (suite_.waiting()) {
      case host::Waiting::kForEvent:
        if (roll < 55) return PickItem();
        if (roll < 75) return Click();
        if (roll < 80) return "view";
        if (roll < 90) return Type();
        return Key();
      case host::Waiting::kForViewClick:
        return roll < 75 ? Click() : Key();
      case host::Waiting::kForHotField:
        return roll < 70 ? PickField() : Key();
      case host::Waiting::kForKey:
        break;
    }
    return roll < 40 ? Type() : Key();
  }

 private:
  std::string PickItem() {
    const host::Menus& menus = suite_.state().menus;
    const host::MenuColumn column = menus.Column();
    std::vector<int> items;
    for (int item = 1; item < static_cast<int>(column.size()); ++item) {
      if (column[item].kind != host::ItemKind::kLabel) items.push_back(item);
    }
    if (items.empty()) return Key();
    const int item = items[dice_.Below(static_cast<int>(items.size()))];
    return "pick " + std::to_string(menus.current()) + ' ' + std::to_string(item);
  }

  // Mostly on the board, now and then far beyond it.
  std::string Click() {
    const int range = dice_.Below(10) == 0 ? 30000 : 5000;
    const auto coordinate = [&] {
      return std::to_string(dice_.Below(range + range / 5) - range / 5);
    };
    return "click " + coordinate() + ' ' + coordinate();
  }

  std::string PickField() {
    std::vector<int> ids;
    for (const auto& field : suite_.state().hot_fields.fields()) {
      if (field.enabled) ids.push_back(field.id);
    }
    if (ids.empty()) return Key();
    return "field " + std::to_string(ids[dice_.Below(static_cast<int>(ids.size()))]);
  }

  std::string Type() {
    if (dice_.Below(10) == 0) return "type " + Quoted(std::string(100 + dice_.Below(200), '7'));
    return "type " + Quoted(kTexts[dice_.Below(kTexts.size())]);
  }

  std::string Key() { return "key " + std::string(kKeys[dice_.Below(kKeys.size())]); }

  HeadlessSuite& suite_;
  Mangler dice_;
};

std::optional<std::string> SavedBoard(HeadlessSuite& suite) {
  return host::EncodeDatabase(suite.state().database, suite.state().slots);
}

// With ETCHWORK_KEEP naming a directory, the two boards that differ are kept there.
std::string Kept(const std::string& program, const std::string& saved, const std::string& again) {
  const char* directory = std::getenv("ETCHWORK_KEEP");
  if (directory == nullptr) return "";
  const std::filesystem::path stem = std::filesystem::path(directory) / program;
  std::ofstream(stem.string() + "-SAVED.FLA", std::ios::binary) << saved;
  std::ofstream(stem.string() + "-AGAIN.FLA", std::ios::binary) << again;
  return "; kept in " + std::string(directory);
}

// The board saved again after opening it from `bytes` under that name.
std::optional<std::string> Reopened(const std::string& bytes, const std::string& name,
                                    std::optional<std::string>& failure) {
  const std::string file = name + ".FLA";
  HeadlessSuite reopened({.board = file, .files = {{"C:\\DATA\\" + file, bytes}}});
  if (const auto complaint = reopened.TryToPlay("expect program LAYOUT")) {
    failure = "the saved board does not open again: " + *complaint + Kept(name, bytes, "");
    return std::nullopt;
  }
  return SavedBoard(reopened);
}

// ETCHWORK_REPLAY names a file of actions, one a line, to be taken in the place of random ones.
std::vector<std::string> ReplayedSteps() {
  std::vector<std::string> steps;
  const char* path = std::getenv("ETCHWORK_REPLAY");
  if (path == nullptr) return steps;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (!Trimmed(line).empty()) steps.push_back(line);
  }
  return steps;
}

// A click is a move and a press, and a pick may take several: the program can change what it
// waits for in between, as it may for a real user, who then simply does something else.
bool IsCutShort(const std::string& failure) {
  return failure.starts_with("script:1: the program waits for") ||
         failure.starts_with("script:1: the program has left menu");
}

struct Walk {
  std::vector<std::string> steps;
  std::optional<std::string> failure;
};

// Starts in `program` on the demonstration board and takes up to `steps` random actions, or those
// of `replay` when there are any. A walk ends early when the user has quit the suite.
Walk WalkThrough(const std::string& program, std::uint64_t seed, std::uint64_t steps,
                 Watchdog& watchdog, const std::vector<std::string>& replay = {}) {
  HeadlessSuite suite({.board = "DEMO.ALA", .program = program});
  RandomUser user(suite, seed);
  Walk walk;
  const auto note = [&] {
    std::string text = program + ", seed " + std::to_string(seed) + ", after:";
    for (const std::string& step : walk.steps) text += "\n  " + step;
    return text;
  };

  watchdog.Arm(note(), kLongestStep);
  walk.failure = suite.TryToPlay("");
  if (!replay.empty()) steps = replay.size();
  for (std::uint64_t step = 0; step < steps && !walk.failure && !suite.ended(); ++step) {
    walk.steps.push_back(replay.empty() ? user.NextAction() : replay[step]);
    watchdog.Arm(note(), kLongestStep);
    walk.failure = suite.TryToPlay(walk.steps.back());
    if (walk.failure && IsCutShort(*walk.failure)) walk.failure.reset();
  }
  watchdog.Disarm();
  if (walk.failure && walk.failure->find("the suite has ended") != std::string::npos) {
    walk.failure.reset();
  }
  if (walk.failure) return walk;

  // Every board that the user saved must open.
  for (const auto& entry : std::filesystem::directory_iterator(suite.LinuxPath("C:\\DATA\\"))) {
    const std::string file = entry.path().filename().string();
    if (file.ends_with(".FLA") && !host::DecodeDatabase(suite.Read("C:\\DATA\\" + file))) {
      walk.failure = "the saved board " + file + " cannot be read";
      return walk;
    }
  }

  // The board in memory, if a library has not taken its place, must be saved, opened again, and
  // found as it was. Opening names the board after its file, so a board whose name is no file
  // name is compared from its second saving on.
  if (!suite.kernel().GetPageName(kBoardPage)) return walk;
  std::optional<std::string> saved = SavedBoard(suite);
  std::string name = GetFirstPageName(suite.kernel());
  if (!host::IsFileName(name)) {
    name = "AFTER";
    if (saved) saved = Reopened(*saved, name, walk.failure);
  }
  if (!saved) {
    if (!walk.failure) walk.failure = "the board cannot be saved";
    return walk;
  }
  const std::optional<std::string> again = Reopened(*saved, name, walk.failure);
  if (again && again != saved) {
    const auto first = std::ranges::mismatch(*again, *saved).in1 - again->begin();
    walk.failure = "the board opened again differs from the one saved from byte " +
                   std::to_string(first) + " of " + std::to_string(saved->size()) +
                   Kept(program, *saved, *again);
  }
  return walk;
}

// The programs that a user meets. A child program knows no user: it only gets its arguments.
std::vector<std::string> ProgramsWithUsers() {
  std::vector<std::string> names;
  for (const Program& program : AllPrograms()) {
    if (!std::holds_alternative<ChildEntry>(program.entry)) names.push_back(program.name);
  }
  return names;
}

class RandomUserIn : public testing::TestWithParam<std::string> {};

TEST_P(RandomUserIn, NoProgramBreaksAndTheBoardStillSavesAndOpens) {
  const std::uint64_t steps = SettingFromEnvironment("ETCHWORK_ROUNDS", kSteps);
  const std::uint64_t first_seed = SettingFromEnvironment("ETCHWORK_SEED", 1);
  const std::uint64_t seeds = SettingFromEnvironment("ETCHWORK_SEEDS", 1);
  const std::uint64_t salt = std::hash<std::string>{}(GetParam()) % 1000;
  Watchdog watchdog;
  std::uint64_t actions = 0;

  for (std::uint64_t seed = first_seed; seed < first_seed + seeds; ++seed) {
    const Walk walk = WalkThrough(GetParam(), seed * 1000 + salt, steps, watchdog, ReplayedSteps());
    actions += walk.steps.size();
    if (walk.failure) {
      std::string replay;
      for (const std::string& step : walk.steps) replay += "\n  " + step;
      ADD_FAILURE() << GetParam() << ", seed " << seed * 1000 + salt << ": " << *walk.failure
                    << "\nThe steps:" << replay;
    }
  }
  std::printf("%llu random actions taken\n", static_cast<unsigned long long>(actions));
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, RandomUserIn, testing::ValuesIn(ProgramsWithUsers()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace etchwork
