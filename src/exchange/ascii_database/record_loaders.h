// The routines that put one record each into the database, and what they remember between records.
#pragma once

#include "exchange/ascii_database/ascii_record.h"
#include "exchange/ascii_database/board_loader.h"
#include "kernel/kernel.h"

namespace etchwork::exchange {

struct BoardLoader {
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
void LoadHeader(BoardLoader& loader, AsciiRecord& record);
void LoadViaDefaults(BoardLoader& loader, AsciiRecord& record);
void LoadIntegrity(BoardLoader& loader, AsciiRecord& record);
void LoadTraceWidth(BoardLoader& loader, AsciiRecord& record);
void LoadDefaultPad(BoardLoader& loader, AsciiRecord& record);
void LoadTextSize(BoardLoader& loader, AsciiRecord& record);
void LoadOutlineWidths(BoardLoader& loader, AsciiRecord& record);

// The width of a conductor in mils, from the number that the file has for it.
int ImportWidth(BoardLoader& loader, AsciiRecord& record, double number);

// Makes sure of a full table of trace widths, which a file of an older form need not have.
void RebuildTraceWidths(Kernel& kernel);

// library_records.cpp
void LoadSymbol(BoardLoader& loader, AsciiRecord& record);
void LoadPad(BoardLoader& loader, AsciiRecord& record);
void LoadElement(BoardLoader& loader, AsciiRecord& record, RecordType owner, ElementKind kind);
void LoadDevice(BoardLoader& loader, AsciiRecord& record);
void LoadSupplyPin(BoardLoader& loader, AsciiRecord& record);
void LoadGroup(BoardLoader& loader, AsciiRecord& record);
void LoadGroupPin(BoardLoader& loader, AsciiRecord& record);

// board_records.cpp
void LoadNet(BoardLoader& loader, AsciiRecord& record);
void LoadNetNode(BoardLoader& loader, AsciiRecord& record);
void LoadPage(BoardLoader& loader, AsciiRecord& record);
void LoadOutlinePoint(BoardLoader& loader, AsciiRecord& record);
void LoadVia(BoardLoader& loader, AsciiRecord& record);
void LoadComponent(BoardLoader& loader, AsciiRecord& record);
void LoadGateLink(BoardLoader& loader, AsciiRecord& record);
void LoadComponentValue(BoardLoader& loader, AsciiRecord& record);
void LoadGate(BoardLoader& loader, AsciiRecord& record);
void LoadGateElement(BoardLoader& loader, AsciiRecord& record);
void LoadTrace(BoardLoader& loader, AsciiRecord& record);
void LoadTracePoint(BoardLoader& loader, AsciiRecord& record);
void LoadText(BoardLoader& loader, AsciiRecord& record);

}  // namespace etchwork::exchange
