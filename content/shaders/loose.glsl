// Triangles that code makes: shapes in the world, and the interface.
varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX
void main() {
  uv = normal.xy;
  tint = vec4(color.rgb, 1.0) * color.a;
  Place(position);
}
#else
uniform sampler2D _Source;
uniform float _Premultiplied;

void main() {
  vec4 texel = texture(_Source, uv);
  pixel = vec4(texel.rgb * max(texel.a, _Premultiplied), texel.a) * tint;
}
#endif
