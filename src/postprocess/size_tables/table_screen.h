// What the screens of the size tables have in common: a head, rows in which the values can be
// picked and typed anew, and a field that ends the screen.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "modules/frame.h"
#include "postprocess/frame/size_text.h"
#include "postprocess/size_tables/size_tables.h"

namespace etchwork::postprocess {

inline constexpr int kFirstTableRow = 8;

struct TableHeading {
  std::array<std::string_view, 3> lines;  // At the top left.
  std::array<std::string_view, 4> note;   // At the top right.
  int note_column;
  std::string_view column_heads;
};

struct EndField {
  int id;
  TextPosition at;
  std::string_view label;
};

// A value in one unit, and the column at which a new one is typed.
struct ValueText {
  std::string text;
  int column;
  int input_column;
};

struct ValueField {
  int id;
  int row;
  ValueText millimetres;
  ValueText inches;
  bool warns = false;  // Both are shown in red.
};

class TableScreen {
 public:
  explicit TableScreen(Frame& frame);

  // Calls `show` for the whole screen, anew after every pick, until the end field is picked.
  void Run(const EndField& end, const std::function<void()>& show);

  void ShowHeading(const TableHeading& heading);
  void ShowRange(TextPosition at, std::string_view millimetres, std::string_view inches);
  void ShowDCode(TextPosition at, int size, ApertureColumn column);

  // The text in the user's unit becomes the field that changes `value`.
  void ShowValue(const ValueField& field, int& value, SizeRange range);

  // A field that flips `bit` in `bits`.
  void ShowSwitch(int id, std::string_view label, TextPosition at, int& bits, int bit);

  TextScreen& screen() { return frame_.screen; }
  bool changed() const { return changed_; }

 private:
  void AskValue(TextPosition at, int& value, SizeRange range);

  Frame& frame_;
  Units units_;
  std::map<int, std::function<void()>> actions_;  // By the id of their field.
  bool changed_ = false;
};

}  // namespace etchwork::postprocess
