// The board database: everything that a designer has made, as plain data. The stores refer to each
// other by ids, which are looked up at each use and need not exist.
#pragma once

#include <optional>

#include "host/board/component_store.h"
#include "host/board/device_store.h"
#include "host/board/net_store.h"
#include "host/board/page_store.h"
#include "host/board/schematic_store.h"
#include "host/board/symbol_store.h"
#include "host/board/text_store.h"
#include "host/board/trace_store.h"
#include "host/board/via_store.h"

namespace etchwork::host {

struct Database {
  PageStore pages;
  SymbolStore symbols;
  DeviceStore devices;
  ComponentStore components;
  SchematicStore schematic_components;
  TextStore texts;
  NetStore nets;
  TraceStore traces;
  ViaStore vias;
  PadSizes via_defaults = kFirstViaSizes;

  bool operator==(const Database&) const = default;

  // Nothing when the pin or the via does not exist: what is fastened to it dangles.
  std::optional<Point> PositionOf(PinId pin) const;
  std::optional<Point> PositionOf(const Anchor& anchor) const;

  void Clear();  // The via defaults stay.
};

}  // namespace etchwork::host
