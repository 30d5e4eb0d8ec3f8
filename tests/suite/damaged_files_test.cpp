// Every reader of a file that may come from outside gets a good file, damaged at random: it must
// answer with a message or with something sound, and never crash, hang or write beside the drives.
// Set ETCHWORK_ROUNDS for a long run by hand, and ETCHWORK_SEED for other damage.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "check/check_parameters.h"
#include "check/check_records.h"
#include "exchange/ascii_database/board_loader.h"
#include "exchange/pick_and_place/pick_options.h"
#include "exchange/wirelist/wirelist_file.h"
#include "host/board/database_file.h"
#include "host/board/device_file.h"
#include "host/board/symbol_file.h"
#include "host/screen/menu_file.h"
#include "host/services/kernel_state.h"
#include "library/aliases/alias_list.h"
#include "library/setup_file.h"
#include "modules/aperture_file.h"
#include "modules/library_files.h"
#include "placement/net_blocks.h"
#include "placement/placer_files.h"
#include "plotting/drill/drill_parameters.h"
#include "plotting/generic_format/generic_plot_file.h"
#include "plotting/generic_plot/layer_selection.h"
#include "plotting/pen_plot/pen_parameters.h"
#include "plotting/printer_plot/batch_list.h"
#include "plotting/printer_plot/printer_parameters.h"
#include "postprocess/frame/batch_request.h"
#include "postprocess/frame/job_parameters.h"
#include "postprocess/frame/paper_formats.h"
#include "postprocess/gerber_input/artwork_file.h"
#include "postprocess/gerber_input/gerber_parser.h"
#include "router/strategy/strategy.h"
#include "router/tables/memory_parameters.h"
#include "suite/shipped_files.h"
#include "support/journey.h"
#include "support/mangler.h"
#include "support/test_kernel.h"

namespace etchwork {
namespace {

// Few enough for an ordinary run; ETCHWORK_ROUNDS replaces it in both tests.
constexpr std::uint64_t kRounds = 15;
// The limit for one read, as the watchdog is armed anew for each damaged file.
constexpr auto kLongestRead = std::chrono::seconds(20);

using Complaint = std::optional<std::string>;

// Drive C: as the suite furnishes it, so that the shipped files are the good ones.
struct Disk {
  // ASSERT does not compile in a constructor, so a failure is added and the test goes on. A
  // shipped file that is missing is then caught where its reader's good bytes are asked for.
  Disk() {
    if (const auto complaint = FurnishHome(home.path(), ShippedDirectory()))
      ADD_FAILURE() << *complaint;
  }

  // A missing file gives an empty string, which the test takes as a failure before it damages
  // anything.
  std::string Good(std::string_view path) { return files.ReadFile(path).value_or(""); }

  // Must stay before files: members are built in the order of declaration, and the drives take the
  // path of the home.
  TemporaryDirectory home;
  Drives files{home.path()};
  TestKernel kernel;
};

// A reader of bytes: nothing when its answer is sound, else what is wrong with it.
struct Reader {
  std::string name;
  std::function<std::string(Disk&)> good;
  // Gets the disk as earlier rounds left it, so a reader that stores bytes there has to overwrite
  // or restore them.
  std::function<Complaint(Disk&, const std::string&)> read;
};

// For a reader that finds its file on the disk.
Reader OnDisk(std::string path, std::function<void(Disk&)> read) {
  return {path, [path](Disk& disk) { return disk.Good(path); },
          [path, read](Disk& disk, const std::string& bytes) -> Complaint {
            // The good bytes are fetched anew and put back afterwards, since other readers use the
            // same files: the menu files are loaded together, and each reader of them must find
            // the other ones whole.
            const std::string good = disk.Good(path);
            static_cast<void>(disk.files.ReplaceFile(path, bytes));
            read(disk);
            static_cast<void>(disk.files.ReplaceFile(path, good));
            // Any answer will do here; what remains to be caught is a crash, a hang or a write
            // outside the drives.
            return std::nullopt;
          }};
}

// What was read can be written and read again as it is.
template <typename Stored, typename Parse, typename Write>
Complaint RoundTrips(const std::optional<Stored>& read, Parse parse, Write write) {
  if (!read) return std::nullopt;
  const std::string bytes = write(*read);
  const std::optional<Stored> again = parse(bytes);
  // The first writing is compared with the second, not with the damaged bytes, which may hold
  // things that reading drops or puts right. Comparing bytes also spares Stored an equality
  // operator.
  if (!again || write(*again) != bytes) return "what was read is not written back as it was";
  return std::nullopt;
}

std::string BoardFile() {
  // The good file is made by loading the demo board and encoding it. A board that cannot be
  // encoded gives an empty string, and the test then stops.
  HeadlessSuite suite({.board = "DEMO.ALA"});
  return host::EncodeDatabase(suite.state().database, suite.state().slots).value_or("");
}

// A small film, taken in by the Gerber input program.
std::string ArtworkFile() {
  HeadlessSuite suite({.board = "NEWBOARD.ALA",
                       .program = "DOSKARI",
                       .files = {{"C:\\DATA\\FILM.GBR",
                                  "D12*X1000Y1000D02*X3000D01*Y2000*D21*X2000Y1500D03*M02*"}}});
  if (const auto failure =
          suite.TryToPlay("pick 2 17\n field \"FILM\"\n field \"YES\"\n pick 0 11\n"
                          "expect \"Preprocessing Completed\"")) {
    // ASSERT cannot be used in a function with a result, so the failure is recorded and the film
    // is read all the same.
    ADD_FAILURE() << *failure;
  }
  return suite.Read("C:\\DATA\\FILM.ART");
}

std::string GenericPlotFile() {
  using namespace plotting;
  // Outline, pads and vias each have a section, closed before the next one opens, so that the
  // mangler has different kinds of records to damage.
  const std::vector<std::string> records = {
      HeaderRecord("DEMO", {4000, 3000}, "SOLDER SIDE"),
      SectionStart(kOutlineSection),
      PointRecord({0, 0}),
      PointRecord({4000, 0}),
      PointRecord({4000, 3000}),
      SectionEnd(kOutlineSection),
      SectionStart(kPadSection),
      ComponentRecord("U1"),
      PinRecord({.at = {1000, 1000}, .size = 60, .hole = 32, .square = true, .first = true}),
      PinRecord({.at = {1100, 1000}, .size = 60, .hole = 32}),
      SectionEnd(kPadSection),
      ViaSectionStart(50, 25),
      ViaRecord({2000, 2000}, AirgapRole::kReference),
      SectionEnd(kViaSection),
      TrailerRecord("DEMO"),
  };
  std::string text;
  for (const std::string& record : records) text += record + kRecordEnd;
  return text;
}

std::string AliasFile(Disk& disk) {
  const std::vector<Alias> aliases = {{"7400", "74HC00"}, {"74LS00", "74HC00"}, {"R", "RES"}};
  static_cast<void>(WriteAliasFile(disk.files, "C:\\LIB\\ALIAS.TMP", aliases));
  return disk.Good("C:\\LIB\\ALIAS.TMP");
}

// The three files of a menu set, as a program loads them, and then every menu shown once.
void LoadKestravoMenus(Disk& disk) {
  host::Menus& menus = disk.kernel.state.menus;
  // The menus live in the kernel that all rounds share, so what an earlier round loaded has to go
  // first.
  menus.Drop();
  constexpr std::pair<MenuPart, std::string_view> kParts[] = {
      {MenuPart::kMenus, "C:\\KESTRAVO.MEN"},
      {MenuPart::kCaptions, "C:\\KESTRAVO.TXT"},
      {MenuPart::kHelpTexts, "C:\\KESTRAVO.CMT"},
  };
  for (const auto& [part, path] : kParts) {
    const host::MenuFile file = host::ReadMenuFile(disk.files, path);
    // A reported mistake or a refused set is a sound answer and ends the load; the menus are shown
    // only when all three parts were taken.
    if (!file.mistake.empty() || !menus.Load(part, file.set, "KESTRAVO")) return;
  }
  // Numbers that Open refuses are skipped. Calling Column makes a loaded menu be used and not just
  // stored.
  for (int menu = 0; menu < 100; ++menu) {
    if (menus.Open(menu)) static_cast<void>(menus.Column());
  }
}

// The interactive placer leaves the nets of the components in extended memory for the automatic
// one, and the names of the two blocks in a file.
Reader PlacerHandles() {
  // Shared, because std::function must be able to copy both functions and both need the same
  // suite: the handles belong to blocks in its extended memory.
  auto suite = std::make_shared<HeadlessSuite>(SuiteSetup{.board = "DEMO.ALA"});
  return {"placer handles",
          [suite](Disk&) {
            const auto blocks =
                placement::BuildXmsConnectivity(suite->kernel(), suite->extended_memory());
            // The result holds either the blocks or something else; in the second case the empty
            // string stops the test.
            const auto* built = std::get_if<placement::NetBlocks>(&blocks);
            return built ? placement::PackHandles(*built) : "";
          },
          [suite](Disk&, const std::string& bytes) -> Complaint {
            const placement::NetBlocks blocks = placement::UnpackHandles(bytes);
            // Damaged handles may lead anywhere, so lists are read through them for components 0
            // to 40, whether or not the board has such a component.
            for (int component = 0; component <= 40; ++component) {
              static_cast<void>(
                  placement::ReadNetList(suite->extended_memory(), blocks, ComponentId(component)));
            }
            return std::nullopt;
          }};
}

// The position in this list enters the seed of the mangler. A reader put in the middle gives all
// later ones other damage, so a noted seed and round no longer lead to the same file; one added at
// the end leaves the rest as they are.
std::vector<Reader> Readers() {
  using Text = const std::string&;
  return {
      {"board file", [](Disk&) { return BoardFile(); },
       [](Disk&, Text bytes) -> Complaint {
         const auto read = host::DecodeDatabase(bytes);
         // Whatever the decoder accepts must also be fit to save, or a user could open a damaged
         // board and then lose the work on it.
         if (read && !host::EncodeDatabase(read->database, read->slots)) {
           return "the board that was read cannot be saved";
         }
         return std::nullopt;
       }},
      {"ASCII database", [](Disk& disk) { return disk.Good("C:\\DATA\\DEMO.ALA"); },
       [](Disk& disk, Text bytes) -> Complaint {
         TextReader reader(bytes);
         const auto outcome = exchange::ReadAsciiDatabase(disk.kernel, reader);
         if (outcome.status != exchange::LoadOutcome::Status::kLoaded && outcome.message.empty()) {
           return "a failed load gives no message";
         }
         return std::nullopt;
       }},
      {"layout symbol", [](Disk& disk) { return disk.Good("C:\\LIB\\DIP14.LAY"); },
       [](Disk&, Text bytes) {
         return RoundTrips(host::ParseSymbolFile(bytes), host::ParseSymbolFile,
                           host::SymbolFileBytes);
       }},
      {"schematic symbol", [](Disk& disk) { return disk.Good("C:\\LIB\\NAND2.SCH"); },
       [](Disk&, Text bytes) {
         return RoundTrips(host::ParseSymbolFile(bytes), host::ParseSymbolFile,
                           host::SymbolFileBytes);
       }},
      {"device", [](Disk& disk) { return disk.Good("C:\\LIB\\74HC00.DEV"); },
       [](Disk&, Text bytes) {
         return RoundTrips(host::ParseDeviceFile(bytes), host::ParseDeviceFile,
                           host::DeviceFileBytes);
       }},
      {"alias file", AliasFile,
       [](Disk& disk, Text bytes) -> Complaint {
         // ReadAliasFile takes a path, so the bytes go to the drive first. They are not put back,
         // as no other reader in the list uses this file.
         static_cast<void>(disk.files.ReplaceFile("C:\\LIB\\ALIAS.TMP", bytes));
         static_cast<void>(ReadAliasFile(disk.files, "C:\\LIB\\ALIAS.TMP"));
         return std::nullopt;
       }},
      {"alias list",
       [](Disk&) { return std::string("74HC00\r\n  7400\r\n  74LS00\r\nRES\r\n  R\r\n"); },
       [](Disk&, Text bytes) -> Complaint {
         static_cast<void>(library::aliases::ReadAliasList(TextReader(bytes)));
         return std::nullopt;
       }},
      {"wirelist", [](Disk& disk) { return disk.Good("C:\\DATA\\DEMO.WRL"); },
       [](Disk&, Text bytes) -> Complaint {
         TextReader reader(bytes);
         static_cast<void>(exchange::wirelist::ReadWirelist(reader));
         return std::nullopt;
       }},
      {"Gerber data",
       [](Disk&) {
         return std::string(
             "G04 FILM*\r\nD12*X1000Y1000D02*X3000D01*Y2000*D21*X2000Y1500D03*D72*X2500Y1500D03*"
             "M02*");
       },
       [](Disk&, Text bytes) -> Complaint {
         postprocess::GerberParser parser({});
         std::string_view data = bytes;
         int strokes = 0;
         // Strokes must use up input, so there can be no more of them than bytes: 100 bytes may
         // give at most 100. The count turns an endless run of strokes into a complaint at once,
         // without waiting for the watchdog.
         while (parser.NextStroke(data)) {
           if (++strokes > static_cast<int>(bytes.size())) return "more strokes than bytes";
         }
         return std::nullopt;
       }},
      {"artwork", [](Disk&) { return ArtworkFile(); },
       [](Disk& disk, Text bytes) -> Complaint {
         static_cast<void>(disk.files.ReplaceFile("C:\\DATA\\FILM.ART", bytes));
         static_cast<void>(postprocess::ReadArtwork(disk.files, "C:\\DATA\\FILM.ART"));
         return std::nullopt;
       }},
      OnDisk("C:\\STANDARD.APT",
             [](Disk& disk) { static_cast<void>(ReadApertureTable(disk.files, "STANDARD")); }),
      {"router memory parameters", [](Disk& disk) { return disk.Good("C:\\KESTRAVO.PRF"); },
       [](Disk&, Text bytes) -> Complaint {
         static_cast<void>(router::ParseMemoryParameters(TextReader(bytes)));
         return std::nullopt;
       }},
      {"routing strategy",
       [](Disk&) { return router::PackStrategy(router::DefaultStrategyTable({})); },
       [](Disk&, Text bytes) {
         return RoundTrips(router::UnpackStrategy(bytes), router::UnpackStrategy,
                           router::PackStrategy);
       }},
      OnDisk("C:\\KESTRAVO.MEN", LoadKestravoMenus),
      OnDisk("C:\\KESTRAVO.TXT", LoadKestravoMenus),
      OnDisk("C:\\KESTRAVO.CMT", LoadKestravoMenus),
      OnDisk("C:\\COMMON.INC", LoadKestravoMenus),
      {"generic plot", [](Disk&) { return GenericPlotFile(); },
       [](Disk&, Text bytes) -> Complaint {
         static_cast<void>(plotting::ReadGenericPlot(bytes));
         return std::nullopt;
       }},
      OnDisk("C:\\MATRIX.PRM",
             [](Disk& disk) {
               static_cast<void>(
                   plotting::printing::ReadPrinterParameters(disk.files, "C:\\MATRIX.PRM"));
             }),
      {"printer batch list",
       [](Disk&) { return std::string("A:X.VSL,4,1,1,0,1,.508,1.27\r\nB.VSL,1\r\n"); },
       [](Disk&, Text bytes) -> Complaint {
         static_cast<void>(plotting::printing::ReadBatchList(bytes, {.inches = false}, {}));
         return std::nullopt;
       }},
      {"paper formats",
       [](Disk&) {
         std::string text;
         for (int format = 0; format < postprocess::kPaperFormatCount; ++format) {
           text += "A" + std::to_string(format) + ",E,210,8.5,297,11\r\n";
         }
         return text;
       },
       [](Disk& disk, Text bytes) -> Complaint {
         static_cast<void>(disk.files.ReplaceFile("PLTFRM.PRM", bytes));
         static_cast<void>(postprocess::ReadPaperFormats(disk.files, postprocess::PlotKind::kPen));
         return std::nullopt;
       }},
      OnDisk("C:\\LLIB.PRM",
             [](Disk& disk) { static_cast<void>(ReadLibraryList(disk.files, "C:\\LLIB.PRM")); }),
      {"check parameters",
       [](Disk&) { return std::string("P=C_PAD.TMP T=C_TRC.TMP E=C_ERR.TMP GP=8 GX=7 GT=6\r\n"); },
       [](Disk&, Text bytes) -> Complaint {
         static_cast<void>(check::ReadParameterWords(check::ParameterWords(bytes)));
         return std::nullopt;
       }},
      {"check hand-over",
       [](Disk&) {
         // Pads, traces and a report are joined into one string, and each unpacker gets all of it,
         // so each also meets the records meant for the two others.
         return check::PackPads({{50, 1, {100, 100}}, {-60, 2, {200, 300}}}) +
                check::PackTraces({{10, 1, {{0, 0}, {100, 100}}}}) +
                check::PackReport({.errors = {{check::ErrorCode::kPadNearPad, {5, 5}}}});
       },
       [](Disk&, Text bytes) -> Complaint {
         static_cast<void>(check::UnpackPads(bytes));
         static_cast<void>(check::UnpackTraces(bytes));
         static_cast<void>(check::UnpackReport(bytes));
         return std::nullopt;
       }},
      {"placer setup", [](Disk&) { return placement::PackSetup(placement::DefaultSetup()); },
       [](Disk&, Text bytes) {
         return RoundTrips(placement::UnpackSetup(bytes), placement::UnpackSetup,
                           placement::PackSetup);
       }},
      PlacerHandles(),
      OnDisk("C:\\A_PER.PRM",
             [](Disk& disk) { static_cast<void>(ReadApertureSelection(disk.kernel, disk.files)); }),
      {"placer hand-over",
       [](Disk&) {
         return placement::PackHandOver({.zones = {{{0, 0}, {100, 100}}}});
       },
       [](Disk&, Text bytes) -> Complaint {
         static_cast<void>(placement::UnpackHandOver(bytes));
         return std::nullopt;
       }},
  };
}

// The readers work in an empty directory of their own, which must stay empty: whatever they write
// belongs on the drives.
class EmptyWorkingDirectory {
 public:
  EmptyWorkingDirectory() : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory_.path());
  }
  // Runs before the members are destroyed, so the temporary directory is no longer the current one
  // when its own destructor runs.
  ~EmptyWorkingDirectory() { std::filesystem::current_path(before_); }

  bool IsEmpty() const { return std::filesystem::is_empty(directory_.path()); }

 private:
  TemporaryDirectory directory_;
  std::filesystem::path before_;
};

// With ETCHWORK_KEEP naming a directory, the file that a reader failed on is kept there.
std::string KeepDamaged(const std::string& note, const std::string& bytes) {
  const char* directory = std::getenv("ETCHWORK_KEEP");
  if (directory == nullptr) return "";
  std::string name = note;
  // Turns the note into a file name: "board file, seed 1, round 3" becomes
  // board-file--seed-1--round-3. The cast matters because isalnum is undefined for a negative
  // char.
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
  // A relative directory would be looked up in the temporary working directory, which the test
  // expects to stay empty, so ETCHWORK_KEEP needs a full path.
  const std::filesystem::path path = std::filesystem::path(directory) / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return "\nkept as " + path.string();
}

TEST(DamagedFiles, EveryReaderGivesAMessageOrASoundResult) {
  const std::uint64_t rounds = SettingFromEnvironment("ETCHWORK_ROUNDS", kRounds);
  const std::uint64_t seed = SettingFromEnvironment("ETCHWORK_SEED", 1);
  // Comes before the disk and the readers, so that a file written by a relative path while they
  // are set up is noticed too.
  const EmptyWorkingDirectory working_directory;
  Disk disk;
  Watchdog watchdog;
  std::uint64_t mutations = 0;

  const std::vector<Reader> readers = Readers();
  for (std::size_t index = 0; index < readers.size(); ++index) {
    const Reader& reader = readers[index];
    const std::string good = reader.good(disk);
    // Damaging nothing would prove nothing, so an empty good file ends the whole test.
    ASSERT_FALSE(good.empty()) << reader.name;
    // The reader must take its good file without complaint; otherwise complaints about damaged
    // ones would not mean anything.
    EXPECT_EQ(reader.read(disk, good), std::nullopt) << reader.name << " of the good file";

    // Each reader has its own sequence: seed 1 gives the fifth reader 1004. The numbers of two
    // seeds do not overlap while there are at most 1000 readers. The rounds draw on the sequence
    // in turn, so to repeat round 7 the rounds before it must be run as well.
    Mangler mangler(seed * 1000 + index);
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t round = 0; round < rounds; ++round) {
      const std::string damaged = mangler.Mangle(good);
      const std::string note =
          reader.name + ", seed " + std::to_string(seed) + ", round " + std::to_string(round);
      // The note goes to the watchdog too, since a read that hangs does not get as far as the
      // failure below.
      watchdog.Arm(note, kLongestRead);
      const Complaint complaint = reader.read(disk, damaged);
      watchdog.Disarm();
      ++mutations;
      if (complaint) {
        ADD_FAILURE() << note << ": " << *complaint << KeepDamaged(note, damaged);
        // One failure for a reader is enough; the next reader still gets its turn.
        break;
      }
    }
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("%s: %lld ms\n", reader.name.c_str(),
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  }
  EXPECT_TRUE(working_directory.IsEmpty());
  std::printf("%llu damaged files read\n", static_cast<unsigned long long>(mutations));
}

// The readers of the parameter and request files that a program reads as it starts, run inside a
// program of their own, since they need its frame.
struct FrameReader {
  std::string path;
  std::string good;  // Empty for a shipped file, or one that the reader writes when there is none.
  // Gives no complaint back: a crash or a hang is what counts as a failure here.
  std::function<void(Frame&)> read;
};

std::vector<FrameReader> FrameReaders() {
  using postprocess::PlotRequest;
  return {
      {"C:\\DRILL.PRM", "", [](Frame& frame) { plotting::ReadDrillParameters(frame); }},
      {"C:\\PLOTT.PRM", "", [](Frame& frame) { plotting::ReadPenParameters(frame); }},
      {"C:\\POSTP.PRM", "", [](Frame& frame) { postprocess::ReadPostParameters(frame); }},
      {"C:\\TARVEN.PRM", "", [](Frame& frame) { plotting::generic::ReadLayerSelection(frame); }},
      {"C:\\TOLVIK.PRM", "", [](Frame& frame) { exchange::ReadPickOptions(frame); }},
      {"C:\\SETUP.PRM", "", [](Frame& frame) { library::ReadSetupDirectories(frame); }},
      {"C:\\BOLMIR.RQT", "\"DEMO 2\",C:\\OUT,PLOT,2\r\n",
       [](Frame& frame) { postprocess::ReadPenPlotRequest(frame); }},
      {"C:\\TARVEN.RQT", "DEMO,C:\\OUT,PLOT,0\r\n",
       [](Frame& frame) { postprocess::ReadGenericPlotRequest(frame); }},
      {"C:\\DATA\\DEMO.TVR", "0,5,1\r\n1\r\n0,\r\n1,GND\r\n0,\"\"\r\n0,\"\"\r\n0,\"\"\r\n",
       [](Frame& frame) {
         // The board of the request matches the name in the path, DEMO.TVR, so that the damaged
         // file is the one that is read.
         postprocess::ReadGenericPlotSetup(frame, PlotRequest{.board = "DEMO"});
       }},
  };
}

TEST(DamagedFiles, TheParameterFilesOfTheProgramsGiveWayToTheirDefaults) {
  const std::uint64_t rounds = SettingFromEnvironment("ETCHWORK_ROUNDS", kRounds);
  const std::uint64_t seed = SettingFromEnvironment("ETCHWORK_SEED", 1);
  Watchdog watchdog;
  std::uint64_t mutations = 0;
  // The program below holds this, the watchdog and the count by reference, so they are declared
  // before the journey and outlive it.
  bool done = false;

  const auto program = [&](Machine& machine) {
    Frame frame(machine, {.name = "READER"});
    const std::vector<FrameReader> readers = FrameReaders();
    for (std::size_t index = 0; index < readers.size(); ++index) {
      const FrameReader& reader = readers[index];
      std::string good = reader.good;
      // The good bytes come from the list, else from the drive, else from the reader itself, which
      // is run once without a usable file so that it writes one.
      if (good.empty()) good = frame.files.ReadFile(reader.path).value_or("");
      if (good.empty()) {
        reader.read(frame);
        good = frame.files.ReadFile(reader.path).value_or("");
      }
      EXPECT_FALSE(good.empty()) << reader.path;
      Mangler mangler(seed * 1000 + index);
      for (std::uint64_t round = 0; round < rounds && !good.empty(); ++round) {
        static_cast<void>(frame.files.ReplaceFile(reader.path, mangler.Mangle(good)));
        watchdog.Arm(
            reader.path + ", seed " + std::to_string(seed) + ", round " + std::to_string(round),
            kLongestRead);
        reader.read(frame);
        watchdog.Disarm();
        ++mutations;
      }
    }
    done = true;
    // Keeps the program running until one more key comes; done is set by then, and the test can
    // leave its loop.
    frame.keyboard.ReadKeyBlocking();
  };
  Journey journey({.program = "READER", .programs = {{"READER", program}}});
  ASSERT_TRUE(journey.Play("expect program READER"));
  // A reader may show a message about a damaged file and wait for a key, which Enter provides. The
  // limit ends the loop if the program does not get through; nine files with 15 rounds are 135
  // reads.
  for (int key = 0; key < 1000 && !done; ++key) ASSERT_TRUE(journey.Play("key Enter"));
  EXPECT_TRUE(done);
  // More damaged files than rounds means that at least two readers had their turn.
  EXPECT_GT(mutations, rounds);
  std::printf("%llu damaged parameter files read\n", static_cast<unsigned long long>(mutations));
}

}  // namespace
}  // namespace etchwork
