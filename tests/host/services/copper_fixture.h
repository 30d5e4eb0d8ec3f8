// What the tests of traces, vias and nets start from: a kernel in each of the two conventions.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "support/test_kernel.h"

namespace etchwork {

class CopperFixture : public testing::TestWithParam<Convention> {
 protected:
  // Pins are numbered in the order of the list. An empty id leaves the choice to the kernel; a
  // given one must be free, because the result is dereferenced unchecked.
  ComponentId AddComponent(std::initializer_list<Point> pins, ComponentId id = {}) {
    const SymbolId symbol = *kernel.CreateSymbol("PINS");
    for (const Point pin : pins) kernel.AddSymbolPad(symbol, pin, {60, 60, 60, 60, 60, 30});
    id = *kernel.CreateComponent("", id);
    kernel.SetComponentSymbol(id, symbol);
    return id;
  }

  // Lays all points on one layer with width 10 and attaches the trace to its net only once they
  // are there. A given id must be unused.
  TraceId AddTrace(NetId net, Layer layer, std::initializer_list<Anchor> points, TraceId id = {}) {
    id = *kernel.CreateTrace(id);
    for (const Anchor& point : points) kernel.AddTracePoint(id, point, layer, 10);
    kernel.AttachTraceToNet(id, net);
    return id;
  }

  static Anchor Bend(int x, int y) { return Anchor::At({x, y}); }
  const RecordResult& record() { return kernel.binding().record(); }

  TestKernel kernel{GetParam()};
};

inline const auto kBothConventions =
    testing::Values(Convention::kByValue, Convention::kByReference);

}  // namespace etchwork
