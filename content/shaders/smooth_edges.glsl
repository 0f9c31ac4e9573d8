// Softens stair-steps by blurring along an edge, never across it. Flat areas keep their one sample.
varying vec2 uv;

#ifdef VERTEX
void main() { uv = CoverTarget(); }
#else
uniform sampler2D _Source;

vec3 At(vec2 offset) { return textureLod(_Source, uv + offset, 0.0).rgb; }
float Brightness(vec2 offset) { return dot(At(offset), vec3(0.3, 0.55, 0.15)); }

void main() {
  vec2 texel = 1.0 / vec2(textureSize(_Source, 0));
  float rising = Brightness(texel * 0.5) - Brightness(texel * -0.5);
  float falling = Brightness(texel * vec2(-0.5, 0.5)) - Brightness(texel * vec2(0.5, -0.5));
  vec2 along = vec2(rising + falling, falling - rising);
  vec2 reach = texel * 0.55 * along / (length(along) + 0.04);
  pixel = vec4((At(reach) + At(-reach)) * 0.5, 1.0);
}
#endif
