// Every node is made before any parameter is set, so that a node may be named before it is declared.
#include "runner/description.h"

#include <algorithm>
#include <utility>

#include "host/driver/spline_shape.h"
#include "host/mesh_objects.h"
#include "host/texmap.h"
#include "runner/files.h"
#include "runner/nodes.h"
#include "runner/obj.h"
#include "runner/settings.h"

namespace standin {
namespace {

constexpr const char* kNodes = "nodes";
constexpr const char* kName = "name";
constexpr const char* kShape = "shape";
constexpr const char* kMesh = "mesh";
constexpr const char* kTerrain = "terrain";
constexpr const char* kDrape = "drape";
constexpr const char* kBorderMap = "border_map";

Fault ParseJson(const std::string& text, Json& json) {
    try {
        json = Json::parse(text);
        return {};
    } catch (const Json::exception& error) {
        // The message begins with the library's own code for it, in brackets.
        const std::string message = error.what();
        // If there is no space, find gives npos, which wraps to 0 when 1 is added, so the whole
        // message is kept.
        return Fault(message.substr(message.find(' ') + 1));
    }
}

// Needs a JSON object. Both callers have already found a key in theirs, which proves that it is
// one.
Fault CheckKeys(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& item : object.items()) {
        if (std::count(known.begin(), known.end(), item.key()) == 0) return Fault("unknown key " + Quoted(item.key()));
    }
    return {};
}

Fault CheckEntry(const Json& entry) {
    // Each count is 0 or 1 in an object, so the sum is the number of kinds given: "shape" with
    // "mesh" makes 2 and is refused, as is an entry with none.
    if (entry.count(kShape) + entry.count(kMesh) + entry.count(kTerrain) != 1) {
        return Fault(R"(expected exactly one of "shape", "mesh" and "terrain")");
    }
    return entry.contains(kDrape) && !entry.contains(kMesh) ? Fault("only a mesh can be draped") : Fault();
}

// Turns the parsed description into nodes in two passes: AddNode checks an entry and makes its
// object and node, and SetUp later fills in parameters, drapes and border maps. It keeps
// references to the classes, scene and inputs, which must therefore outlive it.
class SceneBuilder {
public:
    SceneBuilder(std::filesystem::path folder, const ClassList& classes, Scene& scene,
                 std::vector<std::filesystem::path>& inputs)
        : folder(std::move(folder)), classes(classes), scene(scene), inputs(inputs) {}

    Fault Build(const Json& description) {
        // The key is looked for before it is read, because a const Json must not be indexed with a
        // key that it lacks.
        if (!description.contains(kNodes) || !description[kNodes].is_array()) {
            return Fault(R"(expected an object with a list of "nodes")");
        }
        if (Fault fault = CheckKeys(description, {kNodes})) return fault;

        const Json& entries = description[kNodes];
        for (const Json& entry : entries) {
            if (!entry.contains(kName) || !entry[kName].is_string()) {
                // Without a name the entry is known by its place, counted from one: after two
                // claimed names it is "node 3".
                return Fault(R"(expected an object with a "name")").In("node " + std::to_string(names.size() + 1));
            }
            const auto name = entry[kName].get<std::string>();
            if (Fault fault = AddNode(name, entry)) return fault.In(NodeCalled(name));
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entry i belongs to node i because the scene starts empty and the first pass adds one
            // node for each entry, in order. Skipping an entry there would give settings to the
            // wrong node.
            Node* node = scene.Nodes()[i];
            if (Fault fault = SetUp(node, entries[i])) return fault.In(NodeCalled(node->GetName()));
        }
        return {};
    }

private:
    Fault AddNode(const std::string& name, const Json& entry) {
        // The last three keys are for ReadTransform, which gets the whole entry. A key missing
        // from this list is refused before anything can read it.
        const std::initializer_list<std::string_view> keys{kName,      kShape,  kMesh,      kTerrain,  kDrape,
                                                           kBorderMap, "scale", "rotation", "position"};
        Matrix3 transform;
        Ref<Object> object;
        if (Fault fault = ClaimName(name, names)) return fault;
        if (Fault fault = CheckKeys(entry, keys)) return fault;
        if (Fault fault = CheckEntry(entry)) return fault;
        if (Fault fault = ReadTransform(entry, transform)) return fault;
        if (Fault fault = MakeObject(entry, object)) return fault;
        // Comes last, so an entry with a fault adds no node.
        scene.AddNode(name, object.Get())->SetTransform(transform);
        return {};
    }

    Fault MakeObject(const Json& entry, Ref<Object>& object) {
        // The terrain's settings wait for SetUp, since they may name nodes that do not exist yet.
        if (entry.contains(kTerrain)) return Create(GEOMOBJECT_CLASS_ID, object).In(kTerrain);

        const bool isShape = entry.contains(kShape);
        const Json& fileName = entry[isShape ? kShape : kMesh];
        if (!fileName.is_string()) return Fault("expected a file's name").In(isShape ? kShape : kMesh);
        // A relative name starts from the description's folder, while an absolute one replaces
        // that folder altogether.
        const std::filesystem::path file = folder / fileName.get<std::string>();
        // Listed before it is read, so a file that fails to open is among the inputs too.
        inputs.push_back(file);
        std::string text;
        ObjModel model;
        if (Fault fault = ReadFile(file, text)) return fault;
        // ReadFile puts the path into its own faults, so only those of ReadObj are given it here.
        if (Fault fault = ReadObj(text, model)) return fault.In(file);

        if (isShape) {
            // Only the part asked for is tested and taken: a file with both lines and faces can
            // serve as a shape in one entry and as a mesh in another.
            if (model.shape.lines.empty()) return Fault("there are no lines to make a shape of").In(file);
            object.Reset(new SplineShape(std::move(model.shape)));
        } else {
            if (model.mesh.faces.empty()) return Fault("there are no faces to make a mesh of").In(file);
            auto* triangles = new TriObject;
            triangles->mesh = std::move(model.mesh);
            object.Reset(triangles);
        }
        return {};
    }

    Fault SetUp(Node* node, const Json& entry) const {
        Fault fault;
        if (entry.contains(kTerrain)) fault = Set(node->BaseObjectRef(), entry[kTerrain]).In(kTerrain);
        // This cannot overwrite a fault of the terrain, because CheckEntry lets only a mesh be
        // draped and refuses a mesh that is also a terrain.
        if (entry.contains(kDrape)) fault = Drape(node, entry[kDrape]).In(kDrape);
        if (fault || !entry.contains(kBorderMap)) return fault;
        return GiveMap(node, entry[kBorderMap]).In(kBorderMap);
    }

    Fault Drape(Node* node, const Json& settings) const {
        Ref<Modifier> modifier;
        if (Fault fault = Create(WSM_CLASS_ID, modifier)) return fault;
        // The modifier joins the node before it is set up, so a refusal is reported without
        // looking at the settings.
        if (!node->AddModifier(modifier.Get())) return Fault("the modifier was refused");
        return Set(modifier.Get(), settings);
    }

    Fault GiveMap(Node* node, const Json& settings) const {
        Ref<Texmap> map;
        if (Fault fault = Create(TEXMAP_CLASS_ID, map)) return fault;
        node->SetMap(map.Get());
        return Set(map.Get(), settings);
    }

    // Finds the class by its family alone. The cast is unchecked, so the family and Type must
    // match at each call, as WSM_CLASS_ID does with Modifier.
    template <typename Type>
    Fault Create(SClass_ID family, Ref<Type>& created) const {
        ClassDesc2* desc = FindClass(classes, family);
        if (!desc) return Fault("the module has no such class");
        created.Reset(static_cast<Type*>(desc->Create(FALSE)));
        return {};
    }

    Fault Set(Animatable* owner, const Json& settings) const {
        // Only the first parameter block is filled, so a class made here must keep its settings in
        // block 0.
        return SetParameters(settings, scene, owner->GetParamBlock(0));
    }

    const std::filesystem::path folder;
    const ClassList& classes;
    Scene& scene;
    std::vector<std::filesystem::path>& inputs;
    // The names claimed so far. Their number also tells which entry lacks a name.
    std::set<std::string> names;
};

}  // namespace

Fault ReadDescription(const std::filesystem::path& file, const ClassList& classes, Scene& scene,
                      std::vector<std::filesystem::path>& inputs) {
    inputs.push_back(file);
    std::string text;
    Json description;
    if (Fault fault = ReadFile(file, text)) return fault;
    if (Fault fault = ParseJson(text, description)) return fault.In(file);
    // Places are added from the inside out, so a mesh without faces is reported as the
    // description, the node, the mesh file and then the reason.
    return SceneBuilder(file.parent_path(), classes, scene, inputs).Build(description).In(file);
}

}  // namespace standin
