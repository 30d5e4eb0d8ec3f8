/*
 * Runs the interactive program that turns Gerber data into artwork, shows it and makes a drill
 * board of it. Start-up prepares the kernel and the menus; after that a loop waits for a pick and
 * hands it to the command table, whose handlers share one Viewer. The Viewer remembers whether the
 * screen shows the artwork or the board, and whether an aperture table is in use, so a command has
 * to change these before it redraws or preprocesses.
 */
#include "postprocess/gerber_input/doskari.h"

#include "modules/command_table.h"
#include "postprocess/frame/board_commands.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/output_menu.h"
#include "postprocess/frame/table_choice.h"
#include "postprocess/gerber_input/artwork_display.h"
#include "postprocess/gerber_input/artwork_screens.h"
#include "postprocess/gerber_input/gerber_settings.h"
#include "postprocess/gerber_input/nc_database.h"
#include "postprocess/gerber_input/preprocessing.h"
#include "postprocess/gerber_input/working_lists.h"

namespace etchwork::postprocess {
namespace {

constexpr ProgramOptions kOptions = GerberProgramOptions("DOSKARI");

constexpr int kZoomMenu = 1;
constexpr int kCoverMenu = 9;
constexpr int kNcMenu = 10;
constexpr int kWithCoverItem = 5;
constexpr MenuItem kApertureTableField{kGerberMainMenu, 14};
constexpr int kStartZoom = 10;

// The view's redraw callback holds the address of this object, so a Viewer must stay where it was
// built and not be copied or moved.
struct Viewer {
  explicit Viewer(Frame& frame)
      : frame(frame),
        kernel(frame.kernel),
        view(frame, {.menu = kZoomMenu, .redraw = [this] { Redraw(); }}) {}

  void Redraw() {
    if (!shows_artwork) return RedrawScreen(kernel);
    ShowArtwork(frame, kernel.SelectedItem(kCoverMenu) == kWithCoverItem);
  }

  void CentreView() { view.SetView({}, view.zoom()); }

  // Flag and caption change together. Without a name, Preprocess falls back on the built-in lists.
  void UseTable(const std::optional<std::string>& name) {
    has_table = name.has_value();
    kernel.SetCaption(kApertureTableField.Below(), name.value_or(kUnreadableTable));
  }

  Frame& frame;
  Kernel& kernel;
  ViewControl view;
  bool shows_artwork = true;  // Else the board.
  bool has_table = false;
};

void Preprocess(Viewer& viewer) {
  PreprocessGerber(viewer.frame, viewer.has_table ? ListsOfTable(GetApertureTable(viewer.kernel))
                                                  : BuiltInLists());
}

void Display(Viewer& viewer) {
  viewer.CentreView();
  viewer.Redraw();
}

// A cancelled choice leaves the table in use alone. A chosen file that cannot be used replaces it
// all the same, and the built-in lists then apply.
void ChooseApertureTable(Viewer& viewer) {
  const auto name = SelectTableFile(viewer.frame, "Select Aperture Table file:");
  BackToGraphics(viewer.frame);
  if (name) viewer.UseTable(UseApertureTable(viewer.frame, *name) ? name : std::nullopt);
}

void EnterNcMenu(Viewer& viewer) {
  // Has to come before Display, whose redraw looks at the flag to pick the board.
  viewer.shows_artwork = false;
  Display(viewer);
  viewer.kernel.OpenMenu(kNcMenu);
}

// Clears the view without drawing the artwork, which appears at the next redraw.
void LeaveNcMenu(Viewer& viewer) {
  viewer.shows_artwork = true;
  viewer.CentreView();
  viewer.kernel.ClearView();
  viewer.kernel.CloseMenu();
}

void Return(Viewer& viewer) { viewer.frame.ChainProgram("HOLBRIK"); }

void AskDirectoryOf(Viewer& viewer, const Event& event) {
  ChangeDirectory(viewer.frame, event.Picked());
}

template <void (*kCommand)(Frame&)>
void InFrame(Viewer& viewer) {
  kCommand(viewer.frame);
}

template <void (*kCommand)(Frame&, const PickWindow&)>
void AtCursor(Viewer& viewer, Point cursor) {
  kCommand(viewer.frame, viewer.view.WindowAt(cursor));
}

template <ListKind kKind>
void Edit(Viewer& viewer) {
  EditList(viewer.frame, kKind);
}

// The templates above adapt commands that know only a Frame. A row with kAnyItem answers to its
// whole menu: picking a file type, for example, puts the extension back to ".GBR", whatever was
// typed before. The unary plus turns a lambda into a plain function pointer.
constexpr Command<Viewer> kCommands[] = {
    {kApertureTableField, ChooseApertureTable},
    {{kGerberMainMenu, 11}, Preprocess},
    {{kGerberMainMenu, 8}, Display},
    {{kGerberMainMenu, 4}, EnterNcMenu},
    {{kGerberMainMenu, 2}, InFrame<RunFileUtilities>},
    {{kGerberMainMenu, 1}, Return},
    {{kCoverMenu, kAnyItem}, +[](Viewer& viewer) { viewer.kernel.CloseMenu(); }},

    {kGerberNameField, InFrame<ChooseGerberFile>},
    {kExtensionField, InFrame<ChangeExtension>},
    {kGerberDirectoryField, AskDirectoryOf},
    {kScaleField, InFrame<ChangeScale>},
    {kFormatField, InFrame<ChangeFormat>},
    {{kFileTypeMenu, kAnyItem}, InFrame<ResetExtension>},

    {kArtworkNameField, InFrame<ChooseArtworkFile>},
    {kArtworkDirectoryField, AskDirectoryOf},
    {kCoverNameField, InFrame<ChooseCoverFile>},

    {kInfoNameField, InFrame<ChangeInfoName>},
    {kInfoDirectoryField, AskDirectoryOf},
    {{kInfoMenu, 11}, +[](Viewer& viewer) { viewer.frame.ChainProgram("FROSKEL"); }},
    {{kInfoMenu, 7}, Edit<ListKind::kFlashes>},
    {{kInfoMenu, 6}, Edit<ListKind::kLines>},
    {{kInfoMenu, 2}, InFrame<ShowDimensions>},

    {{kNcMenu, 15}, Edit<ListKind::kHoles>},
    {{kNcMenu, 12}, +[](Viewer& viewer) { BuildNcDatabase(viewer.frame, viewer.view); }},
    {{kNcMenu, 8}, AtCursor<ChangeHoleDiameter>},
    {{kNcMenu, 7}, AtCursor<ChangeHoleCategory>},
    {{kNcMenu, 2}, Return},
    {{kNcMenu, 1}, LeaveNcMenu},
};

}  // namespace

void RunDoskari(Machine& machine) {
  Frame frame(machine, kOptions);
  Kernel& kernel = frame.kernel;
  const int callers_zoom = StartPlotProgram(frame);
  // Hands the caller's zoom back when another program takes over. It is set before the loop
  // because the commands there may chain; the captured locals stay alive since the loop does not
  // return.
  frame.SetChainPrelude([&] { kernel.SetParameter(kParamViewZoom, callers_zoom); });
  ClearUtilitySlots(kernel);
  kernel.SetParameter(kParamDisplayToggles.true_widths, 1);
  // Only menus that were just loaded get the default directories. After a visit to another program
  // they may hold the user's own, which would be overwritten.
  if (frame.LoadMenuFiles("DOSKARI")) OfferDataDirectory(kernel);

  Viewer viewer(frame);
  viewer.UseTable(ReadApertureSelection(kernel, frame.files));
  viewer.view.SetView({}, kStartZoom);
  viewer.view.RestoreZoom();
  kernel.OpenMenu(kGerberMainMenu);
  // The loop has no exit of its own; commands leave through ChainProgram.
  for (;;) Dispatch(kCommands, viewer, WaitForPick(frame, viewer.view));
}

}  // namespace etchwork::postprocess
