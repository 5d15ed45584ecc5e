#pragma once

#include <string>
#include <vector>

#include "engine/graphics/GpuResource.h"
#include "engine/graphics/MatrixStack.h"

namespace engine {

// The standard attributes, counted from a program's first attribute index.
enum Attribute : unsigned { kPositionAttribute, kColorAttribute, kTexCoordAttribute };
// The three of them, as `GlState::EnableAttributes` takes them.
inline constexpr unsigned kStandardAttributes = 0b111;

// A linked pair of shaders that takes "a_position", "a_texColor", "a_texCoord" and "u_MVPMatrix".
class ShaderProgram : public GpuResource {
public:
    struct Source {
        std::string vertexShader;
        std::string fragmentShader;
        std::vector<std::string> samplers;  // The first reads texture unit 0, the next unit 1.
        unsigned firstAttribute = 0;
    };

    // A source that does not compile or link is logged.
    explicit ShaderProgram(Source source);
    ~ShaderProgram() override;

    // Makes the program current, with that transform.
    void Use(const Matrix& matrix = MatrixStack::ModelViewProjection());

    bool isLinked() const { return name_ != 0; }
    unsigned name() const { return name_; }
    unsigned firstAttribute() const { return source_.firstAttribute; }

private:
    void Restore() override { Build(); }
    void Build();
    void FetchUniforms();

    Source source_;
    unsigned name_ = 0;
    int matrixUniform_ = -1;
    Matrix matrix_{};  // What the uniform holds.
};

}  // namespace engine
