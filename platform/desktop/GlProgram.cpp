/*
 * Compiles both shaders, links them and logs what goes wrong without throwing, so a GlProgram
 * exists even after a failure and callers get no other signal than the log.
 */
#include "platform/desktop/GlProgram.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

#include <GL/glcorearb.h>

namespace desktop {

namespace {
unsigned Compile(const char* name, GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  // The shader is returned even when it failed, so the link step then fails and logs as well.
  if (!ok) {
    char text[1024] = {};
    glGetShaderInfoLog(shader, sizeof(text), nullptr, text);
    engine::Debug::LogError(engine::Str("Desktop: the ", name, " shader does not compile: ", text));
  }
  return shader;
}
}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  unsigned vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  unsigned fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  int ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetProgramInfoLog(program_, sizeof(text), nullptr, text);
    engine::Debug::LogError(engine::Str("Desktop: the ", name, " shader program does not link: ", text));
  }
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace desktop
