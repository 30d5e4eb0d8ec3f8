/*
 * Builds the aperture table as one text of printer commands, page heads and rows, and sends it to
 * the printer in a single call. PrintApertureTable goes through the sizes in order, IsPrinted
 * decides which get a row, and PrintedRow sets the D-codes beside the marks of what uses them. A
 * running count of lines decides where a page ends and the head is repeated.
 */
#include "postprocess/apertures/table_printout.h"

#include <cstdlib>

#include "platform/text.h"
#include "postprocess/frame/aperture_sheet.h"
#include "postprocess/frame/inches.h"

namespace etchwork::postprocess {
namespace {

constexpr int kLinesPerInch = 6;
constexpr int kMarginLines = 12;
constexpr int kTitleLines = 2;
constexpr char kLineSpacing = 36;  // In 216ths of an inch.
constexpr char kFormFeed = '\f';

// For these uses a missing D-code is printed as "undef".
constexpr int kLineUses = kUsedByTraces | kUsedByBoardOutline | kUsedByTexts |
                          AtAirgapSize(kUsedByTraces | kUsedByBoardOutline);
constexpr int kRoundUses =
    kUsedByRoundPads | kUsedByVias | AtAirgapSize(kUsedByRoundPads | kUsedByVias);
constexpr int kSquareUses = kUsedBySquarePads | AtAirgapSize(kUsedBySquarePads);

// A code of 0 means that none is set. It is printed as "undef" when the size has a use that needs
// a code in that column.
std::string PrintedRow(int size, const ApertureCodes& codes, int uses) {
  const auto cell = [uses](int d_code, int needed_by) {
    return " " + (d_code == 0 && (uses & needed_by) ? "undef" : DCodeCell(d_code)) + " ";
  };
  const auto mark = [uses](int use) { return " " + FixedWidth(UsageMark(uses, use), 3); };
  const std::string bar = FromUtf8("│");
  const std::string bars = FromUtf8("║");

  return bar + SizeCell(size) + bars + cell(codes.line, kLineUses) + bar + mark(kUsedByTraces) +
         " " + bar + mark(kUsedByTexts) + bar + mark(kUsedByBoardOutline) + " " + bar +
         mark(kUsedBySilk) + bars + cell(codes.round, kRoundUses) + bar + mark(kUsedByRoundPads) +
         " " + bar + mark(kUsedByVias) + " " + bars + cell(codes.square, kSquareUses) + bar +
         mark(kUsedBySquarePads) + "  " + bar + kLineEnd;
}

// A size in use is printed whatever the choice, even without a D-code.
bool IsPrinted(PrintedSizes sizes, const ApertureCodes& codes, int uses) {
  if (sizes == PrintedSizes::kAll || uses != 0) return true;
  return sizes == PrintedSizes::kUsedOrDefined && codes != ApertureCodes{};
}

}  // namespace

void PrintApertureTable(Design& design, std::string_view title, PrintedSizes sizes) {
  // The parameter is taken as the page length in inches: 11 gives 66 lines and a body limit of 54.
  const int page_lines = kLinesPerInch * design.kernel.GetParameter(kParamPrinter);
  const int body_limit = std::abs(page_lines - kMarginLines);
  const ApertureTable table = GetApertureTable(design.kernel);

  const int head_lines = static_cast<int>(TableHead().size());
  std::string head;
  for (const std::string& line : TableHead()) head += line + kLineEnd;
  const std::string page_end = ClosingTableLine() + kLineEnd + kFormFeed;

  // ESC C sets the page length in lines and ESC 3 the line spacing. 36/216 inch is the sixth of an
  // inch on which page_lines is based.
  std::string text = {kEscape, 'C', static_cast<char>(page_lines), kEscape, '3', kLineSpacing};
  text += "Design:  " + design.name + "    " + std::string(title) + design.table_name + kLineEnd;
  text += "Defined Airgap:  " + InchAndMillimetreText(design.airgap, 5) + " " +
          "  All sizes expressed in: <inch>/<mm>" + kLineEnd + head;

  int lines = kTitleLines + head_lines;
  for (int size = 1; size <= kLargestAperture; ++size) {
    if (!IsPrinted(sizes, table[size], design.usage.uses[size])) continue;
    text += PrintedRow(size, table[size], design.usage.uses[size]);
    // The row that passes the limit still belongs to the old page. Later pages have no title
    // lines, so their count starts with the head alone.
    if (++lines > body_limit) {
      text += page_end + head;
      lines = head_lines;
    }
  }
  if (!design.frame.files.PrintBytes(text + page_end)) design.frame.speaker.Beep();
}

}  // namespace etchwork::postprocess
