// One of the command panel's rollouts, used as a person would use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "host/driver/application.h"
#include "host/driver/controls.h"
#include "windows/driver/desktop.h"

class OpenRollout {
public:
    OpenRollout(standin::Application& app, std::string_view title) : app(app), title(title) {}

    HWND Dialog() const { return app.commandPanel.Rollout(title); }
    HWND Item(int id) const { return GetDlgItem(Dialog(), id); }
    HWND Item(std::string_view caption) const { return standin::FindByText(Dialog(), caption); }
    HWND List() const { return Item(kListId); }
    HWND AddButton() const { return Item(kAddButtonId); }
    int RowHeight() const { return title == "Platforms" ? 30 : 15; }

    void Press(std::string_view caption) const {
        ASSERT_TRUE(Item(caption)) << caption;
        standin::Click(Item(caption));
    }

    void Enter(int editId, std::string_view value) const { standin::TypeValue(Item(editId), value); }
    std::string Shown(int editId) const { return standin::WindowText(Item(editId)); }

    // The line counts from the top of the window, wherever the list is scrolled to.
    void ClickLine(int line) const { standin::Click(List(), {50, line * RowHeight() + 8}); }

    void ClickLine(int line, int heldKey) const {
        const standin::HeldKey held(heldKey);
        ClickLine(line);
    }

    // Presses the Add button, clicks these points of the world in the viewport, and ends with a right click.
    void Add(const std::vector<Point3>& points) const {
        standin::Click(AddButton());
        for (const Point3 point : points) app.ClickViewport(app.viewport.Project(point));
        app.RightClickViewport();
        standin::PumpMessages();
    }

private:
    static constexpr int kListId = 1179;
    static constexpr int kAddButtonId = 1022;

    standin::Application& app;
    std::string_view title;
};

struct TerrainRollouts {
    explicit TerrainRollouts(standin::Application& app)
        : splines(app, "Splines"),
          platforms(app, "Platforms"),
          inserts(app, "Insert"),
          strips(app, "UVWMap"),
          parameters(app, "Parameters") {}

    const OpenRollout splines, platforms, inserts, strips, parameters;
};
