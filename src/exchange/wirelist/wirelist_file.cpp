/*
 * Reads a wirelist line by line into a Wirelist. Parser follows the nesting of the brackets, of
 * file, section and net, while the Parse functions each turn one line into a record or refuse it;
 * refused lines are collected and the reading goes on. NextLine is where the end of the text is
 * noticed, and cut_short_ then makes Read give nothing, however much was gathered.
 */
#include "exchange/wirelist/wirelist_file.h"

#include <algorithm>
#include <array>

#include "modules/component_changes.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::exchange::wirelist {
namespace {

constexpr char kOpening = '(';
constexpr char kClosing = ')';
constexpr std::string_view kNone = "NONE";
constexpr char kLastGateLetter = 'N';

// Missing ones are empty, and so are all behind an empty one.
using Fields = std::array<std::string, 4>;

Fields SplitFields(std::string_view line) {
  Fields fields;
  for (std::string& field : fields) {
    // Without a comma find gives npos, and the minimum turns that into the rest of the line; in
    // the same way the cut below, comma included, stays within the view.
    const std::size_t length = std::min(line.find(','), line.size());
    if (length == 0) break;
    field = line.substr(0, length);
    line.remove_prefix(std::min(length + 1, line.size()));
  }
  fields[0] = CutAtBlank(fields[0]);
  return fields;
}

// 0 for what is not a number, is negative or cannot be stored.
int CountIn(std::string_view text) {
  const int number = Truncate(TextValue(text));
  return number > 0 && FitsWord(number) ? number : 0;
}

// Just the first character is looked at for a letter: B gives 2 and N gives 14, while 12 is read
// as a number.
int GateIn(const std::string& text) {
  const bool is_letter = !text.empty() && text[0] >= 'A' && text[0] <= kLastGateLetter;
  return is_letter ? text[0] - 'A' + 1 : CountIn(text);
}

std::optional<ComponentLine> ParseComponent(std::string_view line) {
  using enum ComponentLine::Kind;
  const auto [name, reference, gate, schematic_name] = SplitFields(line);
  ComponentLine component{
      .name = name, .type_name = Trimmed(reference), .schematic_name = Trimmed(schematic_name)};
  if (!component.schematic_name.empty()) component.gate = GateIn(Trimmed(gate));

  std::string& type_name = component.type_name;
  if (type_name.starts_with(kBareSymbolMark)) {
    component.kind = kBareSymbol;
    type_name.erase(0, 1);
  } else if (type_name.starts_with(kSupplyNetPrefix)) {
    component.kind = kSupplyGroup;
    component.supply = CountIn(type_name.substr(kSupplyNetPrefix.size()));
  }
  // Tested after the mark was taken off, so *NONE deletes too, and a lone * has become empty and
  // is refused.
  if (type_name == kNone) component.kind = kDeleted;
  if (name.empty() || type_name.empty()) return std::nullopt;
  return component;
}

std::optional<ValueLine> ParseValue(std::string_view line) {
  const Fields fields = SplitFields(line);
  if (fields[0].empty()) return std::nullopt;
  return ValueLine{fields[0], TrimmedRight(fields[1]) == kNone ? "" : fields[1]};
}

std::optional<NodeLine> ParseNode(std::string_view line) {
  const Fields fields = SplitFields(line);
  if (fields[0].empty()) return std::nullopt;
  // A pin that is not a number becomes 0 and is not refused here; ImportNodes passes it over. The
  // whole line is kept for the report of a conflict.
  return NodeLine{fields[0], CountIn(fields[1]), std::string(line)};
}

std::optional<NetEntry> ParseNet(std::string_view line) {
  const std::string text = line.starts_with(kOpening) ? SplitFields(line.substr(1))[0] : "";
  if (text.empty()) return std::nullopt;

  const std::size_t first = text.find('.');
  const std::size_t second = first == text.npos ? first : text.find('.', first + 1);
  // D0.0.DATA has both points and gives net D0, number 0, bus DATA. A name with one point, such as
  // 3.3V, stays whole, and so does one that begins with a point.
  if (first == 0 || second == text.npos) return NetEntry{.name = text};
  return NetEntry{.name = text.substr(0, first),
                  .bus = text.substr(second + 1),
                  .number = CountIn(text.substr(first + 1, second - first - 1))};
}

class Parser {
 public:
  explicit Parser(TextReader& file) : file_(file) {}

  std::optional<Wirelist> Read();

 private:
  std::optional<std::string> NextLine();
  std::optional<std::string> NextInBlock();
  void ReadSection(std::string_view header);
  void ReadNets();

  template <typename Line>
  void ReadLines(std::optional<Line> (*parse)(std::string_view), std::vector<Line>& lines) {
    while (const auto line = NextInBlock()) {
      if (const auto parsed = parse(*line)) {
        lines.push_back(*parsed);
      } else {
        wirelist_.bad_lines.push_back(*line);
      }
    }
  }

  TextReader& file_;
  Wirelist wirelist_;
  bool cut_short_ = false;
};

std::optional<Wirelist> Parser::Read() {
  auto line = NextLine();
  while (line && !line->starts_with(kOpening)) line = NextLine();
  // Begins with the line already in hand. The loop ends at the file's closing bracket or at the
  // end of the text, and cut_short_ tells the two apart.
  for (; line; line = NextInBlock()) ReadSection(*line);

  if (cut_short_) return std::nullopt;
  return std::move(wirelist_);
}

std::optional<std::string> Parser::NextLine() {
  while (Result<std::string> line = file_.ReadLine()) {
    if (!IsBlank(*line)) return *std::move(line);
  }
  cut_short_ = true;
  return std::nullopt;
}

// Nothing at the closing bracket.
std::optional<std::string> Parser::NextInBlock() {
  auto line = NextLine();
  if (line && line->starts_with(kClosing)) return std::nullopt;
  return line;
}

void Parser::ReadSection(std::string_view header) {
  if (header.starts_with("(COMP")) ReadLines(ParseComponent, wirelist_.components);
  if (header.starts_with("(VALU")) ReadLines(ParseValue, wirelist_.values);
  if (header.starts_with("(NODE")) ReadNets();
}

void Parser::ReadNets() {
  // Done even when the section is empty: a list with no nets puts the board's nets in doubt,
  // whereas no list leaves them alone.
  if (!wirelist_.nets) wirelist_.nets.emplace();

  // The closing bracket of a net whose first line is bad must not be taken for the section's, or
  // all nets behind it would be lost.
  bool in_bad_net = false;
  while (const auto line = NextLine()) {
    if (line->starts_with(kClosing)) {
      if (!in_bad_net) return;
      in_bad_net = false;
    } else if (auto net = ParseNet(*line)) {
      in_bad_net = false;
      // Takes the net's own closing bracket with it, so one met in the loop above belongs to the
      // section or to a bad net.
      ReadLines(ParseNode, net->nodes);
      wirelist_.nets->push_back(*std::move(net));
    } else {
      in_bad_net = true;
      wirelist_.bad_lines.push_back(*line);
    }
  }
}

}  // namespace

std::optional<Wirelist> ReadWirelist(TextReader& file) { return Parser(file).Read(); }

}  // namespace etchwork::exchange::wirelist
