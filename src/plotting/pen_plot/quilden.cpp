/*
 * Runs the pen plot program: it shows the board, carries out a batch plot if one is requested, and
 * then serves the user's picks. Each pick is looked up in the command table, and one that matches
 * nothing there is taken as the choice of a setting. All commands work on the one PenPlotter that
 * RunQuilden creates. The loop has no exit of its own; the board menu's commands lead to other
 * programs through the frame.
 */
#include "plotting/pen_plot/quilden.h"

#include "modules/command_table.h"
#include "modules/hand_over.h"
#include "plotting/pen_plot/batch_plot.h"
#include "plotting/pen_plot/pen_commands.h"
#include "plotting/pen_plot/plot_board.h"
#include "plotting/pen_plot/sheet_commands.h"
#include "postprocess/frame/board_commands.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::plotting::pen_plot {
namespace {

constexpr ProgramOptions kOptions{.name = "QUILDEN",
                                  .dialogue = {.question_menu = 7,
                                               .notice_menu = 8,
                                               .stray_key_click = kLongStrayKeyClick,
                                               .no_more_items = "No more plots accepted"},
                                  .answers_missing_module = true};

// The result is dropped because PlotBoard has already told the user, and there is nothing to undo.
void Plot(PenPlotter& plotter) { PlotBoard(plotter, postprocess::Overwrite::kAsk); }

void LoadBoard(PenPlotter& plotter) { postprocess::LoadAnotherBoard(plotter.frame, kOptions.name); }

// The value is a template argument so that each menu item gets its own function with the signature
// the table expects.
template <bool kOn>
void ShowTrueWidths(PenPlotter& plotter) {
  postprocess::SetDisplayOption(plotter.kernel, kOn);
}

// What is not shown is not plotted either.
template <Annotation kSetting>
void ShowDimensions(PenPlotter& plotter) {
  // The setting is kept as well as displayed, and the drawing's extents depend on it the next time
  // the sheet is set up.
  plotter.dimensions = kSetting;
  postprocess::SetSymbolShown(plotter.kernel, kDimensionSymbol, kSetting == Annotation::kOn);
  plotter.view.Redraw();
}

template <Annotation kSetting>
void ShowNotes(PenPlotter& plotter) {
  plotter.notes = kSetting;
  // Only kOn shows the symbol; the choice of a single print layer is made on the sheet, by
  // ChooseAnnotation.
  postprocess::SetSymbolShown(plotter.kernel, kDesignNotesSymbol, kSetting == Annotation::kOn);
  plotter.view.Redraw();
}

// Every other item is the choice of a setting.
constexpr Command<PenPlotter> kCommands[] = {
    {{kBoardMenu, 11}, SetUpPlot},
    {kLoadBoardField, LoadBoard},
    {{kBoardMenu, 15}, +[](PenPlotter& plotter) { postprocess::RunFileUtilities(plotter.frame); }},
    {{kBoardMenu, 5}, +[](PenPlotter& plotter) { plotter.frame.ChainAndReturn("MESKODRA"); }},
    {{kBoardMenu, 2}, +[](PenPlotter& plotter) { plotter.frame.ChainProgram("LAYOUT"); }},
    {{kBoardMenu, 1}, +[](PenPlotter& plotter) { plotter.frame.ChainProgram("JOVANTIK"); }},

    {{kDisplayMenu, 14}, ShowTrueWidths<true>},
    {{kDisplayMenu, 12}, ShowTrueWidths<false>},
    {{kDisplayMenu, 10}, ShowDimensions<Annotation::kOn>},
    {{kDisplayMenu, 8}, ShowDimensions<Annotation::kOff>},
    {{kDisplayMenu, 6}, ShowNotes<Annotation::kOn>},
    {{kDisplayMenu, 4}, ShowNotes<Annotation::kOff>},
    {{kLayerListMenu, kAnyItem}, ToggleLayer},

    {{kPlotMenu, 9}, Plot},
    {{kSheetMenu, 17}, DragDrawing},
    {{kSheetMenu, 12}, ChangeSheetSize},
    {kScaleField, ChangeScale},
    {{kSheetMenu, 1}, +[](PenPlotter& plotter) { plotter.ShowBoard(); }},
    {{kOffsetMenu, kAnyItem}, ChangeOffset},
    {{kDimensionsMenu, kAnyItem}, ChooseAnnotation},
    {{kNotesMenu, kAnyItem}, ChooseAnnotation},

    {{kContentsMenu, 7}, AssignLayerPens},
    {{kContentsMenu, 3}, AssignEntriesPen},
    {{kOutlineMenu, 6}, AssignOutlinePen},
    {kDirectoryField, ChangePlotDirectory},
    {kNameField, ChangePlotName},
};

}  // namespace

void RunQuilden(Machine& machine) {
  Frame frame(machine, kOptions);
  PenPlotter plotter(frame);
  ClearUtilitySlots(frame.kernel);
  // The prelude puts back the board's page, its layers and the zoom found at the start, so that
  // the sheet's view is not carried into the next program. It refers to the plotter, which lives
  // as long as the loop below.
  frame.SetChainPrelude([&] {
    plotter.LeaveSheet();
    frame.kernel.SetParameter(kParamViewZoom, plotter.start_zoom);
  });

  plotter.ShowBoard();
  RunBatchPlot(plotter);
  // Written even if nothing was changed, so a board that came without a job has one from here on.
  WritePlotJob(frame.kernel, plotter.job);
  for (;;) {
    const Event event = postprocess::WaitForPick(frame, plotter.view);
    // Settings come second: an item listed in the table never reaches ChooseSetting.
    if (!Dispatch(kCommands, plotter, event)) ChooseSetting(plotter, event);
  }
}

}  // namespace etchwork::plotting::pen_plot
