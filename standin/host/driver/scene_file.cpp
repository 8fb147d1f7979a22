// The file is one chunk. Inside it come the class of every object, then every node, then the body of every object.
// Objects and nodes are numbered together, in that order, and links are such numbers.
//
// A body is the object's own data, then its references. A reference is either a link, or the body of a part: a
// parameter block or the like, which its owner's constructor has already made and which is loaded in place.

#include "host/driver/scene_file.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "host/driver/spline_shape.h"
#include "host/mesh_objects.h"
#include "host/texmap.h"

namespace standin {
namespace {

constexpr ChunkID kSceneChunk = 0x5856;  // "VX"
constexpr ChunkID kClassChunk = 0x0001;  // A StoredClass.
constexpr ChunkID kNodeChunk = 0x0002;   // A StoredNode, a link for each modifier, and the name.
constexpr ChunkID kBodyChunk = 0x0003;
constexpr ChunkID kDataChunk = 0x0010;  // What Save wrote.
constexpr ChunkID kLinkChunk = 0x0011;  // The reference's number and a link.
constexpr ChunkID kPartChunk = 0x0012;  // The reference's number and a body.

constexpr ULONG kFormatVersion = 1;
constexpr int kNoLink = -1;

// This struct and StoredNode are written and read as raw bytes, so their layout is part of the
// format.
struct StoredClass {
    SClass_ID family;
    Class_ID id;
};

// Both object and map are links. A node must have an object, while its map may be kNoLink.
struct StoredNode {
    Matrix3 transform;
    COLORREF wireColor;
    int object;
    int map;
    int modifierCount;
};

// Writer and reader both rely on this test: the writer gives a part no number, and the reader
// loads a part's body only into a reference that passes it.
bool IsPart(ReferenceTarget* target) {
    const SClass_ID family = target->SuperClassID();
    return family == PARAMETER_BLOCK2_CLASS_ID || family == UVGEN_CLASS_ID || family == TEXOUTPUT_CLASS_ID;
}

IOResult Result(bool succeeded) { return succeeded ? IO_OK : IO_ERROR; }

// The constructor numbers everything, and Write then puts it out in the same order. The numbers of
// the entries are not stored; the reader finds them again by counting, so the order of objects and
// nodes must match links. With three objects and two nodes, the objects are 0 to 2 and the nodes 3
// and 4.
class SceneWriter {
public:
    SceneWriter(Scene& scene, ISave* isave) : nodes(scene.Nodes()), isave(isave) {
        for (Node* node : nodes) {
            Collect(node->BaseObjectRef());
            for (Modifier* modifier : node->Modifiers()) Collect(modifier);
            Collect(node->GetMap());
        }
        // Nodes can be numbered only once all objects are known, which is why Collect passes over
        // any node it meets.
        for (Node* node : nodes) links.emplace(node, links.size());
    }

    bool Write() {
        return Chunk(kSceneChunk, [&] {
            return Put(kFormatVersion) && ChunkForEach(kClassChunk, objects, &SceneWriter::PutClass) &&
                   ChunkForEach(kNodeChunk, nodes, &SceneWriter::PutNode) &&
                   ChunkForEach(kBodyChunk, objects, &SceneWriter::PutBody);
        });
    }

private:
    // An object gets its number before its references are followed, so a cycle through it ends at
    // the test for known targets. A part gets none, but is still searched, because it may lead to
    // objects that need one.
    void Collect(ReferenceTarget* target) {
        if (!target || target->SuperClassID() == BASENODE_CLASS_ID || links.contains(target)) return;
        if (!IsPart(target)) {
            links.emplace(target, links.size());
            objects.push_back(target);
        }
        for (int i = 0; i < target->NumRefs(); ++i) Collect(target->GetReference(i));
    }

    // A target that was not collected makes at throw, so no wrong number is written for it.
    int LinkTo(ReferenceTarget* target) const { return target ? links.at(target) : kNoLink; }

    template <typename Value>
    bool Put(const Value& value) {
        return isave->Write(&value, sizeof value) == IO_OK;
    }

    template <typename Body>
    bool Chunk(ChunkID id, Body body) {
        return WriteChunk(isave, id, [&] { return Result(body()); }) == IO_OK;
    }

    template <typename Item>
    bool ChunkForEach(ChunkID id, const std::vector<Item*>& items, bool (SceneWriter::*put)(Item*)) {
        return std::all_of(items.begin(), items.end(),
                           [&](Item* item) { return Chunk(id, [&] { return (this->*put)(item); }); });
    }

    bool PutClass(ReferenceTarget* object) { return Put(StoredClass{object->SuperClassID(), object->ClassID()}); }

    // Modifiers go out from the bottom of the stack up. The name is stored without a length and
    // takes up the rest of the chunk, so it has to come last.
    bool PutNode(Node* node) {
        const std::vector<Modifier*> modifiers = node->Modifiers();
        const std::string_view name = node->GetName();
        return Put(StoredNode{node->GetObjectTM(0), node->GetWireColor(), LinkTo(node->BaseObjectRef()),
                              LinkTo(node->GetMap()), static_cast<int>(modifiers.size())}) &&
               std::all_of(modifiers.begin(), modifiers.end(), [&](Modifier* m) { return Put(LinkTo(m)); }) &&
               isave->Write(name.data(), name.size()) == IO_OK;
    }

    // The data chunk is written first and for every object, as the reader insists on it. Null
    // references are left out, which is why each of the others is stored with its index.
    bool PutBody(ReferenceTarget* object) {
        bool written = WriteChunk(isave, kDataChunk, [&] { return object->Save(isave); }) == IO_OK;
        for (int i = 0; written && i < object->NumRefs(); ++i) {
            ReferenceTarget* target = object->GetReference(i);
            if (!target) continue;
            written = IsPart(target) ? Chunk(kPartChunk, [&] { return Put(i) && PutBody(target); })
                                     : Chunk(kLinkChunk, [&] { return Put(i) && Put(LinkTo(target)); });
        }
        return written;
    }

    const std::vector<Node*>& nodes;
    ISave* isave;
    std::vector<ReferenceTarget*> objects;
    std::unordered_map<ReferenceTarget*, int> links;
};

// Class entries fill the table with new objects, node entries add the nodes and their stacks, and
// bodies then load the objects' data and make their links. As a body comes after the objects and
// nodes in a written file, it can link to an object whose own body is still to be read.
class SceneReader {
public:
    SceneReader(Scene& scene, const ClassList& classes, ILoad* iload) : scene(scene), classes(classes), iload(iload) {}

    bool Read() {
        int scenes = 0;
        // Exactly one scene chunk is accepted. A second one or another ID fails at once, and a
        // file without chunks fails because the count stays 0.
        const auto getScene = [&](ChunkID id) { return Result(id == kSceneChunk && ++scenes == 1 && GetScene()); };
        return ForEachChunk(iload, getScene) == IO_OK && scenes == 1;
    }

private:
    template <typename Value>
    bool Get(Value& value) {
        return iload->Read(&value, sizeof value) == IO_OK;
    }

    // Null unless the link leads to something of that type.
    template <typename Type>
    Type* Follow(int link) const {
        return link >= 0 && link < std::ssize(table) ? dynamic_cast<Type*>(table[link].Get()) : nullptr;
    }

    bool GetScene() {
        std::size_t bodies = 0;
        const auto getEntry = [&](ChunkID id) {
            // A class entry after the first node is refused, since objects must take the lowest
            // numbers in the table.
            if (id == kClassChunk) return Result(scene.Nodes().empty() && GetClass());
            if (id == kNodeChunk) return Result(GetNode());
            // A body does not say whose it is: the first belongs to object 0, the next to object
            // 1, and so on. One too many fails here, and one too few fails in the final count.
            return Result(id == kBodyChunk && bodies < ObjectCount() && GetBody(table[bodies++].Get()));
        };
        ULONG version = 0;
        return Get(version) && version == kFormatVersion && ForEachChunk(iload, getEntry) == IO_OK &&
               bodies == ObjectCount();
    }

    // Each node read is in both the table and the scene, so the difference is the number of
    // objects.
    std::size_t ObjectCount() const { return table.size() - scene.Nodes().size(); }

    // The host's own two classes are tried before those of the plug-ins. An unknown class gives
    // null, which fails the load.
    ReferenceTarget* Create(StoredClass stored) const {
        if (stored.family == GEOMOBJECT_CLASS_ID && stored.id == triObjectClassID) return new TriObject;
        if (stored.family == SHAPE_CLASS_ID && stored.id == splineShapeClassID) return new SplineShape;
        for (ClassDesc2* desc : classes) {
            if (desc->SuperClassID() == stored.family && desc->ClassID() == stored.id) return desc->Create(TRUE);
        }
        return nullptr;
    }

    bool GetClass() {
        StoredClass stored{};
        return Get(stored) && table.emplace_back(Create(stored)).Get();
    }

    // The links and the name are read and checked before AddNode, so a bad entry adds no node. A
    // modifier can still be refused after that, and LoadScene then clears the scene.
    bool GetNode() {
        StoredNode stored{};
        if (!Get(stored) || !IsFinite(stored.transform) || !Follow<Object>(stored.object)) return false;
        if (stored.map != kNoLink && !Follow<Texmap>(stored.map)) return false;
        std::vector<Modifier*> modifiers;
        for (int i = 0, link = 0; i < stored.modifierCount; ++i) {
            if (!Get(link) || !modifiers.emplace_back(Follow<Modifier>(link))) return false;
        }
        std::string name(iload->CurChunkLengthRemaining(), '\0');
        if (iload->Read(name.data(), name.size()) != IO_OK) return false;

        Node* node = scene.AddNode(std::move(name), Follow<Object>(stored.object));
        table.emplace_back(node);
        node->SetTransform(stored.transform);
        node->SetWireColor(stored.wireColor);
        node->SetMap(Follow<Texmap>(stored.map));
        return std::all_of(modifiers.begin(), modifiers.end(), [&](Modifier* m) { return node->AddModifier(m); });
    }

    // The first chunk must be the object's data and any later ones its references. A body without
    // chunks fails. Parts come back through here by way of GetReference.
    bool GetBody(ReferenceTarget* object) {
        int chunks = 0;
        const auto getChunk = [&](ChunkID id) {
            return Result(chunks++ == 0 ? id == kDataChunk && object->Load(iload) == IO_OK : GetReference(object, id));
        };
        return ForEachChunk(iload, getChunk) == IO_OK && chunks > 0;
    }

    // The stored index passes through RemapRefOnLoad, which lets a class renumber its references
    // and still take older files. An index that ends up out of range is passed over without an
    // error: with two references, that means -1 or 2, for example.
    bool GetReference(ReferenceTarget* maker, ChunkID id) {
        int stored = 0;
        if (!Get(stored) || stored < 0) return false;
        const int i = maker->RemapRefOnLoad(stored);
        if (i < 0 || i >= maker->NumRefs()) return true;
        ReferenceTarget* present = maker->GetReference(i);
        if (id == kPartChunk) return present && IsPart(present) && GetBody(present);

        int link = 0;
        // A link is made only where the reference is still empty, so it cannot displace a part or
        // an earlier link.
        if (id != kLinkChunk || present || !Get(link)) return false;
        ReferenceTarget* target = LinkTarget(maker, link);
        return target && maker->ReplaceReference(i, target) == REF_SUCCEED;
    }

    // A maker trusts the type of what it is given: a block links to nodes, a map to maps, and nothing else links.
    ReferenceTarget* LinkTarget(ReferenceTarget* maker, int link) const {
        if (maker->SuperClassID() == PARAMETER_BLOCK2_CLASS_ID) return Follow<INode>(link);
        if (maker->SuperClassID() == TEXMAP_CLASS_ID) return Follow<Texmap>(link);
        return nullptr;
    }

    Scene& scene;
    const ClassList& classes;
    ILoad* iload;
    // A deque does not move its elements as it grows at the end, so each Ref keeps its address.
    std::deque<Ref<ReferenceTarget>> table;  // Holds everything until the links are made.
};

}  // namespace

IOResult SaveScene(Scene& scene, ISave* isave) { return Result(SceneWriter(scene, isave).Write()); }

IOResult LoadScene(Scene& scene, const ClassList& classes, ILoad* iload) {
    // The reader tells objects from nodes by counting the scene's nodes, so it must start with an
    // empty scene. Its table is gone by the end of the next statement, before a failed load is
    // cleared away. The former contents are lost either way.
    scene.Clear();
    const bool loaded = SceneReader(scene, classes, iload).Read();
    if (!loaded) scene.Clear();
    return Result(loaded);
}

}  // namespace standin
