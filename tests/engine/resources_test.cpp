#include "base/bad_input.h"
#include "engine/resources/assets.h"
#include "engine/resources/localisation.h"
#include "engine/resources/settings.h"
#include "support/engine_test.h"

namespace quenzel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ResourcesTest = test::EngineTest;

TEST_F(ResourcesTest, SettingsSurviveARestart) {
    Settings::Get().SetText("text", std::string("a\0b", 3));
    Settings::Get().SetInt("number", -7);
    Settings::Get().SetInt("gone", 1);
    Settings::Get().Save();
    Settings::Get().Remove("gone");
    RestartEngine();
    EXPECT_EQ(Settings::Get().GetText("text"), std::string("a\0b", 3));
    EXPECT_EQ(Settings::Get().GetInt("number"), -7);
    EXPECT_EQ(Settings::Get().GetInt("text", 5), 5);
    EXPECT_FALSE(Settings::Get().Has("gone"));
}

TEST_F(ResourcesTest, AnUnusableDataFolderIsNamedAndLeftAlone) {
    const std::string junk(4096, 'x');
    WriteFile(folder.Path() / "damaged/settings.db", junk);
    for (const char* name : {"damaged", "damaged/settings.db/below"}) {
        options.dataFolder = folder.Path() / name;
        EXPECT_THAT([&] { RestartEngine(); }, ThrowsMessage<BadInput>(HasSubstr(name)));
    }
    EXPECT_EQ(ReadFile(folder.Path() / "damaged/settings.db"), junk);
}

TEST_F(ResourcesTest, ExtraAssetsHideShippedOnesAndNamesStayInside) {
    WriteFile(folder.Path() / "extra/text/en.json", R"({"all": {"Hello": "Hello {name}, {0} of {1}"}})");
    WriteFile(folder.Path() / "extra/cut.gz", "\x1f\x8b\x08");
    options.extraAssets = {folder.Path() / "extra"};
    RestartEngine();

    Localisation::Get().SetToken("name", "Finn");
    EXPECT_EQ(Tr("Hello", 2, "three"), "Hello Finn, 2 of three");
    EXPECT_EQ(Tr("Okay"), "Okay");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Okay")));

    EXPECT_TRUE(Assets::Get().Find("fonts/heading.otf"));
    EXPECT_FALSE(Assets::Get().Find("text/../../settings.db"));
    EXPECT_THAT([] { Assets::Get().ReadGzip("cut.gz"); }, ThrowsMessage<BadInput>(HasSubstr("cut.gz")));
}

}  // namespace
}  // namespace quenzel
