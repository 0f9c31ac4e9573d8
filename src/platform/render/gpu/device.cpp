/*
 * Draws through OpenGL ES with as few state changes as it can. A draw first applies its material,
 * which picks the program, sets blending and depth, and gives textures and changed uniforms; then
 * it binds a vertex array, refills a streaming buffer and issues the call. Programs and vertex
 * arrays are made on first use and kept by the address of the material or model. The view
 * projection and the joints are device state, so they must be set before the draws that read them.
 */
#include "platform/render/gpu/device.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "platform/model/model.h"
#include "platform/render/gpu/driver_time.h"
#include "platform/render/texture.h"

namespace varnokast::gpu {
namespace {

/// Describes one attribute of the bound buffer's elements. Bytes are read as fractions.
template <class Element>
void Attribute(GLuint location, GLint components, GLenum type, size_t offset, bool perInstance = false) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
  glVertexAttribPointer(location, components, type, GL_TRUE, sizeof(Element), reinterpret_cast<const void*>(offset));
  // A divisor of 1 moves on once per instance, and 0 once per vertex.
  glVertexAttribDivisor(location, perInstance);
}

template <class Element>
GLuint Fill(GLenum kind, GLuint buffer, std::span<const Element> elements, GLenum usage) {
  // A buffer of 0 asks for a new one. The buffer stays bound afterwards, which the attribute calls
  // and the draws depend on.
  if (buffer == 0) glGenBuffers(1, &buffer);
  glBindBuffer(kind, buffer);
  glBufferData(kind, elements.size_bytes(), elements.data(), usage);
  return buffer;
}

GLuint MakeUnfilteredTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter expects mipmaps, and without them the texture would count as
  // incomplete. The texture stays bound, so the caller can fill it straight away.
  for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, scaling, GL_NEAREST);
  return texture;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// What a block gives each of the program's uniforms, found in one walk along it beside their names in order.
void FindValues(const Program& program, const PropertyBlock& block, std::vector<const ShaderValue*>& found) {
  found.assign(program.uniforms.size(), nullptr);
  auto entry = block.begin();
  // Both sides must be sorted by the same comparison, as the entry only moves forward. With names
  // a, b, c and a block of a and c, b stops at c without a match, and c then finds it.
  for (const size_t place : program.byName) {
    const std::string& name = program.uniforms[place].name;
    int order = 0;
    while (entry != block.end() && (order = entry->first.compare(name)) < 0) ++entry;
    if (entry == block.end()) return;
    if (order == 0) found[place] = &entry->second;
  }
}

}  // namespace

Device::Device() {
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  // Colours are expected with their alpha multiplied in already, so the source is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);

  constexpr uint32_t kWhitePixel = 0xFFFFFFFF;
  jointTexture = MakeUnfilteredTexture();
  whiteTexture = MakeUnfilteredTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kWhitePixel);

  glGenBuffers(1, &instanceBuffer);
  glGenVertexArrays(1, &looseArray);
  glBindVertexArray(looseArray);
  // An attribute remembers the buffer that is bound when it is described, so the buffer has to be
  // made first. Later refills keep its name, and the array stays valid.
  looseBuffer = Fill<LooseVertex>(GL_ARRAY_BUFFER, 0, {}, GL_STREAM_DRAW);
  Attribute<LooseVertex>(0, 3, GL_FLOAT, offsetof(LooseVertex, position));
  Attribute<LooseVertex>(1, 2, GL_FLOAT, offsetof(LooseVertex, uv));
  Attribute<LooseVertex>(2, 4, GL_FLOAT, offsetof(LooseVertex, color));
}

void Device::Clear(std::optional<Color> color) {
  const InDriver inDriver;
  // Clearing obeys the depth mask, which the last translucent draw may have left off.
  glDepthMask(GL_TRUE);
  // The colour is multiplied by its alpha to match the blending: (1, 0.5, 0) at alpha 0.5 clears
  // to (0.5, 0.25, 0).
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

const Program& Device::ProgramOf(const Material& material, bool posed) { return ProgramFor(material, posed); }

Program& Device::ProgramFor(const Material& material, bool posed) {
  MaterialPrograms& known = programsOfMaterials[&material];
  // Another material may have come to live at a known address. The handle tells them apart, and
  // both of the old one's programs are forgotten.
  if (known.material.Get() != &material) known = {.material = &material};
  Program*& program = known.programs[posed];
  if (!program) {
    // Options are read only when a material first needs its program, so changing them later does
    // not pick another. Materials with the same shader and options share one.
    std::vector<std::string> options = material.options;
    if (posed) options.emplace_back("POSED");
    program = &programs.try_emplace({material.shader, options}, material.shader, options).first->second;
  }
  return *program;
}

void Device::SetJoints(std::vector<AffineRows>& joints) {
  constexpr size_t kJointsPerRow = 256;  // as in common.glsl
  if (joints.empty()) return;
  const size_t rows = (joints.size() + kJointsPerRow - 1) / kJointsPerRow;
  // The upload reads whole rows, so the last one is filled up: 300 joints need 2 rows and grow the
  // caller's list to 512. Each joint takes three texels.
  joints.resize(rows * kJointsPerRow);
  const InDriver inDriver;
  glBindTexture(GL_TEXTURE_2D, jointTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kJointsPerRow * 3, rows, 0, GL_RGBA, GL_FLOAT, joints.data());
}

void Device::DrawInstances(const Model& model, const Material& material, bool posed,
                           std::span<const InstanceData> instances) {
  Apply(material, posed, nullptr);
  const InDriver inDriver;
  glBindVertexArray(VertexArrayOf(model));
  // The buffer is refilled under the same name, so the arrays of all models go on reading from it.
  Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
  // The null pointer means the start of the index buffer that the vertex array holds.
  glDrawElementsInstanced(GL_TRIANGLES, model.GetMesh().indices.size(), GL_UNSIGNED_INT, nullptr, instances.size());
  ++drawCalls;
}

void Device::DrawLoose(const Material& material, std::span<const LooseVertex> corners, const Texture* source) {
  Apply(material, false, source);
  const InDriver inDriver;
  glBindVertexArray(looseArray);
  Fill(GL_ARRAY_BUFFER, looseBuffer, corners, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, corners.size());
  ++drawCalls;
}

void Device::Cover(const Material& material, const Texture& source) {
  // One triangle holds the whole square from -0.5 to 0.5, whose far corner lies on its long edge.
  // Its corners run clockwise, so it is not culled as a back face.
  const LooseVertex corners[] = {{{-0.5f, -0.5f, 0}}, {{-0.5f, 1.5f, 0}}, {{1.5f, -0.5f, 0}}};
  DrawLoose(material, corners, &source);
}

void Device::Apply(const Material& material, bool posed, const Texture* source) {
  Program& program = ProgramFor(material, posed);
  // Uniforms go to the program in use, so this has to come before any of them is set.
  program.Use();
  Switch(GL_BLEND, material.blend == Blend::Translucent);
  Switch(GL_DEPTH_TEST, material.depthTest);
  Switch(GL_CULL_FACE, !material.twoSided);
  // Only opaque materials write depth, so what lies behind a translucent surface can still be
  // drawn after it.
  glDepthMask(material.blend == Blend::Opaque);

  GLint unit = 0;
  FindValues(program, ShaderGlobals::Current().values, fromGlobals);
  FindValues(program, material.properties, fromMaterial);
  for (size_t place = 0; place < program.uniforms.size(); ++place) {
    Program::Uniform& uniform = program.uniforms[place];
    const auto& [name, location, type, given, last] = uniform;
    if (type == GL_SAMPLER_2D) {
      // Samplers take texture units in the order of the program's uniforms. A program thus gives a
      // sampler the same unit each time, while the texture itself is bound anew for each draw.
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, TextureFor(name, material, source));
    }
    // A program keeps its uniforms' values, so only a changed one is given again.
    Mat4 value(0);
    if (type == GL_FLOAT_MAT4) {
      value = viewProjection;
    } else if (type == GL_SAMPLER_2D) {
      value[0].x = static_cast<float>(unit++);
    } else {
      // The material's own value replaces a global one of the same name. With neither, the uniform
      // is zero, not what the previous material left there.
      if (const ShaderValue* global = fromGlobals[place]) value[0] = *global;
      if (const ShaderValue* own = fromMaterial[place]) value[0] = *own;
    }
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bit for bit is meant, a zero's sign and all.
    if (std::exchange(uniform.given, true) && std::memcmp(&value, &last, sizeof value) == 0) continue;
    uniform.value = value;
    // Smaller types use just the first floats of the matrix, and the rest stay zero, which lets
    // one comparison serve them all.
    if (type == GL_FLOAT) glUniform1fv(location, 1, &value[0].x);
    if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &value[0].x);
    if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &value[0].x);
    if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &value[0].x);
    if (type == GL_FLOAT_MAT4) glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
    if (type == GL_SAMPLER_2D) glUniform1i(location, static_cast<GLint>(value[0].x));
  }
}

unsigned Device::TextureFor(const std::string& name, const Material& material, const Texture* source) const {
  // The device's own textures come before any that a material names the same. "_Source" without a
  // source is looked up like the rest.
  if (name == "joints") return jointTexture;
  if (name == "_Source" && source) return source->Handle();
  for (const TextureBlock* block : {&material.textures, &std::as_const(ShaderGlobals::Current().textures)}) {
    // An entry that holds no texture is passed over, so a global one can still stand in for it.
    if (const auto found = block->find(name); found != block->end() && found->second) return found->second->Handle();
  }
  // Sampling white gives 1 in each channel, which leaves a colour multiplied by it unchanged.
  return whiteTexture;
}

unsigned Device::VertexArrayOf(const Model& model) {
  ModelArrays& known = vertexArrays[&model];
  // The address alone is not proof enough, since a new model may have taken the place of an old
  // one.
  if (known.array != 0 && known.model.Get() == &model) return known.array;
  known.model = &model;
  // The attributes read the same buffers whatever they hold, so a model that took another's place only refills them.
  const bool made = known.array != 0;
  if (!made) glGenVertexArrays(1, &known.array);
  glBindVertexArray(known.array);
  // The index buffer's binding belongs to the vertex array, so the array must be bound before
  // this.
  known.indices = Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, known.indices, model.GetMesh().indices, GL_STATIC_DRAW);
  known.vertices = Fill<MeshVertex>(GL_ARRAY_BUFFER, known.vertices, model.GetMesh().vertices, GL_STATIC_DRAW);
  if (made) return known.array;
  Attribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
  Attribute<MeshVertex>(1, 3, GL_FLOAT, offsetof(MeshVertex, normal));
  // Bytes arrive in the shader as fractions, where 255 reads as 1.
  Attribute<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
  Attribute<MeshVertex>(3, 2, GL_UNSIGNED_BYTE, offsetof(MeshVertex, glow));

  // The attributes above keep the vertex buffer they were described with. Those below must read
  // the instance buffer, so it is bound between the two groups.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (int row = 0; row < 3; ++row) Attribute<InstanceData>(4 + row, 4, GL_FLOAT, row * sizeof(Vec4), true);
  Attribute<InstanceData>(7, 1, GL_FLOAT, offsetof(InstanceData, firstJoint), true);
  for (int property = 0; property < Program::kPropertyAttributes; ++property) {
    Attribute<InstanceData>(Program::kFirstPropertyAttribute + property, 4, GL_FLOAT,
                            offsetof(InstanceData, properties) + property * sizeof(Vec4), true);
  }
  return known.array;
}

}  // namespace varnokast::gpu
