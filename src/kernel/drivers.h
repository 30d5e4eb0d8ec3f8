// The loadable modules: plot drivers, output devices, and the utilities behind CallModule.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/parameters.h"

namespace etchwork {

inline constexpr std::string_view kSortModule = "KOVAL.BIN";

inline constexpr int kFullPlotScale = 256;

struct SerialSettings {
  int speed = 0;
  int handshake = 0;
  int parity = 0;
  int data_bits = 0;

  bool operator==(const SerialSettings&) const = default;
};

// An item of the sort module's list. Items are numbered from 1.
struct SortItem {
  std::string text;
  int a = 0;
  int b = 0;
};

class DriverCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  // Starts the module afresh, in the block whose number that system string has.
  [[nodiscard]] bool LoadModule(SystemString block, std::string_view file);

  // Where drawing calls go.
  void DrawToScreen();
  void DrawToPlotter();

  // The plot driver. The first three fail when none is loaded.
  bool BeginPlot(int setting);
  bool EndPlot();
  bool SetPlotScale(int scale_in_256ths);
  void SetDriverOrigin(Point origin);  // Added to every point; may lie beyond 16 bits.
  void SetPlotLineWidth(int width);
  void SetSerialPort(const SerialSettings& settings);

  // The output device.
  bool SendDriverString(std::string_view record);
  void SpoolerStart();
  void BeginDrain();

  // The spooler gives its oldest record, if it has one. A port gives something, of no meaning, for
  // as long as it is open.
  std::optional<std::string> SpoolerPoll();

  // The printer driver's copy of the view.
  void PrepareHardCopy();
  bool PrintView(std::string_view header, int lines_per_page);

  // The sort module. SetItemValues with an empty text keeps the text that the item has.
  bool AddItem(int number, const SortItem& item);
  bool SetItemValues(int number, const SortItem& item);
  std::optional<SortItem> GetItem(int number);
  void SortItems(int count);
  void KeepItems(std::string_view list_name, int count);
  void RecallItems(std::string_view list_name, int count);
};

}  // namespace etchwork
