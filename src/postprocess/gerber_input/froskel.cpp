/*
 * Writes a text report on the chosen artwork and goes straight back to DOSKARI. The artwork is
 * loaded, turned into one string with its measurements and its two aperture lists, and written in
 * a single step. There is no menu loop, and the names of both files come from the menus that
 * DOSKARI left behind.
 */
#include "postprocess/gerber_input/froskel.h"

#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/size_text.h"
#include "postprocess/gerber_input/artwork_menus.h"

namespace etchwork::postprocess {
namespace {

constexpr ProgramOptions kOptions = GerberProgramOptions("FROSKEL");

constexpr int kCodeWidth = 4;
constexpr int kWritingStep = 1;

// Code, size in both units and use count in aligned columns. "D10" gets one blank to fill the four
// places. The count is the one stored in the list, not a fresh count of the drawing.
std::string ApertureLine(const Aperture& aperture) {
  const std::string name = aperture.Name();
  return name + Blanks(kCodeWidth - static_cast<int>(name.size())) + "," +
         InchDigits(aperture.size, 4) + kInchMark + "/" + MillimetreDigits(aperture.size, 2, 5) +
         "mm," + RightAligned(std::to_string(aperture.uses), 6);
}

std::string InformationText(const std::string& name, const Artwork& artwork) {
  std::string text;
  const auto add = [&](const std::string& line) { text += line + kLineEnd; };
  const auto both = [](double mils) { return BothUnits(mils, "/"); };

  const FilmBox& box = artwork.box;
  add(" FILE: " + name + ".GBR");
  add(" ARTWORK:");
  add("X-size:     " + both(box.Width()) + "  Y-size:     " + both(box.Height()));
  // The offsets are the box's least corner, the maxima below its greatest one; the sizes above are
  // the distance between the two.
  add("X-offset: " + both(box.least.x) + "  Y-offset:   " + both(box.least.y));
  add("X-maxcoord: " + both(box.greatest.x) + "  Y-maxcoord: " + both(box.greatest.y));

  add(" PAD (FLASH) APERTURES:");
  for (const Aperture& flash : artwork.apertures.flashes.entries()) {
    add(ApertureLine(flash) + "," + (flash.square ? "square" : "round"));
  }
  add(" LINE APERTURES:");
  for (const Aperture& line : artwork.apertures.lines.entries()) add(ApertureLine(line));
  return text;
}

// The artwork is loaded before the output is created, so one that cannot be loaded leaves an
// existing report untouched.
void WriteInformationFile(Frame& frame) {
  const auto artwork = LoadArtwork(frame);
  if (!artwork) return;
  const PlotFileName info = InfoFileName(frame.kernel);
  auto file = CreateAfterAsking(frame, info);
  if (!file) return;

  auto written = file->Write(InformationText(ArtworkFileName(frame.kernel).name, *artwork));
  // A failed close counts as a failed write, and success is reported only after both.
  if (written) written = file->Close();

  const std::string name = info.name + info.extension;
  if (written) return frame.dialogue.ShowMessage(name + " generated O.K");
  frame.dialogue.AlertMessage("Error: " + NumberText(ErrorNumber(written.error())) + "/" +
                              NumberText(kWritingStep) + " writing " + name);
}

}  // namespace

void RunFroskel(Machine& machine) {
  Frame frame(machine, kOptions);
  StartPlotProgram(frame);
  WriteInformationFile(frame);
  // Reached after a failure or a refusal too, so the user always lands in DOSKARI again.
  frame.ChainProgram("DOSKARI");
}

}  // namespace etchwork::postprocess
