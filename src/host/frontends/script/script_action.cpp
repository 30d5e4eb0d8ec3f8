/*
 * Reads one script line into one action. ParseAction splits it into words, finds the verb in
 * kVerbs by its exact spelling and hands the other words to that verb's parser. A parser returns
 * nothing for arguments that it cannot use, and ParseAction turns this into a Mistaken with the
 * verb's usage, so errors travel as ordinary actions.
 */
#include "host/frontends/script/script_action.h"

#include <limits>
#include <span>
#include <utility>

#include "host/screen/words.h"
#include "platform/text.h"

namespace etchwork::host::script {
namespace {

using Arguments = std::span<const Token>;
using Parsed = std::optional<ScriptAction>;

// Names here and in kArrowNames must be in capitals, since KeyNamed compares them with an
// upper-cased spelling.
constexpr std::pair<std::string_view, char> kCharacterNames[] = {
    {"ENTER", kEnter}, {"SPACE", ' '}, {"BACKSPACE", kBackspace}, {"ESC", kEscape}, {"TAB", '\t'},
};
constexpr std::pair<std::string_view, Key> kArrowNames[] = {
    {"LEFT", kLeftArrow},
    {"RIGHT", kRightArrow},
    {"UP", kUpArrow},
    {"DOWN", kDownArrow},
};

std::optional<Key> KeyNamed(std::string_view spelling) {
  // Comes before the upper-casing and the names, so `a` and `A` keep their case and a lone `F` is
  // the letter.
  if (spelling.size() == 1) return KeyOf(spelling.front());

  const std::string name = ToUpper(spelling);
  for (const auto& [known, character] : kCharacterNames) {
    if (name == known) return KeyOf(character);
  }
  for (const auto& [known, arrow] : kArrowNames) {
    if (name == known) return arrow;
  }
  if (name.starts_with('F')) {
    // When no number in range follows the F, the name fails the ALT- test too and ends as unknown.
    const auto number = WholeNumber(name.substr(1), kF1, kF10);
    if (number) return KeyOf(static_cast<FunctionKey>(*number));
  }
  constexpr std::string_view kAlt = "ALT-";
  // Exactly one character may follow the prefix: `Alt-T` has 5 characters and gives T, already in
  // upper case.
  if (name.starts_with(kAlt) && name.size() == kAlt.size() + 1) return AltKey(name.back());
  return std::nullopt;
}

bool IsOneText(Arguments arguments) { return arguments.size() == 1 && arguments[0].quoted; }

// A quoted number is no number. So `field 3` picks by id, while `field "3"` looks for the text 3.
std::optional<int> WordIn(const Token& word) {
  return word.quoted ? std::nullopt : WholeNumber(word.text, kLeastWord, kGreatestWord);
}

std::optional<Point> PairIn(Arguments arguments) {
  if (arguments.size() != 2) return std::nullopt;
  const auto first = WordIn(arguments[0]);
  const auto second = WordIn(arguments[1]);
  return first && second ? std::optional(Point{*first, *second}) : std::nullopt;
}

Parsed ParsePick(Arguments arguments) {
  if (IsOneText(arguments)) return PickCaption{arguments[0].text};
  const auto numbers = PairIn(arguments);
  return numbers ? Parsed(PickItem{{numbers->x, numbers->y}}) : std::nullopt;
}

// Placed is an action made of a single Point, such as Move or Click.
template <typename Placed>
Parsed ParsePlace(Arguments arguments) {
  const auto place = PairIn(arguments);
  return place ? Parsed(Placed{*place}) : std::nullopt;
}

Parsed ParseView(Arguments arguments) {
  return arguments.empty() ? Parsed(RightClick{}) : std::nullopt;
}

Parsed ParseKey(Arguments arguments) {
  const auto key = arguments.size() == 1 ? KeyNamed(arguments[0].text) : std::nullopt;
  return key ? Parsed(Press{*key}) : std::nullopt;
}

Parsed ParseType(Arguments arguments) {
  return IsOneText(arguments) ? Parsed(Type{arguments[0].text}) : std::nullopt;
}

Parsed ParseField(Arguments arguments) {
  if (IsOneText(arguments)) return PickFieldText{arguments[0].text};
  const auto id = arguments.size() == 1 ? WordIn(arguments[0]) : std::nullopt;
  return id ? Parsed(PickField{*id}) : std::nullopt;
}

Parsed ParseInterrupt(Arguments arguments) {
  if (arguments.empty() || arguments.size() > 2) return std::nullopt;
  const auto key = KeyNamed(arguments[0].text);
  // Without a count the key is due at the first occasion that counts. A count of 0 is refused,
  // because the front end decrements before it compares with 0.
  const auto countdown = WholeNumber(arguments.size() == 2 ? arguments[1].text : "1", 1,
                                     std::numeric_limits<int>::max());
  return key && countdown ? Parsed(Interrupt{*key, *countdown}) : std::nullopt;
}

Parsed ParseExpect(Arguments arguments) {
  if (IsOneText(arguments)) return ExpectText{arguments[0].text};
  // The name is upper-cased here, and the front end later compares it exactly with the name that
  // it was told.
  const bool names_program = arguments.size() == 2 && arguments[0].text == "program";
  return names_program ? Parsed(ExpectProgram{ToUpper(arguments[1].text)}) : std::nullopt;
}

Parsed ParseScreenshot(Arguments arguments) {
  return arguments.size() == 1 ? Parsed(Screenshot{arguments[0].text}) : std::nullopt;
}

// The usage completes the sentence "NAME takes ...", so it must read on from there.
struct Verb {
  std::string_view name;
  Parsed (*parse)(Arguments);
  std::string_view usage;
};

constexpr Verb kVerbs[] = {
    {"pick", ParsePick, "a menu and an item, or a \"caption\""},
    {"move", ParsePlace<Move>, "X and Y"},
    {"click", ParsePlace<Click>, "X and Y"},
    {"view", ParseView, "no arguments"},
    {"key", ParseKey, "a character, or a name such as Enter, Esc, Left, F9 or Alt-T"},
    {"type", ParseType, "a \"text\""},
    {"field", ParseField, "the id of a hot field, or its \"text\""},
    {"interrupt", ParseInterrupt, "a key and perhaps a count"},
    {"expect", ParseExpect, "a \"text\", or the word program and a name"},
    {"screenshot", ParseScreenshot, "the path of a file"},
};

}  // namespace

std::optional<ScriptAction> ParseAction(std::string_view utf8_line) {
  auto words = SplitWords(utf8_line);
  if (!words) return Mistaken{"a double quote is missing"};
  if (words->empty()) return std::nullopt;

  for (const Verb& verb : kVerbs) {
    if (verb.name != words->front().text) continue;
    // All verbs but screenshot get the line split again after its conversion to code page 437, as
    // their texts are compared with the screen or typed. The path must keep its UTF-8 bytes.
    if (verb.parse != ParseScreenshot) words = SplitWords(FromUtf8(utf8_line));
    if (Parsed action = words ? verb.parse(std::span(*words).subspan(1)) : std::nullopt) {
      return action;
    }
    return Mistaken{std::string(verb.name) + " takes " + std::string(verb.usage)};
  }
  // The word still comes from the UTF-8 split. It is converted because Fail turns the whole reason
  // back into UTF-8.
  return Mistaken{"there is no action \"" + FromUtf8(words->front().text) + '"'};
}

}  // namespace etchwork::host::script
