/*
 * Walks the database for the current page, or for one lone symbol, and sends its shapes from the
 * bottom up. The order of the calls in Show is the order of painting, so a later step lies over an
 * earlier one. Steps that mix layers go through a LayerStack of their own, which sorts by layer
 * within that step only. The outline, the vias and the nets go to the sink directly.
 */
#include "host/scene/scene.h"

#include <array>
#include <ranges>
#include <vector>

#include "host/scene/net_shapes.h"
#include "host/scene/symbol_shapes.h"
#include "host/scene/trace_shapes.h"
#include "platform/text_screen.h"

namespace etchwork::host {
namespace {

// Collects shapes, and hands them on with the solder side at the bottom. What has no layer lies on
// top.
class LayerStack {
 public:
  // The returned sink keeps a pointer to this stack, so the stack must stay in place and outlive
  // it.
  ShapeSink Collector() {
    return [this](const Shape& shape) {
      // Sheets are poured from index 0 up, and mirroring the layer turns the numbering round so
      // that the solder side comes first. The extra sheet at kLayerCount takes shapes without a
      // layer and is poured last.
      sheets_[shape.layer ? LayerNumber(Mirrored(*shape.layer)) : kLayerCount].push_back(shape);
    };
  }

  void PourInto(const ShapeSink& sink) const {
    for (const Shape& shape : std::views::join(sheets_)) sink(shape);
  }

 private:
  std::array<std::vector<Shape>, kLayerCount + 1> sheets_;
};

class Scene {
 public:
  Scene(const Database& database, const SceneSettings& settings, const DrawingStyle& style,
        const ShapeSink& sink)
      : database_(database), settings_(settings), style_(style), sink_(sink) {}

  void Show() const {
    if (settings_.lone_symbol) return Stack(&Scene::LoneSymbol);

    Stack(&Scene::ReservedSymbols);
    Outline();
    Stack(&Scene::Traces);
    Stack(&Scene::Components);
    Vias();
    Stack(&Scene::FreeTexts);
    // Open connections and node markers belong to the board page; other pages end with the free
    // texts.
    if (page_ == kBoardPage) Nets();
  }

 private:
  using Step = void (Scene::*)(const ShapeSink&) const;

  void Stack(Step step) const {
    // A fresh stack for each step keeps, say, a component on the solder side above a trace on the
    // component side.
    LayerStack stack;
    (this->*step)(stack.Collector());
    stack.PourInto(sink_);
  }

  void WholeSymbol(const StoredSymbol& symbol, const ShapeSink& sink) const {
    SymbolElementShapes(symbol, kAllElements, {}, style_, sink);
    SymbolPadShapes(symbol, 1, {}, style_, sink);
  }

  void LoneSymbol(const ShapeSink& sink) const {
    const StoredSymbol* symbol = database_.symbols.Find(*settings_.lone_symbol);
    if (symbol) WholeSymbol(*symbol, sink);
  }

  void ReservedSymbols(const ShapeSink& sink) const {
    std::vector<SymbolId> ids;
    for (int area = 1; area <= kCopperAreaCount; ++area) ids.push_back(CopperAreaSymbol(area));
    ids.insert(ids.end(),
               {kDesignNotesSymbol, kDimensionSymbol, kAirgapMaskSymbol, kRouteWindowSymbol});
    for (const SymbolId id : ids) {
      const StoredSymbol* symbol = database_.symbols.Find(id);
      // Reserved symbols that do not exist are skipped like hidden ones.
      if (symbol && (symbol->flags & kSymbolHidden) == 0) WholeSymbol(*symbol, sink);
    }
  }

  void Outline() const {
    const StoredTrace* outline = database_.traces.Find(OutlineOf(page_));
    if (outline) TraceShapes(database_, *outline, style_, sink_);
  }

  bool IsLitUp(const StoredTrace& trace) const {
    // The usual set lights up nothing. An empty set does not either, since no flag can match it
    // below.
    if (settings_.net_display_set == kNetShown) return false;

    const StoredNet* net = database_.nets.Find(trace.net);
    return net && (net->flags & settings_.net_display_set) != 0;
  }

  void Traces(const ShapeSink& sink) const {
    // Takes the shape by value, so only the copy turns white. It keeps its layer and is still
    // sorted into the right sheet.
    const ShapeSink in_white = [&sink](Shape shape) {
      shape.colour = kWhite;
      sink(shape);
    };
    for (const StoredTrace* trace : database_.traces.OnPage(page_)) {
      TraceShapes(database_, *trace, style_, IsLitUp(*trace) ? in_white : sink);
    }
  }

  void Components(const ShapeSink& sink) const {
    for (const StoredComponent* component : database_.components.InOrder()) {
      if (component->page == page_ && (component->flags & kComponentShown)) {
        ComponentShapes(database_.symbols, *component, style_, sink);
      }
    }
  }

  void Vias() const {
    for (const Via* via : database_.vias.OnPage(page_)) ViaShapes(database_, *via, style_, sink_);
  }

  void FreeTexts(const ShapeSink& sink) const {
    for (const auto& [handle, text] : database_.texts) {
      if (text.page == page_ && (text.flags & kTextShown)) FreeTextShapes(text, style_, sink);
    }
  }

  void Nets() const {
    if (settings_.connections) {
      for (const StoredNet* net : NetsOfSet(database_, settings_.net_display_set)) {
        ConnectionShapes(database_, *net, sink_);
      }
    }
    // Does not depend on the connections setting, and comes last so that the markers lie on top.
    if (const StoredNet* net = database_.nets.Find(settings_.marked_net)) {
      NodeMarkerShapes(database_, *net, {.colour = kWhite}, {}, sink_);
    }
  }

  const Database& database_;
  const SceneSettings& settings_;
  const DrawingStyle& style_;
  const ShapeSink& sink_;
  // Read once, so that all steps agree on the page. It must stay declared after database_, because
  // members are initialised in that order.
  const PageId page_ = database_.pages.current();
};

}  // namespace

void SceneShapes(const Database& database, const SceneSettings& settings, const DrawingStyle& style,
                 const ShapeSink& sink) {
  Scene(database, settings, style, sink).Show();
}

}  // namespace etchwork::host
