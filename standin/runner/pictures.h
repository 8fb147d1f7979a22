#pragma once

#include <vector>

#include "host/driver/application.h"
#include "runner/files.h"

namespace standin {

constexpr const char* kRenderFile = "render.png";
constexpr const char* kViewportFile = "viewport.png";
constexpr const char* kPanelFile = "panel.png";
constexpr const char* kEditorFile = "editor.png";

// Adds render.png and viewport.png; panel.png, with the rollouts of the first terrain and of the first draped node;
// and editor.png, with that of the first border map. A picture of rollouts is left out when the scene has none for it.
void AddPictures(Application& app, std::vector<OutputFile>& files);

}  // namespace standin
