// The scene file: every node, and whatever it holds, written through each object's Save.
#pragma once

#include "host/chunks.h"
#include "host/driver/plugin.h"
#include "host/driver/scene.h"

namespace standin {

IOResult SaveScene(Scene& scene, ISave* isave);

// Replaces the scene's nodes by the file's, making plug-in objects from the classes given. Damaged data answers
// IO_ERROR and leaves the scene empty.
IOResult LoadScene(Scene& scene, const ClassList& classes, ILoad* iload);

}  // namespace standin
