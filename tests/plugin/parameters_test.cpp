// What saved scenes, scripts and dialog templates rely on in each block. The numbers are spelt out on purpose.

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "support/loaded_module.h"
#include "windows/kernel.h"

namespace {

using namespace standin;

// ID, name, type, flags, local name, default, lowest, highest, rollout, controls.
using Row = std::tuple<int, std::string, int, int, std::string, float, float, float, int, std::vector<int>>;

// Compares a class's whole parameter block with a table of rows in the block's own order, so a
// parameter added, dropped, moved or altered makes a test fail.
class Parameters : public testing::Test, public LoadedModule {
protected:
    void ExpectBlock(SClass_ID family, const std::vector<Row>& expected) const {
        // The block is reached through an instance, which is held here for as long as params
        // refers to the block's description.
        const Ref<ReferenceTarget> owner(Class(family).Create(FALSE));
        const std::vector<ParamDef>& params = owner->GetParamBlock(0)->GetDesc()->params;
        // This check is fatal because the loop indexes expected by positions in params.
        ASSERT_EQ(params.size(), expected.size());
        for (std::size_t i = 0; i < params.size(); ++i) {
            const ParamDef& p = params[i];
            char localName[64];
            // The definition holds a string ID, which is resolved in the class's own module. Rows
            // with an empty local name expect no text for it.
            LoadStringA(Class(family).HInstance(), p.localName, localName, sizeof localName);
            // A parameter without a range is compared as a default ParamRange, which the rows give
            // as 0 and 0.
            const auto [low, high] = p.range.value_or(ParamRange{});
            // Row converts defaults and limits to float on both sides, so values such as 0.1 and
            // 0.0001 can be compared exactly.
            EXPECT_EQ(Row(p.id, p.name, p.type, p.flags, localName, p.defaultValue, low, high, p.ui.map, p.ui.controls),
                      expected[i]);
        }
    }
};

// Scene descriptions use these names as keys, so "Interations" has to be written as it stands
// here; the command refuses "Iterations" as unknown.
TEST_F(Parameters, OfTheTerrain) {
    // Position and ID are separate: 21 stands between 16 and 17, and 19 before 18. For Spline_ID
    // and Interations the first control is the edit field, 1119 and 1088, into which the workflow
    // test types.
    const std::vector<Row> rows = {
        {0, "Spline_Node", TYPE_INODE_TAB, P_COMPUTED_NAME, "", 0, 0, 0, 0, {}},
        {1, "Spline_ID", TYPE_INT, 0, "", 1, 1, 256, 0, {1119, 1120}},
        {2, "Platform_Node", TYPE_INODE_TAB, P_COMPUTED_NAME, "", 0, 0, 0, 0, {}},
        {3, "Slope_Up", TYPE_FLOAT_TAB, 0, "", 45, 5, 85, 0, {}},
        {4, "Slope_Down", TYPE_FLOAT_TAB, 0, "", 45, 5, 85, 0, {}},
        {5, "Platform_ID", TYPE_INT_TAB, 0, "", 2, 1, 256, 0, {}},
        {6, "SlopeUp_ID", TYPE_INT_TAB, 0, "", 3, 1, 256, 0, {}},
        {7, "SlopeDown_ID", TYPE_INT_TAB, 0, "", 4, 1, 256, 0, {}},
        {8, "Interations", TYPE_INT, 0, "", 10, 1, 16, 3, {1088, 1089}},
        {9, "Dummy_Size", TYPE_FLOAT, 0, "", 100, 0.0001, 1e8, 3, {1090, 1091}},
        {10, "Insert_Node", TYPE_INODE_TAB, P_COMPUTED_NAME, "", 0, 0, 0, 0, {}},
        {11, "Insert_ID", TYPE_INT_TAB, 0, "", 2, 1, 256, 0, {}},
        {12, "Insert_type", TYPE_INT_TAB, 0, "", 0, 0, 3, 0, {}},
        {13, "Insert_split", TYPE_INT_TAB, 0, "", 0, 0, 1, 0, {}},
        {14, "UVW_Node", TYPE_INODE_TAB, P_COMPUTED_NAME, "", 0, 0, 0, 0, {}},
        {15, "Map_ch", TYPE_INT_TAB, 0, "", 2, 1, 99, 0, {}},
        {16, "UVW_width", TYPE_FLOAT_TAB, 0, "", 1, 0, 1e7, 0, {}},
        {21, "UVW_zone", TYPE_FLOAT_TAB, 0, "", 1, 0, 1e7, 0, {}},
        {17, "UVW_angle", TYPE_FLOAT_TAB, 0, "", 0, 0, 360, 0, {}},
        {19, "Width", TYPE_FLOAT, P_ANIMATABLE, "Width", 10, 0.0001, 1e7, 4, {1133, 1134}},
        {18, "MapCh", TYPE_INT, P_ANIMATABLE, "MapCh", 1, 1, 99, 4, {1131, 1132}},
        {20, "globalangle", TYPE_FLOAT, P_ANIMATABLE, "globalangle", 0, 0, 360, 4, {1135, 1136}},
    };
    ExpectBlock(GEOMOBJECT_CLASS_ID, rows);
}

// The modifier's one parameter is the node that it drapes its own node over.
TEST_F(Parameters, OfTheModifier) {
    ExpectBlock(WSM_CLASS_ID, {{0, "Land_Object", TYPE_INODE, 0, "", 0, 0, 0, 0, {1016}}});
}

TEST_F(Parameters, OfTheBorderMap) {
    // IDs 11 and 12 stand after 4 here. The local names can differ from the names:
    // "Selection_only" is the parameter's name, and "Selected only" is the text read from the
    // module.
    const std::vector<Row> rows = {
        {0, "Distance", TYPE_FLOAT, P_ANIMATABLE, "Distance", 0.1, 0, 1e7, 0, {295, 302}},
        {1, "Angle", TYPE_FLOAT, P_ANIMATABLE, "Angle", 0.1, 0, 360, 0, {296, 304}},
        {2, "Selection_only", TYPE_BOOL, P_ANIMATABLE, "Selected only", 0, 0, 0, 0, {238}},
        {3, "smooth", TYPE_BOOL, P_ANIMATABLE, "Smooth group", 0, 0, 0, 0, {239}},
        {4, "smooth_eq", TYPE_INT, 0, "Smooth type", 1, 0, 1, 0, {240, 242}},
        {11, "matid", TYPE_BOOL, P_ANIMATABLE, "Material ID", 0, 0, 0, 0, {257}},
        {12, "matid_eq", TYPE_INT, 0, "Material ID EQ", 1, 0, 1, 0, {258, 262}},
        {5, "complanar", TYPE_BOOL, P_ANIMATABLE, "Complanar faces", 0, 0, 0, 0, {241}},
        {6, "conditions", TYPE_INT, 0, "Conditions", 1, 0, 1, 0, {243, 244}},
        {7, "open edges", TYPE_BOOL, P_ANIMATABLE, "Open edges", 0, 0, 0, 0, {246}},
        {8, "coords", TYPE_REFTARG, P_OWNERS_REF, "Coordinates", 0, 0, 0, 0, {}},
        {9, "marker_map", TYPE_TEXMAP_TAB, P_OWNERS_REF | P_VARIABLE_SIZE, "Marker map", 0, 0, 0, 0, {}},
        {10, "output", TYPE_REFTARG, P_OWNERS_REF, "Output", 0, 0, 0, 0, {}},
        {13, "c_mult", TYPE_INT, P_ANIMATABLE, "C_mult", 2, 1, 1e6, 0, {297, 306}},
        {14, "matId_range", TYPE_BOOL, P_ANIMATABLE, "Material ID Range", 0, 0, 0, 0, {267}},
        {15, "MatId1", TYPE_INT, P_ANIMATABLE, "Material ID1", 1, 1, 1000, 0, {298, 307}},
        {16, "MatId2", TYPE_INT, P_ANIMATABLE, "Material ID2", 1, 1, 1000, 0, {299, 308}},
    };
    ExpectBlock(TEXMAP_CLASS_ID, rows);
}

}  // namespace
