/*
 * Turns a typed or picked reference into a component type: a symbol name, with its device if it
 * has one. TypeReference and PickReference both lead to NewReference, which stores the reference
 * text in the editor's placement settings. RequireReference later works the type out anew from
 * that text, so it is the text, not a resolved id, that lasts between commands.
 */
#include "editing/components/reference.h"

#include "modules/default_pad.h"
#include "platform/text.h"

namespace etchwork::editing::components {
namespace {

std::optional<ComponentType> TypeOfDevice(ComponentEditor& editor, const std::string& name) {
  Kernel& kernel = editor.kernel;
  const Loaded<DeviceId> device = editor.libraries.FindOrLoadDevice(name);
  if (!device) {
    editor.dialogue.AlertMessage(
        name + (device.out_of_room ? ".DEV not enough memory" : ".DEV not found "));
    return std::nullopt;
  }

  const auto layout = kernel.GetDeviceElement(device.id, kLayoutElement);
  if (layout && !IsBlank(layout->symbol_name)) return ComponentType{layout->symbol_name, device.id};

  // A device without a usable layout symbol is dropped again, but not while components still use
  // it.
  if (!kernel.DeviceUsers(device.id).First()) kernel.DeleteDevice(device.id);
  editor.dialogue.AlertMessage("INCCORECT LAYOUT SYMBOL IN " + name);
  return std::nullopt;
}

void RefuseReference(Dialogue& dialogue, const std::string& reference) {
  dialogue.AlertMessage("INCCORECT " + reference);
}

// The user is told of a failure.
std::optional<ComponentType> TypeOf(ComponentEditor& editor, const std::string& reference) {
  if (!reference.starts_with(kBareSymbolMark)) return TypeOfDevice(editor, reference);
  // The mark alone names nothing and is refused below. With text after it, that text is the symbol
  // name and no device is set.
  if (reference.size() > 1) return ComponentType{reference.substr(1)};
  RefuseReference(editor.dialogue, reference);
  return std::nullopt;
}

void NewReference(ComponentEditor& editor, const std::string& reference) {
  const auto type = TypeOf(editor, reference);
  if (!type) return;

  // Stored before the symbol is looked up: a symbol that can't be loaded is reported, yet the
  // reference stays in force.
  editor.placement.reference = reference;
  // A bare symbol has no device to take a prefix from, so the prefix set earlier stays.
  if (type->device) editor.placement.prefix = *editor.kernel.GetDevicePrefix(type->device);

  const Loaded<SymbolId> symbol = editor.libraries.FindOrLoadSymbol(type->symbol_name);
  if (symbol) return editor.Complete();
  editor.dialogue.AlertMessage(type->symbol_name + ".LAY " +
                               (symbol.out_of_room ? "not enough memory" : "not found") +
                               " - created as undf.");
}

}  // namespace

void TypeReference(ComponentEditor& editor) {
  const std::string reference = Trimmed(editor.dialogue.PromptLine("New REFERENCE -").text);
  if (reference.empty()) return editor.dialogue.CancelCommand();
  NewReference(editor, reference);
}

void PickReference(ComponentEditor& editor, Point cursor) {
  if (const auto pick = editor.PickAt(cursor)) {
    NewReference(editor, ReferenceOf(editor.kernel, pick->component));
  }
}

std::optional<ComponentType> RequireReference(ComponentEditor& editor) {
  const std::optional<std::string>& reference = editor.placement.reference;
  if (!reference) {
    editor.dialogue.AlertMessage("Define REFERENCE");
    return std::nullopt;
  }

  auto type = TypeOf(editor, *reference);
  if (!type) {
    RefuseReference(editor.dialogue, *reference);
    return std::nullopt;
  }

  // The library directory may have been changed since the reference was typed.
  editor.libraries.FindOrLoadSymbol(type->symbol_name);
  type->placeholder_pad = BoardDefaultPad(editor.kernel);
  return type;
}

}  // namespace etchwork::editing::components
