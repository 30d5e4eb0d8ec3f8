/*
 * Stores a list of numbers as the real values of one named component on a given page. Writing
 * replaces the component as a whole, and reading accepts it only if its value count matches the
 * caller's span. Both go back to the page that was current before.
 */
#include "postprocess/frame/job_component.h"

#include "modules/component_reals.h"

namespace etchwork::postprocess {
namespace {

std::optional<Component> FindJobComponent(Kernel& kernel, const JobPlace& place) {
  const PageId page = kernel.GetCurrentPage().id;
  if (!kernel.SelectPage(place.page)) return std::nullopt;
  auto component = kernel.FindComponent(place.component);
  kernel.SelectPage(page);
  return component;
}

}  // namespace

bool ReadJobValues(Kernel& kernel, const JobPlace& place, std::span<double> values) {
  const auto component = FindJobComponent(kernel, place);
  if (!component || component->value_count != std::ssize(values)) return false;

  // Component values count from 1. One that cannot be read becomes 0 and does not fail the read.
  for (int position = 1; double& value : values) {
    value = ReadComponentReal(kernel, component->id, position++).value_or(0);
  }
  return true;
}

void WriteJobValues(Kernel& kernel, const JobPlace& place, std::span<const double> values) {
  if (!kernel.GetPageName(place.page)) kernel.CreatePage(place.page, place.page_name);
  // The old component goes first, so that the new one holds just these values and the count that
  // ReadJobValues checks is right.
  if (const auto old = FindJobComponent(kernel, place)) kernel.DeleteComponent(old->id);

  const PageId page = kernel.GetCurrentPage().id;
  if (!kernel.SelectPage(place.page)) return;
  if (const auto component = kernel.CreateComponent(place.component)) {
    kernel.SetComponentFlags(
        *component, ClearBits(kComponentShown | kComponentHasOwnSymbol | kComponentNameVisible));
    for (const double value : values) WriteComponentReal(kernel, *component, value);
  }
  kernel.SelectPage(page);
}

}  // namespace etchwork::postprocess
