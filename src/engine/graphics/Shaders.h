#pragma once

#include "engine/graphics/ShaderProgram.h"

// The engine's own shader programs, built on first use.
namespace engine::Shaders {

// Texture × vertex colour.
ShaderProgram::Source SpriteSource();
ShaderProgram& Sprite();
// The vertex colour alone.
ShaderProgram& Solid();

}  // namespace engine::Shaders
