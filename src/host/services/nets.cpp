// NetOp: the nets themselves.
#include "host/services/nets.h"

#include "host/services/services.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

using enum NetCode;

// The common answer of the net calls. Both id and next carry the net's own id, so a caller of
// kNextNetId can hand next back as its cursor.
bool GiveNet(const StoredNet* net, Call& call) {
  if (!net) return false;

  call.record.id = call.record.next = net->id.number();
  call.record.field1 = net->NodeCount();
  call.record.field2 = net->parent.number();
  call.record.field5 = net->number;
  call.record.flags = net->flags;
  call.text = net->name;
  return true;
}

// The traces that a deleted net left behind must not fall to a new one.
NetId UnusedNetId(const Database& database) {
  NetId id;
  do {
    // Starts one past the last id tried: if 4 is free in the store but a trace still names it, the
    // next search begins at 5. A null id also ends the loop.
    id = database.nets.FirstFreeId(NetId(id.number() + 1));
  } while (id && database.traces.NamesNet(id));
  return id;
}

bool CreateNet(Database& database, NetId id, Call& call) {
  if (!id) id = UnusedNetId(database);
  // A negative id may be in use already; its net is deleted first, so that the new one takes its
  // place.
  if (id.number() < 0) database.nets.Delete(id);
  return database.nets.Insert({.id = id, .name = TrimmedRight(call.text)}) &&
         GiveNet(database.nets.Find(id), call);
}

bool DeleteNet(NetStore& nets, NetId id, RecordResult& record) {
  if (!nets.Delete(id)) return false;

  record.next = id.number();
  return true;
}

bool FindNet(const NetStore& nets, Call& call) {
  // Stays 0 when no net has the name.
  call.record.id = 0;
  return GiveNet(nets.FindByName(call.text), call);
}

// Refuses a net without a name, which kGetNet would answer with an empty text.
bool GetNetName(const StoredNet* net, Call& call) {
  return net && !net->name.empty() && GiveNet(net, call);
}

bool FreeNetNumber(NetStore& nets, Call& call) {
  const std::optional<int> number = nets.FreeNumber(call.text, call.TakeNumber());
  if (number) call.record.field1 = *number;
  return number.has_value();
}

// The traces follow only once the net has its new id; a refused renumbering leaves them with the
// old one.
bool RenumberNet(Database& database, NetId id, NetId new_id) {
  if (!database.nets.Renumber(id, new_id)) return false;

  database.traces.RenumberNet(id, new_id);
  return true;
}

bool SetAllNetFlags(NetStore& nets, FlagChange change) {
  for (const StoredNet* net : nets.BoardNets()) nets.ChangeFlags(net->id, change);
  return true;
}

// The codes whose first argument is a net, or the cursor of a walk.
bool ServeOneNet(Database& database, NetCode code, NetId id, Call& call) {
  NetStore& nets = database.nets;
  switch (code) {
    case kCreateNet:
      return CreateNet(database, id, call);
    case kDeleteNet:
      return DeleteNet(nets, id, call.record);
    case kGetNet:
      return GiveNet(nets.Find(id), call);
    case kNetOp53:
      return GetNetName(nets.Find(id), call);
    case kNextNetId:
      return GiveNet(nets.Next(id), call);
    case kNextNetFiltered:
      return GiveNet(nets.Next(id, call.TakeFlagTest()), call);
    case kNetOp33:
      return nets.Rename(id, call.text);
    case kNetOp34:
      return nets.SetParent(id, call.Take<NetId>());
    case kNetOp28:
      return nets.SetNumber(id, call.TakeNumber());
    case kNetOp31:
      return RenumberNet(database, id, call.Take<NetId>());
    case kSetNetFlags:
      return nets.ChangeFlags(id, call.TakeFlagChange());
    default:
      return false;
  }
}

bool ServeNets(Database& database, NetCode code, Call& call) {
  switch (code) {
    case kFindNet:
      return FindNet(database.nets, call);
    case kNetOp29:
      return FreeNetNumber(database.nets, call);
    case kNetOp32:
      return SetAllNetFlags(database.nets, call.TakeFlagChange());
    default:
      // The codes above do not begin with a net, so they must be sorted out before this take.
      return ServeOneNet(database, code, call.Take<NetId>(), call);
  }
}

}  // namespace

// The nets come last, since they take an argument before they know whether the code is theirs.
bool ServeNetOp(KernelState& state, Call& call) {
  // A false result can mean a foreign code or a call that failed, so a failed node call is also
  // offered to the later groups. They refuse it by its code, which requires that no code is served
  // by two groups.
  const auto code = call.Take<NetCode>();
  return ServeNetNodes(state, code, call) || ServeNetDrawing(state, code, call) ||
         ServeNets(state.database, code, call);
}

}  // namespace etchwork::host
