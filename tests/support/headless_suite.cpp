/*
 * Runs the suite in this process and lets a caller play scripts into it piece by piece. The
 * program in control lives in a coroutine: TryToPlay feeds a script and resumes it, and the end of
 * the script yields back with the program still waiting. Between scripts that thread stands still,
 * so the other methods can read and change the suite's state without locks. The Rig owns all of
 * this, and its destructor lets a waiting program end.
 */
#include "support/headless_suite.h"

#include <cstdio>
#include <cstdlib>

#include "host/frontends/script/screen_text.h"
#include "host/services/drawing.h"
#include "kernel/kernel_stub.h"
#include "suite/shipped_files.h"
#include "suite/suite.h"
#include "support/coroutine.h"
#include "support/fixed_clock.h"
#include "support/onlooker.h"
#include "support/temporary_directory.h"

namespace etchwork {
namespace {

constexpr char kDataDirectory[] = "C:\\DATA\\";
constexpr char kBoardFromText[] = "TEST.ALA";
// Names inside the temporary directory. The ports are plain files there, which PrinterBytes and
// SerialBytes read back.
constexpr char kHome[] = "home";
constexpr char kPrinter[] = "printer";
constexpr char kSerial[] = "serial";

[[noreturn]] void Abort(const std::string& complaint) {
  std::fprintf(stderr, "The suite cannot be set up: %s\n", complaint.c_str());
  std::abort();
}

// Maps a DOS path into the home directory, so that C:\DATA\TEST.ALA becomes home/DATA/TEST.ALA. A
// path that does not parse or names another drive aborts the process.
void WriteOnDriveC(const TemporaryDirectory& disk, std::string_view path, std::string_view bytes) {
  const Result<DosPath> parsed = ParseDosPath(path, Wildcards::kRefused);
  if (!parsed || parsed->drive != kDefaultDrive) Abort(std::string(path) + " is not on drive C:");

  std::filesystem::path file = kHome;
  for (const std::string& directory : parsed->directories) file /= directory;
  disk.Write(file / parsed->name, bytes);
}

Equipment Equip(const TemporaryDirectory& disk, const SuiteSetup& setup, Clock& clock) {
  const std::filesystem::path home = disk.path() / kHome;
  if (const auto complaint = FurnishHome(home, ShippedDirectory())) Abort(*complaint);
  // Comes after the home is furnished, so that the files of the setup are laid over the shipped
  // ones.
  for (const auto& [path, bytes] : setup.files) WriteOnDriveC(disk, path, bytes);

  Equipment equipment{.home = home,
                      .ports = {disk.path() / kPrinter, disk.path() / kSerial},
                      .extended_kilobytes = setup.extended_kilobytes,
                      .clock = &clock};
  // Put in front, so that they come before the table's own programs of the same name.
  equipment.programs.insert(equipment.programs.begin(), setup.programs.begin(),
                            setup.programs.end());
  return equipment;
}

std::string FirstProgram(const SuiteSetup& setup) {
  if (!setup.program.empty()) return setup.program;
  return std::string(setup.board.empty() && setup.board_text.empty() ? kStartMenu : kBoardView);
}

}  // namespace

struct HeadlessSuite::Rig {
  explicit Rig(const SuiteSetup& setup)
      : suite(Equip(disk, setup, clock)),
        run([this, first = FirstProgram(setup)] { suite.RunScript(script, first); }) {
    script.WhenOver([this] {
      // Yield returns with the next Resume. After another script closing is still false and the
      // program goes on; when the destructor has resumed it, closing is true and the host ends.
      // Outside the coroutine there is nobody to yield to, so the host ends at once.
      if (run.is_inside() && !closing) run.Yield();
      if (!run.is_inside() || closing) host::EndHost();
    });
  }

  // The waiting program unwinds as it does at the end of any script.
  ~Rig() {
    // Must be set before Resume, or the program would only yield again. A program that never
    // started is left alone, as Resume would start it.
    closing = true;
    if (run.started()) run.Resume();
  }

  // The order of the members matters: the suite is built from the disk and the clock, and the
  // kernel from the suite. The coroutine comes last and so is destroyed first, which joins its
  // thread while everything the body uses still exists.
  TemporaryDirectory disk;
  FixedClock clock;
  Suite suite;
  host::script::ScriptFrontend script{suite.state()};

  Onlooker onlooker{suite.machine().resident_kernel, suite.state()};
  KernelStub binding{onlooker};
  Kernel kernel{binding};

  std::optional<std::string> start_failure;
  bool closing = false;
  Coroutine run;
};

HeadlessSuite::HeadlessSuite() : HeadlessSuite(SuiteSetup{}) {}

HeadlessSuite::HeadlessSuite(const SuiteSetup& setup) : rig_(std::make_unique<Rig>(setup)) {
  if (setup.board.empty() && setup.board_text.empty()) return;

  // A text without a board name is stored as TEST.ALA; with both, it is written under the given
  // name and opened from there.
  const std::string path = kDataDirectory + (setup.board.empty() ? kBoardFromText : setup.board);
  if (!setup.board_text.empty()) Write(path, setup.board_text);
  // A constructor has no result to give the reason in, so it is kept and each TryToPlay returns
  // it.
  if (const auto reason = rig_->suite.OpenBoard(path)) rig_->start_failure = path + ": " + *reason;
}

// Defined here because unique_ptr needs the complete Rig to delete it.
HeadlessSuite::~HeadlessSuite() = default;

std::optional<std::string> HeadlessSuite::TryToPlay(std::string_view script) {
  if (rig_->start_failure) return rig_->start_failure;
  // A finished coroutine ignores Resume, so a further script would never be played.
  if (ended()) return "the suite has ended";

  rig_->script.Feed("script", script);
  // Returns when the script is over or the suite has ended. The checks below go from the causes
  // outside the script to the script's own failure.
  rig_->run.Resume();
  if (program().empty()) return "the first program is not in the table";
  if (const auto& error = rig_->suite.loader().internal_error()) return error;
  return rig_->script.failure();
}

Kernel& HeadlessSuite::kernel() { return rig_->kernel; }

void HeadlessSuite::Write(std::string_view path, std::string_view bytes) {
  WriteOnDriveC(rig_->disk, path, bytes);
}

std::string HeadlessSuite::Read(std::string_view path) {
  return files().ReadFile(path).value_or("");
}

bool HeadlessSuite::Exists(std::string_view path) { return files().Exists(path); }

std::filesystem::path HeadlessSuite::LinuxPath(std::string_view path) {
  // A path that the drives cannot map gives an empty one.
  return rig_->suite.drives().LinuxPath(path).value_or({});
}

FileSystem& HeadlessSuite::files() { return rig_->suite.drives(); }

std::string HeadlessSuite::program() const { return rig_->suite.loader().program(); }

bool HeadlessSuite::ended() const { return rig_->run.finished(); }

host::Waiting HeadlessSuite::waiting() const { return rig_->script.waiting(); }

std::string HeadlessSuite::ScreenText() const {
  return host::script::ScreenText(rig_->suite.state());
}

std::string HeadlessSuite::MessageLine() const {
  return rig_->suite.state().picture.message_line();
}

std::string HeadlessSuite::StatusLine() const { return rig_->suite.state().picture.status_line(); }

const TextScreen& HeadlessSuite::text_screen() const { return rig_->suite.state().text_screen; }

std::vector<host::Shape> HeadlessSuite::Shapes() const {
  // Composed anew from the current state at each call, so an earlier result does not follow later
  // changes.
  std::vector<host::Shape> shapes;
  host::ComposePicture(rig_->suite.state(),
                       [&shapes](const host::Shape& shape) { shapes.push_back(shape); });
  return shapes;
}

std::vector<host::Shape> HeadlessSuite::Overlay() const {
  return rig_->suite.state().picture.overlay();
}

const std::vector<Sound>& HeadlessSuite::tones() const { return rig_->script.tones(); }

std::string HeadlessSuite::PrinterBytes() { return rig_->disk.Read(kPrinter); }

std::string HeadlessSuite::SerialBytes() { return rig_->disk.Read(kSerial); }

ExtendedMemory& HeadlessSuite::extended_memory() { return rig_->suite.machine().extended_memory; }

host::KernelState& HeadlessSuite::state() { return rig_->suite.state(); }

}  // namespace etchwork
