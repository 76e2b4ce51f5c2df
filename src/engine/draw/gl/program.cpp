#include "engine/draw/gl/program.h"

#include <regex>

#include "base/bad_input.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/assets.h"

namespace quenzel::gl {
namespace {

constexpr int MaxIncludeDepth = 8;
constexpr const char* VertexPreamble = "#version 300 es\n#define VERTEX\n#define varying out\n";
constexpr const char* FragmentPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
    "#define varying in\nout vec4 result;\n";

/// The source with its includes in place. Each file is a source string of its own, numbered by its place in `files`,
/// so that the compiler's words can name the file and line.
std::string ReadSource(std::string_view file, std::vector<std::string>& files, int depth = 0) {
    if (depth > MaxIncludeDepth) throw BadInput("The shader file {} includes itself", file);
    const std::size_t index = files.size();
    files.emplace_back(file);
    std::string source = fmt::format("#line 1 {}\n", index);
    int number = 0;
    for (const std::string& line : Split(Assets::Get().Read(fmt::format("shaders/{}", file)), '\n')) {
        ++number;
        const std::vector<std::string> pieces = Split(line, '"');
        if (pieces.size() == 3 && pieces[0] == "#include ") {
            source += ReadSource(pieces[1], files, depth + 1) + fmt::format("#line {} {}\n", number + 1, index);
        } else {
            source += line + '\n';
        }
    }
    return source;
}

/// Puts the files' names in place of the numbers of their source strings, as in "0:5(1): error: …".
std::string NameFiles(const std::string& words, const std::vector<std::string>& files) {
    static const std::regex Place(R"((\d+):(\d+))");
    std::string named;
    auto rest = words.cbegin();
    for (std::sregex_iterator match(words.begin(), words.end(), Place), end; match != end; ++match) {
        const std::size_t index = std::stoul((*match)[1]);
        named.append(rest, (*match)[0].first);
        named += index < files.size() ? fmt::format("{}:{}", files[index], (*match)[2].str()) : match->str();
        rest = (*match)[0].second;
    }
    return named.append(rest, words.cend());
}

/// Throws with the compiler's or the linker's words unless `status` says that all went well.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) ask, decltype(glGetShaderInfoLog) explain,
           std::string_view shader, const std::vector<std::string>& files) {
    GLint succeeded = GL_FALSE;
    ask(object, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> words{};
    explain(object, words.size(), nullptr, words.data());
    throw BadInput("The shader {} is faulty: {}", shader, NameFiles(std::string(Trim(words.data())), files));
}

}  // namespace

Program::Program(std::string_view shader) {
    try {
        Build(shader);
        usable = true;
    } catch (const BadInput& fault) {
        Log::Error("{}", fault.what());
    }
}

void Program::Build(std::string_view shader) {
    std::vector<std::string> files;
    const std::string source = ReadSource(fmt::format("{}.glsl", shader), files);
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint stage = glCreateShader(kind);
        const char* const texts[] = {kind == GL_VERTEX_SHADER ? VertexPreamble : FragmentPreamble, source.c_str()};
        glShaderSource(stage, 2, texts, nullptr);
        glCompileShader(stage);
        glAttachShader(name, stage);
        glDeleteShader(stage);  // It lasts as long as the program does.
        Check(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, shader, files);
    }
    glLinkProgram(name);
    Check(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, shader, files);
}

GLint Program::Locate(std::string_view uniform) {
    if (const auto known = uniforms.find(uniform); known != uniforms.end()) return known->second;
    const std::string text(uniform);
    return uniforms[text] = glGetUniformLocation(name, text.c_str());
}

}  // namespace quenzel::gl
