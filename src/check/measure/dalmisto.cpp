/*
 * Lets the user pick two copper items and shows the clearance between them, over and over. Run
 * prepares the screen once and then repeats MeasureOnce, which waits for a pick, looks up the item
 * there and does the same for the second. AwaitPick is where the keys act: F10 drops the current
 * measurement, and F8 leaves for the program that called. Results go to the status line, prompts
 * to the message line.
 */
#include "check/measure/dalmisto.h"

#include <bitset>
#include <optional>
#include <string>

#include "check/measure/picking.h"
#include "modules/cursor_control.h"
#include "modules/hand_over.h"
#include "modules/menu_items.h"
#include "modules/tones.h"
#include "modules/units.h"

namespace etchwork::check {
namespace {

// The program has no commands: it is one measurement, over and over, until F8.
constexpr int kMeasureMenu = 48;

constexpr ProgramOptions kProgram = {
    .name = "DALMISTO",
    .traps = {.keys = kAllFunctionKeys},
};

constexpr SlotId kScratchSlot{2011};  // Another program's, which would otherwise linger.
// Shown as the number, without conversion to the user's units, when no layer of two point items is
// enabled.
constexpr double kNoLayerValue = 64000;
constexpr int kSolidLine = 0;

class Measurer {
 public:
  explicit Measurer(Frame& frame) : frame_(frame), kernel_(frame.kernel), cursor_(frame) {}

  [[noreturn]] void Run();

 private:
  void Start();
  // Returns early when the user starts over with F10 or picks nothing first.
  void MeasureOnce();
  std::optional<MeasurementItem> PickAt(Point cursor);
  // Nothing when the user starts over.
  std::optional<Point> AwaitPick(std::string_view prompt, MeasurementItem* first);
  [[noreturn]] void Leave();
  void ShowClearance(const MeasurementItem& first, const MeasurementItem& second);
  std::bitset<kLayerCount> ShownLayers();

  Frame& frame_;
  Kernel& kernel_;
  CursorControl cursor_;
  Units units_;
  // Where F8 leads when no caller has left its name.
  std::string return_program_ = "LAYOUT";
};

void Measurer::Run() {
  Start();
  for (;;) MeasureOnce();
}

void Measurer::MeasureOnce() {
  const auto first_at = AwaitPick("SELECT FIRST", nullptr);
  auto first = first_at ? PickAt(*first_at) : std::nullopt;
  if (!first) return;
  kernel_.SetDrawMode(kSolidLine);
  kernel_.Redraw(Pen::kOverlay);

  std::optional<MeasurementItem> second;
  // A miss on the second pick prompts again and keeps the first item; a miss on the first ends the
  // measurement, and Run begins a new one.
  while (!second) {
    // AwaitPick gets the address of the first item so that it can move an arc's point while the
    // cursor moves.
    const auto second_at = AwaitPick("SELECT SECOND", &*first);
    if (!second_at) return;
    second = PickAt(*second_at);
  }
  ShowClearance(*first, *second);
}

// The status line names what was picked; on a miss it is left as it was.
std::optional<MeasurementItem> Measurer::PickAt(Point cursor) {
  auto item = PickMeasureItem(kernel_, cursor, cursor_.view().Tolerance());
  if (item) ShowPickedKind(kernel_, *item);
  return item;
}

void Measurer::Start() {
  units_ = UnitsSetup(kernel_);
  kernel_.DrawToScreen();
  frame_.EnterGraphics();

  bool redraw = kernel_.GetParameter(kParamRedrawPending) != 0;
  const CurrentPage page = kernel_.GetCurrentPage();
  // The items to measure are on the board page. Changing to it makes the picture stale, so a
  // redraw is due even if none was pending.
  if (page.id != kBoardPage || !page.exists) {
    kernel_.SelectPage(kBoardPage);
    redraw = true;
  }
  if (auto caller = TakeReturnProgram(kernel_)) return_program_ = std::move(*caller);

  frame_.dialogue.ClearMessage();
  cursor_.InitViewMenus();
  kernel_.DeleteSlot(kScratchSlot);
  if (redraw) RedrawScreen(kernel_);
  frame_.dialogue.ClearMessage();
  kernel_.OpenMenu(kMeasureMenu);
}

std::optional<Point> Measurer::AwaitPick(std::string_view prompt, MeasurementItem* first) {
  frame_.dialogue.ShowMessage(prompt);
  frame_.speaker.Tone(kWarningTone);
  kernel_.StartMenuInput();
  // Forgets a key pressed before the prompt, so that an old F8 or F10 does not act on this pick.
  kernel_.set_function_key(kNoFunctionKey);

  for (;;) {
    const Event event = cursor_.Poll();
    const FunctionKey key = kernel_.TakeFunctionKey();
    // Keys and picks count just when the event belongs to the measuring menu.
    if (event.menu != kMeasureMenu) continue;
    if (key == kF8) Leave();
    if (key == kF10) return std::nullopt;
    // Drawn before the test for a pick, so the first item has also been tracked to the very
    // position that is returned.
    if (first) kernel_.DrawLine(TrackFirstItem(*first, event.at), event.at);
    if (event.ready) return event.at;
  }
}

// Chaining does not return, so the menu and the message are cleared first.
void Measurer::Leave() {
  kernel_.CloseMenu();
  frame_.dialogue.ClearMessage();
  frame_.ChainProgram(return_program_);
}

// Bits of print layers stay unset, which keeps those layers out of the comparison of two pads.
std::bitset<kLayerCount> Measurer::ShownLayers() {
  std::bitset<kLayerCount> shown;
  for (const Layer layer : kAllLayers) {
    if (!IsPrintLayer(layer)) shown[LayerNumber(layer)] = kernel_.GetLayerShown(layer).shown;
  }
  return shown;
}

void Measurer::ShowClearance(const MeasurementItem& first, const MeasurementItem& second) {
  const Clearance clearance = ComputeClearance(first, second, ShownLayers());
  if (clearance.on_different_layers) {
    kernel_.ShowStatusText("NOT ON SAME LAYER");
    frame_.speaker.Tone(kRefusalTone);
    return;
  }

  // These texts stand unless a layer was found. Two point items with no shown layer in common give
  // the value 64000 and this message.
  std::string layer_text = "LAYER(s) NOT ENABLED";
  double value = kNoLayerValue;
  if (clearance.layer) {
    layer_text = kernel_.GetCaption(LayerItem(kLayerListMenu, *clearance.layer));
    value = units_.Shown(clearance.gap);
  }
  std::string net_text;
  // Copper of one net is pointed out by tone and text, but its clearance is shown all the same.
  if (clearance.same_net) {
    net_text = ":SAME NET";
    frame_.speaker.Tone(kRefusalTone);
  }
  kernel_.ShowStatusText("CLEARANCE: " + FormatNumber(value, 4) + std::string(units_.Sign()) + ":" +
                         layer_text + net_text);
}

}  // namespace
}  // namespace etchwork::check

namespace etchwork {

void RunDalmisto(Machine& machine) {
  Frame frame(machine, check::kProgram);
  check::Measurer(frame).Run();
}

}  // namespace etchwork
