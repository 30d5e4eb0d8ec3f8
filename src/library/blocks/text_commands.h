// The menu that places texts from a text input file. The file stays open from one command to the
// next, until it is rewound.
#pragma once

#include "library/blocks/block_editor.h"

namespace etchwork::library::gosten {

// The three fields hold the file's path.
inline constexpr int kTextFileMenu = 92;
inline constexpr MenuItem kTextFileItem{kTextFileMenu, 7};
inline constexpr MenuItem kExtensionItem{kTextFileMenu, 5};
inline constexpr MenuItem kTextDirectoryItem{kTextFileMenu, 3};

void SelectTextFile(BlockEditor& editor);
void TypeTextExtension(BlockEditor& editor);
void TypeTextDirectory(BlockEditor& editor);

void LoadAllTexts(BlockEditor& editor, Point cursor);
void PlaceNextText(BlockEditor& editor, Point cursor);
void RewindTextFile(BlockEditor& editor);

}  // namespace etchwork::library::gosten
