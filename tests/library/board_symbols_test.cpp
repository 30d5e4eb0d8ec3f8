// The symbol editor and the library hub on a symbol that a board uses: what the board shows of it
// stays where it was, and the library's room is reported as the share in use.

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "library/symbol_editing.h"

namespace etchwork {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// From LAYOUT to the symbol editor on that symbol, and straight back out by the normal end.
std::string OpenAndLeave(const std::string& symbol) {
  return "pick 0 2\npick 8 17\ntype \"" + symbol + "\"\npick \"Yes\"\nexpect program SIRMAK\n" +
         "pick 20 1\nexpect program RAVOTS\npick 0 3\nexpect program LAYOUT\n";
}

// The ASCII database of the board, saved from LAYOUT and back there.
std::string Save(const std::string& name) {
  return "pick 0 5\npick 15 15\ntype \"" + name + "\"\npick 15 17\n" +
         "expect \"ASCII Database Save Completed O.K.\"\npick 15 1\n";
}

// The records of a saved board, split at their commas.
std::vector<std::vector<std::string>> Records(const std::string& file) {
  std::vector<std::vector<std::string>> records;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
    if (!fields.empty()) records.push_back(fields);
  }
  return records;
}

int Mils(const std::string& inches) {
  return static_cast<int>(std::lround(std::stod(inches) * 1000));
}

struct Place {
  int x = 0;
  int y = 0;
};

// Turned counter-clockwise by quarter turns, then mirrored in x, then moved to the origin.
Place OnBoard(Place origin, int rotation, bool mirrored, Place point) {
  for (int turn = 0; turn < rotation; ++turn) point = {-point.y, point.x};
  if (mirrored) point.x = -point.x;
  return {origin.x + point.x, origin.y + point.y};
}

std::string Text(const std::string& what, Place place) {
  return what + " " + std::to_string(place.x) + " " + std::to_string(place.y);
}

// Where the board shows each pin, each name and each component's own drawing (kept in the
// component's frame), read from a saved file in inches with absolute places, as lines such as
// "U1.2 -1500 300".
std::vector<std::string> WhatTheBoardShows(const std::string& file) {
  std::map<int, std::vector<Place>> pads;
  std::vector<std::string> shown;
  int symbol = 0;
  std::string name;
  Place origin;
  int rotation = 0;
  bool mirrored = false;
  const auto show = [&](const std::string& what, Place point) {
    shown.push_back(Text(name + what, OnBoard(origin, rotation, mirrored, point)));
  };
  for (const auto& f : Records(file)) {
    const int type = std::stoi(f[0]);
    if (type == 100) pads[symbol = std::stoi(f[1])];
    if (type == 101) pads[symbol].push_back({Mils(f[1]), Mils(f[2])});
    if (type == 600) {
      name = f[2];
      origin = {Mils(f[7]), Mils(f[8])};
      rotation = std::stoi(f[10]);
      mirrored = std::stoi(f[11]) != 0;
      const std::vector<Place>& its_pads = pads[std::stoi(f[5])];
      for (std::size_t pin = 0; pin < its_pads.size(); ++pin) {
        show("." + std::to_string(pin + 1), its_pads[pin]);
      }
      show(" name", {Mils(f[13]), Mils(f[14])});
      shown.push_back(Text(name + " reference", {Mils(f[18]), Mils(f[19])}));
    }
    // A line to its second end, a rectangle to its far corner; else the base point alone.
    if (type >= 602 && type <= 606) show(" own", {Mils(f[1]), Mils(f[2])});
    if (type == 602) show(" own to", {Mils(f[3]), Mils(f[4])});
    if (type == 603) show(" own to", {Mils(f[1]) + Mils(f[3]), Mils(f[2]) + Mils(f[4])});
  }
  return shown;
}

// The records that no symbol edit may touch: nets, traces, vias, texts, the outline.
std::vector<std::string> BoardRecords(const std::string& file) {
  std::vector<std::string> kept;
  for (const auto& f : Records(file)) {
    const int type = std::stoi(f[0]);
    if (type < 300 || (type >= 600 && type < 650)) continue;
    std::string line;
    for (const std::string& field : f) line += field + ",";
    kept.push_back(line);
  }
  return kept;
}

// A footprint whose pad 1 lies off its origin, as they come from other tools, with a conductor
// from pad 1 and a reference point; a part of it in each of the eight orientations, one of them
// with a drawing of its own, and a trace between two of them.
std::string OffsetBoard() {
  std::string board = R"(000,L3,KEEP,I,I,B,-3.000,-3.000,3.000,3.000
100, 1,OFFSET
101,-.600,.000,.065,.055,.055,.055,.065,.032, 0, 62
101,-.500,.000,.065,.055,.055,.055,.065,.032, 0, 0
101,.100,.300,.065,.055,.055,.055,.065,.032, 0, 0
102,-.600,.000,-.600,.200,.012, 2, 1,-1
103,-.700,-.100,.900,.500, 0, 0, 1, 0
106,-.300,.100, 0, 1, 0, 8, 3,REF
100, 2,PLAIN
101,.000,.000,.065,.055,.055,.055,.065,.032, 0, 0
300, 1,SIG, 8, 0, 0
301, 1, 1, 1
301, 1, 2, 2
400, 1,MAINPAGE, 0,.000,.000, 0,-3.000,-3.000,3.000,3.000
401,-3.000,-3.000
401,-3.000,3.000
401,3.000,3.000
401,3.000,-3.000
401,-3.000,-3.000
)";
  for (int k = 0; k < 8; ++k) {
    const std::string n = std::to_string(k + 1);
    const std::string x = std::to_string(-2 + k / 2) + "." + (k % 2 ? "500" : "000");
    const std::string flags = k == 0 ? "7" : "5";
    board += "600, " + n + ",U" + n + ", 1, " + flags + ", 1, 0," + x + "," + (k < 4 ? "1" : "-1") +
             ".000, 4, " + std::to_string(k % 4) + ", " + std::to_string(k / 4) +
             ", 7,.090,.100, 0, 1, 0," + x + ",1.000\n";
    if (k == 0) board += "603,-2.100,1.100,.200,.100, 0, 0, 1, 0\n";
  }
  board += R"(600, 9,R1, 1, 5, 2, 0,2.000,2.000, 4, 1, 0, 7,.090,.100, 0, 1, 0,2.000,2.000
700, 1, 1, 1, 0
701, 4, 2,.013, 1, 1
701, 1, 2,.013,-1.000,2.000
701, 4, 2,.013, 2, 2
999
)";
  return board;
}

TEST(SymbolUsers, LeavingTheEditorMovesNothingOfTheBoardInAnyOrientation) {
  Journey journey({.board_text = OffsetBoard()});
  ASSERT_TRUE(journey.Play(Save("BEFORE") + OpenAndLeave("OFFSET") + Save("AFTER")));

  const std::string before = journey.Read("C:\\DATA\\BEFORE.ALA");
  const std::string after = journey.Read("C:\\DATA\\AFTER.ALA");
  ASSERT_THAT(WhatTheBoardShows(before), Contains("U1.1 -2600 1000"));
  EXPECT_EQ(WhatTheBoardShows(after), WhatTheBoardShows(before));
  EXPECT_EQ(BoardRecords(after), BoardRecords(before));

  // The symbol itself is re-origined on its pad 1.
  EXPECT_THAT(after, HasSubstr("101,.000,.000,"));
  EXPECT_THAT(after, HasSubstr("101,.700,.300,"));
  EXPECT_THAT(after, Not(HasSubstr("101,-.600,.000,")));
}

// The parts of every page follow, whatever page is current.
TEST(SymbolUsers, ThePartsOfEveryPageFollow) {
  SymbolEditing editing;
  Kernel& kernel = editing.kernel();
  kernel.AddSymbolPad(editing.symbol, {-600, 0}, {});
  kernel.AddSymbolPad(editing.symbol, {-500, 200}, {});
  std::vector<ComponentId> parts;
  for (const int page : {1, 2}) {
    ASSERT_TRUE(kernel.CreatePage(PageId(page), "PAGE"));
    ASSERT_TRUE(kernel.SelectPage(PageId(page)));
    parts.push_back(kernel.CreateComponent("U").value());
    kernel.SetComponentSymbol(parts.back(), editing.symbol);
    kernel.MoveComponent(parts.back(), {1000 * page, 500});
    kernel.SetComponentOrientation(parts.back(), {.rotation = page, .mirrored = page == 2});
  }
  const auto pins = [&] {
    std::vector<Point> places;
    for (const ComponentId part : parts) {
      for (const int pin : {1, 2}) places.push_back(kernel.GetComponentPin({part, pin})->at);
    }
    return places;
  };
  const std::vector<Point> before = pins();

  ASSERT_TRUE(editing.Play("pick 20 1\nexpect program RAVOTS"));
  EXPECT_EQ(editing.Pads().at(0).at, Point(0, 0));
  EXPECT_EQ(pins(), before);
}

// A part whose own drawing could not follow into 16 bits keeps the symbol where it was.
TEST(SymbolUsers, NothingMovesWhenAUserCannotFollow) {
  SymbolEditing editing;
  Kernel& kernel = editing.kernel();
  kernel.AddSymbolPad(editing.symbol, {-5000, 0}, {});
  const ComponentId part = kernel.CreateComponent("U1").value();
  kernel.SetComponentSymbol(part, editing.symbol);
  kernel.SetComponentFlags(part, SetBits(kComponentHasOwnSymbol));
  ASSERT_TRUE(kernel.CreateSymbol("", OwnSymbol(part)));
  const SymbolElement own = SymbolElement::MakeLine({30000, 0}, {30000, 100}, Layer::kComponent, 0);
  kernel.AddWholeElement(OwnSymbol(part), own);

  ASSERT_TRUE(editing.Play("pick 20 1\nexpect \"Too large to normalize\"\nexpect program RAVOTS"));
  EXPECT_EQ(editing.Pads().at(0).at, Point(-5000, 0));
  EXPECT_EQ(kernel.GetComponentPlacement(part)->origin, Point(0, 0));
  EXPECT_EQ(kernel.SymbolElements(OwnSymbol(part)).ToVector().at(0).at, own.at);
}

// The library's room in use, in tenths of a percent as the kernel counts it.
TEST(LibraryMemory, IsReportedAsTheShareInUse) {
  Journey demo({.board = "DEMO.ALA"});
  ASSERT_TRUE(demo.Play("pick 0 2\nexpect program RAVOTS"));
  EXPECT_EQ(demo.MessageLine(), "LIB MEMORY USED IN .1%");
  ASSERT_TRUE(demo.Play("pick 8 17\ntype \"DIP14\"\npick \"Yes\"\nexpect program SIRMAK"));
  EXPECT_EQ(demo.MessageLine(), "LIB MEMORY USED IN .1%");

  SymbolEditing full;
  full.LeaveRoomFor(0);
  ASSERT_TRUE(full.Play("expect program SIRMAK"));
  EXPECT_EQ(full.MessageLine(), "LIB MEMORY USED IN 100%");
}

}  // namespace
}  // namespace etchwork
