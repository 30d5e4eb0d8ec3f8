// The routines that put one record each into the database, and what they remember between records.
#pragma once

#include "exchange/ascii_database/ascii_record.h"
#include "exchange/ascii_database/board_loader.h"
#include "kernel/kernel.h"

namespace etchwork::exchange {

struct Loader {
  Kernel& kernel;
  ExportUnits units;
  FileForm form = FileForm::kL3;

  // The objects that the records which follow belong to.
  SymbolId symbol;
  DeviceId device;
  int group = 0;
  NetId net;
  TraceId outline;
  ComponentId component;
  SchematicComponentId gate;
  TraceId trace;
};

// table_records.cpp
void LoadHeader(Loader& loader, AsciiRecord& record);
void LoadViaDefaults(Loader& loader, AsciiRecord& record);
void LoadIntegrity(Loader& loader, AsciiRecord& record);
void LoadTraceWidth(Loader& loader, AsciiRecord& record);
void LoadDefaultPad(Loader& loader, AsciiRecord& record);
void LoadTextSize(Loader& loader, AsciiRecord& record);
void LoadOutlineWidths(Loader& loader, AsciiRecord& record);

// The width of a conductor in mils, from the number that the file has for it.
int ImportWidth(Loader& loader, AsciiRecord& record, double number);

// Makes sure of a full table of trace widths, which a file of an older form need not have.
void RebuildTraceWidths(Kernel& kernel);

// library_records.cpp
void LoadSymbol(Loader& loader, AsciiRecord& record);
void LoadPad(Loader& loader, AsciiRecord& record);
void LoadElement(Loader& loader, AsciiRecord& record, RecordType owner, ElementKind kind);
void LoadDevice(Loader& loader, AsciiRecord& record);
void LoadSupplyPin(Loader& loader, AsciiRecord& record);
void LoadGroup(Loader& loader, AsciiRecord& record);
void LoadGroupPin(Loader& loader, AsciiRecord& record);

// board_records.cpp
void LoadNet(Loader& loader, AsciiRecord& record);
void LoadNetNode(Loader& loader, AsciiRecord& record);
void LoadPage(Loader& loader, AsciiRecord& record);
void LoadOutlinePoint(Loader& loader, AsciiRecord& record);
void LoadVia(Loader& loader, AsciiRecord& record);
void LoadComponent(Loader& loader, AsciiRecord& record);
void LoadGateLink(Loader& loader, AsciiRecord& record);
void LoadComponentValue(Loader& loader, AsciiRecord& record);
void LoadGate(Loader& loader, AsciiRecord& record);
void LoadGateElement(Loader& loader, AsciiRecord& record);
void LoadTrace(Loader& loader, AsciiRecord& record);
void LoadTracePoint(Loader& loader, AsciiRecord& record);
void LoadText(Loader& loader, AsciiRecord& record);

}  // namespace etchwork::exchange
