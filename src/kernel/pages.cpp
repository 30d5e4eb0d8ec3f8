/*
 * Carries out page requests as kPageOp calls through the binding. A page's name goes into the
 * kernel string before the call that needs it, and answers are read from the record afterwards.
 */
#include "kernel/pages.h"

#include "kernel/codes/pages.h"

namespace etchwork {
namespace {

using enum PageCode;
constexpr Service kService = Service::kPageOp;

}  // namespace

bool PageCalls::CreatePage(PageId page, std::string_view name) {
  binding_.PutKernelString(name);
  return binding_.Call(kService, kCreatePage, page);
}

bool PageCalls::RenamePage(PageId page, std::string_view name) {
  binding_.PutKernelString(name);
  return binding_.Call(kService, kPageOp33, page);
}

bool PageCalls::SetPageFlags(PageId page, FlagChange change) {
  return binding_.Call(kService, kSetPageFlags, page, change);
}

bool PageCalls::SetPageView(PageId page, Point centre, int zoom) {
  return binding_.Call(kService, kPageOp36, page, centre, zoom);
}

bool PageCalls::SelectPage(PageId page) { return binding_.Call(kService, kSelectPage, page); }

CurrentPage PageCalls::GetCurrentPage() {
  const bool exists = binding_.Call(kService, kPageOp52);
  // The ids are read even if the call fails, since a missing page 1 can be current; `exists` tells
  // the two cases apart.
  return {PageId(binding_.record().id), PageId(binding_.record().field2), exists};
}

// Gives more than the name: flags and view come from the same record, with the centre in field3
// and field4 and the zoom in field5.
std::optional<Page> PageCalls::GetPageName(PageId page) {
  if (!binding_.Call(kService, kGetPageName, page)) return std::nullopt;
  const RecordResult& record = binding_.record();
  return Page{.id = PageId(record.id),
              .name = binding_.GetKernelString(),
              .flags = record.flags,
              .view_centre = {record.field3, record.field4},
              .view_zoom = record.field5};
}

std::optional<PageId> PageCalls::FindPage(std::string_view name) {
  binding_.PutKernelString(name);
  if (!binding_.Call(kService, kFindPage)) return std::nullopt;
  return PageId(binding_.record().id);
}

}  // namespace etchwork
