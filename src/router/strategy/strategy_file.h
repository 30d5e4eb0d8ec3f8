// The file that the current strategy is written to and read from, as the strategy menu shows it.
#pragma once

#include <optional>
#include <string>

#include "router/screens/console.h"
#include "router/strategy/strategy.h"

namespace etchwork::router {

class StrategyFile {
 public:
  // "NONAME" in the data directory.
  StrategyFile(Console& console, FileSystem& files);

  const std::string& name() const { return name_; }

  void AskPath();
  void AskName();
  void Write(const Strategy& strategy);

  // Lets the user choose a file. The strategy is replaced whole or not at all.
  void Read(Strategy& strategy);

 private:
  std::optional<std::string> ChooseStrategyFile();
  std::string FullPath() const;
  void ShowInMenu();

  Console& console_;
  FileSystem& files_;
  std::string path_;
  std::string name_ = "NONAME";
};

}  // namespace etchwork::router
