// One line of an ASCII board database, taken apart from left to right.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exchange/ascii_database/format.h"
#include "exchange/ascii_database/load_error.h"
#include "exchange/export_record.h"
#include "kernel/pads.h"
#include "kernel/texts.h"

namespace etchwork::exchange {

inline constexpr int kLargestSize = 255;  // Of a pad or a width, in mils.

struct Refusal {
  LoadError error;
  std::string message;  // The error's text, behind the prefix that was in force.
};

// Every read takes the next field; one that is missing is empty, or 0. A bad value refuses the
// record, and reading goes on regardless: only the first refusal counts, and the loader asks for it
// when it is through with the record.
class AsciiRecord {
 public:
  // The record looks into the line, and at the units, for as long as it lives.
  AsciiRecord(std::string_view line, const ExportUnits& units);

  RecordType type() const { return type_; }
  bool IsHeader() const { return is_header_; }  // A line that is no record reads as type 0 too.

  std::string_view Text();
  std::string_view RestOfLine();
  void Skip();

  double Number();
  int Integer();
  template <typename AnyId>
  AnyId Id() {
    return AnyId(Integer());
  }

  // These give mils.
  int Size();
  int ImportLength();
  Point ImportPoint(Reckoning reckoning = Reckoning::kAbsolute);
  PadSizes ImportSizes();  // Six sizes and the hole's category, each brought into its range.

  int Angle();  // In quarter degrees.
  TextStyle Style();

  // The same conversions, for a number that was read before its meaning was known.
  int AsInteger(double number);
  int AsSize(double number) const;

  void SetErrorPrefix(std::string_view prefix) { error_prefix_ = prefix; }

  // Refuses the record unless the condition holds.
  template <typename Condition>
  void Require(const Condition& holds, LoadError otherwise) {
    if (!holds) Refuse(otherwise);
  }
  void Refuse(LoadError error);
  const std::optional<Refusal>& refusal() const { return refusal_; }

 private:
  int Coordinate(int limit);

  RecordType type_;
  bool is_header_;
  std::string_view rest_;
  const ExportUnits& units_;
  std::string error_prefix_;
  std::optional<Refusal> refusal_;
};

}  // namespace etchwork::exchange
