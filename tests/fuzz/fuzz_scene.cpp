// A saved scene with damaged bytes is refused, or can be evaluated, drawn, shaded, edited and saved again.
#include <bit>
#include <cstring>
#include <limits>

#include "fuzz/fuzzer.h"
#include "fuzz/loaded_scene.h"
#include "host/driver/material_editor.h"
#include "host/driver/renderer.h"
#include "runner/generate.h"
#include "runner/nodes.h"
#include "runner/obj.h"
#include "support/scenery.h"
#include "windows/driver/desktop.h"

namespace {

using namespace standin;

constexpr int kPictureSize = 16;

// One of everything that a file can hold, and as small as can be.
std::string SoundScene() {
    // Draws no random numbers, so every process starts from the same scene.
    LoadedScene made;
    Scene& scene = made.app.scene;
    const Mesh square = Quad({0, 0, 4}, {6, 0, 4}, {6, 6, 4}, {0, 6, 4});
    Node* terrain = made.AddTerrain();
    IParamBlock2* pblock = terrain->GetObjectRef()->GetParamBlock(0);
    Set(pblock, "Interations", 3);
    Set(pblock, "Spline_Node", AddShape(scene, "contours", {Oblong({-9, -9}, {9, 9}), Ring({0, 0, 2}, 4, 3)}));
    Set(pblock, "Platform_Node", AddMesh(scene, "pad", square));
    Set(pblock, "UVW_Node", AddShape(scene, "track", {OpenLine({{-8, 0, 0}, {8, 1, 0}})}));
    Set(pblock, "UVW_zone", 6.0f);
    made.Drape(AddMesh(scene, "lawn", square), terrain);

    auto* map = static_cast<Texmap*>(made.Class(TEXMAP_CLASS_ID).Create(FALSE));
    terrain->SetMap(map);
    Set(map->GetParamBlock(0), "Distance", 3.0f);
    // A map within a map, so that the file also holds a reference from one map to another.
    map->SetSubTexmap(0, static_cast<Texmap*>(made.Class(TEXMAP_CLASS_ID).Create(FALSE)));

    // Without a sound scene to start from, no case would mean anything.
    if (GenerateTerrains(made.app)) std::abort();
    return made.Save();
}

// Most of the file is tables that repeat one value, where damage finds little.
int TellingPlace(const std::string& bytes, Random& random) {
    // Compares the four bytes at a place with the four before it, and draws again if they are
    // equal, but for one time in 50. Places run from 4 to four before the end, so both words lie
    // within the bytes.
    const auto word = [&](int at) { return std::string_view(bytes).substr(at, 4); };
    int at = 0;
    do {
        at = random.Between(4, static_cast<int>(bytes.size()) - 4);
    } while (word(at) == word(at - 4) && !random.OneIn(50));
    // The only way to the first four bytes, which the draw above leaves out.
    return random.OneIn(1000) ? at - 4 : at;
}

// Half are whole numbers at the edges of their types or small counts; half are the bits of floats
// that are huge, tiny, negative, infinite or not a number.
std::uint32_t AwkwardWord(Random& random) {
    using Limits = std::numeric_limits<float>;
    if (random.OneIn(2)) return random.OneOf<std::uint32_t>({0, 1, 2, 5, 100, 0xFFFF, 0x7FFFFFFF, 0x80000000, ~0u});
    return std::bit_cast<std::uint32_t>(random.OneOf({Limits::max(), -Limits::max(), Limits::denorm_min(), 1e-20f,
                                                      1e20f, 1e7f, -1.0f, Limits::infinity(), Limits::quiet_NaN()}));
}

// Flips a bit, replaces a byte, writes an awkward word, or copies a word from elsewhere in the
// file. The length never changes, so the pointer stays good and all that follows keeps its place.
void Damage(std::string& bytes, Random& random) {
    char* at = &bytes[TellingPlace(bytes, random)];
    const std::uint32_t word = AwkwardWord(random);
    switch (random.Between(0, 3)) {
        case 0:
            *at = static_cast<char>(*at ^ 1 << random.Between(0, 7));
            break;
        case 1:
            *at = static_cast<char>(random.Between(0, 255));
            break;
        case 2:
            std::memcpy(at, &word, sizeof word);
            break;
        default:
            // The two places are drawn independently and may overlap, which memcpy does not allow.
            std::memmove(at, &bytes[TellingPlace(bytes, random)], sizeof word);
    }
}

// Looks at no result: what counts is that nothing here crashes, hangs or trips the sanitizer.
void Use(Application& app, Random& random) {
    for (Node* node : app.scene.Nodes()) {
        const Mesh mesh = WorldMesh(node);
        // Goes through the channels that the mesh really has, whatever numbers the damaged file
        // gave them.
        for (const auto& [channel, map] : mesh.maps) WriteObj(mesh, channel);
    }
    app.viewport.SetCamera(Camera::Framing(Box3{{-9, -9, 0}, {9, 9, 4}}, kPictureSize, kPictureSize, 0, 0));
    app.DrawViewport();
    RenderScene(app.scene, 0, kPictureSize, kPictureSize);

    // Painting rollouts takes far longer than all the rest.
    if (!random.OneIn(10)) return;
    MaterialEditor editor;
    for (Node* node : app.scene.Nodes()) {
        app.BeginEditing(node);
        if (node->GetMap()) editor.Open(node->GetMap());
        // Handles the waiting window messages while this node is still the one being edited;
        // without it the next node would take over before they were dealt with.
        PumpMessages();
    }
    app.EndEditing();
}

}  // namespace

testing::AssertionResult TryCase(Random& random) {
    // Built by the first case of each process, as the parent that forks them never runs a case
    // itself.
    static const std::string sound = SoundScene();
    std::string bytes = sound;
    // One damage at least, and two on average.
    do {
        Damage(bytes, random);
    } while (random.OneIn(2));

    LoadedScene damaged;
    if (!damaged.Load(bytes)) return testing::AssertionSuccess();
    Use(damaged.app, random);
    // Save() gives an empty string when it fails, and no load accepts that, so a failed save is
    // reported here too.
    if (damaged.Load(damaged.Save())) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "what loaded does not load once it is saved again";
}
