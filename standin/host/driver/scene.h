// The scene and its nodes, as the runner and the tests build them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/driver/ref.h"
#include "host/node.h"
#include "host/viewport.h"

class Texmap;

namespace standin {

class Node final : public INode {
public:
    Node(ULONG handle, std::string name, COLORREF wireColor);

    void SetTransform(const Matrix3& tm);
    void SetSelected(bool on) { selected = on; }
    void SetWireColor(COLORREF color);
    // Puts a modifier on top of the stack. False, with nothing changed, when that would close a cycle.
    bool AddModifier(Modifier* modifier);
    // From the bottom of the stack up.
    std::vector<Modifier*> Modifiers();
    // Null when the stack is empty.
    Modifier* TopModifier();
    // The object under the stack.
    Object* BaseObjectRef();
    // The map that colours the node in a render, or null.
    void SetMap(Texmap* texmap);
    Texmap* GetMap();

    ULONG GetHandle() override { return handle; }
    const char* GetName() override { return name.c_str(); }
    BOOL Selected() override { return selected; }
    COLORREF GetWireColor() override { return wireColor; }
    Material* Mtls() override { return &material; }
    int NumMtls() override { return 1; }
    int NumberOfChildren() override { return static_cast<int>(children.size()); }
    INode* GetChildNode(int i) override { return children[i]; }
    Object* GetObjectRef() override { return object; }
    Matrix3 GetObjectTM(TimeValue /*t*/) override { return transform; }
    ObjectState EvalWorldState(TimeValue t) override;

    enum { kObjectRef, kMapRef, kRefCount };
    int NumRefs() override { return kRefCount; }
    RefTargetHandle GetReference(int i) override { return i == kObjectRef ? object : map; }
    void SetReference(int i, RefTargetHandle target) override;
    RefResult NotifyRefChanged(Interval changed, RefTargetHandle target, PartID& part, RefMessage message) override;

private:
    friend class Scene;

    ULONG handle;
    std::string name;
    Matrix3 transform;
    bool selected = false;
    COLORREF wireColor = 0;
    Material material;
    Object* object = nullptr;
    RefTargetHandle map = nullptr;
    Interval objectValid = NEVER;
    std::vector<Node*> children;
};

// Every node is a child of the root.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The new node holds the object.
    Node* AddNode(std::string name, Object* object);
    void DeleteNode(Node* node);
    void Clear();

    Node* Root() { return &root; }
    // In the order in which they were added.
    const std::vector<Node*>& Nodes() const { return root.children; }
    // Null when there is none.
    Node* FindNode(std::string_view name) const;
    Node* FindNode(ULONG handle) const;

private:
    Node root;
    std::vector<std::unique_ptr<Ref<Node>>> holds;  // One for each child of the root.
    ULONG lastHandle;
};

}  // namespace standin
