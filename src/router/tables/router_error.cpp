#include "router/tables/router_error.h"

#include <string_view>
#include <utility>

namespace etchwork::router {
namespace {

constexpr std::pair<RouterError, std::string_view> kMessages[] = {
    {RouterError::kDirectMemory, "Insufficient direct memory   (ENTER)"},
    {RouterError::kExtendedMemory, "Insufficient extended memory   (ENTER)"},
    {RouterError::kComponentNumber, "Too big component reference number   (ENTER)"},
    {RouterError::kEntryNumber, "Illegal component entry number   (ENTER)"},
    {RouterError::kNodeTableFull, "Too many net nodes   (ENTER)"},
    {RouterError::kTooManyEntries, "Too many component entries   (ENTER)"},
    {RouterError::kEntryTableFull, "No more symbol entry clusters   (ENTER)"},
    {RouterError::kNetTooLarge, "HS Too many nodes   (ENTER)"},
    {RouterError::kNoBranch, "HS No more branches   (ENTER)"},
    {RouterError::kNoBendPoint, "HS No more bending points   (ENTER)"},
    {RouterError::kSlantedSegment, "Non orthogonal segment   (ENTER)"},
    {RouterError::kSymbolTooComplex, "Too complex symbol   (ENTER)"},
    {RouterError::kTooManyPadTypes, "Too many pad types   (ENTER)"},
};

}  // namespace

std::string ErrorMessage(RouterError error) {
  for (const auto& [known, message] : kMessages) {
    if (known == error) return std::string(message);
  }
  return "Undefined error   (ENTER)";
}

}  // namespace etchwork::router
