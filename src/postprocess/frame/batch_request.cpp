/*
 * Reads the request and set-up files item by item and gets the requested board loaded. The order
 * of the reads is the layout of the file. A bad item mostly does not stop the reading: the
 * ItemReader remembers it, and IfWhole drops the entire result at the end, so no half-read request
 * reaches a caller.
 */
#include "postprocess/frame/batch_request.h"

#include "modules/board_name.h"
#include "modules/hand_over.h"
#include "modules/settings_file.h"
#include "platform/text.h"
#include "postprocess/frame/plotter_size.h"

namespace etchwork::postprocess {
namespace {

std::string SetupPath(Frame& frame, const PlotRequest& request, std::string_view extension) {
  return (frame.kernel.GetSystemString(SystemString::kDataDirectory) + request.board)
      .append(extension);
}

PlotRequest ReadRequest(ItemReader& reader) {
  // Braced initialisers are evaluated from left to right, so the items are taken as board,
  // directory and file name. The other braced reads in this file rely on the same rule.
  PlotRequest request{reader.Name(), CutAtBlank(reader.Text()), reader.Name()};
  if (!request.directory.ends_with('\\')) request.directory += '\\';
  return request;
}

template <typename Contents>
std::optional<Contents> IfWhole(const ItemReader& reader, const Contents& contents) {
  return reader.ok() ? std::optional(contents) : std::nullopt;
}

// By the line, since a layer without a net may lack the comma too.
GenericPlotSetup::LayerSetup ReadLayerSetup(ItemReader& reader) {
  TextReader line(reader.Line());
  const auto selected = line.ReadIntegerItem();
  // Only the selection number is required. A net that is missing reads as empty, which stands for
  // none.
  reader.Require(static_cast<bool>(selected));
  return {selected.value_or(0) != 0, CutAtBlank(line.ReadTextItem().value_or(""))};
}

Inches ReadLengths(ItemReader& reader, const Units& units) {
  return {TypedInches(units, reader.Number()), TypedInches(units, reader.Number())};
}

PenChoice ReadPenChoice(ItemReader& reader) { return {reader.Flag(), reader.Integer(0, kLastPen)}; }

}  // namespace

std::optional<GenericPlotRequest> ReadGenericPlotRequest(Frame& frame) {
  ItemReader reader(frame.files, ProgramFile(frame.kernel, kGenericPlotRequest));
  const GenericPlotRequest request{ReadRequest(reader), reader.Integer() == 1};
  return IfWhole(reader, request);
}

std::optional<PenPlotRequest> ReadPenPlotRequest(Frame& frame) {
  ItemReader reader(frame.files, ProgramFile(frame.kernel, kPenPlotRequest));
  // Integer() returns a value within its bounds even when it refuses the item, so the cast gets a
  // number from 0 to kLastChannel in any case.
  const PenPlotRequest request{ReadRequest(reader),
                               static_cast<OutputChannel>(reader.Integer(0, kLastChannel))};
  return IfWhole(reader, request);
}

std::optional<PrinterPlotRequest> ReadPrinterPlotRequest(Frame& frame) {
  ItemReader reader(frame.files, ProgramFile(frame.kernel, kPrinterPlotRequest));
  const PrinterPlotRequest request{reader.Name(), reader.Integer(0, 1) == 1};
  return IfWhole(reader, request);
}

void DeleteRequest(Frame& frame, std::string_view request) {
  static_cast<void>(frame.files.Remove(ProgramFile(frame.kernel, request)));
}

bool StartBatch(Frame& frame, const PlotRequest& request) {
  Kernel& kernel = frame.kernel;
  // The outline and the name are looked up on the board page, so it has to be selected first. An
  // outline alone is not enough, as another board may be loaded.
  kernel.SelectPage(kBoardPage);
  if (kernel.GetBoardOutline() && GetFirstPageName(kernel) == request.board) return true;
  if (kernel.GetParameter(kParamBatchLoadRequested) != 0) return false;

  // Must be set before the chain, which does not return. When this program is continued and the
  // board is still not there, the test above gives up instead of asking for it endlessly.
  kernel.SetParameter(kParamBatchLoadRequested, 1);
  ChainUtilities(frame, {.continue_with = std::string(frame.name()),
                         .utility = Utility::kLoadBoard,
                         .arguments = {request.board, ".FLA"},
                         .b = 1,
                         .d = 1});
}

std::optional<GenericPlotSetup> ReadGenericPlotSetup(Frame& frame, const PlotRequest& request) {
  ItemReader reader(frame.files, SetupPath(frame, request, ".TVR"));
  TextReader first_line(reader.Line());
  const auto edit_mask_first = first_line.ReadIntegerItem();
  // The second number has to be present but is not used; it is read to get at the third.
  const auto unused = first_line.ReadIntegerItem();
  const auto with_notes = first_line.ReadIntegerItem();
  if (!edit_mask_first || !unused || !with_notes) return std::nullopt;

  GenericPlotSetup setup{*edit_mask_first != 0, *with_notes != 0};
  for (auto& layer : setup.layers) layer = ReadLayerSetup(reader);
  return IfWhole(reader, setup);
}

std::optional<PenPlotSetup> ReadPenPlotSetup(Frame& frame, const PlotRequest& request) {
  ItemReader reader(frame.files, SetupPath(frame, request, ".BMR"));
  PenPlotSetup setup{reader.Integer(0, 1) == 1, reader.Integer(1, kFastestPenSpeed), reader.Flag(),
                     reader.Flag(), reader.Flag()};

  // A number that is no plot scale is not an error. The scale stays empty, and the drawing is
  // fitted to the sheet.
  if (const double scale = reader.Number(); IsPlotScale(scale)) setup.scale = scale;
  // The file's lengths are in the unit that its first item names. With millimetres, a side of 254
  // is kept as about 10 inches.
  const Units units{.inches = setup.inches};
  setup.sheet = ReadLengths(reader, units);
  setup.offset = ReadLengths(reader, units);
  // A side of zero or less fails the file. The offset may be negative, since FitsPanel goes by
  // absolute values.
  for (const double side : {setup.sheet.x, setup.sheet.y}) {
    reader.Require(side > 0 && side <= kLargestSheet);
  }
  reader.Require(setup.offset.FitsPanel());

  for (PenChoice& layer : setup.layers) layer = ReadPenChoice(reader);
  setup.with_entries = reader.Flag();
  // Steps over an item whose value is not kept, so that the vias and the outline find theirs.
  reader.Integer();
  setup.vias = ReadPenChoice(reader);
  setup.outline = ReadPenChoice(reader);
  return IfWhole(reader, setup);
}

}  // namespace etchwork::postprocess
