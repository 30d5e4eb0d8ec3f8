/*
 * Builds a board from the flashes of an artwork and lets the user change the holes of single pads.
 * Building runs in a fixed order: outline, then symbols and components for each flash aperture,
 * then the pads that fill those symbols. Coordinates are centred on the origin throughout. The
 * first step that fails ends the work with a message, and the board is emptied. The hole commands
 * later find a pad through the component that carries it.
 */
#include "postprocess/gerber_input/nc_database.h"

#include "kernel/plane.h"
#include "modules/board_name.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/gerber_input/artwork_menus.h"
#include "postprocess/gerber_input/hole_answers.h"

namespace etchwork::postprocess {
namespace {

constexpr int kFlashesPerSymbol = 1000;
constexpr int kCodeNameLength = 4;
constexpr int kWholeShape = 63;
constexpr FlagChange kFixedWithoutName{kComponentShown | kComponentLocked, 15};

// The message of a step that failed.
using Complaint = std::optional<std::string_view>;

// "D20_01" for the first symbol of D20.
std::string SymbolName(const Aperture& flash, int number) {
  const std::string code = flash.Name();
  return code + Repeated('_', kCodeNameLength - static_cast<int>(code.size())) +
         (number < 10 ? "0" : "") + std::to_string(number);
}

// Holds references to the kernel and the artwork, so both must outlive it. MakeComponents has to
// run before MakePads, which looks up the symbols it left in groups_. The groups are indexed like
// the flash list, and so by the aperture number of a flash in the drawing.
class DatabaseBuilder {
 public:
  DatabaseBuilder(Kernel& kernel, const Artwork& artwork)
      : kernel_(kernel), artwork_(artwork), groups_(artwork.apertures.flashes.entries().size()) {}

  Complaint MakeOutline();
  Complaint MakeComponents();
  Complaint MakePads();

 private:
  // The symbols of one aperture, and how many of its flashes they have got so far.
  struct Group {
    std::vector<SymbolId> symbols;
    int flashes = 0;
  };

  Complaint MakeComponent(const std::string& name, Group& group);
  bool AddPad(SymbolId symbol, Point at, const Aperture& flash);

  Kernel& kernel_;
  const Artwork& artwork_;
  std::vector<Group> groups_;
};

Complaint DatabaseBuilder::MakeOutline() {
  // The outline lies around the origin: a box of 6000 by 4000 has its corners at 3000 and 2000 on
  // either side.
  const Point half{Round(artwork_.box.Width() / 2), Round(artwork_.box.Height() / 2)};
  if (!kBoardArea.Contains(half)) return "ARTWRK file - board to large ";

  const TraceId outline = OutlineOf(kBoardPage);
  kernel_.CreateTrace(outline);
  // Five points for four corners, as the first is repeated to close the outline.
  for (const Point corner : {-half, Point{-half.x, half.y}, half, Point{half.x, -half.y}, -half}) {
    kernel_.AddTracePoint(outline, Anchor::At(corner), Layer::kComponentPrint, 0);
  }
  return {};
}

Complaint DatabaseBuilder::MakeComponents() {
  // The use counts in the list are the file's claim; the drawing has the truth.
  std::vector<int> counts(groups_.size());
  for (const DrawingItem& item : artwork_.drawing) {
    if (item.stroke == Stroke::kFlash) ++counts[item.aperture];
  }

  for (std::size_t index = 0; index < groups_.size(); ++index) {
    // An aperture that is never flashed gets no symbol, and its group stays empty.
    if (counts[index] == 0) continue;
    const Aperture& flash = artwork_.apertures.flashes.entries()[index];
    // The division matches the one in MakePads. For 2500 flashes it makes three symbols, which
    // take 999, 1000 and 501 of them. The added one also covers counts below 1000.
    for (int number = 1; number <= counts[index] / kFlashesPerSymbol + 1; ++number) {
      if (auto complaint = MakeComponent(SymbolName(flash, number), groups_[index]))
        return complaint;
    }
  }
  return {};
}

// Each symbol has exactly one component of the same name. A change to a symbol's pad therefore
// shows in one place on the board only.
Complaint DatabaseBuilder::MakeComponent(const std::string& name, Group& group) {
  const auto symbol = kernel_.CreateSymbol(name);
  if (!symbol) return "Symbol Memory Full";
  const auto component = kernel_.CreateComponent(name);
  if (!component) return "Component Memory Full";

  kernel_.SetComponentSymbol(*component, *symbol);
  // With the component on the origin, a pad's place in the symbol is also its place on the board,
  // so MakePads can use one point for both.
  kernel_.MoveComponent(*component, {});
  kernel_.MoveComponentName(*component, {});
  kernel_.SetComponentFlags(*component, kFixedWithoutName);
  group.symbols.push_back(*symbol);
  return {};
}

Complaint DatabaseBuilder::MakePads() {
  for (const DrawingItem& item : artwork_.drawing) {
    const Point at = artwork_.box.Centred(item.at);
    // Checked for moves and draws too, although only flashes become pads: the whole artwork must
    // fit.
    if (!kBoardArea.Contains(at)) return "ARTWRK file - coordinates of range";
    if (item.stroke != Stroke::kFlash) continue;

    const Aperture& flash = artwork_.apertures.flashes.entries()[item.aperture];
    Group& group = groups_[item.aperture];
    kernel_.DrawFlash(at, flash.size, flash.square);
    // Counts the flash first, then picks the symbol: flashes 1 to 999 go to the first, number 1000
    // opens the second.
    if (!AddPad(group.symbols[++group.flashes / kFlashesPerSymbol], at, flash)) {
      return "Symbol Memory full";
    }
  }
  return {};
}

// A symbol's first pad is an empty one, on its origin.
bool DatabaseBuilder::AddPad(SymbolId symbol, Point at, const Aperture& flash) {
  const auto pad_count = [&] { return kernel_.GetSymbol(symbol)->pad_count; };
  if (pad_count() == 0 && !kernel_.AddSymbolPad(symbol, {}, {})) return false;

  const int size = flash.size;
  // The flash size serves for all five pad sizes; the hole and its category come from the
  // aperture.
  const PadSizes sizes{size, size, size, size, size, flash.hole, flash.hole_category};
  // The new pad is the last one, so the count, taken again after the pad was added, is its number.
  // The && keeps that order.
  return kernel_.AddSymbolPad(symbol, at, sizes) &&
         kernel_.SetPadShape(symbol, pad_count(), SetBitsIf(flash.square, kWholeShape));
}

struct PickedPad {
  Symbol symbol;
  PadRecord pad;
};

std::optional<PickedPad> PickPad(Kernel& kernel, const PickWindow& window) {
  // The empty first pads all lie on the origin, where they would hide a real one.
  std::optional<PickedPad> nearest;
  const auto distance = [&](const PinHit& hit) { return SquaredDistance(hit.at, window.centre); };
  std::int64_t least = 0;

  // Goes through all pins in the window, resuming after the last hit by asking for the next pin
  // number of the same component.
  for (auto hit = kernel.NextPinAt(window); hit;
       hit = kernel.NextPinAt(window, {hit->pin.component, hit->pin.number + 1})) {
    const auto symbol = kernel.GetSymbol(kernel.GetComponent(hit->pin.component)->symbol);
    const auto pad = kernel.GetSymbolEntry(symbol->id, hit->pin.number);
    // On equal distances the pad found first wins.
    if (pad->sizes.Largest() == 0 || (nearest && distance(*hit) >= least)) continue;
    nearest = {*symbol, *pad};
    least = distance(*hit);
  }
  return nearest;
}

void ShowPad(Frame& frame, const PickedPad& picked) {
  const auto measure = [](int mils) {
    return InchDigits(mils) + kInchMark + "/" + MillimetreDigits(mils, 3);
  };
  // Undoes SymbolName: "D20_01" is cut to "D20_" and then to "D20". A code that fills all four
  // places has no underscore there and stays whole.
  const std::string code = FirstCharacters(picked.symbol.name, kCodeNameLength);
  const PadSizes& sizes = picked.pad.sizes;
  frame.dialogue.ShowStatusNote(code.substr(0, code.find('_')) + " P" +
                                measure(sizes.component_layer) + "mm H" + measure(sizes.hole) +
                                "mm H.C" + NumberText(sizes.hole_category));
}

// Shared by both hole commands, which differ in the field they change and in how they read the
// answer. An answer that parses to nothing changes no pad and gives a beep.
void ChangePad(Frame& frame, const PickWindow& window, std::string_view prompt,
               int PadSizes::*member,
               const std::function<std::optional<int>(const Answer&)>& parse) {
  auto picked = PickPad(frame.kernel, window);
  if (!picked) return;
  ShowPad(frame, *picked);

  if (const auto value = parse(frame.dialogue.PromptLine(prompt))) {
    frame.speaker.Tone(kWarningTone);
    // The picked pad is a copy. It has to be written back to the kernel, and it feeds the second
    // note, which thus shows the new value.
    picked->pad.sizes.*member = *value;
    frame.kernel.SetPadValues(picked->symbol.id, picked->pad.number, picked->pad.sizes);
  } else {
    frame.speaker.Beep();
  }
  ShowPad(frame, *picked);
}

}  // namespace

// The artwork is loaded before the question, so a failure to load it cannot cost the user the
// present board.
void BuildNcDatabase(Frame& frame, ViewControl& view) {
  Kernel& kernel = frame.kernel;
  const auto artwork = LoadArtwork(frame);
  if (!artwork ||
      !AskWithNote(frame, "Existing Database will be erased", "Do You wish to proceed")) {
    return;
  }

  const std::string name = ArtworkFileName(kernel).name;
  kernel.ClearDatabase();
  kernel.CreatePage(kBoardPage, name);
  kernel.SelectPage(kBoardPage);

  view.SetView({}, view.zoom());
  RedrawScreen(kernel);
  frame.dialogue.ShowMessage("Creating " + name + "  Wait .... ");

  DatabaseBuilder builder(kernel, *artwork);
  Complaint complaint = builder.MakeOutline();
  if (!complaint) complaint = builder.MakeComponents();
  if (!complaint) complaint = builder.MakePads();
  // A half-built board is not kept; the cleared database gets a page again.
  if (complaint) {
    kernel.ClearDatabase();
    CreateBackupPage(kernel);
  }

  view.Redraw();
  // The message waits until the screen has been redrawn.
  if (complaint) return frame.dialogue.AlertMessage(*complaint);
  frame.dialogue.ShowMessage("NC-Database " + name + " created OK ");
}

void ChangeHoleDiameter(Frame& frame, const PickWindow& window) {
  const Units units = UnitsSetup(frame.kernel);
  // The prompt's range and the reading of the answer use the same units.
  ChangePad(frame, window, "New Diam." + HoleRange(units), &PadSizes::hole,
            [&](const Answer& answer) { return TypedSize(units, answer, kPadSizes); });
}

void ChangeHoleCategory(Frame& frame, const PickWindow& window) {
  ChangePad(frame, window, "New H.Cat.(range 0-7) - ", &PadSizes::hole_category, TypedCategory);
}

}  // namespace etchwork::postprocess
