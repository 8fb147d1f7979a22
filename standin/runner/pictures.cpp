/*
 * Takes the pictures of a scene and adds them as PNG files to the results. An image without width
 * means that the scene has nothing to show, and a single check in AddPictures leaves such a file
 * out. The work is done on the live application: the viewport picture changes its selection and
 * camera, and a rollout picture opens and ends editing on its node.
 */
#include "runner/pictures.h"

#include <algorithm>

#include "host/driver/material_editor.h"
#include "host/driver/renderer.h"
#include "runner/nodes.h"

namespace standin {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr float kViewportTurn = 12;
constexpr float kViewportTilt = 50;

template <typename Test>
Node* FirstNode(const Scene& scene, Test test) {
    const auto node = std::find_if(scene.Nodes().begin(), scene.Nodes().end(), test);
    return node != scene.Nodes().end() ? *node : nullptr;
}

// Geometry counts by its vertices. A terrain's box would include its icon, which stays at the origin however far away
// the contours lie.
std::vector<Point3> PointsToShow(Application& app) {
    std::vector<Point3> points;
    for (Node* node : app.scene.Nodes()) {
        const std::vector<Point3> verts = WorldMesh(node).verts;
        points.insert(points.end(), verts.begin(), verts.end());
        if (!verts.empty()) continue;
        Box3 box;
        node->BaseObjectRef()->GetWorldBoundBox(app.time, node, &app.viewport, box);
        // The test for an empty box is part of the loop's condition, so such a node adds no
        // points.
        for (int i = 0; i < Box3::kCorners && !box.IsEmpty(); ++i) points.push_back(box[i]);
    }
    return points;
}

// A terrain shows the outlines of its strips only while it is selected.
Image ViewportPicture(Application& app) {
    // Other nodes are deselected in the same pass, and the selection stays like this afterwards.
    for (Node* node : app.scene.Nodes()) node->SetSelected(IsTerrain(node));
    app.viewport.SetCamera(Camera::Framing(PointsToShow(app), kWidth, kHeight, kViewportTurn, kViewportTilt));
    return app.DrawViewport();
}

Image RolloutsOf(Application& app, Node* node) {
    if (!node) return {};
    app.BeginEditing(node);
    // The panel is captured between the two calls, while the node is still being edited.
    Image picture = app.commandPanel.Picture();
    app.EndEditing();
    return picture;
}

Image SideBySide(const Image& left, const Image& right) {
    if (left.Width() == 0) return right;
    // Pictures of 300 by 500 and 300 by 800 give one of 600 by 800. An empty right picture adds no
    // width, while an empty left one has no first pixel to read and was dealt with above.
    Image both(left.Width() + right.Width(), std::max(left.Height(), right.Height()), left.Pixel(0, 0));
    both.Paste(left, 0, 0);
    both.Paste(right, left.Width(), 0);
    return both;
}

Image PanelPicture(Application& app) {
    // Finished in a statement of its own, because two arguments of one call are evaluated in no
    // fixed order.
    const Image terrain = RolloutsOf(app, FirstNode(app.scene, IsTerrain));
    return SideBySide(terrain, RolloutsOf(app, FirstNode(app.scene, IsDraped)));
}

Image EditorPicture(const Scene& scene) {
    Node* mapped = FirstNode(scene, [](Node* node) { return node->GetMap() != nullptr; });
    if (!mapped) return {};
    MaterialEditor editor;
    editor.Open(mapped->GetMap());
    return editor.panel.Picture();
}

}  // namespace

void AddPictures(Application& app, std::vector<OutputFile>& files) {
    const auto add = [&](const char* name, const Image& picture) {
        if (picture.Width() > 0) files.push_back({name, picture.EncodePng()});
    };
    add(kRenderFile, RenderScene(app.scene, app.time, kWidth, kHeight));
    add(kViewportFile, ViewportPicture(app));
    add(kPanelFile, PanelPicture(app));
    add(kEditorFile, EditorPicture(app.scene));
}

}  // namespace standin
