// Opens and saves the board for all the launchers, and sees to it that none is dropped unasked.
#pragma once

#include <string>
#include <string_view>

#include "host/launchers/prompter.h"
#include "modules/frame.h"

namespace etchwork::host {

struct KernelState;

inline constexpr std::string_view kBoardExtension = ".FLA";

// Whether page 1 has an outline, whatever page is current.
bool IsBoardLoaded(Kernel& kernel);

// Where the board of that name is saved, and where the loaded one is.
std::string BoardPath(Kernel& kernel, std::string_view name);
std::string BoardPath(Kernel& kernel);

// Whether a name can be that of a file in a directory, and of nothing else.
bool IsFileName(std::string_view name);

// Takes back what other programs have left for each other: the state that each of them starts from.
void ResetHandOvers(Kernel& kernel, KernelState& state);

class BoardKeeper {
 public:
  BoardKeeper(Frame& frame, KernelState& state, Prompter& prompter)
      : frame_(frame), kernel_(frame.kernel), state_(state), prompter_(prompter) {}

  // Each tells the user of a failure, after which the database is as it was.
  bool Load(std::string_view path);
  bool Save();

  // Lets the user pick a board of the data directory, and loads it.
  void Open();

  // Before the database is replaced: offers to save a board that has changed since it was last
  // read or written. False when the user wants to keep it.
  [[nodiscard]] bool Guard();

 private:
  std::optional<std::string> AskBoardName(const std::string& old_name);

  Frame& frame_;
  Kernel& kernel_;
  KernelState& state_;
  Prompter& prompter_;
};

}  // namespace etchwork::host
