/*
 * Compiles one shader text twice, once for each stage, links the two, and lists the inputs that
 * the linker kept. The listing has to come last, since locations are settled only by linking. Any
 * failure throws with the driver's own message.
 */
#include "platform/render/gpu/program.h"

#include <GLES3/gl3.h>

#include <numeric>

#include "platform/content/content.h"

namespace varnokast::gpu {

Program::Program(const std::string& name, const std::vector<std::string>& options) : handle(glCreateProgram()) {
  const ContentLibrary& library = Content::Current().Library();
  const std::string path = "shaders/" + name + ".glsl";
  std::array<char, 4096> complaint{};
  const auto fail = [&] { throw DataError(fmt::format("content/{}: {}", path, complaint.data())); };

  std::string defines;
  for (const std::string& option : options) defines += "#define " + option + "\n";
  GLint succeeded = 0;
  for (const auto& [stage, define] : {std::pair(GL_VERTEX_SHADER, "VERTEX"), {GL_FRAGMENT_SHADER, "FRAGMENT"}}) {
    // The version must be the first line, and the defines stand before both texts so that either
    // can test them. The line directive restarts the count, so the driver's complaints give line
    // numbers of the shader's own file.
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n{}precision highp float;\n{}\n#line 1\n{}", define, defines,
                    library.ReadText("shaders/common.glsl"), library.ReadText(path));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(handle, shader);
    // An attached shader is only marked here and goes when the program does.
    glDeleteShader(shader);
    if (!succeeded) fail();
  }
  glLinkProgram(handle);
  glGetProgramiv(handle, GL_LINK_STATUS, &succeeded);
  glGetProgramInfoLog(handle, complaint.size(), nullptr, complaint.data());
  if (!succeeded) fail();
  FindInputs();
}

void Program::Use() const { glUseProgram(handle); }

void Program::FindInputs() {
  std::array<char, 128> name{};
  GLint count = 0;
  GLint length = 0;
  GLenum type = 0;
  glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    glGetActiveUniform(handle, index, name.size(), nullptr, &length, &type, name.data());
    uniforms.push_back({name.data(), glGetUniformLocation(handle, name.data()), type});
  }
  // Sorting places instead of the uniforms leaves those in the driver's order: names "b", "a" give
  // places 1, 0.
  byName.resize(uniforms.size());
  std::iota(byName.begin(), byName.end(), 0);
  std::ranges::sort(byName, {}, [&](size_t place) -> const std::string& { return uniforms[place].name; });
  glGetProgramiv(handle, GL_ACTIVE_ATTRIBUTES, &count);
  for (GLint index = 0; index < count; ++index) {
    glGetActiveAttrib(handle, index, name.size(), nullptr, &length, &type, name.data());
    // Locations 8 and 9 become properties 0 and 1. Ordinary vertex attributes fall below zero, and
    // so do built-in inputs, whose location is -1.
    const int property = glGetAttribLocation(handle, name.data()) - kFirstPropertyAttribute;
    if (property >= 0 && property < kPropertyAttributes) instanceProperties[property] = name.data();
  }
}

}  // namespace varnokast::gpu
