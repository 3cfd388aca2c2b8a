#pragma once
// A linked OpenGL shader program; faults in the shaders are logged.
namespace desktop {

/// One vertex and fragment shader pair, compiled and linked; needs a current GL context.
class GlProgram {
 public:
  /// Compiles and links the two sources (name appears in log lines about faults).
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Makes the program current.
  void Use() const;
  /// The location of a uniform (-1 when the program has none of that name).
  int Uniform(const char* name) const;

 private:
  unsigned program_ = 0;
};

}  // namespace desktop
