// Unattended plots: a request file in the program directory asks for one, and a set-up file beside
// the board says how it is to look. A file that is missing or malformed reads as nothing, and the
// program then starts as usual.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "postprocess/frame/plot_target.h"

namespace etchwork::postprocess {

inline constexpr std::string_view kGenericPlotRequest = "TARVEN.RQT";
inline constexpr std::string_view kPenPlotRequest = "BOLMIR.RQT";
inline constexpr std::string_view kPrinterPlotRequest = "FIRNAK.RQT";

struct PlotRequest {
  std::string board;
  std::string directory;  // For the output, with its separator.
  std::string file_name;
};

struct GenericPlotRequest : PlotRequest {
  bool then_print = false;
};

struct PenPlotRequest : PlotRequest {
  OutputChannel channel = OutputChannel::kDiskFile;
};

struct PrinterPlotRequest {
  std::string batch_list;
  bool inches = true;
};

std::optional<GenericPlotRequest> ReadGenericPlotRequest(Frame& frame);
std::optional<PenPlotRequest> ReadPenPlotRequest(Frame& frame);
std::optional<PrinterPlotRequest> ReadPrinterPlotRequest(Frame& frame);

// Due at the end of the run and when it is cancelled, or the next start would plot again.
void DeleteRequest(Frame& frame, std::string_view request);

// Whether the requested board is loaded. If it is not, this asks KALFERN for it and does not
// return; but it asks only once.
[[nodiscard]] bool StartBatch(Frame& frame, const PlotRequest& request);

// ".TVR"
struct GenericPlotSetup {
  struct LayerSetup {
    bool selected = false;
    std::string reference_net;  // Empty for none.
  };

  bool edit_mask_first = false;
  bool with_notes = false;  // And dimensions.
  std::array<LayerSetup, kLayerCount> layers;
};

inline constexpr int kLastPen = 15;

struct PenChoice {
  bool plotted = true;
  int pen = 1;

  bool operator==(const PenChoice&) const = default;
};

// ".BMR"
struct PenPlotSetup {
  bool inches = true;  // What the user is shown; the lengths here are inches either way.
  int pen_speed = kFastestPenSpeed;
  bool stops_for_media = false;
  bool with_notes = false;
  bool with_dimensions = false;
  std::optional<double> scale;  // None fits the drawing to the sheet.
  Inches sheet;
  Inches offset;
  std::array<PenChoice, kLayerCount> layers;
  bool with_entries = false;
  PenChoice vias;
  PenChoice outline;
};

std::optional<GenericPlotSetup> ReadGenericPlotSetup(Frame& frame, const PlotRequest& request);
std::optional<PenPlotSetup> ReadPenPlotSetup(Frame& frame, const PlotRequest& request);

}  // namespace etchwork::postprocess
