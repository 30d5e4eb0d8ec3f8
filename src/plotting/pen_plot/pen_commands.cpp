/*
 * Serves the menus for pens, layers and output. A choice is written into the plotter's pens or job
 * and then kept with StoreSettings, whereas name and directory live in menu captions. The pen
 * menus are modal: AskPen and AssignLayerPens open a menu, wait for a pick in it and close it
 * again.
 */
#include "plotting/pen_plot/pen_commands.h"

#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::plotting::pen_plot {
namespace {

constexpr int kLayerPenMenu = 102;
constexpr int kOutlinePenMenu = 103;
constexpr int kEntriesPenMenu = 104;
constexpr int kDoneItem = 1;

// Pens run up the menu from the bottom: pen 1 is item 16 and pen 3 is item 14. Pen 16 would land
// on item 1, which is kDoneItem, so pen numbers must stay below that.
constexpr int PenItem(int pen) { return 17 - pen; }

// Picks in other menus are dropped, so no other command can run while a pen is being chosen.
Event WaitForPickIn(Frame& frame, int menu) {
  for (;;) {
    const Event event = postprocess::WaitForPick(frame);
    if (event.menu == menu) return event;
  }
}

// Opens the menu with the current pen selected. Done returns that pen unchanged; any other item
// returns its value as the new pen.
int AskPen(PenPlotter& plotter, int menu, const std::string& subject, int pen) {
  Kernel& kernel = plotter.kernel;
  kernel.OpenMenu(menu);
  kernel.SelectMenuItem({menu, PenItem(pen)});
  plotter.frame.dialogue.ShowMessage("Assign PEN for: " + subject);
  const Event event = WaitForPickIn(plotter.frame, menu);
  kernel.CloseMenu();
  return event.item == kDoneItem ? pen : event.value;
}

void ShowLayerPens(PenPlotter& plotter) {
  for (const Layer layer : kAllLayers) {
    plotter.kernel.SetMenuItemText(LayerItem(kLayerPensMenu, layer),
                                   "CURRENT PEN = " + NumberText(plotter.pens.Of(layer).pen));
  }
}

void AssignLayerPen(PenPlotter& plotter, Layer chosen) {
  Kernel& kernel = plotter.kernel;
  // While the question is open each layer has its own number as colour, so layers that share a pen
  // can be told apart. ColourLayersByPen brings the pen colours back afterwards.
  for (const Layer layer : kAllLayers) kernel.SetLayerColour(layer, LayerNumber(layer));

  // A reference into the plotter's pens, so the assignment below is already in place when the
  // layers are coloured and the settings stored.
  int& pen = plotter.pens.Of(chosen).pen;
  pen = AskPen(plotter, kLayerPenMenu, postprocess::LayerTitle(kernel, chosen), pen);
  ColourLayersByPen(kernel, plotter.pens);
  plotter.StoreSettings();
}

}  // namespace

void ToggleLayer(PenPlotter& plotter, const Event& event) {
  if (plotter.IsOnSheet()) {
    // Changes the plot choice alone; the menu item is not toggled here as it is on the board.
    bool& plotted = plotter.pens.Of(LayerOf(event.value)).plotted;
    plotted = !plotted;
    plotter.StoreSettings();
  } else {
    ToggleMenuItem(plotter.frame, event);
    plotter.ShowSettings();
  }
}

void AssignLayerPens(PenPlotter& plotter) {
  plotter.kernel.OpenMenu(kLayerPensMenu);
  for (;;) {
    // Runs on each pass, so a pen just assigned shows up in the list before the next pick.
    ShowLayerPens(plotter);
    const Event event = WaitForPickIn(plotter.frame, kLayerPensMenu);
    if (event.item == kDoneItem) return plotter.kernel.CloseMenu();
    AssignLayerPen(plotter, LayerOf(event.value));
  }
}

void AssignEntriesPen(PenPlotter& plotter) {
  PenParameters& pens = plotter.pens;
  pens.entries.pen = AskPen(plotter, kEntriesPenMenu, "Entries", pens.entries.pen);
  // Entries and vias are separate fields, so the pen is copied to keep them the same.
  pens.vias.pen = pens.entries.pen;
  plotter.StoreSettings();
}

void AssignOutlinePen(PenPlotter& plotter) {
  int& pen = plotter.pens.outline.pen;
  pen = AskPen(plotter, kOutlinePenMenu, "Board Outlines", pen);
  plotter.StoreSettings();
}

// The menu decides which setting is meant. For the switches any value but 0 means on; pen speed
// and output channel take the value itself and go into the job, not the pens. An unknown menu
// returns without storing.
void ChooseSetting(PenPlotter& plotter, const Event& event) {
  const bool on = event.value != 0;
  switch (event.menu) {
    case kPenChangeMenu:
      plotter.stops_for_media = on;
      break;
    case kOutlineMenu:
      plotter.pens.outline.plotted = on;
      break;
    case kViasMenu:
      plotter.pens.vias.plotted = on;
      break;
    case kEntriesMenu:
      plotter.pens.entries.plotted = on;
      break;
    case kPenSpeedMenu:
      plotter.job.pen_speed = event.value;
      break;
    case kOutputMenu:
      plotter.job.target.channel = static_cast<postprocess::OutputChannel>(event.value);
      break;
    default:
      return;
  }
  plotter.StoreSettings();
}

void ChangePlotName(PenPlotter& plotter) {
  const auto name = postprocess::AskOutputName(plotter.frame, "Plot file name - ", kNameLength);
  // Without an answer the caption, and so the name, stays as it was.
  if (name) plotter.kernel.SetCaption(kNameField.Below(), *name);
}

void ChangePlotDirectory(PenPlotter& plotter) {
  postprocess::ChangeDirectory(plotter.frame, kDirectoryField);
}

}  // namespace etchwork::plotting::pen_plot
