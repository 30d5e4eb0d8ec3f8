/*
 * Shows a text screen with a row for each layer and a YES or NO field for each class of items, and
 * lets the user toggle the fields. The settings are read once into a local object, changed there,
 * and written to the kernel only when the accept field is picked. The number of a field carries
 * its layer and class from the drawing code to the loop that serves the picks.
 */
#include "postprocess/panel/contents_editor.h"

#include "modules/board_name.h"
#include "platform/text.h"
#include "postprocess/artworks/artwork_contents.h"
#include "postprocess/artworks/artwork_definition.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::postprocess {
namespace {

constexpr int kHeadRow = 4;
constexpr int kFirstLayerRow = 7;
constexpr int kTitleWidth = 11;
constexpr int kCellPitch = 8;

// A cell's field is numbered by its layer in the tens and its class, from 1, in the units.
constexpr int kFieldsPerLayer = 10;
// Cell numbers count the class from 1, so with up to nine classes none ends in 0 and this number
// cannot be taken for a cell.
constexpr int kAcceptField = 2000;

constexpr Colours kHeadColours{kWhite, kBlack};

// The columns must agree with kTitleWidth and kCellPitch: the first class stands at column 12, the
// next at 20, then 28.
constexpr std::string_view kHead[] = {
    "BOARD      BOARD   COMPO-  TRACE   CON-    GROUND- COMPO-   VIA          ",
    "                   NENT            DUCTOR  PLANE   NENT                  ",
    "LAYERS     OUTLINE OUTLINs SGMNTs  SGMNTs  SGMNTs  PADs     PADs   TEXTS ",
};

void ShowHeading(Frame& frame) {
  frame.screen.Print("FILE: " + GetFirstPageName(frame.kernel) +
                     "                                     DT:" + frame.clock.DateText() +
                     " TM: " + frame.clock.TimeText());
  frame.screen.PrintAt({2, 10}, "SELECT CONTENTS OF PLOTTED LAYERS:");
  int row = kHeadRow;
  for (const std::string_view line : kHead) frame.screen.PrintAt({row++, 1}, line, kHeadColours);
}

// A pair that is not offered gets no field, so the user cannot pick it. After a toggle the cell is
// shown again under the same number, now current and marked.
void ShowCell(Frame& frame, const ArtworkContents& contents, Layer layer, ItemClass items,
              bool changed) {
  if (!contents.IsOffered(layer, items)) return;
  const bool plotted = contents.IsPlotted(layer, items);
  const int column = static_cast<int>(items);
  frame.fields.ShowHotField(
      kFieldsPerLayer * LayerNumber(layer) + column + 1, plotted ? "  YES " : "  NO  ",
      {kFirstLayerRow + LayerNumber(layer), kTitleWidth + 1 + kCellPitch * column},
      {.colours = {kWhite, plotted ? kBlue : kCyan}, .make_current = changed, .marked = changed});
}

void ShowLayer(Frame& frame, const ArtworkContents& contents, Layer layer) {
  // The colours of the title tell whether the layer has an artwork at present.
  frame.screen.PrintAt({kFirstLayerRow + LayerNumber(layer), 1},
                       FixedWidth(LayerTitle(frame.kernel, layer), kTitleWidth),
                       FindArtwork(frame.kernel, layer) ? kBannerColours : kHeadColours);
  for (int column = 0; column < kItemClassCount; ++column) {
    ShowCell(frame, contents, layer, static_cast<ItemClass>(column), false);
  }
}

}  // namespace

void EditArtworkContents(Frame& frame) {
  ArtworkContents contents = ArtworkContents::ReadArtworkContents(frame.kernel);
  frame.LeaveGraphics();
  frame.fields.ClearHotFields();
  ShowHeading(frame);
  for (const Layer layer : kAllLayers) ShowLayer(frame, contents, layer);
  frame.fields.ShowHotField(kAcceptField, "Accept settings", {24, 35});

  for (int field; (field = frame.fields.WaitHotField().id) != kAcceptField;) {
    // Undoes the numbering of ShowCell: field 53 belongs to layer number 5 and to class 2, the
    // third column.
    const Layer layer = LayerOf(field / kFieldsPerLayer);
    const auto items = static_cast<ItemClass>(field % kFieldsPerLayer - 1);
    contents.Toggle(layer, items);
    ShowCell(frame, contents, layer, items, true);
  }

  contents.Write(frame.kernel);
  ReturnToGraphics(frame);
}

}  // namespace etchwork::postprocess
