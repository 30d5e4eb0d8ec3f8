// PageOp: the pages of the database.
#include "kernel/codes/pages.h"

#include "host/board/flag_byte.h"
#include "host/services/answers.h"
#include "host/services/services.h"

namespace etchwork::host {
namespace {

using enum PageCode;

// GiveId runs only after the insert has worked, so a refused page is not answered with an id.
bool CreatePage(PageStore& pages, Call& call) {
  const auto id = call.Take<PageId>();
  return pages.Insert({.id = id, .name = call.text}) && GiveId(id, call);
}

// The flag change is taken only if the page exists.
bool SetPageFlags(PageStore& pages, Call& call) {
  Page* page = pages.Find(call.Take<PageId>());
  if (page) ChangeFlags(page->flags, call.TakeFlagChange());
  return page != nullptr;
}

bool SetPageView(PageStore& pages, Call& call) {
  Page* page = pages.Find(call.Take<PageId>());
  if (!page) return false;
  // Assigned in the order of the call's arguments, the centre first and the zoom after it.
  page->view_centre = call.TakePoint();
  page->view_zoom = call.TakeNumber();
  return true;
}

// Gives back the centre and zoom that SetPageView stored, in fields 3 to 5, along with the name
// and the flags; the record is untouched when the page does not exist.
bool GivePage(const PageStore& pages, Call& call) {
  const Page* page = pages.Find(call.Take<PageId>());
  if (!page) return false;
  call.record.id = page->id.number();
  call.record.flags = page->flags;
  call.record.field3 = page->view_centre.x;
  call.record.field4 = page->view_centre.y;
  call.record.field5 = page->view_zoom;
  call.text = page->name;
  return true;
}

// Both ids are answered even when the call returns false, which says that no page has the current
// id.
bool GiveCurrentPage(const PageStore& pages, Call& call) {
  call.record.id = pages.current().number();
  call.record.field2 = pages.previous().number();
  return pages.Find(pages.current()) != nullptr;
}

}  // namespace

bool ServePageOp(KernelState& state, Call& call) {
  PageStore& pages = state.database.pages;
  switch (call.Take<PageCode>()) {
    case kCreatePage:
      return CreatePage(pages, call);
    case kFindPage:
      return GiveId(pages.FindName(call.text), call);
    case kSetPageFlags:
      return SetPageFlags(pages, call);
    case kPageOp33:
      return pages.Rename(call.Take<PageId>(), call.text);
    case kSelectPage:
      return pages.Select(call.Take<PageId>());
    case kPageOp36:
      return SetPageView(pages, call);
    case kGetPageName:
      return GivePage(pages, call);
    case kPageOp52:
      return GiveCurrentPage(pages, call);
    default:
      return false;
  }
}

}  // namespace etchwork::host
