/*
 * Carries a run from its options to finished files. The scene is opened, its terrains and draped
 * nodes become OBJ text, and the scene itself and the pictures follow, all gathered in a list in
 * memory. The list is handed over for writing only once it is complete, so a fault or a cancel
 * before that writes no results. On its way up, a fault gains the node or file that it belongs to.
 */
#include "runner/run.h"

#include "host/driver/chunk_stream.h"
#include "host/driver/scene_file.h"
#include "runner/console.h"
#include "runner/description.h"
#include "runner/generate.h"
#include "runner/nodes.h"
#include "runner/obj.h"
#include "runner/pictures.h"

namespace standin {
namespace {

constexpr const char* kSavedScene = "scene.vxs";

Fault ReadSavedScene(const std::filesystem::path& file, const ClassList& classes, Scene& scene) {
    std::string bytes;
    if (Fault fault = ReadFile(file, bytes)) return fault;
    ChunkReader reader(bytes);
    if (LoadScene(scene, classes, &reader) != IO_OK) return Fault("the scene is damaged or cut short").In(file);

    std::set<std::string> names;
    for (Node* node : scene.Nodes()) {
        // Every node must pass, even one that gives no mesh and so no file.
        if (Fault fault = ClaimName(node->GetName(), names)) return fault.In(NodeCalled(node->GetName())).In(file);
    }
    return {};
}

bool GivesMesh(Node* node) { return IsTerrain(node) || IsDraped(node); }

std::string MeshFileOf(Node* node) { return node->GetName() + std::string(".obj"); }

// Every file that the run may write.
std::vector<std::string> ResultNames(const Scene& scene, const Options& options) {
    // Must keep step with MakeResults: a file added there but not named here would escape the
    // comparison with the inputs. Pictures are named even if the scene turns out to have nothing
    // for them.
    std::vector<std::string> names{kSavedScene};
    for (Node* node : scene.Nodes()) {
        if (GivesMesh(node)) names.push_back(MeshFileOf(node));
    }
    if (!options.noPictures) names.insert(names.end(), {kRenderFile, kViewportFile, kPanelFile, kEditorFile});
    return names;
}

Fault OpenScene(const Options& options, const ClassList& classes, Application& app) {
    const std::filesystem::path& file = options.scene;
    // The comparison minds case, so "hill.VXS" ends in the fault below. A saved scene returns here
    // and is not generated by this function.
    if (file.extension() == ".vxs") return ReadSavedScene(file, classes, app.scene);
    if (file.extension() != ".json") return Fault("expected a description (.json) or a saved scene (.vxs)").In(file);

    std::vector<std::filesystem::path> inputs;
    if (Fault fault = ReadDescription(file, classes, app.scene, inputs)) return fault;
    // Needs the scene and the inputs that ReadDescription has just filled in, and comes before the
    // generation so that a clash is reported without waiting for it.
    if (Fault fault = CheckInputsSpared(options.out, ResultNames(app.scene, options), inputs)) return fault;
    return GenerateTerrains(app).In(file);
}

Fault CheckResult(const Mesh& mesh) {
    bool finite = AllFinite(mesh.verts);
    // Covers all channels, not just the one that will be written.
    for (const auto& [channel, map] : mesh.maps) finite = finite && AllFinite(map.tv);
    if (!finite) return Fault("the mesh has coordinates that are not finite");
    return mesh.faces.empty() ? Fault("the mesh has no faces") : Fault();
}

Fault AddMeshes(const Scene& scene, const Options& options, std::vector<OutputFile>& files, std::string& report) {
    for (Node* node : scene.Nodes()) {
        if (!GivesMesh(node)) continue;
        const Mesh mesh = WorldMesh(node);
        // Without this check WriteObj could put "inf" or "nan" in the file, which ReadObj refuses.
        if (Fault fault = CheckResult(mesh)) return fault.In(NodeCalled(node->GetName())).In(options.scene);
        files.push_back({MeshFileOf(node), WriteObj(mesh, options.channel)});
        report += (options.out / files.back().name).string() + ": " + std::to_string(mesh.getNumVerts()) +
                  " vertices, " + std::to_string(mesh.getNumFaces()) + " faces\n";
    }
    return {};
}

Fault MakeResults(Application& app, const Options& options, std::vector<OutputFile>& files, std::string& report) {
    if (Fault fault = AddMeshes(app.scene, options, files, report)) return fault;
    ChunkWriter writer;
    // Saved ahead of the pictures, so the selection that ViewportPicture sets does not reach this
    // file.
    if (SaveScene(app.scene, &writer) != IO_OK) return Fault("the scene could not be saved").In(kSavedScene);
    files.push_back({kSavedScene, writer.Bytes()});
    if (!options.noPictures) AddPictures(app, files);
    return {};
}

// All of the run but the writing, so it may end at any point.
Fault RunInMemory(const Options& options, std::vector<OutputFile>& files, std::string& report) {
    const EmergencyExit emergencyExit(options.scene);
    // Locals end in reverse order, so the application and its scene are gone before the plugin
    // whose classes the scene was read with.
    const Plugin plugin(options.module);
    if (!plugin.Error().empty()) return Fault(plugin.Error()).In(options.module);
    Application app;
    const Console console(app);

    Fault fault = OpenScene(options, plugin.Classes(), app);
    // After a cancel the results would be thrown away, so they are not made.
    if (!fault && !app.GetCancel()) fault = MakeResults(app, options, files, report);
    // A cancel comes first: it may be the cause of a fault.
    return app.GetCancel() ? Fault(kCancelled).In(options.scene) : fault;
}

}  // namespace

Fault Run(const Options& options, std::string& report) {
    std::vector<OutputFile> files;
    // The report may already have lines for meshes that will not be written, so a caller must not
    // show it after a fault.
    if (Fault fault = RunInMemory(options, files, report)) return fault;
    return WriteAllOrNone(options.out, files);
}

}  // namespace standin
