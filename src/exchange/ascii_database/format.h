// The vocabulary of the ASCII board database (".ALA"), which its writer and its loader share. A
// file is a list of records, one a line: a type of three digits, then fields separated by commas.
#pragma once

#include <array>
#include <string_view>

#include "kernel/symbol_element.h"

namespace etchwork::exchange {

inline constexpr std::string_view kAsciiDatabaseExtension = ".ALA";

enum class RecordType {
  kHeader = 0,
  kViaDefaults = 1,
  kIntegrity = 2,
  kTraceWidth = 10,
  kOldWidthTable = 11,  // These two are read and ignored.
  kOldPadTable = 20,
  kDefaultPad = 21,
  kTextSize = 30,
  kOutlineWidths = 40,
  kSymbol = 100,
  kPad = 101,
  kSpecialSymbol = 120,
  kDimensions = 140,
  kDesignNotes = 160,
  kDevice = 200,
  kSupplyPin = 201,
  kGroup = 202,
  kGroupPin = 203,
  kNet = 300,
  kNetNode = 301,
  kPage = 400,
  kOutlinePoint = 401,
  kVia = 500,
  kComponent = 600,
  kGateLink = 601,
  kComponentValue = 610,
  kGate = 650,
  kGateElement = 651,
  kTrace = 700,
  kTracePoint = 701,
  kText = 800,
  kEnd = 999,
};

inline constexpr int kTypeLength = 3;

// The type of an element record is that of its owner plus the offset of its kind: 102 is a line of
// a library symbol, 606 a text of a component's own symbol.
struct ElementRecord {
  ElementKind kind;
  int offset;
  std::string_view error_prefix;
};

inline constexpr std::array<ElementRecord, 5> kElementRecords = {{
    {ElementKind::kLine, 2, "Line/Cond:"},
    {ElementKind::kRectangle, 3, "Rect.:"},
    {ElementKind::kCircle, 4, "Circle:"},
    {ElementKind::kArc, 5, "Arc:"},
    {ElementKind::kText, 6, "Text:"},
}};

// Such symbols lie on the board as they are, so their points follow the file's origin.
constexpr bool LiesOnBoard(RecordType owner) {
  return owner == RecordType::kSpecialSymbol || owner == RecordType::kDimensions ||
         owner == RecordType::kDesignNotes;
}

// A text's size and an outline's line style stand where a conductor has its width.
constexpr bool HasWidthCode(ElementKind kind, Layer layer) {
  return kind == ElementKind::kText || IsPrintLayer(layer);
}

// Words of the header.
inline constexpr std::string_view kCurrentFormTag = "L3";
inline constexpr std::string_view kMillimetreTag = "M";
inline constexpr std::string_view kRelativeTag = "R";

// Words of the device records. A letter stands for its place in the list.
inline constexpr std::string_view kNoLabel = "none";
inline constexpr std::string_view kGroupLetters = "SDRZ";
inline constexpr std::string_view kDirectionLetters = "IOT";
inline constexpr int kDirectionBits = 3;
inline constexpr int kPinMarkedV = 64;

// The text of a clearance error mark begins with this, and so stands on a line of its own.
inline constexpr char kErrorMarkSign = '\n';

}  // namespace etchwork::exchange
