/*
 * Asks for the airgap settings one question at a time and stores them for one artwork. The answers
 * collect in a local copy of the parameters, which reaches the kernel only after the whole round,
 * so a net that is not found leaves the stored settings as they were. Whether the write succeeds
 * then decides the airgap mode of the artwork.
 */
#include "postprocess/panel/airgap_dialog.h"

#include "modules/view_control.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/artworks/airgap_parameters.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::postprocess {
namespace {

// An empty answer keeps the setting.
class AirgapQuestions {
 public:
  AirgapQuestions(Frame& frame, std::string title)
      : frame_(frame), title_(std::move(title)), units_(UnitsSetup(frame.kernel)) {}

  bool AskAll(AirgapParameters& parameters) {
    AskWidth(units_.inches ? " Airgap from <inch> 0 to .050\" " : " Airgap from 0 to 1.27 mm ", 0,
             parameters.airgap);
    AskWidth(units_.inches ? " Thrupass from .001 to .050\" " : " Thrupass from .0254 to 1.27 mm ",
             1, parameters.thrupass);
    if (!AskNet(parameters)) return false;
    AskSwitch(" VIA Heat Relief Pads Plotting ON/OFF", parameters.via_heat_relief);
    AskSwitch(" Ref Heat Relief Pads Plotting ON/OFF", parameters.pad_heat_relief);
    AskSwitch(" Airgap for Ref SMD Pads Plotting ON/OFF", parameters.smd_airgap);
    return true;
  }

 private:
  Answer Ask(std::string_view topic, const std::string& prompt) {
    frame_.dialogue.ShowStatusNote(title_ + std::string(topic));
    return frame_.dialogue.PromptLine(prompt);
  }

  // Asks again, with a beep, until the answer is empty or within the limits. The comparison is
  // made in mils: .0254 mm is 1 mil but may come out a trifle less, so the slack lets it pass and
  // Round makes it 1 again.
  void AskWidth(std::string_view topic, int least, AirgapParameters::Width& width) {
    constexpr double kSlack = 0.001;  // The limits in millimetres do not convert exactly.
    for (;;) {
      const Answer answer = Ask(topic, width.text + " - ");
      if (answer.empty()) return;
      const double mils = TypedInches(units_, TextValue(answer.text)) * kMilsPerInch;
      if (mils >= least - kSlack && mils <= kLargestAirgap + kSlack) {
        width.mils = Round(mils);
        return;
      }
      frame_.speaker.Beep();
    }
  }

  // The typed name is filled up with blanks to kNameLength before the search. The search also runs
  // after an empty answer, so a kept name that the board does not have ends the dialog too.
  bool AskNet(AirgapParameters& parameters) {
    const Answer answer =
        Ask(" Reference net for AIRGAP plotting", "Ref.Net (" + parameters.net_name + ") -");
    if (!answer.empty()) {
      parameters.net_name =
          answer.text + Blanks(kNameLength - static_cast<int>(answer.text.size()));
    }
    if (frame_.kernel.FindNet(parameters.net_name)) return true;
    frame_.dialogue.BeepMessage("Net: <" + parameters.net_name + "> not found");
    return false;
  }

  // Any answer that is not a yes turns the switch off; only an empty one leaves it alone.
  void AskSwitch(std::string_view topic, AirgapParameters::Switch& setting) {
    const Answer answer = Ask(topic, "(" + setting.text + ") ON? <Y/N> -");
    if (!answer.empty()) setting.Set(answer.IsYes());
  }

  Frame& frame_;
  std::string title_;
  Units units_;
};

}  // namespace

bool DefineAirgapPlot(Frame& frame, const ArtworkDefinition& artwork) {
  Kernel& kernel = frame.kernel;
  const std::string title = LayerTitle(kernel, artwork.layer);
  if (IsPrintLayer(artwork.layer)) {
    frame.dialogue.ShowMessage("<" + title + "> is not trace layer");
    return false;
  }

  AirgapParameters parameters = ReadAirgapParameters(kernel, artwork.component);
  const bool answered = AirgapQuestions(frame, title).AskAll(parameters);
  frame.dialogue.ShowStatusNote("");
  if (!answered) return false;

  const bool written = WriteAirgapParameters(kernel, artwork, parameters);
  // A failed write passes false here, so the artwork does not stay in airgap mode without its
  // parameters.
  SetAirgapMode(kernel, artwork.component, written);
  RedrawScreen(kernel);
  if (!written) frame.dialogue.AlertSymbolLimit();
  return written;
}

}  // namespace etchwork::postprocess
