#pragma once
// Opening a file with the viewer the desktop associates with it (manuals, reports).
#include <functional>
#include <string>

// True when the desktop accepted the request; false when it has no program set up to show the
// file (or no way to start one).
bool open_with_viewer(const std::string& path);

// Tests replace the launcher with a recorder, so no viewer is ever started; an empty function
// restores the desktop's.
using ViewerLauncher = std::function<bool(const std::string& path)>;
void set_viewer_launcher(ViewerLauncher launcher);
