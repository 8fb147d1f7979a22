#pragma once

#include <string_view>
#include <vector>

#include "windows/driver/image.h"
#include "windows/user.h"

namespace standin {

// A window of rollouts, each a dialog under a title bar. They stand one below the other, and flow into further
// columns when that would make the panel too tall.
class RolloutPanel {
public:
    RolloutPanel();
    ~RolloutPanel();
    RolloutPanel(const RolloutPanel&) = delete;
    RolloutPanel& operator=(const RolloutPanel&) = delete;

    // As RollupOwner's AddRollupPage and DeleteRollupPage.
    HWND Add(HINSTANCE instance, int templateId, DLGPROC procedure, const char* title, LPARAM param);
    void Remove(HWND dialog);

    HWND Window() const { return window; }
    // The dialog of the first rollout with this title, or null.
    HWND Rollout(std::string_view title) const;
    // The open rollouts as they look now.
    Image Picture() const;

private:
    struct Page {
        HWND frame;  // Shows the title, and is the dialog's parent.
        HWND dialog;
    };

    void Arrange();

    HWND window;
    std::vector<Page> pages;
};

}  // namespace standin
