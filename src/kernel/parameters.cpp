/*
 * Reads and writes settings by their offset in the kernel's parameter store, and system strings by
 * way of the kernel string.
 */
#include "kernel/parameters.h"

#include "kernel/codes/parameters.h"

namespace etchwork {

int ParameterCalls::GetParameter(ByteParameter parameter) {
  // The mask keeps the low byte, so an answer of -1 would come out as 255. GetParameterWord has no
  // mask, which lets negative words through.
  return binding_.Ask(Service::kGetParameter, parameter.offset) & 0xFF;
}

void ParameterCalls::SetParameter(ByteParameter parameter, int value) {
  binding_.Ask(Service::kSetParameter, parameter.offset, value);
}

int ParameterCalls::GetParameterWord(WordParameter parameter) {
  return binding_.Ask(Service::kGetParameterWord, parameter.offset);
}

void ParameterCalls::SetParameterWord(WordParameter parameter, int value) {
  binding_.Ask(Service::kSetParameterWord, parameter.offset, value);
}

std::string ParameterCalls::GetSystemString(SystemString which) {
  binding_.Call(Service::kSystemString, SystemStringCode::kGetSystemString, which);
  return binding_.GetKernelString();
}

void ParameterCalls::SetSystemString(SystemString which, std::string_view text) {
  // The text has to be in the kernel string before the call that stores it.
  binding_.PutKernelString(text);
  binding_.Call(Service::kSystemString, SystemStringCode::kSetSystemString, which);
}

void ParameterCalls::InitCaller() { binding_.Call(Service::kInitCaller); }

}  // namespace etchwork
