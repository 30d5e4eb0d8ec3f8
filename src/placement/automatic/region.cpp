/*
 * Turns pins into squares, intersects regions pair by pair, and rebuilds lists of overlapping
 * rectangles so that they no longer share area. For the last, each rectangle is a newcomer that is
 * compared with the members already there, and their overlap is taken from one of the two. Which
 * one gives way depends on how they lie to each other, sorted out first by the x sides and then by
 * the y sides. Edges belong to a box, so a cut ends one unit beside the other box.
 */
#include "placement/automatic/region.h"

#include <optional>

namespace etchwork::placement {
namespace {

// What is left of a newcomer to a region and of a member, once their overlap is taken from one.
struct Remains {
  // No value means that the box is gone altogether. A cut may also leave an empty box, which is
  // passed on like any other.
  std::optional<Box> newcomer;
  std::optional<Box> member;
  std::optional<Box> extra;  // A second piece of the member.
};

// The box cut off just short of another, or level with its far edge.
Box Below(Box box, const Box& other) { return {box.least, {box.greatest.x, other.least.y - 1}}; }
Box Above(Box box, const Box& other) { return {{box.least.x, other.greatest.y + 1}, box.greatest}; }
Box LeftOf(Box box, const Box& other) { return {box.least, {other.least.x - 1, box.greatest.y}}; }
Box RightOf(Box box, const Box& other) {
  return {{other.greatest.x + 1, box.least.y}, box.greatest};
}
Box FromBottomOf(Box box, const Box& other) { return {{box.least.x, other.least.y}, box.greatest}; }
Box UpToTopOf(Box box, const Box& other) { return {box.least, {box.greatest.x, other.greatest.y}}; }

Box Intersection(const Box& a, const Box& b) {
  // Boxes that do not meet give a least corner beyond the greatest one, so callers test the result
  // with IsEmpty.
  return {{std::max(a.least.x, b.least.x), std::max(a.least.y, b.least.y)},
          {std::min(a.greatest.x, b.greatest.x), std::min(a.greatest.y, b.greatest.y)}};
}

// The newcomer reaches over both sides of the member.
Remains SubtractWide(const Box& newcomer, const Box& member) {
  if (newcomer.greatest.y >= member.greatest.y) {
    if (newcomer.least.y <= member.least.y) return {newcomer, std::nullopt};
    if (newcomer.least.y <= member.greatest.y) return {newcomer, Below(member, newcomer)};
  } else if (newcomer.least.y >= member.least.y) {
    // The newcomer crosses the member like a band: a member from y 0 to 10 and a newcomer from 4
    // to 6 leave 7 to 10 and 0 to 3. With equal lower edges the second piece is empty.
    return {newcomer, Above(member, newcomer), Below(member, newcomer)};
  } else if (member.least.y < newcomer.greatest.y) {
    return {newcomer, Above(member, newcomer)};
  }
  return {newcomer, member};
}

// The newcomer reaches over the member's right side only.
Remains SubtractFromRight(const Box& newcomer, const Box& member) {
  if (member.greatest.x <= newcomer.least.x) return {newcomer, member};

  const Box beside = LeftOf(member, newcomer);
  if (newcomer.greatest.y > member.greatest.y) {
    if (newcomer.least.y < member.least.y) return {newcomer, beside};
    if (newcomer.least.y < member.greatest.y) {
      // An L-shaped rest takes two pieces. From a member of 0 to 10 in x and y, a newcomer that
      // starts at x 6 and y 4 leaves y 0 to 3 at full width, and x 0 to 5 from y 4 up.
      return {newcomer, Below(member, newcomer), FromBottomOf(beside, newcomer)};
    }
  } else if (newcomer.least.y > member.least.y) {
    // Here the newcomer gives way, which leaves the member whole instead of in three pieces.
    return {RightOf(newcomer, member), member};
  } else if (member.least.y < newcomer.greatest.y) {
    return {newcomer, Above(member, newcomer), UpToTopOf(beside, newcomer)};
  }
  return {newcomer, member};
}

// The newcomer lies between the member's sides.
Remains SubtractNarrow(const Box& newcomer, const Box& member) {
  if (member.greatest.y > newcomer.greatest.y) {
    // Wholly inside the member, the newcomer adds no area.
    if (member.least.y < newcomer.least.y) return {std::nullopt, member};
    if (member.least.y < newcomer.greatest.y) return {Below(newcomer, member), member};
  } else if (member.least.y > newcomer.least.y) {
    return {newcomer, RightOf(member, newcomer), LeftOf(member, newcomer)};
  } else if (newcomer.least.y < member.greatest.y) {
    return {Above(newcomer, member), member};
  }
  return {newcomer, member};
}

// The newcomer reaches over the member's left side only.
Remains SubtractFromLeft(const Box& newcomer, const Box& member) {
  if (member.least.x >= newcomer.greatest.x) return {newcomer, member};

  const Box beside = RightOf(member, newcomer);
  if (member.greatest.y > newcomer.greatest.y) {
    if (member.least.y < newcomer.least.y) return {LeftOf(newcomer, member), member};
    if (member.least.y < newcomer.greatest.y) {
      return {newcomer, Above(member, newcomer), UpToTopOf(beside, newcomer)};
    }
  } else if (member.least.y > newcomer.least.y) {
    return {newcomer, beside};
  } else if (newcomer.least.y < member.greatest.y) {
    return {newcomer, Below(member, newcomer), FromBottomOf(beside, newcomer)};
  }
  return {newcomer, member};
}

Remains SubtractRect(const Box& newcomer, const Box& member) {
  // Equal sides count as reached over, so a newcomer with the member's own x range goes to
  // SubtractWide.
  const bool over_left = newcomer.least.x <= member.least.x;
  if (newcomer.greatest.x >= member.greatest.x) {
    return over_left ? SubtractWide(newcomer, member) : SubtractFromRight(newcomer, member);
  }
  return over_left ? SubtractFromLeft(newcomer, member) : SubtractNarrow(newcomer, member);
}

void AddToRegion(Region& region, Box newcomer) {
  std::size_t place = 0;
  // Counts just the members present at the start. Extra pieces go to the end and are not compared,
  // as they are already cut clear of the newcomer. The place moves on only when a member stays,
  // since erasing brings the next one to the same position.
  for (std::size_t to_compare = region.size(); to_compare > 0; --to_compare) {
    const Remains remains = SubtractRect(newcomer, region[place]);
    if (!remains.newcomer) return;

    newcomer = *remains.newcomer;
    if (remains.member) {
      region[place++] = *remains.member;
    } else {
      region.erase(region.begin() + static_cast<std::ptrdiff_t>(place));
    }
    if (remains.extra) region.push_back(*remains.extra);
  }
  region.push_back(newcomer);
}

}  // namespace

Region NetSquares(int radius, std::span<const Point> pins, const Box& board) {
  Region squares;
  for (const Point pin : pins) {
    const Box square = Intersection(Box{pin, pin}.Grown(radius), board);
    if (!square.IsEmpty()) squares.push_back(square);
  }
  return squares;
}

Region IntersectRegions(const Region& first, const Region& second) {
  Region common;
  for (const Box& one : first) {
    for (const Box& other : second) {
      const Box overlap = Intersection(one, other);
      if (overlap.IsEmpty()) continue;

      common.push_back(overlap);
      if (std::ssize(common) == kMostRectangles) return common;
    }
  }
  return common;
}

Region MergeRegions(const Region& rectangles) {
  Region region;
  for (const Box& rectangle : rectangles) {
    if (std::ssize(region) >= kMostRectangles) break;
    AddToRegion(region, rectangle);
  }
  return region;
}

}  // namespace etchwork::placement
