// The lists of names that KALFERN shows for other programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/launchers/prompter.h"
#include "modules/frame.h"
#include "modules/hand_over.h"

namespace etchwork::host {

struct Listing {
  std::string title;
  std::vector<std::string> names;
};

// The files of a directory that have the extension; ".*" stands for any.
Listing ListDirectory(Frame& frame, SystemString directory, std::string_view extension);

// Objects of the database, by the arguments of a request: their kind ("SYM", "DEVI", "COMP",
// "NET"), then the one whose users or nodes are wanted, or else how their names begin.
std::optional<Listing> ListObjects(Kernel& kernel, const UtilitiesRequest& request);

// A page at a time; a key turns it.
void ShowListing(Frame& frame, Prompter& prompter, const Listing& listing);

}  // namespace etchwork::host
