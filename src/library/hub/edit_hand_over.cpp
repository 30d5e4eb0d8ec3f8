/*
 * Adds to a symbol the texts and the pad that it lacks, sets the parameters the symbol editor
 * starts from, and asks the user before chaining to it. OfferEdit leads through these steps and
 * notes what was added. Chaining does not come back, so the code after it runs only when the edit
 * does not take place, and removes the additions again.
 */
#include "library/hub/edit_hand_over.h"

#include <vector>

#include "library/default_pad.h"
#include "modules/hand_over.h"
#include "modules/units.h"

namespace etchwork::library::hub {
namespace {

struct DefaultText {
  int link;
  std::string_view text;
  double inches;                         // From the origin, in x and in y.
  std::optional<Layer> schematic_layer;  // Without one, only footprints have it.
};

constexpr DefaultText kDefaultTexts[] = {
    {kNameTextLink, "COMPNAME", 0.2, LayerOf(1)},
    {kDescriptionTextLink, "COMPDESC", 0.4, LayerOf(2)},
    {kReferencePointLink, "\x0Buser ref.", 0, std::nullopt},  // It begins with kCursorMark.
};

// Adds those that the symbol lacks, and gives their indices.
std::vector<int> AddDefaultTexts(Hub& hub, SymbolId symbol) {
  std::vector<int> added;
  for (const auto& [link, text, inches, schematic_layer] : kDefaultTexts) {
    // This also makes sure that schematic_layer has a value where it is dereferenced below.
    if (hub.schematic && !schematic_layer) continue;
    // The search goes by link, so a text the symbol has under that link stays, whatever it says.
    if (hub.kernel.FindSymbolElement(symbol, 0, kAttributeText, link)) continue;

    // At 1000 units per inch, 0.2 gives 200 for both x and y.
    const int offset = Round(inches * UnitsSetup(hub.kernel).per_inch);
    const Layer layer = hub.schematic ? *schematic_layer : Layer::kComponentPrint;
    SymbolElement element =
        SymbolElement::MakeText({offset, offset}, text, layer, /*size=*/1, /*rotation=*/0);
    element.flags = kAttributeText;
    element.link = link;
    // A text that could not be added is passed over without a message, and leaves no index to
    // delete later.
    if (const auto index = hub.kernel.AddWholeElement(symbol, element)) added.push_back(*index);
  }
  return added;
}

// To a symbol that has none.
bool AddDefaultPad(Kernel& kernel, SymbolId symbol) {
  const PadRecord pad = DefaultPad(kernel);
  // The new pad is number 1, as the symbol had none.
  return kernel.AddSymbolPad(symbol, pad.at, pad.sizes) &&
         kernel.SetPadShape(symbol, 1, {pad.shape, kAllSquareBits});
}

void SetEditPresets(Hub& hub, const EditRequest& request) {
  constexpr int kFirstWidthIndex = 2;
  const auto& settings = kParamSymbolEditorSettings;
  Kernel& kernel = hub.kernel;

  kernel.SetParameter(kParamSymbolUnits, request.millimetres);
  kernel.SetParameter(kParamSymbolZoom, hub.StandardZoom());
  kernel.SetParameter(kParamDisplayToggles.option, 0);
  hub.ShowTrueWidthsOnLayout();

  kernel.SetParameter(settings.conductor_width_index, kFirstWidthIndex);
  kernel.SetParameter(settings.conductor_layer, LayerNumber(Layer::kComponent));
  kernel.SetParameter(settings.outline_layer, LayerNumber(Layer::kComponentPrint));
  kernel.SetParameter(settings.outline_width, 0);
  kernel.SetParameter(settings.text_size, 1);
  kernel.SetParameter(settings.schematic_text_layer, 0);

  kernel.SetParameter(kParamSymbolEditReturn, static_cast<int>(SymbolEditReturn::kLibrary));
  // Hub::ShowMainMenu sets this back to 0.
  kernel.SetParameter(kParamDeviceJob, request.from_display);
  kernel.SetParameter(kParamBlockCommand, 0);
}

bool ConfirmEdit(Hub& hub, const Symbol& symbol, const EditRequest& request) {
  SetEditPresets(hub, request);
  // Besides drawing the symbol, this stores its number in kParamSymbolEditId, which is thus set
  // before the editor is chained.
  hub.ShowLibrarySymbol(symbol.id);
  const std::string what = request.is_new ? "new symbol " : "existing ";
  return hub.dialogue.AskYesNoMenu("Edit " + what + Bracketed(symbol.name) + " ?");
}

}  // namespace

void OfferEdit(Hub& hub, SymbolId symbol, const EditRequest& request) {
  Kernel& kernel = hub.kernel;
  const auto before = kernel.GetSymbol(symbol);
  if (!before) return;

  kernel.SetSymbolFlags(symbol, SetBits(kSymbolEdited));
  const std::vector<int> added_texts = AddDefaultTexts(hub, symbol);
  // Decides on the adding and on the later removal, so that a pad of the symbol's own is not
  // deleted.
  const bool needs_pad = before->pad_count == 0;
  if (needs_pad && !AddDefaultPad(kernel, symbol)) {
    hub.dialogue.ShowNoticeMenu(kLibraryFull);
  } else if (ConfirmEdit(hub, *before, request)) {
    hub.frame.ChainProgram(kSymbolEditor);
  }

  if (needs_pad) kernel.DeleteSymbolPad(symbol, 1);
  for (const int index : added_texts) kernel.DeleteSymbolElement(symbol, index);
}

}  // namespace etchwork::library::hub
