/*
 * Rebuilds a board from an ASCII database, one record at a time. ReadAsciiDatabase empties the
 * board and hands over to LoadRecords, which joins split lines, wraps each in an AsciiRecord and
 * has LoadRecord find the function for its type. The loaders share one BoardLoader, so what one
 * record sets there holds for those after it. Only the end record makes a load complete; a refusal
 * ends it and the board is emptied again.
 */
#include "exchange/ascii_database/board_loader.h"

#include <algorithm>

#include "exchange/ascii_database/record_loaders.h"
#include "modules/board_name.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::exchange {
namespace {

using enum RecordType;
using Status = LoadOutcome::Status;

// For types that are known but carry nothing to load. Without an entry they would end the load as
// unrecognized.
void Ignore(BoardLoader&, AsciiRecord&) {}

struct RecordLoader {
  RecordType type;
  void (*load)(BoardLoader&, AsciiRecord&);
  std::string_view error_prefix = {};
};

constexpr RecordLoader kRecordLoaders[] = {
    {kHeader, LoadHeader},
    {kViaDefaults, LoadViaDefaults},
    {kIntegrity, LoadIntegrity},
    {kTraceWidth, LoadTraceWidth},
    {kOldWidthTable, Ignore},
    {kOldPadTable, Ignore},
    {kDefaultPad, LoadDefaultPad},
    {kTextSize, LoadTextSize},
    {kOutlineWidths, LoadOutlineWidths},
    {kSymbol, LoadSymbol},
    {kPad, LoadPad, "Pad "},
    {kSpecialSymbol, LoadSymbol},
    {kDimensions, LoadSymbol},
    {kDesignNotes, LoadSymbol},
    {kDevice, LoadDevice},
    {kSupplyPin, LoadSupplyPin},
    {kGroup, LoadGroup},
    {kGroupPin, LoadGroupPin},
    {kNet, LoadNet},
    {kNetNode, LoadNetNode},
    {kPage, LoadPage},
    {kOutlinePoint, LoadOutlinePoint, "Board:"},
    {kVia, LoadVia, "Via:"},
    {kComponent, LoadComponent, "Comp:"},
    {kGateLink, LoadGateLink},
    {kComponentValue, LoadComponentValue, "Comp.Value"},
    {kGate, LoadGate, "Sch.Comp:"},
    {kGateElement, LoadGateElement},
    {kTrace, LoadTrace, "Trace:"},
    {kTracePoint, LoadTracePoint, "Trace:"},
    {kText, LoadText, "Text:"},
};

bool LoadElementRecord(BoardLoader& loader, AsciiRecord& record) {
  // An element's type is its owner's type plus an offset that means the same for each owner, so
  // one table of offsets serves them all. The owners are tried in turn until the difference is
  // found in it.
  for (const RecordType owner : {kSymbol, kSpecialSymbol, kDimensions, kDesignNotes, kComponent}) {
    const int offset = static_cast<int>(record.type()) - static_cast<int>(owner);
    const auto element = std::ranges::find(kElementRecords, offset, &ElementRecord::offset);
    if (element == kElementRecords.end()) continue;

    record.SetErrorPrefix(element->error_prefix);
    LoadElement(loader, record, owner, element->kind);
    return true;
  }
  return false;
}

// False when the type is unknown.
bool LoadRecord(BoardLoader& loader, AsciiRecord& record) {
  // Text without a number reads as type 0 as well, and would otherwise be loaded as a header.
  if (record.type() == kHeader && !record.IsHeader()) return false;

  const auto* known = std::ranges::find(kRecordLoaders, record.type(), &RecordLoader::type);
  if (known == std::end(kRecordLoaders)) return LoadElementRecord(loader, record);

  // Set before loading, since a refusal copies the prefix at the moment it is made.
  record.SetErrorPrefix(known->error_prefix);
  known->load(loader, record);
  return true;
}

// Whether the line is a text record of an error mark that stops short of its text.
bool ContinuesOnNextLine(std::string_view line) {
  constexpr int kTextField = 9;
  // Nine commas with the last at the very end mean that the tenth field, the text, is empty. This
  // rules out most lines before any field is read.
  if (!line.ends_with(',') || std::ranges::count(line, ',') != kTextField) return false;

  // Needs a name because the record keeps a reference to it. Its values do not matter, as no
  // length is read.
  const ExportUnits any_units;
  AsciiRecord record(line, any_units);
  record.Skip();  // Its tag.
  record.Skip();  // Its page.
  return record.type() == kText && (record.Integer() & kTextErrorMark) != 0;
}

// The next line that is not blank.
Result<std::string> ReadAsciiRecord(TextReader& file, int& line_number) {
  // Starts out blank so that the loop reads at least once. Blank lines are counted too, which
  // keeps the reported number in step with the file.
  Result<std::string> line = std::string();
  while (line && IsBlank(*line)) {
    line = file.ReadLine();
    if (line) ++line_number;
  }
  // The second half is joined on behind the sign. If it can't be read, the text is just the sign.
  if (line && ContinuesOnNextLine(*line)) {
    *line += kErrorMarkSign + file.ReadLine().value_or("");
    ++line_number;
  }
  return line;
}

LoadOutcome LoadRecords(BoardLoader& loader, TextReader& file) {
  for (int line_number = 0;;) {
    const Result<std::string> line = ReadAsciiRecord(file, line_number);
    if (!line) {
      const std::string error = NumberText(ErrorNumber(line.error()));
      return {Status::kCutShort, "DISK/FORMAT ERR:" + error, line_number};
    }

    // The record looks into line, which lives until the end of this pass.
    AsciiRecord record(*line, loader.units);
    const std::string type = NumberText(static_cast<int>(record.type()));
    loader.kernel.ShowStatusText("TP:" + type);
    // Tested first, because the end type has no entry among the loaders.
    if (record.type() == kEnd) {
      return {Status::kLoaded, "ASCII Database Load Completed O.K.", line_number, loader.form};
    }
    if (!LoadRecord(loader, record)) {
      return {Status::kRefused, "Unrecognized record type:" + type, line_number};
    }
    // Asked only after the loader is through, so parts of a refused record may already be on the
    // board.
    if (const auto& refusal = record.refusal()) {
      const bool overflow = refusal->error == LoadError::kRecordFormat;
      return {overflow ? Status::kOverflow : Status::kRefused, refusal->message, line_number};
    }
  }
}

void StartEmptyBoard(Kernel& kernel) {
  kernel.ClearDatabase();
  CreateBackupPage(kernel);
  kernel.SelectPage(kBoardPage);
}

}  // namespace

LoadOutcome ReadAsciiDatabase(Kernel& kernel, TextReader& file) {
  StartEmptyBoard(kernel);
  BoardLoader loader{kernel};
  LoadOutcome outcome = LoadRecords(loader, file);
  // The records may have left another page selected.
  kernel.SelectPage(kBoardPage);

  // A load that was cut short keeps what it has read; a refused one leaves an empty board.
  if (outcome.status == Status::kRefused || outcome.status == Status::kOverflow) {
    StartEmptyBoard(kernel);
  }
  // The form comes from the loader only after a complete load; otherwise it is the default of
  // LoadOutcome.
  if (outcome.form != FileForm::kL3) RebuildTraceWidths(kernel);
  return outcome;
}

}  // namespace etchwork::exchange
