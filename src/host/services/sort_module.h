// The calls of KOVAL.BIN, over its sorted list.
#pragma once

#include "host/drivers/loaded_modules.h"
#include "host/drivers/sorted_list.h"

namespace etchwork::host {

class SortModule : public UtilityModule {
 public:
  bool Serve(Call& call) override;

 private:
  bool GetItem(int number, Call& call) const;
  bool SetItemValues(int number, Call& call);

  SortedList list_;
};

}  // namespace etchwork::host
