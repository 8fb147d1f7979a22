#pragma once

#include "host/interface.h"

// The host's progress bar, open for the length of a scope.
class ProgressBar {
public:
    explicit ProgressBar(const char* caption) { host->ProgressStart(caption, TRUE, ProgressCallback, nullptr); }
    ~ProgressBar() { host->ProgressEnd(); }

    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Update(int percent) {
        shown = percent;
        host->ProgressUpdate(percent);
    }

    // For loops whose steps are too small to trouble the host with each.
    void UpdateIfChanged(int percent) {
        if (percent != shown) Update(percent);
    }

    bool Cancelled() const { return host->GetCancel() != FALSE; }

private:
    // The host offers to run the work in here, but it is done by whoever holds the bar.
    static DWORD ProgressCallback(void* /*argument*/) { return 0; }

    Interface* host = GetCOREInterface();
    int shown = 0;
};
