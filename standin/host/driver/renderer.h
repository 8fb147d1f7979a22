#pragma once

#include "host/driver/scene.h"
#include "windows/driver/image.h"

namespace standin {

// An oblique, sunlit view of every mesh in the scene, the same on every run. A face has the colour of its material ID
// times that of its node's map, which is updated and then shaded on several threads. Where two nodes' surfaces all but
// coincide, the later node shows.
Image RenderScene(Scene& scene, TimeValue t, int width, int height);

}  // namespace standin
