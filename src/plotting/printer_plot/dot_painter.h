// Turns the shapes of a drawing, in mils, into the dots of one band.
#pragma once

#include "kernel/plane.h"
#include "kernel/raster_printer.h"

namespace etchwork::plotting::printing {

struct DotScale {
  double x = 0;  // Dots a mil.
  double y = 0;
  double dot_size = 0;  // Mils. Ink spreads so far, and filled shapes are made smaller by it.

  Point Dot(double x_mils, double y_mils) const;
  Point Dot(Point mils) const { return Dot(mils.x, mils.y); }
};

// Angles are degrees.
struct ExactArc {
  Point centre;
  double radius = 0;
  double start = 0;
  double sweep = 0;

  static ExactArc Of(const Arc& arc);
};

// Shapes that miss the band cost next to nothing.
class DotPainter {
 public:
  // `band` is where that lies among the dots of the whole plot.
  DotPainter(RasterPrinterCalls& printer, const DotScale& scale, const Box& band)
      : printer_(printer), scale_(scale), band_(band) {}

  double dot_size() const { return scale_.dot_size; }
  void SetInk(bool ink) { printer_.SetInk(ink); }

  // Drawn with a brush, whose width is mils on the paper at any scale.
  void StrokeLine(const Segment& line, int brush = 0);
  void StrokeArc(const ExactArc& arc, int brush = 0);
  void StrokeBox(const Box& box);

  void FillDisc(Point centre, double diameter);
  void FillRectangle(const Box& box, double margin = 0);
  void FillSegment(const Segment& line, double width);
  void FillArc(const ExactArc& arc, double width);

  // All of the band that lies beyond that corner, in either direction.
  void FillBeyond(Point far_corner);

 private:
  struct Radii {
    double x = 0;
    double y = 0;
  };

  bool Touches(const Box& mils, double margin, int brush = 0) const;
  Point InBand(Point mils) const { return scale_.Dot(mils) - band_.least; }
  Point OnArc(const ExactArc& arc, double degrees) const;
  Radii RadiiOf(double diameter) const;
  void FillEllipse(Point centre, Radii radii);
  void FillDots(const Box& dots);

  RasterPrinterCalls& printer_;
  DotScale scale_;
  Box band_;
};

}  // namespace etchwork::plotting::printing
