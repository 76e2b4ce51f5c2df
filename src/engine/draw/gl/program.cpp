#include "engine/draw/gl/program.h"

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

std::string ReadSource(std::string_view file, int depth = 0) {
    if (depth > MaxIncludeDepth) throw BadInput("The shader file {} includes itself", file);
    std::string source;
    for (const std::string& line : Split(Assets::Get().Read(fmt::format("shaders/{}", file)), '\n')) {
        const std::vector<std::string> pieces = Split(line, '"');
        source += pieces.size() == 3 && pieces[0] == "#include " ? ReadSource(pieces[1], depth + 1) : line + '\n';
    }
    return source;
}

/// Throws with the compiler's or the linker's words unless `status` says that all went well.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) ask, decltype(glGetShaderInfoLog) explain,
           std::string_view shader) {
    GLint succeeded = GL_FALSE;
    ask(object, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> words{};
    explain(object, words.size(), nullptr, words.data());
    throw BadInput("The shader {} is faulty: {}", shader, Trim(words.data()));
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
    const std::string source = ReadSource(fmt::format("{}.glsl", shader));
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint stage = glCreateShader(kind);
        const char* const texts[] = {kind == GL_VERTEX_SHADER ? VertexPreamble : FragmentPreamble, source.c_str()};
        glShaderSource(stage, 2, texts, nullptr);
        glCompileShader(stage);
        glAttachShader(name, stage);
        glDeleteShader(stage);  // It lasts as long as the program does.
        Check(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, shader);
    }
    glLinkProgram(name);
    Check(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, shader);
}

GLint Program::Locate(std::string_view uniform) {
    if (const auto known = uniforms.find(uniform); known != uniforms.end()) return known->second;
    const std::string text(uniform);
    return uniforms[text] = glGetUniformLocation(name, text.c_str());
}

}  // namespace quenzel::gl
