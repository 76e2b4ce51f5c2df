// Generates the puzzle files. They are committed, so that a level stays the same from one release to the next.

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "common/tool.h"
#include "puzzles/generator.h"

namespace quenzel {
namespace {

constexpr std::uint64_t Seed = 1;

/// One puzzle a line, so that a change shows which levels it touches.
std::string GroupText(std::string_view id, const std::vector<std::string>& puzzles) {
    return fmt::format("{{\"Id\":\"{}\",\"Puzzles\":[\n{}\n]}}", id, Join(puzzles, ",\n"));
}

std::string FileText(const std::vector<std::string>& groups) {
    return fmt::format("{{\"Groups\":[\n{}\n]}}\n", Join(groups, ",\n"));
}

void MakePuzzles(const std::filesystem::path& source, const std::filesystem::path& out) {
    PuzzleGenerator generator(ReadVocabulary(source / "words"), Seed);
    generator.Reserve(PlanDailyStarter().keyWord);
    for (int level = 1; !PlanLevel(level).keyWord.empty(); ++level) generator.Reserve(PlanLevel(level).keyWord);

    std::vector<std::string> levels;
    std::vector<std::string> dailies;
    for (int level = 1; level <= LevelCount; ++level) levels.push_back(WriteJson(generator.Make(PlanLevel(level))));
    for (int day = 0; day < DailyCount; ++day) dailies.push_back(WriteJson(generator.Make(PlanDaily(day))));
    const std::string starter = WriteJson(generator.Make(PlanDailyStarter()));

    WriteFile(out / "puzzles/progression.json", FileText({GroupText("Progression", levels)}));
    WriteFile(out / "puzzles/daily.json",
              FileText({GroupText("Daily", dailies), GroupText("DailyStarter", {starter})}));
}

}  // namespace
}  // namespace quenzel

int main(int argc, char** argv) {
    return quenzel::RunAssetTool(argc, argv, quenzel::MakePuzzles);
}
