// A file operation of the check that went wrong, as the user is told of it.
#pragma once

#include <string>

#include "platform/number_text.h"
#include "platform/result.h"

namespace etchwork::check {

enum class Step { kParameters = 1, kCreateFiles, kRemoveErrors, kWriteRecords, kReadErrors };

// The step and the error, by number: " 2/ 70".
inline std::string FailureText(Step step, Error error) {
  return NumberText(static_cast<int>(step)) + "/" + NumberText(ErrorNumber(error));
}

}  // namespace etchwork::check
