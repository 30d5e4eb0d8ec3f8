// Gathers what the user should see now, for the painter.
#pragma once

#include <filesystem>

#include "host/screen/frame.h"

namespace etchwork::host {

struct KernelState;

// Cheap enough for every poll.
Frame CaptureFrame(const KernelState& state);

// Walks the whole database.
ViewContents CaptureView(const KernelState& state);

// The screen as the window would show it, as a PNG file.
[[nodiscard]] bool WriteScreenshot(const KernelState& state, const std::filesystem::path& path);

}  // namespace etchwork::host
