#include "suite/program_table.h"

// Launchers.
#include "host/launchers/launchers.h"

// Automatic routing.
#include "router/kestravo.h"

// Placement.
#include "placement/automatic/murdane2.h"
#include "placement/automatic/murdane3.h"
#include "placement/interactive/murdane1.h"

// Editing.
#include "editing/components/huxmeri.h"
#include "editing/dimensions/torneb.h"
#include "editing/grid_router/navisket.h"
#include "editing/stringers/velkotar.h"
#include "editing/traces/voblin.h"

// Clearance check.
#include "check/front_end/zimbotel.h"
#include "check/measure/dalmisto.h"
#include "check/processor/bofriman.h"

// Postprocessing.
#include "postprocess/apertures/selmik.h"
#include "postprocess/gerber_input/doskari.h"
#include "postprocess/gerber_input/froskel.h"
#include "postprocess/panel/fenwoda.h"
#include "postprocess/panel/lumpras.h"
#include "postprocess/photoplot/brelvan.h"
#include "postprocess/photoplot/holbrik.h"
#include "postprocess/size_tables/yardelo.h"

// Plotting.
#include "plotting/drill_plots/ormidake.h"
#include "plotting/drill_tape/umbraxi.h"
#include "plotting/generic_plot/wistamer.h"
#include "plotting/pen_plot/quilden.h"
#include "plotting/printer_plot/pestrova.h"

// Data exchange.
#include "exchange/ascii_database/korbelin.h"
#include "exchange/back_annotation/guntari.h"
#include "exchange/dxf/xolmar.h"
#include "exchange/pick_and_place/efrondal.h"
#include "exchange/wirelist/ankrel.h"

// Libraries.
#include "library/aliases/cruvento.h"
#include "library/blocks/gosten.h"
#include "library/device_editor/tanfel.h"
#include "library/hub/ravots.h"
#include "library/shapes/jalots.h"
#include "library/symbol_editor/sirmak.h"

namespace etchwork {

ProgramTable AllPrograms() {
  ProgramTable programs = {
      // Launchers.
      {"JOVANTIK", host::RunJovantik},
      {"LAYOUT", host::RunLayout},
      {"KALFERN", host::RunKalfern},

      // Automatic routing.
      {"KESTRUN", router::RunKestrun},
      {"KESTRAVO", router::RunKestravo},

      // Placement.
      {"MURDANE1", placement::RunMurdane1},
      {"MURDANE2", placement::RunMurdane2},
      {"MURDANE3", placement::RunMurdane3},

      // Editing.
      {"VOBLIN", RunVoblin},
      {"HUXMERI", RunHuxmeri},
      {"TORNEB", RunTorneb},
      {"VELKOTAR", RunVelkotar},
      {"NAVISKET", RunNavisket},

      // Clearance check.
      {"ZIMBOTEL", RunZimbotel},
      {"DALMISTO", RunDalmisto},
      {"BOFRIMAN", ChildEntry([](FileSystem& files, TextScreen&, const auto& arguments) {
         return check::CheckMain(files, arguments);
       })},

      // Postprocessing.
      {"HOLBRIK", postprocess::RunHolbrik},
      {"BRELVAN", postprocess::RunBrelvan},
      {"FENWODA", postprocess::RunFenwoda},
      {"LUMPRAS", postprocess::RunLumpras},
      {"SELMIK", postprocess::RunSelmik},
      {"YARDELO", postprocess::RunYardelo},
      {"DOSKARI", postprocess::RunDoskari},
      {"FROSKEL", postprocess::RunFroskel},

      // Plotting.
      {"WISTAMER", plotting::generic::RunWistamer},
      {"PESTROVA", plotting::printing::RunPestrova},
      {"UMBRAXI", plotting::RunUmbraxi},
      {"ORMIDAKE", plotting::RunOrmidake},
      {"QUILDEN", plotting::pen_plot::RunQuilden},

      // Data exchange.
      {"KORBELIN", RunKorbelin},
      {"ANKREL", RunAnkrel},
      {"XOLMAR", RunXolmar},
      {"GUNTARI", RunGuntari},
      {"EFRONDAL", RunEfrondal},

      // Libraries.
      {"TANFEL", library::RunTanfel},
      {"CRUVENTO", library::RunCruvento},
      {"RAVOTS", library::RunRavots},
      {"SIRMAK", RunSirmak},
      {"GOSTEN", RunGosten},
      {"JALOTS", RunJalots},
  };

  for (const std::string_view name : host::kProgramsNotIncluded) {
    const auto notice = [name](Machine& machine) { host::RunNotIncluded(machine, name); };
    programs.push_back({std::string(name), notice});
  }
  return programs;
}

}  // namespace etchwork
