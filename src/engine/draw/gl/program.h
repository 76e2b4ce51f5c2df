#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

namespace quenzel::gl {

/// A shader asset, compiled. Its file holds both stages, told apart by `#ifdef VERTEX`; `varying` declares what passes
/// between them, the fragment stage writes `result`, and a line `#include "name.glsl"` stands for that file.
class Program {
public:
    /// A shader that is missing or faulty is logged, and makes a program that is not usable.
    explicit Program(std::string_view shader);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsUsable() const { return usable; }
    void Use() const { glUseProgram(name); }
    /// Where a uniform is; -1, which OpenGL ignores, if the shader has no such.
    GLint Locate(std::string_view uniform);

private:
    void Build(std::string_view shader);

    GLuint name = glCreateProgram();
    bool usable = false;
    std::map<std::string, GLint, std::less<>> uniforms;
};

}  // namespace quenzel::gl
