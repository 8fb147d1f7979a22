// A terrain whose rollouts are open, among nodes that are named by a letter: shapes a to p and meshes q to z.
#pragma once

#include <cctype>
#include <string>

#include "support/open_rollout.h"
#include "support/terrain_fixture.h"
#include "terrain/ui/control_ids.h"

class PanelTest : public TerrainTest, public TerrainRollouts {
protected:
    static constexpr COLORREF kSelectionColor = RGB(130, 150, 220);
    static constexpr COLORREF kListColor = RGB(220, 220, 220);

    PanelTest() : TerrainRollouts(app) {
        for (char name = 'a'; name <= 'z'; ++name) {
            const Point3 at = PlaceOf(name);
            const Point3 east{4, 0, 0};
            const Point3 north{0, 20, 0};
            standin::Node* added = name < 'q'
                                       ? AddShape(app.scene, {name}, {OpenLine({at, at + north})})
                                       : AddMesh(app.scene, {name}, Quad(at, at + east, at + east + north, at + north));
            added->SetWireColor(RGB(name, 0, 0));
        }
        app.BeginEditing(node);
    }

    static Point3 PlaceOf(char name) { return {static_cast<float>(name - 'n') * 14, 150, 0}; }
    standin::Node* Named(char name) const { return app.scene.FindNode(std::string{name}); }

    static void Add(const OpenRollout& rollout, std::string_view names) {
        std::vector<Point3> places;
        for (const char name : names) places.push_back(PlaceOf(name));
        rollout.Add(places);
    }

    // Writes a table from slot 0, as a script would. Here and below, '.' is an empty slot.
    void Fill(ParamID table, std::string_view names) {
        for (int slot = 0; slot < std::ssize(names); ++slot) pblock->SetValue(table, 0, Named(names[slot]), slot);
    }

    // Up to the last slot in use.
    std::string Slots(ParamID table) const {
        std::string names;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            INode* held = pblock->GetINode(table, 0, slot);
            names += held ? held->GetName()[0] : '.';
        }
        return names.substr(0, names.find_last_not_of('.') + 1);
    }

    // The rows that can be seen, known by the colours of their swatches. A capital is a selected row.
    static std::string Rows(const OpenRollout& rollout) {
        const standin::Image picture = standin::Screenshot(rollout.List());
        std::string names;
        for (int y = 7; y < picture.Height() && picture.Pixel(5, y) != kListColor; y += rollout.RowHeight()) {
            const int name = GetRValue(picture.Pixel(5, y));
            names += static_cast<char>(picture.Pixel(10, y) == kSelectionColor ? std::toupper(name) : name);
        }
        return names;
    }
};
