// The terrain's four lists. Each is also a window class of its name, which the module registers when it is loaded.
#pragma once

#include "terrain/ui/node_list.h"

class SplinesListBoxView final : public NodeListBoxView {
public:
    // A dialog gets this list by naming this class for its control, so the two strings must agree.
    static constexpr const char* kClassName = "SplinesListBoxView";
    SplinesListBoxView();

private:
    void DrawRowText(HDC dc, int left, int top, int slot, const std::string& name) const override;
};

class PlatformListBoxView final : public NodeListBoxView {
public:
    static constexpr const char* kClassName = "PlatformListBoxView";
    PlatformListBoxView();

private:
    // Gets a slot of the tables, not the position of the row on screen.
    void DrawRowText(HDC dc, int left, int top, int slot, const std::string& name) const override;
};

class InsertListBoxView final : public NodeListBoxView {
public:
    static constexpr const char* kClassName = "InsertListBoxView";
    InsertListBoxView();

private:
    // Called before a node is stored. A refusal leaves the table unchanged.
    bool Accepts(INode* node) const override;
    void DrawRowText(HDC dc, int left, int top, int slot, const std::string& name) const override;
};

class UVWMapListBoxView final : public NodeListBoxView {
public:
    static constexpr const char* kClassName = "UVWMapListBoxView";
    UVWMapListBoxView();

private:
    void DrawRowText(HDC dc, int left, int top, int slot, const std::string& name) const override;
};

// Each must have run before a dialog with its list is created, since Windows cannot create a
// control of an unregistered class.
void RegisterSplinesListBoxView();
void RegisterPlatformListBoxView();
void RegisterInsertListBoxView();
void RegisterUVWMapListBoxView();
