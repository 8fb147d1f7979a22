/*
 * Loads the plugin's built files and uses them through the host's interfaces. The parameterised
 * tests run once for each build, 13000 and 12000, and go from what the class descriptors report to
 * a terrain that is dragged out, picked, converted, cloned, saved and loaded again. The last test
 * loads both builds itself, because it depends on the order in which they are unloaded.
 */
#include <gtest/gtest.h>

#include "host/driver/chunk_stream.h"
#include "host/driver/scene_file.h"
#include "host/mesh_objects.h"
#include "support/loaded_module.h"

namespace {

using namespace standin;

struct Build {
    const char* file;
    ULONG version;
};

// The upper 16 bits of the version hold the release: 0x32C82300 >> 16 is 0x32C8, or 13000, which
// is what a failure message shows.
void PrintTo(const Build& build, std::ostream* out) { *out << (build.version >> 16); }

class ModuleFile : public testing::TestWithParam<Build>, public LoadedModule {
protected:
    ModuleFile() : LoadedModule(GetParam().file) {}
    // The check is here because a fatal assertion cannot be used in a constructor. When it fails,
    // the test body, which uses the plugin's classes, is not run.
    void SetUp() override { ASSERT_EQ(plugin.Error(), ""); }
};

INSTANTIATE_TEST_SUITE_P(Release, ModuleFile,
                         testing::Values(Build{MODULE_13000, 0x32C82300}, Build{MODULE_12000, 0x2EE02100}));

TEST_P(ModuleFile, DescribesItself) {
    EXPECT_EQ(plugin.Version(), GetParam().version);
    EXPECT_EQ(plugin.Description(), "Brontel");

    const struct {
        SClass_ID family;
        Class_ID id;
        const char* name;
        const char* category;
    } expected[] = {
        {0x820, {0x14292e5e, 0x16395a25}, "Vormex", ""},
        {0x010, {0x14ec440d, 0x700c139b}, "Vormex", "Vormex"},
        {0xC10, {0x51dc051a, 0x866d966f}, "VormexBorder", "Standard Primitives"},
    };
    ASSERT_EQ(plugin.Classes().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        ClassDesc2* desc = plugin.Classes()[i];
        EXPECT_EQ(desc->SuperClassID(), expected[i].family);
        EXPECT_EQ(desc->ClassID(), expected[i].id);
        EXPECT_STREQ(desc->ClassName(), expected[i].name);
        EXPECT_STREQ(desc->InternalName(), expected[i].name);
        EXPECT_STREQ(desc->Category(), expected[i].category);

        // A scene is saved with what the instance says, and loaded by what the descriptor says.
        const Ref<ReferenceTarget> instance(desc->Create(FALSE));
        EXPECT_EQ(instance->SuperClassID(), expected[i].family);
        EXPECT_EQ(instance->ClassID(), expected[i].id);
    }
}

TEST_P(ModuleFile, MakesATerrainThatCanBePickedConvertedClonedAndSaved) {
    const auto pixel = [&](float x, float y) { return app.viewport.Project({x, y, 0}); };
    Node* node = app.CreateWithMouse(Class(GEOMOBJECT_CLASS_ID), pixel(10, 20), pixel(45, 20));
    ASSERT_TRUE(node);
    Object* terrain = node->GetObjectRef();
    const ParamID size = ParamNamed(terrain->GetParamBlock(0), "Dummy_Size");
    EXPECT_STREQ(node->GetName(), "Vormex_01");
    EXPECT_EQ(node->GetObjectTM(0), TransMatrix({10, 20, 0}));
    // The drag ran from x = 10 to x = 45.
    EXPECT_EQ(terrain->GetParamBlock(0)->GetFloat(size), 35);

    // The terrain's square outline reaches 35 each way from (10, 20): the point (45, 0) is on its
    // right side, and (55, 0) is 10 units beyond it.
    EXPECT_EQ(app.PickNode(nullptr, pixel(45, 0), nullptr), node);
    EXPECT_EQ(app.PickNode(nullptr, pixel(55, 0), nullptr), nullptr);

    const Ref<Object> converted(terrain->ConvertToType(0, triObjectClassID));
    EXPECT_EQ(converted->ClassID(), triObjectClassID);

    const Ref<ReferenceTarget> clone(RemapDir().CloneRef(terrain));
    // Changed after cloning, so the clone must keep 35 in a block of its own while the scene is
    // saved with 50.
    terrain->GetParamBlock(0)->SetValue(size, 0, 50.0f);
    EXPECT_EQ(clone->GetParamBlock(0)->GetFloat(size), 35);

    ChunkWriter writer;
    ASSERT_EQ(SaveScene(app.scene, &writer), IO_OK);
    ChunkReader reader(writer.Bytes());
    ASSERT_EQ(LoadScene(app.scene, plugin.Classes(), &reader), IO_OK);
    Node* loaded = app.scene.FindNode("Vormex_01");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetObjectTM(0), TransMatrix({10, 20, 0}));
    EXPECT_EQ(loaded->GetObjectRef()->GetParamBlock(0)->GetFloat(size), 50);
}

TEST(Module, TakesItsWindowClassesWithItWhenUnloaded) {
    // CreateWindowA gives null for a class that is not registered, and DestroyWindow then returns
    // FALSE, so the result tells whether the class exists without leaving a window behind.
    const auto classExists = [] {
        return DestroyWindow(CreateWindowA("SplinesListBoxView", "", 0, 0, 0, 9, 9, nullptr, 0));
    };
    {
        // While both builds are loaded, unloading one must leave the class that the other
        // registered.
        const Plugin stays(MODULE_12000);
        { const Plugin goes(MODULE_13000); }
        EXPECT_TRUE(classExists());
    }
    EXPECT_FALSE(classExists());
}

}  // namespace
