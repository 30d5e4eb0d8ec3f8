/*
 * Prints the symbols with their pads, or the components, through a Printout that holds the printer
 * file, the line and page counts and the failure state. Both lists send their lines to it, ask
 * GoesOn before each further item and close with Finish. The symbol list first asks for units on
 * the text screen and so has to bring the graphics back; the component list asks nothing.
 */
#include "library/hub/printed_lists.h"

#include "library/hub/pad_list.h"
#include "modules/board_name.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::hub {
namespace {

constexpr int kLinesPerInch = 6;
constexpr char kLineSpacing = 36;  // In 216ths of an inch.
constexpr std::string_view kFormFeed = "\f";

// A symbol or a pad does not begin within so many lines of the end of a page.
constexpr int kRoomForSymbol = 15;
constexpr int kRoomForPad = 10;
constexpr int kComponentPageLength = 62;  // With the head.

// Pages with a head. It takes no more after a failure, or after F1 or F10.
class Printout {
 public:
  // failed_ is declared after printer_, so it can be set from the result of opening it. A function
  // key left from earlier is taken before any list line prints, or GoesOn would be false from the
  // start. The setup bytes give the page length in lines and the line spacing: 36/216 inch makes
  // six lines to the inch, so an 11 inch page has 66 lines.
  Printout(Hub& hub, std::string_view title)
      : hub_(hub),
        head_(' ' + std::string(title) + " FILE:" + GetFirstPageName(hub.kernel) + "  " +
              hub.frame.clock.DateText() + "  Page:"),
        page_length_(kLinesPerInch * hub.kernel.GetParameter(kParamPrinter)),
        printer_(hub.frame.files.Create(kPrinterPath)),
        failed_(!printer_) {
    hub.dialogue.ShowMessage("<F10> to cancel");
    hub.kernel.TakeFunctionKey();
    Send(std::string{kEscape, 'C', static_cast<char>(page_length_), kEscape, '3', kLineSpacing});
  }

  // Only looks at the key. Finish takes it, so a cancel stays in force until then.
  bool GoesOn() const { return !failed_ && hub_.kernel.function_key() == kNoFunctionKey; }
  // On a page of 66 lines, a room of 15 gives true from 52 printed lines on.
  bool IsWithin(int lines_of_end) const { return lines_ > page_length_ - lines_of_end; }
  bool HasPage() const { return page_ > 0; }
  int lines() const { return lines_; }

  void NewPage() {
    if (HasPage()) Send(kFormFeed);
    lines_ = 0;
    PrintLine(head_ + NumberText(++page_));
    PrintLine();
  }

  void PrintLine(std::string_view line = {}) {
    Send(std::string(line) + kLineEnd);
    ++lines_;
  }

  void Finish() {
    // The beep marks a list that ran to its end, so GoesOn has to be asked before the key is
    // taken. The last page is ejected after a cancel too.
    if (GoesOn()) hub_.frame.speaker.Beep();
    hub_.kernel.TakeFunctionKey();
    Send(kFormFeed);
    if (failed_) hub_.dialogue.ShowNoticeMenu("Printer not ready ");
    hub_.ShowMainMenu();
  }

 private:
  // After one failure nothing more is written. failed_ is tested first, since printer_ holds no
  // file when opening it failed.
  void Send(std::string_view bytes) { failed_ = failed_ || !printer_->Write(bytes); }

  Hub& hub_;
  std::string head_;
  int page_length_;
  Result<File> printer_;
  bool failed_;
  int page_ = 0;
  int lines_ = 0;  // On this page.
};

void PrintSymbol(Kernel& kernel, Printout& printout, const PadTable& table, const Symbol& symbol) {
  if (printout.IsWithin(kRoomForSymbol)) printout.NewPage();
  printout.PrintLine(SymbolTitle(symbol));
  printout.PrintLine(table.Header());
  printout.PrintLine();

  for (const PadRecord& pad : kernel.SymbolPads(symbol.id)) {
    if (!printout.GoesOn()) return;
    // A pad takes two lines, the second blank on a schematic. The column header is not repeated on
    // the new page.
    if (printout.IsWithin(kRoomForPad)) printout.NewPage();
    printout.PrintLine(table.Line(pad));
    printout.PrintLine(table.schematic ? "" : std::string(kShapeLabel) + ShapeWords(pad));
  }
  printout.PrintLine();
  printout.PrintLine();
}

template <typename Entry>
std::string NameOf(const std::optional<Entry>& entry) {
  return entry ? entry->name : "undef.  ";
}

std::string ComponentLine(Kernel& kernel, const Component& component) {
  return "      Component-   " + FixedWidth(component.name, kNameLength) + "   Device - " +
         NameOf(kernel.GetDevice(component.device)) + "       Symbol - " +
         NameOf(kernel.GetSymbol(component.symbol));
}

}  // namespace

void PrintSymbolList(Hub& hub) {
  const auto table = AskListUnits(hub, "LIST OF LOCAL LIBRARY SYMBOLS");
  if (!table) return hub.ShowMainMenu();
  hub.frame.EnterGraphics();
  hub.kernel.RepaintMenu();
  hub.kernel.ClearView();

  Printout printout(hub, "LIBRARY SYMBOLS");
  // PrintSymbol breaks pages by the line count alone, so the first page is begun here. An empty
  // library still gives a page with a head.
  printout.NewPage();
  for (const Symbol& symbol : hub.kernel.Symbols()) {
    if (!printout.GoesOn()) break;
    PrintSymbol(hub.kernel, printout, *table, symbol);
  }
  printout.Finish();
}

void PrintComponentList(Hub& hub) {
  Printout printout(hub, "LIST OF COMPONENTS");
  for (const Component& component : hub.kernel.Components()) {
    if (!printout.GoesOn()) break;
    // The head, the blank line under it and two more blanks take four of the 62 lines, which
    // leaves 58 components a page.
    if (!printout.HasPage() || printout.lines() >= kComponentPageLength) {
      printout.NewPage();
      printout.PrintLine();
      printout.PrintLine();
    }
    printout.PrintLine(ComponentLine(hub.kernel, component));
  }
  printout.Finish();
}

}  // namespace etchwork::library::hub
