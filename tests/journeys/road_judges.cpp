/*
 * Holds what a board leaves behind against the board in the kernel. For films, tape, placing list
 * and drawing it builds one multiset from the kernel and one from the output and compares them
 * both ways, so a lacking, a stray and a doubled entry all fail. Film, tape and list are measured
 * from the least corner of the outline's box, the drawing in the board's own coordinates. Tracks
 * on a film are judged apart, by asking the film at sample points, and placement needs the kernel
 * alone. The judges share no state and can be called in any order.
 */
#include "journeys/road_judges.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/text.h"
#include "support/gerber_reader.h"
#include "support/run_tool.h"

namespace etchwork::journeys {
namespace {

using Places = std::multiset<std::tuple<int, int, int>>;  // x, y and a size, in mils.

using Spot = std::pair<int, int>;
// A pair brings the ordering, x before y, that the multisets and the sorting of track ends rely
// on.
Spot SpotOf(Point at) { return {at.x, at.y}; }

std::string PlaceText(Point at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

// The same for either direction: "13 -1000,25 -975,50".
std::string TrackText(const std::string& layer, Spot from, Spot to) {
  // The result holds references, here to the by-value parameters, which live until the return.
  const auto [low, high] = std::minmax(from, to);
  return layer + " " + PlaceText({low.first, low.second}) + " " +
         PlaceText({high.first, high.second});
}

// The outline is dereferenced unchecked, so the board must have one.
Point Corner(Kernel& kernel) { return kernel.GetBoardOutline()->box.least; }

std::vector<PadRecord> AllPins(Kernel& kernel) {
  std::vector<PadRecord> pins;
  for (const Component& part : kernel.Components()) {
    for (const PadRecord& pad : kernel.ComponentPins(part.id)) pins.push_back(pad);
  }
  return pins;
}

// "2.650" or ".325" in inches, as mils.
int Mils(const std::string& inches) {
  // Rounds because the product can fall just short: 1.005 times 1000 is slightly below 1005 in
  // binary, and a plain cast would give 1004. Text that does not start with a number makes stod
  // throw.
  return static_cast<int>(std::lround(std::stod(inches) * 1000));
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream stream(line);
  // An empty field between two commas is kept, so later fields hold their index; nothing is added
  // after a closing comma, and an empty line gives no fields.
  for (std::string field; std::getline(stream, field, ',');) fields.push_back(Trimmed(field));
  return fields;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    // With DOS line ends the carriage return would stay on the line and spoil the exact
    // comparisons and whole-line patterns of the callers.
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Tells only what differs: what the file lacks, and what it has that the board does not.
template <typename Collection>
testing::AssertionResult SameAs(const Collection& wanted, const Collection& found,
                                std::string_view what) {
  // Both collections must be sorted, as set_difference requires. Duplicates count: an entry wanted
  // twice and found once is reported missing once.
  Collection missing;
  Collection stray;
  std::ranges::set_difference(wanted, found, std::inserter(missing, missing.end()));
  std::ranges::set_difference(found, wanted, std::inserter(stray, stray.end()));
  if (missing.empty() && stray.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << what << " of the board missing from the file: " << testing::PrintToString(missing)
         << "\nin the file but not on the board: " << testing::PrintToString(stray);
}

}  // namespace

testing::AssertionResult PlacedApart(Kernel& kernel) {
  // The outline counts as its box.
  const Box board = kernel.GetBoardOutline()->box;
  std::vector<std::pair<std::string, Box>> bodies;
  for (const Component& part : kernel.Components()) {
    const Box body = *kernel.GetComponentBox2(part.id);
    // A body lies inside when joining it to the board's box leaves that box unchanged.
    if (board.Joined(body) != board) return testing::AssertionFailure() << part.name << " is off";
    // Compares only with the bodies already accepted, so each pair is tested once.
    for (const auto& [name, other] : bodies) {
      if (body.Meets(other)) return testing::AssertionFailure() << part.name << " meets " << name;
    }
    bodies.emplace_back(part.name, body);
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult LayerOnFilm(Kernel& kernel, Layer layer, const std::string& text) {
  const gerber::Film film = gerber::ReadFilm(text);
  // Comes first, since comparing places on a film that was not read cleanly would say little.
  if (!film.complaints.empty()) {
    return testing::AssertionFailure() << testing::PrintToString(film.complaints);
  }
  const Point corner = Corner(kernel);
  Places wanted;
  for (const PadRecord& pad : AllPins(kernel)) {
    const Point at = pad.at - corner;
    // A pad with no size on this layer must not be flashed; if it is, the flash turns up as a
    // stray.
    if (pad.sizes.On(layer) > 0) wanted.emplace(at.x, at.y, pad.sizes.On(layer));
  }
  // The size comes from the via defaults, one for all vias of the board.
  const int via_size = kernel.GetViaDefaults().On(layer);
  for (const Via& via : kernel.Vias())
    wanted.emplace(via.at.x - corner.x, via.at.y - corner.y, via_size);
  Places flashed;
  for (const gerber::Flash& flash : film.flashes) flashed.emplace(flash.x, flash.y, flash.size);
  if (auto same = SameAs(wanted, flashed, "flashes"); !same) return same;

  for (const Trace& trace : kernel.Traces()) {
    for (const auto& [from, to] : kernel.TraceSegments(trace.id)) {
      if (from.layer != layer) continue;
      // Samples the start, middle and end of each segment. From x 100 to 125 with the corner at 0
      // these are 100, 112.5 and 125, which is why the sums are in doubles.
      for (const double share : {0.0, 0.5, 1.0}) {
        const double x = from.at.x + share * (to.at.x - from.at.x) - corner.x;
        const double y = from.at.y + share * (to.at.y - from.at.y) - corner.y;
        if (!film.IsExposedAt(x, y)) {
          return testing::AssertionFailure() << "a track is not exposed at " << x << "," << y;
        }
      }
    }
  }
  return testing::AssertionSuccess();
}

// In inches, two digits before the point and four after, trailing zeros left out: "X034Y02375".
testing::AssertionResult DrilledWhole(Kernel& kernel, const std::string& tape) {
  // A line such as "T01-.035 " followed by more text states that tool 1 measures 35 mils; a bare
  // "T01" later takes that tool up. Lines that fit none of the three patterns are passed over.
  const std::regex tool_size("^T(\\d\\d)-(\\.\\d+) .*");
  const std::regex tool_change("^T(\\d\\d)$");
  const std::regex hole("^X(\\d+)Y(\\d+)$");
  // Puts back the dropped zeros to reach six digits, which are ten-thousandths of an inch, then
  // divides down to mils: "034" becomes 034000 and 3400 mils, "02375" becomes 023750 and 2375
  // mils. Five added zeros suffice because the pattern guarantees at least one digit.
  const auto tape_mils = [](const std::string& digits) {
    return std::stoi((digits + "00000").substr(0, 6)) / 10;
  };
  std::map<int, int> diameters;
  // Stays 0 until a tool is taken up, so a hole drilled before that matches no pin.
  int diameter = 0;
  Places drilled;
  for (const std::string& line : Lines(tape)) {
    std::smatch match;
    if (std::regex_match(line, match, tool_size)) {
      diameters[std::stoi(match[1])] = Mils(match[2]);
    } else if (std::regex_match(line, match, tool_change)) {
      // Throws if the tape takes up a tool whose size was not stated earlier.
      diameter = diameters.at(std::stoi(match[1]));
    } else if (std::regex_match(line, match, hole)) {
      drilled.emplace(tape_mils(match[1]), tape_mils(match[2]), diameter);
    }
  }

  const Point corner = Corner(kernel);
  Places wanted;
  for (const PadRecord& pad : AllPins(kernel)) {
    const Point at = pad.at - corner;
    // Pads without a hole must not appear on the tape.
    if (pad.sizes.hole > 0) wanted.emplace(at.x, at.y, pad.sizes.hole);
  }
  const int via_hole = kernel.GetViaDefaults().hole;
  for (const Via& via : kernel.Vias())
    wanted.emplace(via.at.x - corner.x, via.at.y - corner.y, via_hole);
  return SameAs(wanted, drilled, "holes");
}

// A line of a side is: number, name, device, value, rotation, then pin 1 in x and y, in inches from
// the outline's lower left corner.
testing::AssertionResult ListedForPlacing(Kernel& kernel, const std::string& list) {
  std::multiset<std::string> found;
  bool in_components = false;
  std::string side;
  for (const std::string& line : Lines(list)) {
    if (line == "@COMPONENTS") in_components = true;
    if (!in_components || line.empty()) continue;
    if (line.front() == '@') {
      // Any other heading clears the side, so an entry below it is reported as stray. The
      // "@COMPONENTS" line itself passes here too and starts the section with no side.
      side = line == "@TOP" || line == "@BOTTOM" ? line : "";
      continue;
    }
    const std::vector<std::string> fields = Fields(line);
    // Seven fields are needed because the highest index read below is 6.
    if (side.empty() || fields.size() < 7) return testing::AssertionFailure() << "stray " << line;
    // Under "@TOP", the line "1,R2,RES,4K7,90,1.2,.8" becomes "@TOP R2 4K7 90 1200,800". The
    // number and the device are not compared.
    found.insert(side + " " + fields[1] + " " + fields[3] + " " + fields[4] + " " +
                 PlaceText({Mils(fields[5]), Mils(fields[6])}));
  }

  const Point corner = Corner(kernel);
  std::multiset<std::string> wanted;
  for (const Component& part : kernel.Components()) {
    const ComponentPlacement placement = *kernel.GetComponentPlacement(part.id);
    // Each component must have a pin 1, as the result is used unchecked.
    const Point pin = kernel.GetComponentPin({part.id, 1})->at - corner;
    const std::string value = Trimmed(kernel.ComponentValueText(part.id));
    // Rotation is held in quarter turns and listed in degrees, so 3 is wanted as "270". A part
    // without a value is wanted as "none".
    wanted.insert((placement.mirrored ? "@BOTTOM " : "@TOP ") + part.name + " " +
                  (value.empty() ? "none" : value) + " " + std::to_string(placement.rotation * 90) +
                  " " + PlaceText(pin));
  }
  return SameAs(wanted, found, "components");
}

// Prints, in mils, each line as "LINE layer x1 y1 x2 y2" and each insertion as "name x y".
constexpr char kListDrawing[] = R"(
import sys, ezdxf
drawing = ezdxf.readfile(sys.argv[1])
assert not drawing.audit().errors
mils = lambda value: round(value * 1000)
for shape in drawing.modelspace():
    if shape.dxftype() == 'LINE':
        start, end = shape.dxf.start, shape.dxf.end
        print('LINE', shape.dxf.layer, mils(start.x), mils(start.y), mils(end.x), mils(end.y))
    elif shape.dxftype() == 'INSERT':
        print(shape.dxf.name, mils(shape.dxf.insert.x), mils(shape.dxf.insert.y))
)";

testing::AssertionResult DrawnInDxf(Kernel& kernel, const std::filesystem::path& drawing) {
  const ToolRun run = RunTool({kPython, "-c", kListDrawing, drawing});
  // A failed audit also ends here, as the script's assertion gives a nonzero status.
  if (run.status != 0) return testing::AssertionFailure() << run.errors;

  std::multiset<std::string> tracks;
  std::multiset<Spot> vias;
  std::multiset<Spot> parts;
  std::istringstream lines(run.output);
  // Reads word by word, which relies on layer and block names without blanks.
  for (std::string kind; lines >> kind;) {
    if (kind == "LINE") {
      std::string layer;
      Spot from, to;
      lines >> layer >> from.first >> from.second >> to.first >> to.second;
      if (layer == "0") continue;  // The outline.
      // The ends are put in order on both sides, so the direction in which a track is drawn does
      // not matter.
      tracks.insert(TrackText(layer, from, to));
    } else {
      // An insertion not named VIA counts as a component; its block name is not compared further,
      // only its place.
      Spot at;
      lines >> at.first >> at.second;
      (kind == "VIA" ? vias : parts).insert(at);
    }
  }

  std::multiset<std::string> wanted_tracks;
  for (const Trace& trace : kernel.Traces()) {
    for (const auto& [from, to] : kernel.TraceSegments(trace.id)) {
      // No corner is subtracted here, unlike for the films.
      wanted_tracks.insert(
          TrackText(std::to_string(LayerNumber(from.layer)), SpotOf(from.at), SpotOf(to.at)));
    }
  }
  std::multiset<Spot> wanted_vias;
  for (const Via& via : kernel.Vias()) wanted_vias.insert(SpotOf(via.at));
  std::multiset<Spot> wanted_parts;
  for (const Component& part : kernel.Components()) {
    // The block is expected at the component's origin, not at pin 1 as in the placing list.
    wanted_parts.insert(SpotOf(kernel.GetComponentPlacement(part.id)->origin));
  }
  if (auto same = SameAs(wanted_tracks, tracks, "tracks"); !same) return same;
  if (auto same = SameAs(wanted_vias, vias, "vias"); !same) return same;
  return SameAs(wanted_parts, parts, "components");
}

std::vector<std::string> BoardContents(Kernel& kernel) {
  std::vector<std::string> contents;
  for (const Component& part : kernel.Components()) {
    const ComponentPlacement placement = *kernel.GetComponentPlacement(part.id);
    // Gives, for example, "R2 RES 1200,800 1 mirrored 4K7", with the rotation left in quarter
    // turns. Entries keep the kernel's order, so two results are equal only if that order is the
    // same too.
    contents.push_back(part.name + " " + kernel.GetSymbol(part.symbol)->name + " " +
                       PlaceText(placement.origin) + " " + std::to_string(placement.rotation) +
                       (placement.mirrored ? " mirrored " : " ") +
                       kernel.ComponentValueText(part.id));
  }
  for (const Via& via : kernel.Vias()) contents.push_back("via " + PlaceText(via.at));
  return contents;
}

}  // namespace etchwork::journeys
