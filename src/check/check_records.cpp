/*
 * Packs pads, traces and error reports into plain runs of words, and unpacks them again. Pad and
 * trace files carry no count: the number of records follows from the length alone. A report
 * instead closes with an end record that carries its status, so a reader can tell a finished
 * report from one cut short. The order of the words in a record is fixed by the pack and unpack
 * functions together, so the two must change as a pair.
 */
#include "check/check_records.h"

#include <array>
#include <initializer_list>

#include "platform/packing.h"

namespace etchwork::check {
namespace {

constexpr std::size_t kPadWords = 4;
constexpr std::size_t kTraceWords = 6;
constexpr std::size_t kErrorWords = 3;
constexpr int kEndCode = 0;

void AppendRecord(std::string& bytes, std::initializer_list<int> words) {
  for (const int word : words) bytes += PackWord(SaturatedWord(word));
}

template <std::size_t kWords>
std::vector<std::array<int, kWords>> Records(std::string_view bytes) {
  // The division rounds down, which drops a partial record and keeps every read below within the
  // bytes. Eleven words read as pads of four give two records, and three words are left over.
  std::vector<std::array<int, kWords>> records(bytes.size() / (kWords * sizeof(Word)));
  std::size_t offset = 0;
  for (auto& record : records) {
    for (int& word : record) {
      word = UnpackWord(bytes, offset);
      offset += sizeof(Word);
    }
  }
  return records;
}

bool IsErrorCode(ErrorCode code) {
  // The range test relies on the codes running from 1 to 6 without a gap.
  return code >= ErrorCode::kPadNearPad && code <= ErrorCode::kTraceTouchesTrace;
}

bool IsStatus(CheckStatus status) {
  return status >= CheckStatus::kNoMemory && status <= CheckStatus::kTooManyErrors;
}

}  // namespace

std::string PackPads(const std::vector<CheckPad>& pads) {
  std::string bytes;
  // The names bind by position, so they depend on the order of the members in CheckPad.
  for (const auto& [size, net, at] : pads) AppendRecord(bytes, {size, net, at.x, at.y});
  return bytes;
}

std::string PackTraces(const std::vector<CheckTrace>& traces) {
  std::string bytes;
  for (const auto& [width, net, line] : traces) {
    AppendRecord(bytes, {width, net, line.from.x, line.from.y, line.to.x, line.to.y});
  }
  return bytes;
}

std::string PackReport(const CheckReport& report) {
  std::string bytes;
  for (const auto& [code, at] : report.errors) {
    AppendRecord(bytes, {static_cast<int>(code), at.x, at.y});
  }
  // No error has the code 0, so this record cannot be taken for one. The last word only fills it
  // to the common length.
  AppendRecord(bytes, {kEndCode, static_cast<int>(report.status), 0});
  return bytes;
}

std::vector<CheckPad> UnpackPads(std::string_view bytes) {
  std::vector<CheckPad> pads;
  for (const auto& [size, net, x, y] : Records<kPadWords>(bytes)) {
    pads.push_back({size, net, {x, y}});
  }
  return pads;
}

std::vector<CheckTrace> UnpackTraces(std::string_view bytes) {
  std::vector<CheckTrace> traces;
  for (const auto& [width, net, x1, y1, x2, y2] : Records<kTraceWords>(bytes)) {
    traces.push_back({width, net, {{x1, y1}, {x2, y2}}});
  }
  return traces;
}

CheckReport UnpackReport(std::string_view bytes) {
  CheckReport report{.status = CheckStatus::kUnreadable};
  for (const auto& [code, x, y] : Records<kErrorWords>(bytes)) {
    // An end record with an unknown status, such as 0, 7, 0, leaves the report unreadable.
    if (code == kEndCode && IsStatus(CheckStatus{x})) report.status = CheckStatus{x};
    // The end code is no error code, so it stops the loop here too. An end record right after 100
    // errors still counts, as its status is taken above, but a 101st error stops the reading
    // before any end record is seen.
    if (!IsErrorCode(ErrorCode{code}) || std::ssize(report.errors) == kMostErrors) break;
    report.errors.push_back({ErrorCode{code}, {x, y}});
  }
  return report;
}

}  // namespace etchwork::check
