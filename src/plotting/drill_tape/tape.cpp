/*
 * Turns lines, blocks and feeds into bytes and carries them to the chosen channel. The writing
 * methods all end in Send, which collects bytes in unwritten_ for a file, cuts them into records
 * for a punch and otherwise drops them. Failures run through Stop to Abort, which does not return,
 * so callers of the writing methods have nothing to check. Close must end a file, because the
 * destructor does not write what is left in unwritten_.
 */
#include "plotting/drill_tape/tape.h"

#include <utility>

#include "platform/number_text.h"
#include "platform/text.h"
#include "plotting/drill/tools.h"
#include "plotting/drill_tape/tape_codes.h"
#include "postprocess/frame/plot_modules.h"

namespace etchwork::plotting {
namespace {

constexpr std::size_t kWritePiece = 16 * 1024;
constexpr std::size_t kLongestRecord = 200;  // What the kernel's text buffer takes.

}  // namespace

Tape::Tape(Frame& frame, const DrillParameters& parameters)
    : frame_(frame), parameters_(parameters) {}

Tape::~Tape() { frame_.RestoreTrap(kF10); }

bool Tape::IsPunched() const {
  return parameters_.channel == TapeChannel::kSerialPunch ||
         parameters_.channel == TapeChannel::kParallelPunch;
}

bool Tape::Open(const postprocess::PlotFileName& name) {
  if (parameters_.channel == TapeChannel::kDiskFile) {
    file_ = postprocess::OpenPlotFile(frame_, name, postprocess::Overwrite::kAsk).file;
    if (!file_) return false;
  }
  if (IsPunched() && !LoadPunch()) return false;

  // The trap is set before the wait for the punch, so that F10 can already cancel there.
  frame_.keyboard.TrapKey(kF10, [this] { Abort(); });
  if (IsPunched()) {
    postprocess::WaitPlotterReady(frame_, "Set Puncher READY (<SPACE>&<F10> to cancel)");
  }
  return true;
}

bool Tape::LoadPunch() {
  using enum postprocess::OutputChannel;
  const bool is_serial = parameters_.channel == TapeChannel::kSerialPunch;
  if (!postprocess::LoadOutputDevice(frame_, is_serial ? kSerialPort : kParallelPort)) return false;

  // Eight bits without parity: the tape's codes bring their own.
  frame_.kernel.SetParameter(kParamSerialSpeed, parameters_.punch_speed);
  frame_.kernel.SetParameter(kParamSerialParity, 0);
  frame_.kernel.SetParameter(kParamSerialDataBits, 0);
  return true;
}

void Tape::Close() {
  if (!file_) return;
  Flush();
  const auto closed = file_->Close();
  // The file is let go before a failure is reported, since Abort writes to file_ as long as there
  // is one.
  file_.reset();
  if (!closed) Fail(closed.error(), Step::kClosing);
}

// A blank line becomes blank tape on a punch but is left out of a file.
void Tape::WriteReadable(std::string_view line) {
  if (IsPunched()) {
    Send(InTapeFont(line));
  } else if (!IsBlank(line)) {
    Send(std::string(line) + kLineEnd);
  }
}

void Tape::WriteBlock(std::string_view block) {
  const CodeSet code_set = parameters_.code_set;
  // The block is encoded as a whole first, so one with an unknown character sends none of its
  // bytes.
  const auto bytes = EncodeBlock(std::string(block) + '\r', code_set);
  if (!bytes) {
    Stop({"FOLLOWING STRING CANNOT BE CONVERTED TO " + CodeSetName(code_set), std::string(block)});
  }
  Send(*bytes);
}

void Tape::Feed(int length) {
  if (IsPunched()) Send(BlankTape(length, parameters_.code_set));
}

void Tape::Send(std::string_view bytes) {
  if (file_) {
    unwritten_ += bytes;
    if (unwritten_.size() >= kWritePiece) Flush();
  } else if (IsPunched()) {
    // 450 bytes go out as records of 200, 200 and 50.
    for (std::size_t at = 0; at < bytes.size(); at += kLongestRecord) {
      if (!frame_.kernel.SendDriverString(bytes.substr(at, kLongestRecord))) {
        Fail(Error::kDevice, Step::kPunching);
      }
    }
  }
}

void Tape::Flush() {
  // The buffer is emptied before the result is known, so that Abort does not write the same bytes
  // again after a failure. Needs an open file.
  const auto written = file_->Write(std::exchange(unwritten_, {}));
  if (!written) Fail(written.error(), Step::kWriting);
}

void Tape::Fail(Error error, Step step) {
  Stop({"DISK ERROR",
        "ERR:" + NumberText(ErrorNumber(error)) + "  ERL:" + NumberText(static_cast<int>(step))});
}

void Tape::Stop(std::initializer_list<std::string> reason) {
  frame_.speaker.Beep();
  frame_.fields.ClearScreen();
  for (const std::string& line : reason) frame_.screen.PrintLine(line);
  frame_.screen.PrintLine();
  frame_.fields.WaitContinue();
  Abort();
}

void Tape::Abort() {
  // The tape is given up, so it does not matter whether its last blocks arrive.
  if (file_) static_cast<void>(file_->Write(unwritten_));
  frame_.fields.ClearHotFields();
  DeleteToolSlots(frame_.kernel);
  frame_.ChainProgram(frame_.name());
}

}  // namespace etchwork::plotting
