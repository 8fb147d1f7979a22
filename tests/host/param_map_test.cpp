// The host's own controls and the parameter maps, on a small object with a rollout of its own.
#include "host/param_map.h"

#include <vector>

#include <gtest/gtest.h>

#include "host/driver/application.h"
#include "host/driver/controls.h"
#include "support/scenery.h"
#include "windows/driver/desktop.h"
#include "windows/instance.h"

namespace standin {
namespace {

enum Param : ParamID { kSize, kCount, kFlag, kChoice, kTarget };
enum Control { kSizeEdit = 1, kSizeArrows, kCountEdit, kCountArrows, kCheck, kFirstRadio, kSecondRadio, kPickButton };

// WS_GROUP on the first radio button opens the group in which the two clear each other when
// clicked.
constexpr DialogItem kItems[] = {
    {kSizeEdit, "CustEdit", "", 0, 0, 39, 11},
    {kSizeArrows, "SpinnerControl", "", 40, 0, 8, 11},
    {kCountEdit, "CustEdit", "", 0, 12, 39, 11},
    {kCountArrows, "SpinnerControl", "", 40, 12, 8, 11},
    {kCheck, "Button", "Flag", 0, 24, 48, 10, BS_AUTOCHECKBOX},
    {kFirstRadio, "Button", "First", 0, 36, 48, 10, BS_AUTORADIOBUTTON | WS_GROUP},
    {kSecondRadio, "Button", "Second", 0, 48, 48, 10, BS_AUTORADIOBUTTON},
    {kPickButton, "CustButton", "Pick", 0, 60, 48, 11},
};
constexpr DialogTemplate kDialogs[] = {{1, 48, 72, kItems}};
// The rollout's description below refers to dialog 1 and string 1, and the tests find the rollout
// by this title.
constexpr StringResource kStrings[] = {{1, "Gadget"}};
constexpr ModuleResources kResources{kStrings, kDialogs};
InstanceHandle instance{&kResources};

// Notes what a plug-in's procedure would hear.
class Listener final : public ParamMap2UserDlgProc {
public:
    std::vector<UINT> messages;
    int updates = 0;

    INT_PTR DlgProc(TimeValue, IParamMap2*, HWND, UINT message, WPARAM, LPARAM) override {
        // Messages below WM_USER are the window system's own and would clutter the exact lists
        // that the tests compare.
        if (message >= WM_USER) messages.push_back(message);
        return FALSE;
    }
    void Update(TimeValue) override { ++updates; }
    // The listener is a static object that later tests use again, so it clears its records instead
    // of freeing itself.
    void DeleteThis() override { *this = {}; }
} listener;

class GadgetDesc final : public ClassDesc2 {
    BOOL IsPublic() override { return TRUE; }
    ReferenceTarget* Create(BOOL) override { return nullptr; }
    const char* ClassName() override { return ""; }
    SClass_ID SuperClassID() override { return 0; }
    Class_ID ClassID() override { return {}; }
    const char* Category() override { return ""; }
    const char* InternalName() override { return ""; }
    HINSTANCE HInstance() override { return &instance; }
} gadgetDesc;

// Has to follow the listener and the class descriptor, which are then already constructed when
// this is. P_AUTO_CONSTRUCT lets MakeAutoParamBlocks create the block, and P_AUTO_UI lets
// BeginEditParams open its rollout.
ParamBlockDesc2 blockDesc(
    0, "", &gadgetDesc, P_AUTO_CONSTRUCT | P_AUTO_UI, 0, {{0, 1, 1, &listener}},
    {
        {.id = kSize,
         .defaultValue = 2,
         .range = ParamRange{-10, 10},
         .ui = {TYPE_SPINNER, 0, {kSizeEdit, kSizeArrows}, EDITTYPE_FLOAT, 0.5f}},
        {.id = kCount, .type = TYPE_INT, .defaultValue = 3, .ui = {TYPE_SPINNER, 0, {kCountEdit, kCountArrows}}},
        {.id = kFlag, .type = TYPE_BOOL, .ui = {TYPE_SINGLECHEKBOX, 0, {kCheck}}},
        {.id = kChoice, .type = TYPE_INT, .ui = {TYPE_RADIO, 0, {kFirstRadio, kSecondRadio}}},
        {.id = kTarget, .type = TYPE_INODE, .ui = {TYPE_PICKNODEBUTTON, 0, {kPickButton}}},
    });

class ParamMapTest : public testing::Test {
protected:
    ParamMapTest() {
        gadgetDesc.MakeAutoParamBlocks(&block);
        gadgetDesc.BeginEditParams(&app, &block, 0, nullptr);
    }
    ~ParamMapTest() override {
        // For the test that closes the rollout itself, this is a second call.
        Close();
        // A control interface that the parameter map or the test obtained and did not release
        // fails the test here.
        EXPECT_EQ(LiveControlInterfaces(), 0);
    }

    void Close() { gadgetDesc.EndEditParams(&app, &block, 0, nullptr); }
    HWND Dialog() const { return app.commandPanel.Rollout("Gadget"); }
    HWND Item(int id) const { return GetDlgItem(Dialog(), id); }

    // Declared before the block and so destroyed after it; the block may refer to a node of its
    // scene.
    Application app;
    Ref<IParamBlock2> block;
};

TEST_F(ParamMapTest, TypedValuesReachTheBlockOrAreRefused) {
    // The rows run on one block, each starting from what the last one left. A value beyond the
    // range is clamped, 1e6 to 10; text that is no number brings back the old value; and 6.7 is
    // rounded to 7 for the integer.
    const struct {
        Control edit;
        const char* typed;
        const char* shown;
        float size;
        int count;
    } cases[] = {
        {kSizeEdit, "-3.25", "-3.25", -3.25f, 3}, {kSizeEdit, "1e6", "10", 10, 3}, {kSizeEdit, "4x", "10", 10, 3},
        {kSizeEdit, "nan", "10", 10, 3},          {kSizeEdit, "", "10", 10, 3},    {kCountEdit, "6.7", "7", 10, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeValue(Item(c.edit), c.typed);
        EXPECT_EQ(WindowText(Item(c.edit)), c.shown);
        EXPECT_EQ(block->GetFloat(kSize), c.size);
        EXPECT_EQ(block->GetInt(kCount), c.count);
    }
}

TEST_F(ParamMapTest, ArrowsStepDragAndReset) {
    // Two steps of 0.5 down take the default 2 to 1, with a change message for each step and one
    // more message when the button is let go.
    DragSpinner(Item(kSizeArrows), -2);
    EXPECT_EQ(block->GetFloat(kSize), 1);
    EXPECT_EQ(listener.messages, (std::vector{CC_SPINNER_CHANGE, CC_SPINNER_CHANGE, CC_SPINNER_BUTTONUP}));

    ClickArrow(Item(kSizeArrows), Arrow::kUp);
    ClickArrow(Item(kCountArrows), Arrow::kDown);
    EXPECT_EQ(block->GetFloat(kSize), 1.5f);
    EXPECT_EQ(block->GetInt(kCount), 2);

    // A right click restores the default value.
    RightClick(Item(kSizeArrows), {1, 1});
    EXPECT_EQ(block->GetFloat(kSize), 2);
}

TEST_F(ParamMapTest, AnIndeterminateSpinnerIsBlankUntilUsedAndADisabledOneIsDeaf) {
    ISpinnerControl* spinner = GetISpinner(Item(kSizeArrows));
    EXPECT_EQ(GetISpinner(Item(kSizeEdit)), nullptr);
    spinner->SetIndeterminate(TRUE);
    // A new value does not end the indeterminate state, so the edit box stays blank.
    spinner->SetValue(5, FALSE);
    spinner->Enable(FALSE);
    TypeValue(Item(kSizeEdit), "7");
    ClickArrow(Item(kSizeArrows), Arrow::kUp);
    EXPECT_EQ(WindowText(Item(kSizeEdit)), "");

    spinner->Enable(TRUE);
    TypeValue(Item(kSizeEdit), "7");
    EXPECT_EQ(WindowText(Item(kSizeEdit)), "7");
    // The list holds only the messages of the second entry, which shows that the disabled spinner
    // sent none.
    EXPECT_EQ(listener.messages, (std::vector{CC_SPINNER_CHANGE, WM_CUSTEDIT_ENTER}));
    // Without this the fixture's count of live interfaces would not return to zero.
    ReleaseISpinner(spinner);
}

TEST_F(ParamMapTest, ControlsAndBlockFollowEachOther) {
    Click(Item(kCheck));
    Click(Item(kSecondRadio));
    EXPECT_EQ(block->GetInt(kFlag), 1);
    EXPECT_EQ(block->GetInt(kChoice), 1);

    listener.updates = 0;
    block->SetValue(kFlag, 0, 0);
    block->SetValue(kChoice, 0, 0);
    block->SetValue(kSize, 0, 0.25f);
    // Changes to the block reach the controls when messages are pumped, and the three of them lead
    // to one update.
    PumpMessages();
    EXPECT_FALSE(IsDlgButtonChecked(Dialog(), kCheck));
    EXPECT_TRUE(IsDlgButtonChecked(Dialog(), kFirstRadio));
    EXPECT_FALSE(IsDlgButtonChecked(Dialog(), kSecondRadio));
    EXPECT_EQ(WindowText(Item(kSizeEdit)), "0.25");
    EXPECT_EQ(listener.updates, 1);
}

TEST_F(ParamMapTest, ThePickButtonPicksOneNodeAndShowsItsName) {
    Node* node = AddMesh(app.scene, "pad", Quad({0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}));
    Click(Item(kPickButton));
    // This click hits no node, so picking goes on and the button stays down.
    app.ClickViewport({0, 0});
    EXPECT_TRUE(IsPressed(Item(kPickButton)));

    app.ClickViewport(app.viewport.Project({25, 0, 0}));
    EXPECT_EQ(block->GetINode(kTarget), node);
    EXPECT_EQ(WindowText(Item(kPickButton)), "pad");
    EXPECT_FALSE(IsPressed(Item(kPickButton)));

    app.scene.DeleteNode(node);
    // With the node gone, the button falls back to the caption of its dialog item.
    PumpMessages();
    EXPECT_EQ(WindowText(Item(kPickButton)), "Pick");

    Click(Item(kPickButton));
    ASSERT_TRUE(app.InPickMode());
    // Closing the rollout in the middle of a pick has to end the pick mode, which would otherwise
    // outlive its button.
    Close();
    EXPECT_FALSE(app.InPickMode());
    EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
}  // namespace standin
