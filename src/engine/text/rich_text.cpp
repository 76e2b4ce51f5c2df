/*
 * Cuts marked-up text into runs of one style. `ParseRichText` walks the string from the front and
 * offers whatever stands between angle brackets to `Parser::TakeTag`, which changes the current
 * style or adds an icon. The rest goes to `AddText`, which stamps it with the style in force at
 * that point.
 */
#include "engine/text/rich_text.h"

#include "base/color_text.h"
#include "base/text.h"

namespace quenzel {
namespace {

class Parser {
public:
    explicit Parser(Font font) : plainFont(font) {}

    void AddText(std::string_view text) {
        const Font font = boldDepth > 0 ? Font::Heading : plainFont;
        if (!text.empty()) runs.push_back({std::string(text), {}, font, CurrentColor()});
    }

    /// Whether what stood between angle brackets was a tag, in either case.
    bool TakeTag(std::string_view written) {
        const std::string tag = ToLower(written);
        // Taken from the text as written, since the lower-case copy would change the case of icon
        // names.
        const std::string_view value = written.substr(written.find('=') + 1);
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            boldDepth = std::max(boldDepth - 1, 0);
        } else if (tag.starts_with("color=") && ParseColor(value)) {
            colors.push_back(*ParseColor(value));
        } else if (tag == "/color") {
            // Colors nest, so a closing tag brings back the one before. A closing tag too many has
            // no effect.
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with("icon=")) {
            runs.push_back({{}, std::string(value), plainFont});
        } else {
            return false;
        }
        return true;
    }

    std::vector<TextRun> runs;

private:
    std::optional<Color> CurrentColor() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }

    Font plainFont;
    int boldDepth = 0;
    std::vector<Color> colors;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Font font) {
    Parser parser(font);
    while (!text.empty()) {
        const std::size_t close = text.find('>');
        const bool isTag = text.front() == '<' && close != text.npos && parser.TakeTag(text.substr(1, close - 1));
        // Searching from 1 steps over a leading `<` that opened no tag, so the loop always moves
        // on. In `1 < 2 <b>x`, the part `< 2 ` becomes plain text and `<b>` is still found.
        const std::size_t length = isTag ? close + 1 : std::min(text.find('<', 1), text.size());
        if (!isTag) parser.AddText(text.substr(0, length));
        text.remove_prefix(length);
    }
    return std::move(parser.runs);
}

}  // namespace quenzel
