/*
 * Compiles and links a pair of shader texts, and sends the matrix to GL only when it changes. The
 * constructor and `Restore` share `Build`, so the kept source is enough to make the program again
 * after a lost context. A failed link leaves the name 0, which `isLinked` reports.
 */
#include "engine/graphics/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/graphics/GlState.h"
#include "engine/graphics/Quad.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr int kLogLength = 1024;

void Attach(GLuint program, GLenum kind, const std::string& text) {
    const GLuint shader = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[kLogLength] = "";
        glGetShaderInfoLog(shader, kLogLength, nullptr, reason);
        LogFailure("Cannot compile a shader: %s", reason);
    }
    // A shader that failed to compile is attached too: the link then fails, and `Build` drops the
    // program.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until its program goes.
}

bool Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[kLogLength] = "";
        glGetProgramInfoLog(program, kLogLength, nullptr, reason);
        LogFailure("Cannot link a shader program: %s", reason);
    }
    return linked;
}

}  // namespace

ShaderProgram::ShaderProgram(Source source) : source_(std::move(source)) { Build(); }

ShaderProgram::~ShaderProgram() { GlState::DeleteProgram(name_); }

void ShaderProgram::Use(const Matrix& matrix) {
    GlState::UseProgram(name_);
    if (matrix == matrix_) return;
    // Waiting quads were meant for the old matrix, so they go first.
    Quad::Flush();
    matrix_ = matrix;
    glUniformMatrix4fv(matrixUniform_, 1, GL_FALSE, matrix_.data());
}

void ShaderProgram::Build() {
    name_ = glCreateProgram();
    Attach(name_, GL_VERTEX_SHADER, source_.vertexShader);
    Attach(name_, GL_FRAGMENT_SHADER, source_.fragmentShader);
    // Locations take effect at the link, so they are bound before it. With a first attribute of 3
    // they are 3, 4 and 5.
    glBindAttribLocation(name_, firstAttribute() + kPositionAttribute, "a_position");
    glBindAttribLocation(name_, firstAttribute() + kColorAttribute, "a_texColor");
    glBindAttribLocation(name_, firstAttribute() + kTexCoordAttribute, "a_texCoord");
    if (Link(name_)) {
        FetchUniforms();
    } else {
        GlState::DeleteProgram(std::exchange(name_, 0));
    }
}

void ShaderProgram::FetchUniforms() {
    matrixUniform_ = glGetUniformLocation(name_, "u_MVPMatrix");
    // The new program has not been given a matrix; a copy from before a lost context would make
    // `Use` skip the upload.
    matrix_ = {};
    GlState::UseProgram(name_);
    int unit = 0;
    for (const std::string& sampler : source_.samplers) {
        glUniform1i(glGetUniformLocation(name_, sampler.c_str()), unit++);
    }
}

}  // namespace engine
