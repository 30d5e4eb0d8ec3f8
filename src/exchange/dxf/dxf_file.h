// Writes the pieces of a drawing: sections, blocks and entities. It knows nothing of boards.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "exchange/dxf/dxf_groups.h"
#include "exchange/export_file.h"
#include "kernel/plane.h"

namespace etchwork::exchange::dxf {

// Layers 0 to 15 are those of the board. Five more hold the pads, from the component mask down.
inline constexpr int kFirstPadLayer = 16;
inline constexpr int kDrawingLayerCount = 21;

inline constexpr int kLineTypeCount = 7;

struct Stroke {
  int layer = 0;
  int line_type = 0;  // One that the drawing lacks is solid, as on the screen.
};

struct Lettering {
  std::string text;
  Point at;
  Layer layer{};
  int rotation = 0;
  Point size;  // Length and height, when upright.
};

class DxfFile {
 public:
  DxfFile(ExportFile& file, const ExportUnits& units) : file_(file), units_(units) {}

  Groups Start(std::string_view what) const { return {what, units_}; }
  void Write(const Groups& groups) { file_.WriteExportRecord(groups.record()); }

  void BeginSection(std::string_view name) { Write(Start("SECTION").Word(kName, name)); }
  void EndSection() { Write(Start("ENDSEC")); }
  void BeginBlock(std::string_view name);
  void EndBlock() { Write(Start("ENDBLK")); }

  void Insert(std::string_view block, Point at, int layer = 0);
  void InsertPlaced(std::string_view block, const Placement& placement);
  void InsertAtOrigin(std::string_view block);

  void DxfLine(const Segment& line, Stroke stroke);
  void DxfRectangle(Point corner, Point extent, Stroke stroke);
  void DxfCircle(Point centre, int radius, Stroke stroke);
  void DxfArc(const Arc& arc, Stroke stroke);
  void DxfText(const Lettering& lettering);

  // Filled shapes. A disk without a diameter writes nothing.
  void DxfDisk(Point centre, int diameter, int layer);
  void DxfSolidBox(Point corner, Point extent, int layer);

  // With square ends. False, and nothing written, when it has no length.
  bool DxfWideSegment(const Segment& line, int width, int layer);

 private:
  Groups Entity(std::string_view kind, int layer) const;
  Groups Entity(std::string_view kind, Stroke stroke) const;
  void WriteQuadrangle(std::string_view kind, int layer, std::initializer_list<Point> corners);

  ExportFile& file_;
  const ExportUnits& units_;
};

}  // namespace etchwork::exchange::dxf
