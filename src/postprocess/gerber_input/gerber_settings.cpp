/*
 * Lets the user choose the files and the reading rules of a conversion, and turns the rules into a
 * GerberFormat. The menu captions are the only store: the commands check an answer and write it
 * into a caption, and ReadGerberFormat parses the captions again when a conversion starts. What a
 * command writes must therefore stay readable for the parsing here.
 */
#include "postprocess/gerber_input/gerber_settings.h"

#include "modules/file_window.h"
#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/frame/output_menu.h"

namespace etchwork::postprocess {
namespace {

constexpr int kZerosMenu = 6;
constexpr int kScaleNameLength = 3;
constexpr int kLongestExtension = 4;
constexpr int kMostWholeDigits = 4;
constexpr int kMostDecimals = 5;
constexpr double kLargestInputScale = 10;

// The digits of a text such as "2.3".
std::optional<GerberFormat> ParseFormat(std::string_view text) {
  // "2.3" gives two whole digits and three decimals. A text without a point, or one such as "5.3"
  // with a number outside its range, gives nothing.
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return std::nullopt;

  const int whole = Round(TextValue(text.substr(0, point)));
  const int decimals = Round(TextValue(text.substr(point + 1)));
  if (whole < 1 || whole > kMostWholeDigits || decimals < 1 || decimals > kMostDecimals) {
    return std::nullopt;
  }
  return GerberFormat{whole, decimals};
}

// Restores the graphics screen whether or not a file was picked, so callers can set captions
// straight afterwards.
std::optional<std::string> SelectAmong(Frame& frame, const PlotFileName& kind, std::string title,
                                       std::string action) {
  auto name =
      SelectFile(frame, {std::move(title), kind.directory, kind.extension, std::move(action)});
  BackToGraphics(frame);
  return name;
}

std::optional<std::string> SelectArtworkFile(Frame& frame, std::string title) {
  return SelectAmong(frame, ArtworkFileName(frame.kernel), std::move(title), "Present ");
}

// One name serves the Gerber, artwork and info files alike. Without a name each caption gets its
// placeholder, which stands for "not chosen".
void ShowNames(Kernel& kernel, const std::optional<std::string>& name) {
  kernel.SetCaption(kGerberNameField.Below(), name.value_or("gf:"));
  kernel.SetCaption(kArtworkNameField.Below(), name.value_or("af:"));
  kernel.SetCaption(kInfoNameField.Below(), name.value_or("if:"));
}

std::string AskFor(Frame& frame, MenuItem field) {
  return frame.dialogue.PromptLine(frame.kernel.GetCaption(field) + " - ").text;
}

}  // namespace

// A format caption that does not parse gives the defaults, 2.3. The scale caption starts with a
// three-character label, which is cut off before the number is read; ChangeScale keeps to the same
// length.
GerberFormat ReadGerberFormat(Kernel& kernel) {
  GerberFormat format =
      ParseFormat(kernel.GetCaption(kFormatField.Below())).value_or(GerberFormat{});
  const std::string scale = kernel.GetCaption(kScaleField.Below());
  format.scale =
      TextValue(LastCharacters(scale, static_cast<int>(scale.size()) - kScaleNameLength));
  format.omits_trailing_zeros = SelectedValue(kernel, kZerosMenu) != 0;
  return format;
}

void OfferDataDirectory(Kernel& kernel) {
  const std::string directory = kernel.GetSystemString(SystemString::kDataDirectory);
  for (const MenuItem field :
       {kGerberDirectoryField, kArtworkDirectoryField, kInfoDirectoryField}) {
    ShowDirectory(kernel, field, directory);
  }
}

// Leaves the captions alone because preprocessing calls it for continuation files: ShowNames would
// rename the artwork in the middle of a conversion.
std::optional<std::string> SelectGerberFile(Frame& frame) {
  const PlotFileName gerber = GerberFileName(frame.kernel);
  return SelectAmong(
      frame, gerber,
      "Select GERBER ASCII (" + gerber.extension + ") file for PREPROCESSING:", "Preprocess ");
}

void ChooseGerberFile(Frame& frame) {
  // Cancelling keeps the present names.
  if (const auto name = SelectGerberFile(frame)) ShowNames(frame.kernel, name);
}

// Unlike ChooseGerberFile, cancelling here resets all three names to their placeholders.
void ChooseArtworkFile(Frame& frame) {
  ShowNames(frame.kernel, SelectArtworkFile(frame, "Select Artwork file for PRESENTATION:"));
}

void ChooseCoverFile(Frame& frame) {
  // The cover has a caption of its own, so the three names that belong together stay as they are.
  const auto name = SelectArtworkFile(frame, "Select Artwork Cover file PRESENTATION:");
  frame.kernel.SetCaption(kCoverNameField.Below(), name.value_or("cf:"));
}

// Asks until the answer fits, with a beep after each refusal.
void ChangeExtension(Frame& frame) {
  for (;; frame.speaker.Beep()) {
    const std::string text = frame.dialogue.PromptLine("ASCII file extension - ").text;
    // The point counts towards the length: ".G" and ".GBR" pass, "GBR", "." and ".GERB" do not.
    // Short ones are padded to fill the caption.
    if (text.starts_with('.') && text.size() > 1 && text.size() <= kLongestExtension &&
        IsPlainName(text)) {
      return frame.kernel.SetCaption(kExtensionField.Below(), FixedWidth(text, kLongestExtension));
    }
  }
}

void ResetExtension(Frame& frame) { frame.kernel.SetCaption(kExtensionField.Below(), ".GBR"); }

void ChangeFormat(Frame& frame) {
  for (;; frame.speaker.Beep()) {
    if (const auto format = ParseFormat(AskFor(frame, kFormatField))) {
      // Written from the parsed numbers, not from the typed text, so the caption is in the form
      // that ParseFormat takes.
      return frame.kernel.SetCaption(kFormatField.Below(), NumberText(format->whole_digits) + "." +
                                                               NumberText(format->decimals));
    }
  }
}

void ChangeScale(Frame& frame) {
  for (;; frame.speaker.Beep()) {
    const double scale = TextValue(AskFor(frame, kScaleField));
    // A scale of zero would put every coordinate on the origin.
    if (scale != 0 && scale <= kLargestInputScale) {
      return PrefixItemText(frame.kernel, kScaleField.Below(), kScaleNameLength, NumberText(scale));
    }
  }
}

void ChangeInfoName(Frame& frame) {
  // Without a usable answer the old name stays.
  if (const auto name = AskOutputName(frame, "Artwork Info file name -", kNameLength)) {
    frame.kernel.SetCaption(kInfoNameField.Below(), *name);
  }
}

void BackToGraphics(Frame& frame) {
  frame.fields.ClearHotFields();
  frame.EnterGraphics();
  frame.kernel.RepaintMenu();
}

}  // namespace etchwork::postprocess
