/*
 * Keeps a flat list of nodes, each with an object, a stack of modifiers and perhaps a map. Adding
 * a modifier wraps the node's present object in a DerivedObject, so the chain of inputs is the
 * stack, from the top down to the base object. The scene lists each node under the root and also
 * holds it through a Ref, and the two must be kept in step.
 */
#include "host/driver/scene.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>

#include "host/driver/derived_object.h"
#include "host/texmap.h"

namespace standin {
namespace {

constexpr ULONG kRootHandle = 1;

// New nodes take these in turn.
constexpr COLORREF kWireColors[] = {RGB(225, 143, 87),  RGB(88, 177, 227), RGB(134, 200, 110), RGB(228, 120, 160),
                                    RGB(229, 205, 110), RGB(87, 210, 195), RGB(170, 140, 230)};

DerivedObject* AsDerived(Object* object) { return dynamic_cast<DerivedObject*>(object); }

}  // namespace

Node::Node(ULONG handle, std::string name, COLORREF wireColor) : handle(handle), name(std::move(name)) {
    SetWireColor(wireColor);
}

void Node::SetTransform(const Matrix3& tm) {
    transform = tm;
    NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
}

void Node::SetWireColor(COLORREF color) {
    wireColor = color;
    material.Kd = {GetRValue(color) / 255.0f, GetGValue(color) / 255.0f, GetBValue(color) / 255.0f};
}

bool Node::AddModifier(Modifier* modifier) {
    // The test comes before anything is built, so a refusal leaves the stack untouched.
    if (modifier->TestForLoop(this) == REF_FAIL) return false;
    ReplaceReference(kObjectRef, new DerivedObject(this, object, modifier));
    NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
    return true;
}

std::vector<Modifier*> Node::Modifiers() {
    std::vector<Modifier*> stack;
    for (DerivedObject* step = AsDerived(object); step; step = AsDerived(step->Input())) {
        // The walk goes from the top down, so each step is put in front: with B added over A it
        // meets B first and still returns A, B.
        stack.insert(stack.begin(), step->GetModifier());
    }
    return stack;
}

Modifier* Node::TopModifier() { return AsDerived(object) ? AsDerived(object)->GetModifier() : nullptr; }

Object* Node::BaseObjectRef() {
    Object* base = object;
    while (DerivedObject* step = AsDerived(base)) base = step->Input();
    return base;
}

void Node::SetMap(Texmap* texmap) { ReplaceReference(kMapRef, texmap); }

Texmap* Node::GetMap() { return static_cast<Texmap*>(map); }

ObjectState Node::EvalWorldState(TimeValue t) {
    if (!object) return {};
    // NEVER contains no time, so the validity is asked for again after the object is replaced or
    // reports a change. The evaluation itself runs on every call.
    if (!objectValid.InInterval(t)) objectValid = object->ObjectValidity(t);
    return object->Eval(t);
}

void Node::SetReference(int i, RefTargetHandle target) {
    if (i == kObjectRef) {
        object = static_cast<Object*>(target);
        objectValid = NEVER;
    } else {
        map = target;
    }
}

RefResult Node::NotifyRefChanged(Interval /*changed*/, RefTargetHandle target, PartID& part, RefMessage message) {
    // Messages from the map end here. For a handle request, part carries the address of the ULONG
    // to fill in; only a change in the object is passed on.
    if (target != object) return REF_STOP;
    if (message == REFMSG_GET_NODE_HANDLE) *reinterpret_cast<ULONG*>(part) = handle;
    if (message != REFMSG_CHANGE) return REF_STOP;
    objectValid = NEVER;
    return REF_SUCCEED;
}

// The root has handle 1, so the first node gets 2. Clear does not restart the count.
Scene::Scene() : root(kRootHandle, "Scene Root", 0), lastHandle(kRootHandle) {}

Scene::~Scene() { Clear(); }

Node* Scene::AddNode(std::string name, Object* object) {
    assert(object);
    // The colour is chosen before the node joins the list: the first node takes colour 0, and with
    // seven colours the eighth finds 7 nodes and takes colour 0 again.
    auto* node = new Node(++lastHandle, std::move(name), kWireColors[Nodes().size() % std::size(kWireColors)]);
    node->ReplaceReference(Node::kObjectRef, object);
    root.children.push_back(node);
    holds.push_back(std::make_unique<Ref<Node>>(node));
    return node;
}

void Scene::DeleteNode(Node* node) {
    // The plain pointer in the list goes first, since it must not outlast the node. After
    // DeleteMe, the node's hold is recognised by its empty Ref.
    std::erase(root.children, node);
    node->DeleteMe();
    std::erase_if(holds, [](const auto& hold) { return !hold->Get(); });
}

void Scene::Clear() {
    while (!Nodes().empty()) DeleteNode(Nodes().back());
}

Node* Scene::FindNode(std::string_view name) const {
    const auto node = std::find_if(Nodes().begin(), Nodes().end(), [&](Node* n) { return n->name == name; });
    return node != Nodes().end() ? *node : nullptr;
}

Node* Scene::FindNode(ULONG handle) const {
    const auto node = std::find_if(Nodes().begin(), Nodes().end(), [&](Node* n) { return n->handle == handle; });
    return node != Nodes().end() ? *node : nullptr;
}

}  // namespace standin
