/*
 * Runs the DXF export as a program with menus. Serve builds the state, shows the switches and then
 * loops without end, handing commands to the handlers in kCommands. Most switches live in Contents
 * and are passed on when the drawing is saved, whereas the notes and the dimensions are switched
 * by a flag on their symbols in the kernel, which the export reads back through IsShown.
 */
#include "exchange/dxf/xolmar.h"

#include <algorithm>
#include <utility>

#include "exchange/dxf/drawing.h"
#include "exchange/export_frame.h"
#include "modules/command_table.h"
#include "modules/cursor_control.h"
#include "modules/menu_items.h"

namespace etchwork::exchange::dxf {
namespace {

constexpr int kMainMenu = 24;
constexpr int kContentsMenu = 25;
constexpr int kEditorMainMenu = 0;
constexpr MenuItem kTrueWidthItem{kMainMenu, 7};
constexpr MenuItem kNotesItem{kMainMenu, 5};
constexpr MenuItem kDimensionsItem{kMainMenu, 3};

constexpr int kZoomMargin = 10;

constexpr ProgramOptions kProgram = {
    .name = "XOLMAR",
    .traps = {.keys = kAllFunctionKeys},
    .dialogue = {.question_menu = 20},
    .reports_place_first = true,
};

// Groups adds a code and its value as separate fields, so a form with one field per line gives the
// layout that DXF needs.
constexpr ExportOptions kExport = {
    .main_menu = kMainMenu,
    .view_menu = kViewMenu,
    .size_unit_menu = 17,
    .coordinate_unit_menu = 18,
    .extension = ".DXF",
    .form = RecordForm::kFieldPerLine,
};

struct DxfExport {
  ExportFrame exporter;
  Contents contents;
};

void SaveDxf(DxfExport& dxf);
void ToggleContents(DxfExport& dxf, const Event& event);
void ToggleTrueWidths(DxfExport& dxf);
void ToggleDrawing(DxfExport& dxf, const Event& event);
void ReturnToEditor(DxfExport& dxf);

constexpr Command<DxfExport> kCommands[] = {
    {{kMainMenu, kSaveItem}, SaveDxf},  {{kContentsMenu, kAnyItem}, ToggleContents},
    {kTrueWidthItem, ToggleTrueWidths}, {kNotesItem, ToggleDrawing},
    {kDimensionsItem, ToggleDrawing},   {{kMainMenu, kExitItem}, ReturnToEditor},
};

// The items are two apart, which leaves the one below each free for the ON or OFF that ShowToggle
// puts there.
constexpr std::pair<int, bool Contents::*> kContentsItems[] = {
    {18, &Contents::outline}, {16, &Contents::graphics},   {14, &Contents::pads},
    {12, &Contents::vias},    {10, &Contents::conductors}, {8, &Contents::names},
    {6, &Contents::texts},
};

void ShowToggle(Kernel& kernel, MenuItem item, bool on) {
  PrefixItemText(kernel, item.Below(), 0, on ? "  ON" : "  OFF");
}

void ShowContents(DxfExport& dxf) {
  for (const auto& [item, toggle] : kContentsItems) {
    ShowToggle(dxf.exporter.kernel, {kContentsMenu, item}, dxf.contents.*toggle);
  }
}

void FitViewToDrawings(Frame& frame) {
  Kernel& kernel = frame.kernel;
  // Both drawings count towards the box, even if one of them is hidden.
  Box all = kernel.GetElementBox(kDesignNotesSymbol, kAllElements)
                .Joined(kernel.GetElementBox(kDimensionSymbol, kAllElements));
  if (const auto outline = kernel.GetBoardOutline()) all = all.Joined(outline->box);

  const Point view = frame.view_size();
  // The larger ratio wins, so that both directions fit: a box of 6400 by 3000 in a view of 640 by
  // 400 gives 10 and 7.5, hence 10, and 20 with the margin. The 0.0 keeps the result from going
  // negative.
  const double tightest = std::max(
      {static_cast<double>(all.Width()) / view.x, static_cast<double>(all.Height()) / view.y, 0.0});
  kernel.SetView({}, Round(tightest) + kZoomMargin);
  RedrawScreen(kernel);
}

// The switches that also change the picture.
void ShowSpecialToggles(DxfExport& dxf) {
  Frame& frame = dxf.exporter.frame;
  const bool notes = IsShown(frame.kernel, kDesignNotesSymbol);
  const bool dimensions = IsShown(frame.kernel, kDimensionSymbol);
  ShowToggle(frame.kernel, kNotesItem, notes);
  ShowToggle(frame.kernel, kDimensionsItem, dimensions);
  ShowToggle(frame.kernel, kTrueWidthItem, dxf.contents.true_widths);
  // Has to be set before the view changes below, so that the redraw shows the new setting.
  frame.kernel.SetParameter(kParamDisplayToggles.true_widths, dxf.contents.true_widths);

  if (notes || dimensions) return FitViewToDrawings(frame);
  ViewControl(frame, {.menu = kViewMenu, .layout_module = true}).ZoomToBoard();
}

void ToggleContents(DxfExport& dxf, const Event& event) {
  for (const auto& [item, toggle] : kContentsItems) {
    // An item that is not in the table changes nothing, although the command table accepts any
    // item of this menu.
    if (item == event.item) dxf.contents.*toggle = !(dxf.contents.*toggle);
  }
  ShowContents(dxf);
}

void ToggleTrueWidths(DxfExport& dxf) {
  dxf.contents.true_widths = !dxf.contents.true_widths;
  ShowSpecialToggles(dxf);
}

void ToggleDrawing(DxfExport& dxf, const Event& event) {
  Kernel& kernel = dxf.exporter.kernel;
  const SymbolId drawing = event.Is(kNotesItem) ? kDesignNotesSymbol : kDimensionSymbol;
  // The hidden bit is set if the drawing is shown now and cleared otherwise, which flips its
  // state.
  kernel.SetSymbolFlags(drawing, SetBitsIf(IsShown(kernel, drawing), kSymbolHidden));
  ShowSpecialToggles(dxf);
}

// Returns without writing a drawing when there is no board or no export file could be opened.
void SaveDxf(DxfExport& dxf) {
  ExportFrame& exporter = dxf.exporter;
  if (!exporter.RequireBoard()) return;
  auto file = exporter.OpenExportFile();
  if (!file) return;

  WriteDrawing(exporter.kernel, dxf.contents, exporter.units(), *file);
  exporter.frame.speaker.Beep();
  exporter.FinishExport(*file, "AutoCad DXF Database Save Completed O.K.");
}

void ReturnToEditor(DxfExport& dxf) {
  // The menu and the redraw request are set first, since ChainProgram hands control over to
  // LAYOUT.
  dxf.exporter.kernel.JumpToMenu(kEditorMainMenu);
  dxf.exporter.kernel.SetParameter(kParamRedrawPending, 1);
  dxf.exporter.frame.ChainProgram("LAYOUT");
}

[[noreturn]] void Serve(Frame& frame) {
  DxfExport dxf{ExportFrame(frame, kExport)};
  ShowContents(dxf);
  ShowSpecialToggles(dxf);
  for (;;) Dispatch(kCommands, dxf, dxf.exporter.WaitForCommand());
}

}  // namespace
}  // namespace etchwork::exchange::dxf

namespace etchwork {

void RunXolmar(Machine& machine) {
  Frame frame(machine, exchange::dxf::kProgram);
  exchange::dxf::Serve(frame);
}

}  // namespace etchwork
