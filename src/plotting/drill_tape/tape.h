// The tape while it is made: a disk file, a punch, or nothing at all for a dry run. For as long as
// it lives F10 cancels. That and every failure start the program afresh; what was written stays.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "modules/frame.h"
#include "plotting/drill/drill_parameters.h"
#include "postprocess/frame/plot_file.h"

namespace etchwork::plotting {

class Tape {
 public:
  Tape(Frame& frame, const DrillParameters& parameters);
  Tape(const Tape&) = delete;
  ~Tape();

  // Opens the file, or waits for the punch. Tells the user of a failure.
  [[nodiscard]] bool Open(const postprocess::PlotFileName& name);
  void Close();

  void WriteReadable(std::string_view line);  // For people.
  void WriteBlock(std::string_view block);    // For the machine; its carriage return is added.
  void Feed(int length);

  // Shows the reason on the text screen, and waits until the user has read it.
  [[noreturn]] void Stop(std::initializer_list<std::string> reason);

 private:
  enum class Step { kWriting = 1, kClosing = 2, kPunching = 3 };

  bool IsPunched() const;
  bool LoadPunch();
  void Send(std::string_view bytes);
  void Flush();
  [[noreturn]] void Fail(Error error, Step step);
  [[noreturn]] void Abort();

  Frame& frame_;
  const DrillParameters& parameters_;
  std::optional<File> file_;
  std::string unwritten_;
};

}  // namespace etchwork::plotting
