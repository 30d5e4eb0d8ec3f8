/*
 * Works in two passes. ReadFile and Gather sort the lines of the file and its includes into
 * blocks, then BuildMenus has Apply expand each menu's patterns and feed the lines to a
 * MenuBuilder. The first mistake is stored by Fail, and the false it returns travels up and stops
 * the work. Menus finished before a mistake stay in the result.
 */
#include "host/screen/menu_file.h"

#include <map>
#include <span>
#include <vector>

#include "host/screen/menu_builder.h"
#include "host/screen/words.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

// They stop a file or a pattern that uses itself, or that multiplies without end.
constexpr int kDeepestNesting = 8;
// Counts lines read, blank ones too, and lines applied, over the whole run. The depth limit alone
// is not enough: eight levels of patterns that each use the next ten times come to a hundred
// million lines.
constexpr int kMostSteps = 50'000;
constexpr std::size_t kLongestWord = 255;

struct Line {
  std::string place;  // "FILE:LINE"
  Tokens words;
};

// A menu or a pattern.
struct Block {
  std::string title;
  std::string help;
  std::vector<Line> lines;
};

// A word that is just "$1" becomes that argument, quoted or not. Within a word only its text does.
bool FillIn(Token& word, std::span<const Token> arguments) {
  const std::size_t at = word.text.find('$');
  if (word.quoted || at == std::string::npos) return true;

  // Only one digit is read, so "$12" is argument 1 followed by a 2. In a menu's own lines there
  // are no arguments and each number fails.
  const auto number = WholeNumber(word.text.substr(at + 1, 1), 1, std::ssize(arguments));
  if (!number) return false;
  const Token& argument = arguments[*number - 1];
  if (word.text.size() == 2) {
    word = argument;
    return true;
  }

  // Only the rest of the word is searched again, so a '$' that an argument brings in stays as it
  // is. "$1/$2" with 5 and 6 fills "/$2" to "/6" first and then becomes "5/6".
  Token rest{word.text.substr(at + 2)};
  if (!FillIn(rest, arguments)) return false;
  word.text = word.text.substr(0, at) + argument.text + rest.text;
  return word.text.size() <= kLongestWord;
}

// Gathers all blocks first and builds the menus afterwards, so a pattern may follow its use.
class Reader {
 public:
  Reader(FileSystem& files, std::string directory)
      : files_(files), directory_(std::move(directory)) {}

  MenuFile Read(const std::string& name) {
    // The main file has no line that asks for it, so its own name serves as the place of a
    // failure.
    if (ReadFile(name, name, 0)) BuildMenus();
    return std::move(result_);
  }

 private:
  // Always false, so that callers can return it directly.
  bool Fail(const std::string& place, const std::string& reason) {
    result_.mistake = place + ": " + reason;
    return false;
  }

  bool Step(const std::string& place, int depth) {
    return (depth <= kDeepestNesting && ++steps_ <= kMostSteps) ||
           Fail(place, "files or patterns are nested without end");
  }

  bool ReadFile(const std::string& name, const std::string& wanted_at, int depth);
  bool Gather(Line line, int depth);
  bool BeginBlock(const Line& line);
  void BuildMenus();
  bool Apply(const Block& block, std::span<const Token> arguments, MenuBuilder& menu, int depth);

  FileSystem& files_;
  std::string directory_;
  std::map<int, Block> menus_;
  std::map<std::string, Block> patterns_;
  // Points into one of the maps, whose elements stay in place while others are added.
  Block* open_block_ = nullptr;
  int steps_ = 0;
  MenuFile result_;
};

bool Reader::ReadFile(const std::string& name, const std::string& wanted_at, int depth) {
  // Included files come from the directory of the main file, whichever file names them.
  const auto bytes = IsPlainName(name) ? files_.ReadFile(directory_ + name) : Error::kBadFileName;
  if (!bytes) return Fail(wanted_at, "cannot read " + name);

  // The lines are views into this text, so it has to live through the loop.
  const std::string text = FromUtf8(*bytes);
  int number = 0;
  for (const std::string_view line : SplitLines(text)) {
    std::string place = name + ':' + std::to_string(++number);
    if (!Step(place, depth)) return false;

    auto words = SplitWords(line);
    if (!words) return Fail(place, "a double quote is missing");
    if (!words->empty() && !Gather({std::move(place), std::move(*words)}, depth)) return false;
  }
  return true;
}

bool Reader::Gather(Line line, int depth) {
  for (const Token& word : line.words) {
    if (std::ssize(word.text) > kLongestMenuText) return Fail(line.place, "a text is too long");
  }

  const std::string& keyword = line.words.front().text;
  if (keyword == "menu" || keyword == "pattern") return BeginBlock(line);
  if (keyword == "include") {
    if (line.words.size() != 2) return Fail(line.place, "include takes one file name");
    const bool read = ReadFile(line.words[1].text, line.place, depth + 1);
    // An included file may go on with the block that was open before it. After it no block is
    // open, so the next line must be a menu, a pattern or another include.
    open_block_ = nullptr;
    return read;
  }

  if (!open_block_) return Fail(line.place, "this belongs to no menu or pattern");
  open_block_->lines.push_back(std::move(line));
  return true;
}

// The number or name, then perhaps a title and a help text, then perhaps a pattern to use.
bool Reader::BeginBlock(const Line& line) {
  if (line.words.size() < 2) return Fail(line.place, "a number or name is missing");

  const std::string& name = line.words[1].text;
  if (line.words[0].text == "pattern") {
    if (patterns_.contains(name)) return Fail(line.place, "pattern " + name + " exists already");
    open_block_ = &patterns_[name];
  } else {
    const auto number = WholeNumber(name, 0, kLastMenu);
    if (!number) return Fail(line.place, '"' + name + "\" is no menu number");
    if (menus_.contains(*number)) return Fail(line.place, "menu " + name + " exists already");
    open_block_ = &menus_[*number];
  }

  // `menu 5 "Layers" grid 3` gets the title "Layers", no help, and the line "use grid 3".
  auto word = line.words.begin() + 2;
  for (std::string* text : {&open_block_->title, &open_block_->help}) {
    if (word != line.words.end() && word->quoted) *text = word++->text;
  }
  if (word != line.words.end()) {
    // It becomes the first line of the block, so the lines that follow can replace or remove what
    // the pattern puts in.
    Line& use = open_block_->lines.emplace_back(Line{line.place, {Token{"use"}}});
    use.words.insert(use.words.end(), word, line.words.end());
  }
  return true;
}

void Reader::BuildMenus() {
  // The map yields the menus by number, not in file order; if two claim to be the view menu, the
  // higher one stays.
  for (const auto& [number, block] : menus_) {
    MenuBuilder menu(result_.set, number);
    if (!Apply(block, {}, menu, 0)) return;
    menu.Finish();
  }
}

bool Reader::Apply(const Block& block, std::span<const Token> arguments, MenuBuilder& menu,
                   int depth) {
  // Offered before any pattern is applied, so a menu's own title and help win over those of its
  // patterns.
  menu.OfferHeading(block.title, block.help);
  for (const Line& line : block.lines) {
    if (!Step(line.place, depth)) return false;

    // A copy, since the same pattern may be applied again with other arguments.
    Tokens words = line.words;
    for (Token& word : words) {
      if (!FillIn(word, arguments)) return Fail(line.place, "no argument fits " + word.text);
    }

    if (words.front().text != "use") {
      if (const Mistake mistake = menu.AddLine(words)) return Fail(line.place, *mistake);
      continue;
    }
    const auto pattern = words.size() > 1 ? patterns_.find(words[1].text) : patterns_.end();
    if (pattern == patterns_.end()) return Fail(line.place, "there is no such pattern");
    // The arguments have been filled in already, so a pattern can hand its own "$1" on to another.
    if (!Apply(pattern->second, std::span(words).subspan(2), menu, depth + 1)) return false;
  }
  return true;
}

}  // namespace

MenuFile ReadMenuFile(FileSystem& files, std::string_view path) {
  const PathPieces pieces = SplitPath(path);
  return Reader(files, pieces.drive + pieces.directory).Read(pieces.name + pieces.extension);
}

}  // namespace etchwork::host
