/*
 * Turns a JobParameters into a flat array of doubles and back, for two stores. The job component
 * holds the array in enum order, and the text file holds most of it on three lines in an order of
 * its own. Whatever comes from either store passes the same checks in FromValues before it becomes
 * a job. A bad component reads as no job, while a bad file is replaced by the defaults.
 */
#include "postprocess/frame/job_parameters.h"

#include <initializer_list>

#include "modules/settings_file.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/frame/job_component.h"
#include "postprocess/frame/plotter_size.h"

namespace etchwork::postprocess {
namespace {

constexpr JobPlace kJobPlace{kArtworkPage, "LOMPAR", "#PARAM"};
constexpr std::string_view kParametersFile = "POSTP.PRM";

// In the order of the component's values.
enum Value {
  // The X and Y of a pair must stay next to each other, X first, because put_pair and pair reach
  // the second value as the first plus one. Moving an entry changes the meaning of components
  // already stored, and adding one makes ReadJobValues refuse them, since their count no longer
  // matches.
  kOffsetX,
  kOffsetY,
  kGapX,
  kGapY,
  kStepColumns,
  kStepRows,
  kStepDistanceX,
  kStepDistanceY,
  kSheetX,
  kSheetY,
  kColumns,
  kStepMode,
  kShiftX,
  kShiftY,
  kScale,
  kKind,
  kChannel,
  kPenOptionB,
  kPenWidth,
  kPenSpeed,
  kPenOptionC,
  kPenOptionA,
  kPhotoWait,
  kMode,
  kOverwrite,
  kMediaStop,
  kValueCount,
};

using Values = std::array<double, kValueCount>;

// The file order is independent of the enum, and changing it breaks files already written.
// kPenOptionC and kPhotoWait are on none of the three lines, so a job read from the file has them
// as 0 and off.
constexpr std::initializer_list<Value> kFirstLine = {
    kOffsetX,  kOffsetY,       kGapX,          kGapY,   kStepColumns,
    kStepRows, kStepDistanceX, kStepDistanceY, kShiftX, kShiftY};
constexpr std::initializer_list<Value> kSecondLine = {
    kScale, kPenSpeed, kPenOptionB, kPenWidth, kStepMode, kColumns, kMode, kOverwrite, kMediaStop};
constexpr std::initializer_list<Value> kThirdLine = {kKind, kChannel, kPenOptionA, kSheetX,
                                                     kSheetY};
constexpr std::initializer_list<Value> kFileLines[] = {kFirstLine, kSecondLine, kThirdLine};

Values ToValues(const JobParameters& job) {
  Values values{};
  const auto put_pair = [&](Value first, Inches pair) {
    values[first] = pair.x;
    values[first + 1] = pair.y;
  };
  put_pair(kOffsetX, job.main_offset);
  put_pair(kGapX, job.gap);
  put_pair(kStepDistanceX, job.steps.distance);
  put_pair(kShiftX, job.steps.reference_shift);
  put_pair(kSheetX, job.target.sheet);
  values[kStepColumns] = job.steps.columns;
  values[kStepRows] = job.steps.rows;
  values[kStepMode] = job.steps.on;
  values[kColumns] = job.columns;
  values[kScale] = job.target.scale;
  values[kKind] = static_cast<int>(job.target.kind);
  values[kChannel] = static_cast<int>(job.target.channel);
  values[kPenOptionA] = job.pen_options.a;
  values[kPenOptionB] = job.pen_options.b;
  values[kPenOptionC] = job.pen_options.c;
  values[kPenWidth] = job.pen_width;
  values[kPenSpeed] = job.pen_speed;
  values[kPhotoWait] = job.waits_for_photoplotter;
  values[kMode] = static_cast<int>(job.mode);
  values[kOverwrite] = job.overwrites;
  values[kMediaStop] = job.stops_for_media;
  return values;
}

// Each value must fit a word once rounded, even those kept as fractions, so that FromValues can
// round any of them. Kind and channel are also bounded because they are cast to enums, and the
// channel later indexes tables. The scale is checked for a photoplot too, although FromValues then
// puts 1 in its place.
bool ArePossible(const Values& values) {
  const auto within = [&](Value value, double greatest) {
    return values[value] >= 0 && values[value] <= greatest;
  };
  return std::ranges::all_of(values, [](double value) { return FitsWord(Round(value)); }) &&
         within(kKind, 1) && within(kChannel, kLastChannel) && IsPlotScale(values[kScale]) &&
         within(kSheetX, kLargestSheet) && within(kSheetY, kLargestSheet);
}

std::optional<JobParameters> FromValues(const Values& values) {
  if (!ArePossible(values)) return std::nullopt;

  const auto whole = [&](Value value) { return Round(values[value]); };
  const auto pair = [&](Value first) { return Inches{values[first], values[first + 1]}; };
  const auto kind = static_cast<PlotKind>(whole(kKind));
  // Only a mode of 0 means panel, so a stored 7 still reads as batch. In the same way any flag
  // that does not round to 0 counts as set.
  return JobParameters{
      .mode = whole(kMode) == 0 ? JobMode::kPanel : JobMode::kBatch,
      .target = {kind, static_cast<OutputChannel>(whole(kChannel)),
                 kind == PlotKind::kPen ? values[kScale] : 1, pair(kSheetX)},
      .main_offset = pair(kOffsetX),
      .gap = pair(kGapX),
      .columns = whole(kColumns),
      .steps = {whole(kStepMode) != 0, whole(kStepColumns), whole(kStepRows), pair(kStepDistanceX),
                pair(kShiftX)},
      .pen_speed = whole(kPenSpeed),
      .pen_width = values[kPenWidth],
      .pen_options = {whole(kPenOptionA), whole(kPenOptionB), whole(kPenOptionC)},
      .waits_for_photoplotter = whole(kPhotoWait) != 0,
      .overwrites = whole(kOverwrite) != 0,
      .stops_for_media = whole(kMediaStop) != 0,
  };
}

}  // namespace

std::optional<JobParameters> ReadJobParameters(Kernel& kernel) {
  Values values{};
  if (!ReadJobValues(kernel, kJobPlace, values)) return std::nullopt;
  return FromValues(values);
}

void WriteJobParameters(Kernel& kernel, const JobParameters& job) {
  WriteJobValues(kernel, kJobPlace, ToValues(job));
}

JobParameters ReadPostParameters(Frame& frame) {
  ItemReader reader(frame.files, ProgramFile(frame.kernel, kParametersFile));
  Values values{};
  for (const auto& line : kFileLines) {
    for (const Value value : line) values[value] = reader.Number();
  }
  // An item that failed to read can still look like a possible number, so passing FromValues is
  // not enough and the reader must be asked as well. It is asked only here, after all the lines
  // have been taken.
  if (const auto job = FromValues(values); job && reader.ok()) return *job;

  WritePostParameters(frame, {});
  return {};
}

void WritePostParameters(Frame& frame, const JobParameters& job) {
  const Values values = ToValues(job);
  std::string text;
  for (const auto& line : kFileLines) {
    // Every number gets a comma, and pop_back then drops the last one, so 2, 3 and 4 become
    // "2,3,4". A line must therefore have at least one value, or pop_back would eat into the line
    // end before it.
    for (const Value value : line) text += TrimmedLeft(NumberText(values[value])) + ',';
    text.pop_back();
    text += kLineEnd;
  }
  KeepSettings(frame.files, ProgramFile(frame.kernel, kParametersFile), text);
}

}  // namespace etchwork::postprocess
