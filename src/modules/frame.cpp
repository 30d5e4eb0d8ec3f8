/*
 * Ties the kernel, the dialogues and the devices of the machine together for one program, and
 * looks after how that program starts and ends. While the object lives, the function keys named in
 * the options are trapped and noted for the code that polls. Menus are loaded as a set of three
 * files, and control passes to another program through ChainProgram. The failures handled here
 * leave graphics first, so that their text lands on a cleared text screen.
 */
#include "modules/frame.h"

#include <utility>

#include "modules/hand_over.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kMenuSetNameLength = 10;

constexpr std::pair<MenuPart, std::string_view> kMenuFiles[] = {
    {MenuPart::kMenus, ".MEN"},
    {MenuPart::kCaptions, ".TXT"},
    {MenuPart::kHelpTexts, ".CMT"},
};

constexpr FunctionKey kFunctionKeys[] = {kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10};

}  // namespace

Frame::Frame(Machine& machine, const ProgramOptions& options)
    : gateway_(machine.resident_kernel),
      kernel(gateway_),
      dialogue(kernel, machine.keyboard, machine.speaker, options.dialogue),
      fields(kernel, machine.screen, machine.speaker),
      files(machine.files),
      screen(machine.screen),
      keyboard(machine.keyboard),
      speaker(machine.speaker),
      clock(machine.clock),
      programs(machine.programs),
      options_(options) {
  for (const FunctionKey key : kFunctionKeys) {
    if (Traps(key)) RestoreTrap(key);
  }
}

Frame::~Frame() {
  for (const FunctionKey key : kFunctionKeys) {
    // The handlers hold a pointer to this object, so none may stay behind when it goes.
    if (Traps(key)) keyboard.TrapKey(key, {});
  }
}

void Frame::RestoreTrap(FunctionKey key) {
  if (Traps(key)) {
    keyboard.TrapKey(key, [this, key] { FunctionKeyTrap(key); });
  } else {
    // A key outside the options is left without any handler, whoever trapped it before.
    keyboard.TrapKey(key, {});
  }
}

void Frame::FunctionKeyTrap(FunctionKey key) {
  const FunctionKeyTraps& traps = options_.traps;
  // The trap does no more than note the key and click. The work is done later, by code such as
  // ShowCursorDelta that asks the kernel for the key.
  kernel.set_function_key(key);
  speaker.Tone(key == kF10 ? traps.f10_click.value_or(traps.click) : traps.click);
}

void Frame::EnterGraphics() { view_size_ = kernel.SetGraphicsMode(true); }

void Frame::LeaveGraphics() {
  kernel.SetGraphicsMode(false);
  screen.SetColour(kTextColours);
  screen.ClearScreen();
}

bool Frame::IsMenuSetLoaded(std::string_view set) {
  // The cell holds the name at a fixed width, so the set is brought to the same ten characters
  // before comparing.
  return kernel.GetCellText(kMenuSetCell) == FixedWidth(set, kMenuSetNameLength);
}

bool Frame::LoadMenuFiles(std::string_view set) {
  // Tested here as well, because TryLoadMenuFiles gives nothing both for a set already there and
  // for one just loaded, while the result here tells them apart.
  if (IsMenuSetLoaded(set)) return false;
  if (const auto complaint = TryLoadMenuFiles(set)) {
    // Must come before LeaveGraphics: the message line belongs to the graphics screen, and the
    // prompt holds the complaint there until Enter.
    dialogue.PromptLine(*complaint);
    LeaveGraphics();
    End();
  }
  return true;
}

std::optional<std::string> Frame::TryLoadMenuFiles(std::string_view set) {
  if (IsMenuSetLoaded(set)) return std::nullopt;
  // From here on the former set is gone, even if one of the files then fails to load.
  kernel.DropMenuSet();
  for (const auto& [part, extension] : kMenuFiles) {
    const std::string file = std::string(set).append(extension);
    if (!kernel.LoadMenuPart(part, file)) return "FILE " + file + " NOT FOUND";
  }
  return std::nullopt;
}

void Frame::RunChainPrelude() {
  // Taken first, so that a prelude which itself gives up and chains does not run again.
  if (const auto prelude = std::exchange(chain_prelude_, {})) prelude();
}

void Frame::ChainProgram(std::string_view program) {
  RunChainPrelude();
  const Error error = programs.Chain(program);
  // Reached when the chaining failed. Programs that do not answer this themselves get the general
  // error report, which ends the program.
  if (!options_.answers_missing_module) ReportRuntimeError(error);

  LeaveGraphics();
  speaker.Tone(kMissingModuleTone);
  screen.PrintLine("INTERNAL CHAINING ERROR. MISSING MODULE");
  screen.PrintLine("CANNOT CONTINUE");
  End();
}

void Frame::ChainAndReturn(std::string_view program) {
  // Stored before chaining, since a successful chain does not come back here.
  SetReturnProgram(kernel, name());
  ChainProgram(program);
}

void Frame::ReportRuntimeError(Error error, int place) {
  const std::string what = "Error" + NumberText(ErrorNumber(error));
  const std::string where = std::string(name()) + " at" + NumberText(place);
  // Clears the screen, so it has to precede the report.
  LeaveGraphics();
  screen.PrintLine(options_.reports_place_first ? where + ": " + what : what + " in " + where);
  End();
}

}  // namespace etchwork
