// DOSKARI and FROSKEL run on one menu set, in which the user's file names live: each is a field, an
// item to pick and a label under it. These routines get at the files, and tell when they cannot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modules/frame.h"
#include "postprocess/frame/plot_file.h"
#include "postprocess/gerber_input/artwork.h"

namespace etchwork::postprocess {

constexpr ProgramOptions GerberProgramOptions(std::string_view name) {
  return {.name = name,
          .traps = {kAllFunctionKeys, kLongKeyClick, kLongHighKeyClick},
          .dialogue = {.question_menu = 7, .notice_menu = 8}};
}

inline constexpr int kGerberMainMenu = 0;
inline constexpr int kGerberMenu = 2;
inline constexpr int kInfoMenu = 3;
inline constexpr int kArtworkMenu = 5;

inline constexpr MenuItem kGerberNameField{kGerberMenu, 17};
inline constexpr MenuItem kExtensionField{kGerberMenu, 15};
inline constexpr MenuItem kGerberDirectoryField{kGerberMenu, 13};
inline constexpr MenuItem kInfoNameField{kInfoMenu, 15};
inline constexpr MenuItem kInfoDirectoryField{kInfoMenu, 13};
inline constexpr MenuItem kArtworkNameField{kArtworkMenu, 13};
inline constexpr MenuItem kArtworkDirectoryField{kArtworkMenu, 11};
inline constexpr MenuItem kCoverNameField{kArtworkMenu, 9};

PlotFileName GerberFileName(Kernel& kernel);
PlotFileName InfoFileName(Kernel& kernel);
PlotFileName ArtworkFileName(Kernel& kernel, MenuItem name_field = kArtworkNameField);

// " not found", or " Disk error:" and the number, behind the file's name.
std::string FileComplaint(const std::string& file, Error error);

// Nothing, after a message, when it cannot be read.
std::optional<Artwork> LoadArtwork(Frame& frame, MenuItem name_field = kArtworkNameField);

// Nothing when the user wants to keep the file that exists, or after a message.
std::optional<File> CreateAfterAsking(Frame& frame, const PlotFileName& name);

// The note stands on the status line until the user has answered.
bool AskWithNote(Frame& frame, std::string_view question, std::string_view note);

// A length in inches and in millimetres, each with its unit.
std::string BothUnits(double mils, std::string_view separator);

}  // namespace etchwork::postprocess
