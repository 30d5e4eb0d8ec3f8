// The output directory, file name and Kbyte limit live in the menus, and so outlast a restart. Each
// is a field: an item to pick, and a label under it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "postprocess/frame/plot_target.h"

namespace etchwork::postprocess {

// The items of an output menu.
inline constexpr int kOutputDirectoryItem = 15;
inline constexpr int kOutputNameItem = 13;
inline constexpr int kKbyteLimitItem = 11;

inline constexpr int kPrefixLength = 6;  // Two digits follow it in a file's name.
inline constexpr int kKilobyte = 1024;

void MarkOutputChannel(Kernel& kernel, int menu, OutputChannel channel);
void MarkPenSpeed(Kernel& kernel, int menu, int speed);

// FetchMenuItemWord(field) gives the directory back.
void ShowDirectory(Kernel& kernel, MenuItem field, std::string_view directory);

// Asks with the field's caption + " - ", and shows the answer if there is one.
std::optional<std::string> ChangeDirectory(Frame& frame, MenuItem field);

// At most `length` characters of the answer, up to its first blank; nothing if that leaves none.
std::optional<std::string> AskOutputName(Frame& frame, std::string_view prompt, int length);

// Fills in the data directory and `name`, where the user has not yet given others.
void OfferOutputDefaults(Kernel& kernel, MenuItem directory_field, MenuItem name_field,
                         std::string_view name);

// A limit of 0 is none, and reads "NONE".
void ShowKbyteLimit(Kernel& kernel, MenuItem field, double kilobytes);
void ChangeKbyteLimit(Frame& frame, MenuItem field, std::string_view prompt);
double ReadKbyteLimit(Kernel& kernel, MenuItem field);

}  // namespace etchwork::postprocess
