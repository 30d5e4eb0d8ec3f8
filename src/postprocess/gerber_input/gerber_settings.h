// The commands that choose DOSKARI's files and say how a Gerber file is to be read. The settings
// live in the menus, and so outlast a visit to another program.
#pragma once

#include <optional>
#include <string>

#include "postprocess/gerber_input/artwork_menus.h"
#include "postprocess/gerber_input/gerber_parser.h"

namespace etchwork::postprocess {

inline constexpr MenuItem kScaleField{kGerberMenu, 9};
inline constexpr MenuItem kFormatField{kGerberMenu, 7};
inline constexpr int kFileTypeMenu = 4;

GerberFormat ReadGerberFormat(Kernel& kernel);

// For a menu set that was just loaded.
void OfferDataDirectory(Kernel& kernel);

// The name of a Gerber file; it is not put into the menus.
std::optional<std::string> SelectGerberFile(Frame& frame);

void ChooseGerberFile(Frame& frame);
void ChooseArtworkFile(Frame& frame);
void ChooseCoverFile(Frame& frame);

void ChangeExtension(Frame& frame);
void ResetExtension(Frame& frame);
void ChangeFormat(Frame& frame);
void ChangeScale(Frame& frame);
void ChangeInfoName(Frame& frame);

// After a text screen. The view is as it was left.
void BackToGraphics(Frame& frame);

}  // namespace etchwork::postprocess
