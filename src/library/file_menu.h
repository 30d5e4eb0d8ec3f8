// The files of a library directory as the rows of a menu, twelve at a time, so that the view stays
// free for a look at the chosen one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "modules/frame.h"

namespace etchwork::library {

inline constexpr int kFileMenu = 7;
inline constexpr MenuItem kLeaveFilesItem{kFileMenu, 1};
inline constexpr MenuItem kNextFilesItem{kFileMenu, 2};
inline constexpr MenuItem kPreviousFilesItem{kFileMenu, 3};
inline constexpr MenuItem kZoomOutItem{kFileMenu, 17};
inline constexpr MenuItem kZoomInItem{kFileMenu, 18};

class FileMenu {
 public:
  // A name that is in the local library already gets a mark.
  using IsLoaded = std::function<bool(std::string_view name)>;

  FileMenu(Frame& frame, IsLoaded is_loaded) : frame_(frame), is_loaded_(std::move(is_loaded)) {}

  // Asks how the names begin, and lists those files. Tells the user when it gives false.
  [[nodiscard]] bool List(std::string_view directory, std::string_view extension);

  void FillPage();

  // By 1 or -1; beeps when there is no such page. No row is selected afterwards.
  void TurnPage(int pages);

  // Without mark or padding; empty for a blank row.
  std::string NameAt(int item);

 private:
  Frame& frame_;
  IsLoaded is_loaded_;
  int count_ = 0;
  int skipped_ = 0;  // Names on the pages before this one.
};

}  // namespace etchwork::library
